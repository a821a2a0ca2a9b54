// Doors: locks and keys, the one-step turn between the closed and the open angle, the sounds,
// pursuers pushing doors open, the grate, the safe, the code door, the powered door, hatches.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "core/VariblesGlobal.h"
#include "interactables/Door.h"
#include "interactables/DoorBase.h"
#include "interactables/DoorV2.h"
#include "interactables/InteractWorld.h"
#include "platform/physics/PhysicsComponents.h"
#include "support/CaseNames.h"

namespace hh::test {
namespace {

// Every door stands about 1 m in front of the player in the fixture.
constexpr float kAfar = 20.0f;  // metres

// Degrees between two angles, 0 to 180.
float AngleGap(float a, float b) {
  // The remainder is taken to the nearest multiple of 360, so angles on both sides of the wrap
  // count as close: for 359 and 1 the difference 358 becomes -2 and the gap is 2.
  return std::fabs(std::remainder(a - b, 360.0f));
}
// A macro, not a function, so that a failure is reported at the line of the calling test. The
// wrapping gap lets a test expect 120 whichever way the engine expresses the same angle.
#define EXPECT_ANGLE(actual, expected) EXPECT_LT(AngleGap((actual), (expected)), 0.01f)

struct DoorWorld : InteractWorld {
  // The forty steps run the doors' first frames before a test reads anything; DoorPowerOpen, for
  // one, has turned to its open angle by then.
  DoorWorld() : InteractWorld("interact_doors") { Step(40); }

