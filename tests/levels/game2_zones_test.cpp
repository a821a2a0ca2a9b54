// The zones of the river yard on their own: the grandpa's arrival, the alarm by his post, the
// water under the footbridge and the far bank, each on a real trigger volume.
#include <gtest/gtest.h>

#include "adversaries/HumanPa.h"
#include "core/VariblesGlobal.h"
#include "core/VariblesGlobalText.h"
#include "persistence/SaveLoadG.h"
#include "platform/Components.h"
#include "support/CaseNames.h"
#include "support/TestWorld.h"
#include "support/ZoneWorld.h"

namespace hh::test {
namespace {

using V = VariblesGlobal;

// The zone fixture in a scene of its own, with the respawn point the river yard's zones use.
class Game2Zone : public ZoneWorld {
 protected:
  // Hides the base's three-argument Load, so a test here names just the zone script. The spawn's x
  // and z are both 20, so a player sent back to it can be told from one left near x 0.
  void Load(const std::string& script) {
    ZoneWorld::Load(script, "game2zones", R"({"name": "SpawnPoint", "position": [20, 0, 20]},)");
  }
};

class Game2ZoneMesh : public Game2Zone, public ::testing::WithParamInterface<const char*> {};

// No step follows Load, so the first frame must already have run inside it for the renderer to be
// off here.
TEST_P(Game2ZoneMesh, HidesItsEditingMeshAtTheFirstFrame) {
  Load(GetParam());
  EXPECT_FALSE(w.Find("Zone")->Get<MeshRenderer>()->enabled);
}

// Each script name doubles as its case name, which works because googletest accepts letters and
// digits there.
INSTANTIATE_TEST_SUITE_P(EveryZone, Game2ZoneMesh,
                         ::testing::Values("game2PaTrigger", "game2PaTrigger2",
                                           "game2MostDeathTtrigger", "Game2FinishMost"),
                         CaseNameFrom([](const char* s) { return s; }));

// The player has to go first: the grandpa's entry removes the zone, and nothing could be tried on
// it afterwards.
TEST_F(Game2Zone, ArrivalZoneIgnoresThePlayerAndFiresOnceForTheGrandpa) {
  Load("game2PaTrigger");
  Enter("FPSController");
  EXPECT_EQ(V::game2_PosGrandPA, 0) << "the player walking in does nothing";
  EXPECT_NE(w.Find("Zone"), nullptr);
  Enter("GrandPA");
  EXPECT_EQ(V::game2_PosGrandPA, 1);
  EXPECT_EQ(w.Find("Zone"), nullptr) << "gone after the grandpa's arrival";
}

// `alarms` is the expected outcome: true means an entry by `who` turns HumanPa::State2 from 0 to
// 1, false that it stays 0.
struct AlarmCase {
  const char* name;
  bool atPost;
  const char* who;
  bool alarms;
};

class Game2Alarm : public Game2Zone, public ::testing::WithParamInterface<AlarmCase> {};

TEST_P(Game2Alarm, CallsTheGrandpaOnlyForThePlayerWhileHeIsAtHisPost) {
  const AlarmCase& c = GetParam();
  Load("game2PaTrigger2");
  HumanPa::CameraPosition = c.atPost;
  // The second pass proves the alarm can be raised again. State2 goes back to 0 first, or the 1
  // left by the first entry would pass for a new alarm, and Leave makes the next Enter a fresh
  // entry.
  for (int entry = 0; entry < 2; ++entry) {
    HumanPa::State2 = 0;
    Enter(c.who);
    EXPECT_EQ(HumanPa::State2, c.alarms ? 1 : 0) << "entry " << entry;
    Leave(c.who);
  }
  EXPECT_NE(w.Find("Zone"), nullptr) << "the alarm zone stays";
  EXPECT_EQ(w.Find("IcoCamera"), nullptr) << "no camera icon here";
  // CameraPosition is static and outlives this test, so a case that set it to false must not leave
  // it so for the next.
  HumanPa::CameraPosition = true;
}

// The second and third cases each change one condition of the first, the post or who enters, so
// each condition is shown to be needed by itself.
INSTANTIATE_TEST_SUITE_P(
    Cases, Game2Alarm,
    ::testing::Values(AlarmCase{"PlayerWhileHeIsAtHisPost", true, "FPSController", true},
                      AlarmCase{"PlayerWhileHeIsAway", false, "FPSController", false},
                      AlarmCase{"GrandpaHimself", true, "GrandPA", false}),
    CaseNameFrom([](const AlarmCase& c) { return c.name; }));

TEST_F(Game2Zone, FallingIntoTheRiverCostsOnlyTheWayBackToTheSpawn) {
  Load("game2MostDeathTtrigger");
  // Starting from 2 and a held object, not from 0 and an empty hand, lets a reset show as well as
  // an added catch.
  V::Death = 2;
  V::SelectObject = "Wood";
  Enter("GrandPA");
  EXPECT_NEAR(w.Find("GrandPA")->position().x, 0.0f, 0.01f) << "a pursuer is not moved";
  Enter("FPSController");
  const Vec3 p = w.Find("FPSController")->position();
  EXPECT_NEAR(p.x, 20.0f, 0.01f);
  EXPECT_NEAR(p.z, 20.0f, 0.01f);
  EXPECT_EQ(V::Death, 2) << "no catch is counted";
  EXPECT_EQ(V::SelectObject, "Wood") << "the hand keeps its object";
  EXPECT_NE(w.Find("Zone"), nullptr) << "the death zone stays";
}

// `levelAfter` is the larger of `levelBefore` and 2: the escape raises a lower level and never
// pulls a higher one down.
struct FinishCase {
  const char* name;
  int levelBefore, levelAfter;
};

class Game2Finish : public Game2Zone, public ::testing::WithParamInterface<FinishCase> {};

TEST_P(Game2Finish, TheFarBankRecordsTheBridgeEscapeAndTheUnlockedChapter) {
  const FinishCase& c = GetParam();
  Load("Game2FinishMost");
  V::Level = c.levelBefore;
  // Both are static, so they are cleared here; a 1 left by an earlier case would otherwise satisfy
  // the checks below.
  V::Achievement2 = 0;
  V::game2_Final = 0;
  // The pursuer is tried before the player, whose entry switches the scene to final2 and so takes
  // the zone's scene out of play.
  Enter("GrandPA");
  EXPECT_EQ(V::Achievement2, 0) << "a pursuer finishes nothing";
  Enter("FPSController");
  EXPECT_EQ(V::Achievement2, 1);
  EXPECT_EQ(V::Level, c.levelAfter);
  EXPECT_EQ(V::game2_Final, 1) << "the ending plays the walk over the bridge";
  EXPECT_EQ(w->activeSceneName(), "final2") << "the bridge ending";
  EXPECT_TRUE(w->store().Exists(SaveLoadG::kRootName)) << "the progress is saved";
}

// Levels 0 and 1 both jump to 2, 2 stays on the boundary, and 3 would drop to 2 if the zone simply
// assigned the level.
INSTANTIATE_TEST_SUITE_P(Levels, Game2Finish,
                         ::testing::Values(FinishCase{"FromLevelZero", 0, 2},
                                           FinishCase{"FromLevelOne", 1, 2},
                                           FinishCase{"AtLevelTwo", 2, 2},
                                           FinishCase{"AboveLevelTwo", 3, 3}),
                         CaseNameFrom([](const FinishCase& c) { return c.name; }));

}  // namespace
}  // namespace hh::test
