// Tool-gated fixtures: every fixture's reach, tool and message as one table; the noise calls to
// the granny; the board and the gap; the meat; the broken ladder and its nails; the red cable by
// scene.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "adversaries/HumanMa.h"
#include "core/VariblesGlobal.h"
#include "interactables/PuzzleWorld.h"
#include "platform/Components.h"
#include "platform/physics/PhysicsComponents.h"
#include "support/CaseNames.h"

namespace hh::test {
namespace {

using V = VariblesGlobal;

// One row drives all four parameterized tests below, so a new fixture needs only a new row. The
// tests derive their distances from reach: 5.0 gives a tap that works at 5.0 m, a refusal at 4.0 m
// and silence at 5.05 m.
struct FixtureCase {
  const char* object;
  const char* tool;
  float reach;          // metres
  const char* message;  // English text without the tool, "" for none
  bool toolUsedUp;      // the action takes the tool out of the hand
  // Asked after the tap. It must be false in a world where the fixture has not acted, because
  // three checks below expect false after a tap that should do nothing.
  std::function<bool(PuzzleWorld&)> acted;
};
// GoogleTest finds this by argument-dependent lookup and names the failing row by its object
// instead of dumping the struct's bytes.
void PrintTo(const FixtureCase& c, std::ostream* os) {
  *os << c.object;
}

// Exactly one debris copy and one sound copy are required, so a fixture that breaks twice on a
// single tap fails as surely as one that does not break.
bool Broke(PuzzleWorld& w, const char* object, const char* debris, const char* sound) {
  return w.Gone(object) && w.Copies(debris) == 1 && w.Copies(sound) == 1;
}

const FixtureCase kFixtures[] = {
    {"Barrel", "Axe", 5.0f, "You need a tool to break it.", false,
     [](PuzzleWorld& w) { return Broke(w, "Barrel", "BochkaEmu", "Sound/breakwood"); }},
    {"Crate", "Axe", 5.0f, "You need a tool to break it.", false,
     [](PuzzleWorld& w) { return Broke(w, "Crate", "BoxEmu", "Sound/breakwood"); }},
    {"ThinWall", "Molotok", 5.0f, "This wall can be broken. Find a suitable tool.", false,
     [](PuzzleWorld& w) { return Broke(w, "ThinWall", "WallEmu", "Sound/wallBreak"); }},
    {"ShelfBoard", "Saw", 8.0f, "You need a saw to cut the board.", false,
     [](PuzzleWorld& w) { return w.Gone("ShelfBoard") && w.Object("gm_wood").activeSelf(); }},
    {"FloorGap", "Wood", 3.0f, "", true,
     [](PuzzleWorld& w) { return w.Object("set_wood").activeSelf(); }},
    {"MeatBig", "Knife", 3.0f, "Need a knife to cut.", false,
     [](PuzzleWorld& w) {
       // The big piece is never removed, so the cut can only be seen by where the small piece ends
       // up: exactly 1 m below it.
       return w.Object("gm_meat").position() == w.Object("MeatBig").position() - Vec3(0, 1, 0);
     }},
    {"Screw1a", "wrench01", 3.0f, "You need a turnscrew.", false,
     [](PuzzleWorld& w) { return w.Gone("Screw1a") && V::Wrench == 1; }},
    {"Screw2a", "wrench01", 3.0f, "You need a turnscrew.", false,
     [](PuzzleWorld& w) { return w.Gone("Screw2a") && V::Wrench2 == 1; }},
    {"Screw3a", "wrench01", 3.0f, "You need a turnscrew.", false,
     [](PuzzleWorld& w) { return w.Gone("Screw3a") && V::Wrench3 == 1; }},
    {"Screw4a", "wrench01", 3.0f, "You need a turnscrew.", false,
     [](PuzzleWorld& w) { return w.Gone("Screw4a") && V::Wrench4 == 1; }},
    {"LadderBroken", "Molotok", 5.0f, "You need a hammer and nails ,\n to retair the ladder.",
     false,
     [](PuzzleWorld& w) {
       return w.Gone("LadderBroken") && w.Object("ladderLong811u82").activeSelf() &&
              w.Copies("Sound/SoundComplete") == 1;
     }},
    {"RedCable", "Kusachki", 3.0f, "", false, [](PuzzleWorld& w) { return w.Gone("RedCable"); }},
};

// Every case has the nails found, so the hammer alone decides at the broken ladder.
class ToolFixtures : public ::testing::TestWithParam<FixtureCase> {};

// Stands at exactly the reach value, so the limit itself counts as within reach.
TEST_P(ToolFixtures, TheRightToolAtTheEdgeOfReachDoesTheWork) {
  const FixtureCase& c = GetParam();
  PuzzleWorld w;
  V::game2_Gvozdi = 1;
  w.Hold(c.tool);
  w.Stand(c.object, c.reach);
  w.Tap(c.object);
  w.Step(1);
  EXPECT_TRUE(c.acted(w));
  // The name in the hand must survive the action, except for the board laid over the gap, which
  // leaves the hand empty.
  EXPECT_EQ(V::SelectObject, c.toolUsedUp ? "" : c.tool);
  EXPECT_FALSE(w.InfoBoxShowing());
}

// Standing a full metre inside the reach rules out distance as the cause, so only the tool can be
// why nothing happens.
TEST_P(ToolFixtures, AnotherToolWithinReachIsToldWhatIsNeededAndNothingChanges) {
  const FixtureCase& c = GetParam();
  // An empty hand and a wrong item must be refused alike. Each gets its own world, so an info box
  // left by the first cannot satisfy the check for the second.
  for (const char* held : {"", "map"}) {
    PuzzleWorld w;
    V::game2_Gvozdi = 1;
    w.Hold(held);
    w.Stand(c.object, c.reach - 1.0f);
    w.Tap(c.object);
    w.Step(1);
    EXPECT_FALSE(c.acted(w)) << "holding \"" << held << "\"";
    // FloorGap and RedCable have no message, and for them the box must stay closed.
    EXPECT_EQ(w.InfoBoxShowing(), *c.message != '\0') << "holding \"" << held << "\"";
    if (*c.message) {
      EXPECT_EQ(w.InfoText(), c.message);
    }
  }
}

TEST_P(ToolFixtures, BeyondReachNothingHappensNotEvenTheMessage) {
  const FixtureCase& c = GetParam();
  // The right tool shows that distance blocks the action; the empty hand shows that it blocks the
  // message as well.
  for (const char* held : {c.tool, ""}) {
    PuzzleWorld w;
    V::game2_Gvozdi = 1;
    w.Hold(held);
    w.Stand(c.object, c.reach + 0.05f);
    w.Tap(c.object);
    w.Step(1);
    EXPECT_FALSE(c.acted(w)) << "holding \"" << held << "\"";
    EXPECT_FALSE(w.InfoBoxShowing()) << "holding \"" << held << "\"";
  }
}

// The right tool at 1 m would otherwise succeed, which leaves the length of the press as the only
// reason for failure.
TEST_P(ToolFixtures, AReleaseLaterThanThreeTenthsOfASecondDoesNothing) {
  const FixtureCase& c = GetParam();
  PuzzleWorld w;
  V::game2_Gvozdi = 1;
  w.Hold(c.tool);
  w.Stand(c.object, 1.0f);
  w.Tap(c.object, 31);  // 0.31 s
  w.Step(1);
  EXPECT_FALSE(c.acted(w));
}

TEST_P(ToolFixtures, TheToolIsAskedForAtThePressNotAtTheRelease) {
  const FixtureCase& c = GetParam();
  PuzzleWorld w;
  V::game2_Gvozdi = 1;
  w.Hold(c.tool);
  w.Stand(c.object, 1.0f);
  // The press and the release are sent to the script separately, because the hand has to change
  // between them.
  GameScript& s = w.Script(c.object);
  s.OnTapDown();
  w.Hold("map");  // swapped while the finger is down
  // Two steps of 0.01 s make a press of 0.02 s, well inside the 0.3 s limit.
  w.Step(2, 0.01f);
  s.OnTapUp();
  w.Step(1);
  EXPECT_TRUE(c.acted(w));
}

// The object name becomes the test name, so it must be unique in the table: GoogleTest rejects
// duplicates.
INSTANTIATE_TEST_SUITE_P(Fixtures, ToolFixtures, ::testing::ValuesIn(kFixtures),
                         CaseNameFrom([](const FixtureCase& c) { return c.object; }));

// ---------------------------------------------------------------------------------------------
// Noise

TEST(BreakNoise, BreakingCallsTheGrannyToThePlayerUnlessTheSceneKeepsItQuiet) {
  struct Row {
    const char* object;
    const char* tool;
    bool calls;
  };
  for (const Row& r : {Row{"Barrel", "Axe", true}, Row{"BarrelQuiet", "Axe", false},
                       Row{"Crate", "Axe", true}, Row{"ThinWall", "Molotok", true}}) {
    PuzzleWorld w;
    // A marker value away from the player, so that an untouched target can be told from one set by
    // the noise.
    const Vec3 before{7, 7, 7};
    HumanMa::PositionGo = before;
    w.Hold(r.tool);
    w.Stand(r.object, 2.0f);
    // Read after Stand, which moves the player, and before the tap, so it is the spot the granny
    // should be sent to.
    const Vec3 player = w.Player().position();
    w.Tap(r.object);
    // Checked before any step: the call goes out during the tap itself.
    EXPECT_EQ(HumanMa::PositionGo, r.calls ? player : before) << r.object;
    w.Step(1);
    EXPECT_TRUE(w.Gone(r.object)) << r.object;  // debris and sound as usual, quiet or not
  }
}

TEST(BreakNoise, TheDebrisLandsWhereTheTemplateOffsetSays) {
  struct Row {
    const char* object;
    const char* tool;
    const char* debris;
    Vec3 offset;
  };
  for (const Row& r : {Row{"Barrel", "Axe", "BochkaEmu", {1.5f, 0.6f, 1.5f}},
                       Row{"Crate", "Axe", "BoxEmu", {1.2f, 0.6f, 1.2f}},
                       Row{"ThinWall", "Molotok", "WallEmu", {0.26f, 1.5f, 0}}}) {
    PuzzleWorld w;
    // Taken before the tap, since breaking removes the object.
    const Vec3 at = w.Object(r.object).position();
    w.Hold(r.tool);
    w.Stand(r.object, 2.0f);
    w.Tap(r.object);
    SceneObject* heap = w.CopyOf(r.debris);
    ASSERT_NE(heap, nullptr) << r.debris;
    EXPECT_EQ(heap->position(), at + r.offset) << r.debris;
  }
}

// ---------------------------------------------------------------------------------------------
// Board, gap, meat, ladder

TEST(Board, TheBoardWaitsHiddenUntilSawnAndTheLaidBoardWaitsUntilLaid) {
  PuzzleWorld w;
  EXPECT_FALSE(w.Object("gm_wood").activeSelf());
  EXPECT_FALSE(w.Object("set_wood").activeSelf());
  w.Hold("Saw");
  // Half a metre inside this fixture's 8 m reach, the longest in the table.
  w.Stand("ShelfBoard", 7.5f);
  w.Tap("ShelfBoard");
  EXPECT_TRUE(w.Gone("ShelfBoard"));  // removed within the same frame
  EXPECT_TRUE(w.Object("gm_wood").activeSelf());
}

TEST(Board, LayingTheBoardEmptiesTheHandHidesTheGapAndKeepsItsCollider) {
  PuzzleWorld w;
  w.Hold("Wood");
  w.Stand("FloorGap", 1.0f);
  w.Tap("FloorGap");
  EXPECT_EQ(V::SelectObject, "");
  // Only the renderer is switched off; the gap object stays in the scene with a working collider.
  EXPECT_FALSE(w.Object("FloorGap").Get<MeshRenderer>()->enabled);
  EXPECT_NE(w.Object("FloorGap").Get<Collider>(), nullptr);
  EXPECT_TRUE(w.Object("FloorGap").Get<Collider>()->enabled());
  EXPECT_TRUE(w.Object("set_wood").activeSelf());
  EXPECT_FALSE(w.Gone("FloorGap"));
}

TEST(Meat, TheBigPieceStaysAndEachCutMovesTheSmallPieceBelowIt) {
  PuzzleWorld w;
  w.Hold("Knife");
  w.Stand("MeatBig", 1.0f);
  const Vec3 below = w.Object("MeatBig").position() - Vec3(0, 1, 0);
  for (int cut = 0; cut < 2; ++cut) {
    // Moving the piece away makes the second cut prove itself; otherwise the position left by the
    // first would pass.
    w.Object("gm_meat").SetPosition({5, 0, 5});  // taken and put down for the dog
    w.Step(40);
    w.Tap("MeatBig");
    EXPECT_EQ(w.Object("gm_meat").position(), below) << "cut " << cut;
    EXPECT_EQ(w.Copies("Sound/SoundPut"), 1) << "cut " << cut;
    EXPECT_FALSE(w.Gone("MeatBig"));
    // Without this wait the first cut's sound could still be counted, giving 2 copies instead of
    // 1.
    w.Step(120);  // the sound goes
  }
}

TEST(Meat, APieceHiddenInTheHandIsMovedToo) {
  PuzzleWorld w;
  w.Object("gm_meat").SetActive(false);  // held: the hand hides it
  w.Hold("Knife");
  w.Stand("MeatBig", 1.0f);
  w.Tap("MeatBig");
  EXPECT_EQ(w.Object("gm_meat").position(), w.Object("MeatBig").position() - Vec3(0, 1, 0));
}

// Both halves use one world, so the refused tap must leave the ladder still mendable.
TEST(BrokenLadder, TheHammerAloneIsToldAboutTheNailsAndWithThemTheLadderIsMended) {
  PuzzleWorld w;
  EXPECT_FALSE(w.Object("ladderLong811u82").activeSelf());
  w.Hold("Molotok");
  w.Stand("LadderBroken", 2.0f);
  w.Tap("LadderBroken");
  EXPECT_EQ(w.InfoText(), "You need a hammer and nails ,\n to retair the ladder.");
  EXPECT_FALSE(w.Gone("LadderBroken"));
  w.CloseInfoBox();
  V::game2_Gvozdi = 1;  // the nails taken
  w.Step(40);
  w.Tap("LadderBroken");
  w.Step(1);
  EXPECT_TRUE(w.Gone("LadderBroken"));
  EXPECT_TRUE(w.Object("ladderLong811u82").activeSelf());
  EXPECT_EQ(V::SelectObject, "Molotok");
  // Mending checks the nails but does not use them up, just as the hammer stays in the hand.
  EXPECT_EQ(V::game2_Gvozdi, 1);
}

// ---------------------------------------------------------------------------------------------
// Red cable

struct CableCase {
  const char* scene;
  // Expected values after the cut: "game" sets only Camera01, "game2" sets only game2_OpenDoor and
  // plays one reset sound, and "gameplay" does neither.
  int camera01, openDoor, resetSounds;
  bool lampHiddenAtStart;
};
void PrintTo(const CableCase& c, std::ostream* os) {
  *os << c.scene;
}

class RedCable : public ::testing::TestWithParam<CableCase> {};

TEST_P(RedCable, CuttingThePowerActsByTheScene) {
  const CableCase& c = GetParam();
  PuzzleWorld w(c.scene);
  // Checked before the cut, so that in "game2" the last line proves the cut switched the lamp on.
  // In the other two scenes it is lit from the start and must stay lit.
  EXPECT_EQ(w.Object("CodeDoorGreen").activeSelf(), !c.lampHiddenAtStart);
  w.Hold("Kusachki");
  w.Stand("RedCable", 2.0f);
  w.Tap("RedCable");
  w.Step(1);
  EXPECT_TRUE(w.Gone("RedCable"));
  EXPECT_EQ(V::Camera01, c.camera01);
  EXPECT_EQ(V::game2_OpenDoor, c.openDoor);
  EXPECT_EQ(w.Copies("sound/SoundElectricalReset"), c.resetSounds);
  EXPECT_TRUE(w.Object("CodeDoorGreen").activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Scenes, RedCable,
                         ::testing::Values(CableCase{"game", 1, 0, 0, false},
                                           CableCase{"game2", 0, 1, 1, true},
                                           CableCase{"gameplay", 0, 0, 0, false}),
                         CaseNameFrom([](const CableCase& c) { return c.scene; }));

}  // namespace
}  // namespace hh::test