  DoorBase& DoorOf(const std::string& name) {
    // The cast is unchecked: an object named here must carry a door script as its first script.
    return static_cast<DoorBase&>(*Object(name).scripts().front());
  }
  Vec3 Euler(const std::string& name) { return Object(name).localEulerAngles(); }
  // The player `metres` to the side of the door (along world x).
  void StandFrom(const std::string& door, float metres) {
    // The offset starts from the door's current position, so for a door that has slid, such as the
    // safe, it must be applied again after the move.
    PlacePlayer(Object(door).position() + Vec3(metres, 0, 0));
  }
  // Five frames of 0.01 s make a hold of 0.05 s, well inside the 0.3 s window, so only reach, lock
  // or tool can refuse such a tap.
  void QuickTap(const std::string& door) { TapHooks(DoorOf(door), 5); }
  Collider& ColliderOf(const std::string& name) { return *Object(name).Get<Collider>(); }
  // Calls the hook directly, with only the other collider filled in. No physics step takes part,
  // so the tests see the door's answer to a contact without having to produce one.
  void Bump(const std::string& door, const std::string& who) {
    Contact c;
    c.other = &ColliderOf(who);
    DoorOf(door).OnContact(c);
  }
  // The counterpart of Bump for trigger volumes; doors may answer the two hooks differently, as
  // the hatch does.
  void Enter(const std::string& door, const std::string& who) {
    DoorOf(door).OnZoneEnter(ColliderOf(who));
  }
};

// ---------------------------------------------------------------------------------------------
// Door: locked until the right key is shown

struct LockCase {
  const char* what;
  const char* held;
  float distance;  // metres
  int holdFrames;  // 0.01 s each
  bool rattles;    // "Sound/doorClose"
  bool lockedAfter;
  bool openAfter;
};
void PrintTo(const LockCase& c, std::ostream* os) {
  *os << c.what;
}

class LockedDoor : public ::testing::TestWithParam<LockCase> {};

// The lock is dealt with at the press and the turn at the release. A wrong item rattles even from
// across the room, while the right key out of reach does nothing, not even rattle; within reach it
// unlocks, and a release in time then opens the door.
TEST_P(LockedDoor, OnlyThePressWithTheRightKeyInReachUnlocks) {
  const LockCase& c = GetParam();
  DoorWorld w;
  auto& door = static_cast<Door&>(w.DoorOf("DoorLocked"));
  VariblesGlobal::SelectObject = c.held;
  w.StandFrom("DoorLocked", c.distance);
  w.TapHooks(door, c.holdFrames);
  EXPECT_EQ(w.Copies("Sound/doorClose"), c.rattles ? 1 : 0);
  EXPECT_EQ(door.Lock, c.lockedAfter);
  EXPECT_EQ(door.Open, c.openAfter);
  // The door is closed at 30 degrees and turns by 90, hence 120 when open.
  EXPECT_ANGLE(w.Euler("DoorLocked").y, c.openAfter ? 120.0f : 30.0f);
  EXPECT_EQ(VariblesGlobal::SelectObject, c.held) << "the key stays in the hand";
  EXPECT_FALSE(w.InfoBoxShowing());
}

// Distances of 4.00 and 4.01 pin the reach as inclusive. The last row holds for 0.5 s, so the
// press has removed the lock but the release comes too late to turn the door.
INSTANTIATE_TEST_SUITE_P(
    Keys, LockedDoor,
    ::testing::Values(LockCase{"wrong item across the room", "Axe", kAfar, 5, true, true, false},
                      LockCase{"empty hand close by", "", 1.0f, 5, true, true, false},
                      LockCase{"another key close by", "KeyGreen", 1.0f, 5, true, true, false},
                      LockCase{"right key from afar", "KeyDark", kAfar, 5, false, true, false},
                      LockCase{"right key at 4.00", "KeyDark", 4.0f, 5, false, false, true},
                      LockCase{"right key at 4.01", "KeyDark", 4.01f, 5, false, true, false},
                      LockCase{"right key at 3.9, slow release", "KeyDark", 3.9f, 50, false, false,
                               false}),
    CaseName());

TEST(LockedDoorKey, AfterASlowReleaseWithTheKeyTheNextQuickTapOpensWithoutIt) {
  DoorWorld w;
  auto& door = static_cast<Door&>(w.DoorOf("DoorLocked"));
  VariblesGlobal::SelectObject = "KeyDark";
  w.StandFrom("DoorLocked", 3.9f);
  w.TapHooks(door, 50);  // 0.5 s
  ASSERT_FALSE(door.Open);
  ASSERT_FALSE(door.Lock);
  // With the key out of the hand, the next tap can succeed only because the slow one cleared Lock
  // for good.
  VariblesGlobal::SelectObject = "";
  w.Step(10);
  w.QuickTap("DoorLocked");
  EXPECT_TRUE(door.Open);
  EXPECT_EQ(w.Copies("Sound/doorClose"), 0);
}

// ---------------------------------------------------------------------------------------------
// The turn and the sounds of ordinary doors

TEST(DoorTurn, OpensToClosedPlusAngleAndClosesBackInOneStep) {
  DoorWorld w;
  DoorBase& door = w.DoorOf("DoorPlain");  // closed at 200 degrees, Angle -80
  const Vec3 before = w.Euler("DoorPlain");
  w.QuickTap("DoorPlain");
  EXPECT_TRUE(door.Open);
  // The closed angle plus Angle gives 200 - 80 = 120. No step follows the tap, so the door must be
  // at its full angle as soon as the release is handled.
  EXPECT_ANGLE(w.Euler("DoorPlain").y, 120.0f);
  // Only y may change; a turn that rebuilt the rotation from y alone would lose the other two
  // angles.
  EXPECT_ANGLE(w.Euler("DoorPlain").x, before.x);
  EXPECT_ANGLE(w.Euler("DoorPlain").z, before.z);
  w.Step(10);
  w.QuickTap("DoorPlain");
  EXPECT_FALSE(door.Open);
  EXPECT_ANGLE(w.Euler("DoorPlain").y, 200.0f);
}

struct SoundCase {
  const char* door;
  const char* sound;
  bool atDoor;  // at the door's position, else at the template's own placement
};
void PrintTo(const SoundCase& c, std::ostream* os) {
  *os << c.door;
}

class DoorSound : public ::testing::TestWithParam<SoundCase> {};

TEST_P(DoorSound, EachToggleMakesOneCopyOfTheDoorsSound) {
  const SoundCase& c = GetParam();
  DoorWorld w;
  VariblesGlobal::SelectObject = "KeyDark";  // for the locked one
  w.QuickTap(c.door);
  ASSERT_TRUE(w.DoorOf(c.door).Open);
  ASSERT_EQ(w.Copies(c.sound), 1);
  // The copy is found by the template path it carries. The plain door's copy is expected at the
  // origin, where its template places it, not at the door.
  for (auto* o : w->AllObjects())
    if (o->templatePath == c.sound) {
      const Vec3 expected = c.atDoor ? w.Object(c.door).position() : Vec3(0);
      EXPECT_LT(Distance(o->position(), expected), 1e-4f);
    }
  w.Step(10);
  w.QuickTap(c.door);
  // One copy from opening and one from closing.
  EXPECT_EQ(w.Copies(c.sound), 2);
}

INSTANTIATE_TEST_SUITE_P(Doors, DoorSound,
                         ::testing::Values(SoundCase{"DoorLocked", "Sound/SoundDoor2", true},
                                           SoundCase{"DoorPlain", "Sound/doorOpen", false}),
                         CaseName());

// ---------------------------------------------------------------------------------------------
// The tap rule of every door: reach 4 m and the 0.3 s window

struct DoorRuleCase {
  const char* door;
  float distance;  // metres
  int holdFrames;  // 0.01 s each
  bool toggles;
};
void PrintTo(const DoorRuleCase& c, std::ostream* os) {
  *os << c.door << " at " << c.distance << " held " << c.holdFrames << " frames";
}

class DoorTapRule : public ::testing::TestWithParam<DoorRuleCase> {};

// Everything else that could refuse a tap is satisfied first, so distance and hold time alone
// decide the result.
TEST_P(DoorTapRule, ReachOfFourMetresAndTheReleaseWindow) {
  const DoorRuleCase& c = GetParam();
  DoorWorld w;
  // Every door's own condition holds.
  VariblesGlobal::CODEnumberGenerateOpen = "OPEN";
  VariblesGlobal::game2_OpenDoor = 1;
  const std::string name = c.door;
  VariblesGlobal::SelectObject = name == "Grate" ? "Crowbar" : name == "Safe" ? "Screwdriver" : "";
  const bool openBefore = w.DoorOf(name).Open;
  w.StandFrom(name, c.distance);
  w.TapHooks(w.DoorOf(name), c.holdFrames);
  // Compared with the state before the tap, so a row says whether the door toggled, not which way.
  EXPECT_EQ(w.DoorOf(name).Open != openBefore, c.toggles);
}

// Each door gets the same three rows. At 4.0 m and 30 frames, which is 0.30 s, both limits are met
// exactly and the tap counts; 4.01 m fails on reach alone, and 31 frames, 0.31 s, on time alone.
INSTANTIATE_TEST_SUITE_P(
    Doors, DoorTapRule,
    ::testing::Values(
        DoorRuleCase{"DoorPlain", 4.0f, 30, true}, DoorRuleCase{"DoorPlain", 4.01f, 5, false},
        DoorRuleCase{"DoorPlain", 1.0f, 31, false}, DoorRuleCase{"DoorCode1", 4.0f, 30, true},
        DoorRuleCase{"DoorCode1", 4.01f, 5, false}, DoorRuleCase{"DoorCode1", 1.0f, 31, false},
        DoorRuleCase{"DoorPower", 4.0f, 30, true}, DoorRuleCase{"DoorPower", 4.01f, 5, false},
        DoorRuleCase{"DoorPower", 1.0f, 31, false}, DoorRuleCase{"Grate", 4.0f, 30, true},
        DoorRuleCase{"Grate", 4.01f, 5, false}, DoorRuleCase{"Grate", 1.0f, 31, false},
        DoorRuleCase{"Safe", 4.0f, 30, true}, DoorRuleCase{"Safe", 4.01f, 5, false},
        DoorRuleCase{"Safe", 1.0f, 31, false}, DoorRuleCase{"Hatch", 4.0f, 30, true},
        DoorRuleCase{"Hatch", 4.01f, 5, false}, DoorRuleCase{"Hatch", 1.0f, 31, false}),
    CaseName());

TEST(DoorTapRuleRelease, WalkingOutOfReachBeforeTheReleaseLeavesTheDoorShut) {
  DoorWorld w;
  DoorBase& door = w.DoorOf("DoorPlain");
  door.OnTapDown();
  w.Step(5, 0.01f);
  // The press was made within reach, so this shows that the distance is measured again at the
  // release; 4.5 m is over the 4 m limit though the hold is short.
  w.StandFrom("DoorPlain", 4.5f);
  door.OnTapUp();
  EXPECT_FALSE(door.Open);
}

// ---------------------------------------------------------------------------------------------
// Pursuers (tag "Bot") push doors

struct PushCase {
  const char* door;
  const char* who;
  bool byContact;  // OnContact, else OnZoneEnter
  bool openBefore;
  bool openAfter;
};
void PrintTo(const PushCase& c, std::ostream* os) {
  *os << c.who << (c.byContact ? " bumps " : " enters ") << c.door
      << (c.openBefore ? " (open)" : " (closed)");
}

class PursuerPush : public ::testing::TestWithParam<PushCase> {};

TEST_P(PursuerPush, APursuerOpensAClosedDoorAndLeavesAnOpenOneAlone) {
  const PushCase& c = GetParam();
  DoorWorld w;
  // With the code already accepted, a code door that stays shut under a push does so because it
  // ignores pursuers, not because the code is missing.
  VariblesGlobal::CODEnumberGenerateOpen = "OPEN";
  DoorBase& door = w.DoorOf(c.door);
  // OpenClose is called by name to set the starting state, which avoids keys, tools and reach.
  // DoorPowerOpen is open already and needs no call.
  if (door.Open != c.openBefore) w->CallOperation(w.Object(c.door), "OpenClose");
  ASSERT_EQ(door.Open, c.openBefore);
  const Vec3 before = w.Euler(c.door);
  if (c.byContact)
    w.Bump(c.door, c.who);
  else
    w.Enter(c.door, c.who);
  EXPECT_EQ(door.Open, c.openAfter);
  if (c.openAfter == c.openBefore) {
    // Open alone would not reveal a door that turned without changing its flag. This distance does
    // not wrap at 360, which suits a rotation expected to be untouched.
    EXPECT_LT(Distance(w.Euler(c.door), before), 1e-3f);
  }
}

// Locks and power do not stop a pursuer: DoorLocked, DoorPower and HatchLocked all open. The hatch
// answers contact only, and there a push is a plain toggle, so bumping an open hatch shuts it. The
// code door, the safe and the grate do not react, and the Cat moves neither DoorPlain nor Hatch.
INSTANTIATE_TEST_SUITE_P(Doors, PursuerPush,
                         ::testing::Values(PushCase{"DoorLocked", "Grandpa", true, false, true},
                                           PushCase{"DoorLocked", "Grandpa", false, false, true},
                                           PushCase{"DoorPlain", "Grandpa", true, true, true},
                                           PushCase{"DoorPlain", "Grandpa", false, true, true},
                                           PushCase{"DoorPlain", "Cat", true, false, false},
                                           PushCase{"DoorPlain", "Cat", false, false, false},
                                           PushCase{"DoorPower", "Grandpa", true, false, true},
                                           PushCase{"DoorPower", "Grandpa", false, false, true},
                                           PushCase{"DoorPowerOpen", "Grandpa", false, true, true},
                                           PushCase{"Hatch", "Grandpa", true, false, true},
                                           PushCase{"Hatch", "Grandpa", true, true, false},
                                           PushCase{"Hatch", "Grandpa", false, false, false},
                                           PushCase{"Hatch", "Cat", true, true, true},
                                           PushCase{"HatchLocked", "Grandpa", true, false, true},
                                           PushCase{"DoorCode1", "Grandpa", true, false, false},
                                           PushCase{"DoorCode1", "Grandpa", false, false, false},
                                           PushCase{"Safe", "Grandpa", true, false, false},
                                           PushCase{"Grate", "Grandpa", false, false, false}),
                         CaseName());

TEST(PursuerPushLock, AfterAPursuerOpensALockedDoorThePlayerStillHearsTheRattleAndCannotClose) {
  DoorWorld w;
  auto& door = static_cast<Door&>(w.DoorOf("DoorLocked"));
  w.Enter("DoorLocked", "Grandpa");
  ASSERT_TRUE(door.Open);
  EXPECT_TRUE(door.Lock);
  EXPECT_ANGLE(w.Euler("DoorLocked").y, 120.0f);
  w.Step(10);
  // Lock is still set, so the tap ends in the rattle before it can reach the toggle; the open door
  // stays at 120 degrees.
  w.QuickTap("DoorLocked");
  EXPECT_EQ(w.Copies("Sound/doorClose"), 1);
  EXPECT_TRUE(door.Open);
  EXPECT_ANGLE(w.Euler("DoorLocked").y, 120.0f);
}

// ---------------------------------------------------------------------------------------------
// The code door

TEST(DoorCode, BeforeTheCodeIsEnteredTapsLeaveNoSign) {
  DoorWorld w;
  // The test relies on a new world starting with the code not entered, so that is checked first.
  ASSERT_EQ(VariblesGlobal::CODEnumberGenerateOpen, "CLOSE");
  const Vec3 before = w.Euler("DoorCode1");
  w.QuickTap("DoorCode1");
  EXPECT_FALSE(w.DoorOf("DoorCode1").Open);
  EXPECT_LT(Distance(w.Euler("DoorCode1"), before), 1e-3f);
  EXPECT_EQ(w.Copies("Sound/SoundDoor2"), 0);
  EXPECT_EQ(w.Copies("Sound/doorClose"), 0);
  EXPECT_FALSE(w.InfoBoxShowing());
}

TEST(DoorCode, OnceOpenItTurnsBothWaysWithTheDoorSoundAtTheDoor) {
  DoorWorld w;
  VariblesGlobal::CODEnumberGenerateOpen = "OPEN";
  w.QuickTap("DoorCode1");
  EXPECT_TRUE(w.DoorOf("DoorCode1").Open);
  EXPECT_ANGLE(w.Euler("DoorCode1").y, 100.0f);
  EXPECT_EQ(w.Copies("Sound/SoundDoor2"), 1);
  w.Step(10);
  w.QuickTap("DoorCode1");
  EXPECT_FALSE(w.DoorOf("DoorCode1").Open);
  EXPECT_ANGLE(w.Euler("DoorCode1").y, 10.0f);
  EXPECT_EQ(w.Copies("Sound/SoundDoor2"), 2);
}

// ---------------------------------------------------------------------------------------------
// The powered door of chapter two

TEST(DoorGame2, WhilePoweredEveryTapAnswersWithTheHintAndTheRattleFromAnywhere) {
  for (float distance : {1.0f, kAfar}) {
    // A new world for each distance, so that the sound count and the info box start afresh. At 20
    // m the player is far outside the 4 m reach, yet the answer is the same.
    DoorWorld w;
    w.StandFrom("DoorPower", distance);
    w.QuickTap("DoorPower");
    EXPECT_FALSE(w.DoorOf("DoorPower").Open) << distance;
    EXPECT_EQ(w.Copies("Sound/doorClose"), 1) << distance;
    ASSERT_TRUE(w.InfoBoxShowing()) << distance;
    EXPECT_EQ(w.InfoText(), "Try to deenergize the door.\n You need to follow the wires.");
  }
}

TEST(DoorGame2, WithThePowerCutItIsAnOrdinaryDoor) {
  DoorWorld w;
  // Set after the world is built and stepped, so the door must read the value when tapped, not
  // once at its start.
  VariblesGlobal::game2_OpenDoor = 1;
  w.QuickTap("DoorPower");
  EXPECT_TRUE(w.DoorOf("DoorPower").Open);
  EXPECT_ANGLE(w.Euler("DoorPower").y, 90.0f);
  EXPECT_EQ(w.Copies("Sound/SoundDoor2"), 1);  // typeGO "door"
  EXPECT_EQ(w.Copies("Sound/doorClose"), 0);
  EXPECT_FALSE(w.InfoBoxShowing());
}

TEST(DoorGame2, ADoorSetOpenInTheSceneIsTurnedOpenAtItsFirstFrame) {
  DoorWorld w;
  VariblesGlobal::game2_OpenDoor = 1;
  EXPECT_ANGLE(w.Euler("DoorPowerOpen").y, 110.0f);  // 40 + 70
  w.QuickTap("DoorPowerOpen");
  EXPECT_FALSE(w.DoorOf("DoorPowerOpen").Open);
  // Closing returns to 40, so the closed angle was taken from the scene before the first-frame
  // turn, not from the 110 after it.
  EXPECT_ANGLE(w.Euler("DoorPowerOpen").y, 40.0f);
  EXPECT_EQ(w.Copies("Sound/doorOpen"), 1);  // no typeGO
}

TEST(DoorGame2, OtherDoorsSetOpenInTheSceneKeepTheirRotation) {
  TestWorld w(InteractAssetsDir());
  ASSERT_TRUE(w.Load(R"({"scene": "t", "objects": [
      {"name": "FPSController"},
      {"name": "D", "rotation": [0, 25, 0], "components": {"collider": {}},
       "scripts": [{"type": "Door", "fields": {"Open": true, "Angle": 90}}]}]})"));
  w.Step(2);
  // Had this door been turned like DoorPowerOpen, it would stand at 25 + 90 = 115.
  EXPECT_ANGLE(w->FindAny("D")->localEulerAngles().y, 25.0f);
}

// ---------------------------------------------------------------------------------------------
// The grate: a crowbar opens it once

TEST(DoorReshetka, TheCrowbarTurnsItDropsItAndSwitchesItsColliderOff) {
  DoorWorld w;
  VariblesGlobal::SelectObject = "Crowbar";
  const Vec3 before = w.Object("Grate").position();
  w.QuickTap("Grate");
  DoorBase& grate = w.DoorOf("Grate");
  EXPECT_TRUE(grate.Open);
  EXPECT_ANGLE(w.Euler("Grate").x, 65.0f);  // 5 + 60
  EXPECT_NEAR(w.Object("Grate").position().y, before.y - 0.62f, 1e-5f);
  EXPECT_NEAR(w.Object("Grate").position().x, before.x, 1e-5f);
  EXPECT_FALSE(w.ColliderOf("Grate").enabled());
  EXPECT_EQ(w.Copies("Sound/OpenMetal"), 1);
  EXPECT_EQ(VariblesGlobal::SelectObject, "Crowbar");
  EXPECT_FALSE(w.InfoBoxShowing());
}

TEST(DoorReshetka, ASecondToggleNeverClosesOrMovesItAgain) {
  DoorWorld w;
  VariblesGlobal::SelectObject = "Crowbar";
  w.QuickTap("Grate");
  const Vec3 pos = w.Object("Grate").position();
  const Vec3 rot = w.Euler("Grate");
  // Called by name because the tap hooks check tool and reach first; this reaches the toggle
  // itself, where a second drop of 0.62 or turn of 60 would show.
  w->CallOperation(w.Object("Grate"), "OpenClose");
  EXPECT_LT(Distance(w.Object("Grate").position(), pos), 1e-6f);
  EXPECT_LT(Distance(w.Euler("Grate"), rot), 1e-3f);
  EXPECT_FALSE(w.ColliderOf("Grate").enabled());
  EXPECT_EQ(w.Copies("Sound/OpenMetal"), 2);  // the sound plays at every call
}

struct GrateCase {
  const char* what;
  const char* heldAtPress;
  const char* heldAtRelease;
  float distance;  // metres
  bool opens;
  bool message;  // "You need a crowbar."
};
void PrintTo(const GrateCase& c, std::ostream* os) {
  *os << c.what;
}

class GrateTool : public ::testing::TestWithParam<GrateCase> {};

// The message is decided at the press, while the opening needs the tool at the release as well. A
// crowbar put down in between therefore gives neither: the press found it, so no message, and the
// release did not, so no turn.
TEST_P(GrateTool, TheCrowbarMustBeInTheHandAtThePressAndAtTheRelease) {
  const GrateCase& c = GetParam();
  DoorWorld w;
  w.StandFrom("Grate", c.distance);
  DoorBase& grate = w.DoorOf("Grate");
  VariblesGlobal::SelectObject = c.heldAtPress;
  grate.OnTapDown();
  w.Step(5, 0.01f);
  VariblesGlobal::SelectObject = c.heldAtRelease;
  grate.OnTapUp();
  EXPECT_EQ(grate.Open, c.opens);
  EXPECT_EQ(w.InfoBoxShowing(), c.message);
  if (c.message) {
    EXPECT_EQ(w.InfoText(), "You need a crowbar.");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Tools, GrateTool,
    ::testing::Values(GrateCase{"crowbar both times", "Crowbar", "Crowbar", 1.0f, true, false},
                      GrateCase{"empty hand in reach", "", "", 1.0f, false, true},
                      GrateCase{"axe in reach", "Axe", "Axe", 1.0f, false, true},
                      GrateCase{"empty hand afar", "", "", kAfar, false, false},
                      GrateCase{"crowbar put down before the release", "Crowbar", "", 1.0f, false,
                                false}),
    CaseName());

// ---------------------------------------------------------------------------------------------
// The safe: a screwdriver at the press; it turns and slides

TEST(DoorSafe, OpenedAndClosedTwiceItEndsWhereItStarted) {
  DoorWorld w;
  VariblesGlobal::SelectObject = "Screwdriver";
  const Vec3 startPos = w.Object("Safe").position();
  const float startY = w.Euler("Safe").y;
  // Two rounds, because an error in undoing the slide or the turn would add up and show at the
  // end.
  for (int round = 0; round < 2; ++round) {
    w.QuickTap("Safe");
    EXPECT_TRUE(w.DoorOf("Safe").Open);
    EXPECT_ANGLE(w.Euler("Safe").y, startY + 120.0f);
    EXPECT_NEAR(w.Object("Safe").position().x, startPos.x + 1.34f, 1e-5f);
    EXPECT_NEAR(w.Object("Safe").position().z, startPos.z, 1e-5f);
    w.Step(10);
    w.StandFrom("Safe", 1.0f);  // it slid away from the player
    w.QuickTap("Safe");
    EXPECT_FALSE(w.DoorOf("Safe").Open);
    EXPECT_ANGLE(w.Euler("Safe").y, startY);
    w.Step(10);
    // The safe is back at its start, so the player returns to the origin, within reach for the
    // next opening.
    w.PlacePlayer({0, 0, 0});
  }
  EXPECT_LT(Distance(w.Object("Safe").position(), startPos), 1e-5f);
  // Two rounds of one opening and one closing each.
  EXPECT_EQ(w.Copies("Sound/safeclick"), 4);
}

struct SafeCase {
  const char* what;
  const char* held;
  float distance;  // metres
  bool opens;
  bool message;  // the screwdriver hint
};
void PrintTo(const SafeCase& c, std::ostream* os) {
  *os << c.what;
}

class SafeTool : public ::testing::TestWithParam<SafeCase> {};

// Reach governs the hint too: an empty hand at 20 m gets none, while at 1 m a wrong item and an
// empty hand get the same one.
TEST_P(SafeTool, OnlyAScrewdriverAtThePressOpensIt) {
  const SafeCase& c = GetParam();
  DoorWorld w;
  VariblesGlobal::SelectObject = c.held;
  w.StandFrom("Safe", c.distance);
  w.QuickTap("Safe");
  EXPECT_EQ(w.DoorOf("Safe").Open, c.opens);
  EXPECT_EQ(w.InfoBoxShowing(), c.message);
  if (c.message) {
    EXPECT_EQ(w.InfoText(), "You need something sharp to break the safe. \nA screwdriver will do.");
  }
}

INSTANTIATE_TEST_SUITE_P(Tools, SafeTool,
                         ::testing::Values(SafeCase{"screwdriver", "Screwdriver", 1.0f, true,
                                                    false},
                                           SafeCase{"knife", "Knife", 1.0f, false, true},
                                           SafeCase{"empty hand", "", 1.0f, false, true},
                                           SafeCase{"empty hand afar", "", kAfar, false, false}),
                         CaseName());

// ---------------------------------------------------------------------------------------------
// Hatches

TEST(DoorV2, TurnsAboutItsXAxisBothWaysWithoutSound) {
  DoorWorld w;
  w.QuickTap("Hatch");
  EXPECT_TRUE(w.DoorOf("Hatch").Open);
  EXPECT_ANGLE(w.Euler("Hatch").x, 70.0f);  // 10 + 60
  w.Step(10);
  w.QuickTap("Hatch");
  EXPECT_FALSE(w.DoorOf("Hatch").Open);
  EXPECT_ANGLE(w.Euler("Hatch").x, 10.0f);
  // Objects made from a template carry its path, so counting the non-empty ones catches a sound of
  // whatever name.
  int sounds = 0;
  for (auto* o : w->AllObjects()) sounds += !o->templatePath.empty();
  EXPECT_EQ(sounds, 0);
}

TEST(DoorV2, ALockedHatchIgnoresTaps) {
  DoorWorld w;
  w.QuickTap("HatchLocked");
  EXPECT_FALSE(w.DoorOf("HatchLocked").Open);
  // Unlocked between press and release: the press did not count.
  auto& hatch = static_cast<DoorV2&>(w.DoorOf("HatchLocked"));
  hatch.OnTapDown();
  hatch.Lock = false;
  w.Step(5, 0.01f);
  hatch.OnTapUp();
  EXPECT_FALSE(hatch.Open);
}

TEST(DoorV2, ALockAtTheReleaseStopsIt) {
  DoorWorld w;
  auto& hatch = static_cast<DoorV2&>(w.DoorOf("Hatch"));
  hatch.OnTapDown();
  // The press counted here, so the lock must be looked at a second time at the release.
  hatch.Lock = true;
  w.Step(5, 0.01f);
  hatch.OnTapUp();
  EXPECT_FALSE(hatch.Open);
}

// ---------------------------------------------------------------------------------------------
// DoorPistol does nothing

TEST(DoorPistol, TapsAndPursuersLeaveItAlone) {
  DoorWorld w;
  const Vec3 before = w.Euler("DoorPistol1");
  w.QuickTap("DoorPistol1");
  w.Bump("DoorPistol1", "Grandpa");
  w.Enter("DoorPistol1", "Grandpa");
  EXPECT_FALSE(w.DoorOf("DoorPistol1").Open);
  EXPECT_LT(Distance(w.Euler("DoorPistol1"), before), 1e-3f);
  // DoorPistol does not even answer the operation name by which the push tests toggle other doors.
  EXPECT_FALSE(w->CallOperation(w.Object("DoorPistol1"), "OpenClose"));
}

}  // namespace
}  // namespace hh::test
