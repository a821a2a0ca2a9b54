// The autopilot plays each escape in Ghost mode for a few seeds in the real scenes, through the
// input path alone: it must reach the route's ending scene with the progress file written, and
// at the end of every frame of the way each item must be in the world, in the hand or used up,
// with at most one item shown in the hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/autoplay/AutoplayRun.h"
#include "app/autoplay/ItemLedger.h"
#include "core/VariblesGlobal.h"
#include "support/CaseNames.h"
#include "support/SavedProgress.h"
#include "support/TestWorld.h"

namespace hh::test {
namespace {

namespace fs = std::filesystem;

constexpr float kDt = 1.0f / 60.0f;
constexpr double kLimit = 900;  // game seconds; the escapes take about 80 to 300

struct EscapeCase {
  const char* route;
  uint64_t seed;
  const char* achievement;  // the progress member the escape earns
  int level;                // the chapter the progress file says is done
};

void PrintTo(const EscapeCase& c, std::ostream* os) {
  *os << c.route << " seed " << c.seed;
}

class RouteEscape : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(RouteEscape, EndsInTheEndingSceneWithTheProgressSavedAndNoItemLost) {
  const EscapeCase& c = GetParam();
  const RouteInfo* route = FindRoute(c.route);
  ASSERT_NE(route, nullptr);
  TestWorld w("", c.seed);
  VariblesGlobal::GameMode = 0;
  std::string error;
  ASSERT_TRUE(w->LoadSceneNow(route->startScene, &error)) << error;
  ItemLedger ledger;
  ledger.Start(w.engine());
  ASSERT_GT(ledger.itemCount(), 5u);
  const AutoplayResult r =
      PlayRoute(w.engine(), *route, kDt, kLimit, nullptr, [&](Engine& e) { ledger.Check(e); });
  EXPECT_TRUE(r.escaped) << r.stuck;
  EXPECT_EQ(r.endScene, route->endingScene);
  EXPECT_EQ(r.catches, 0);
  EXPECT_FALSE(r.taken.empty());
  EXPECT_TRUE(ledger.faults().empty()) << ledger.faults().front();
  const nlohmann::json save = SavedProgress(w.dataDir());
  EXPECT_EQ(save.value("Level", -1), c.level) << save.dump();
  EXPECT_EQ(save.value(c.achievement, -1), 1) << save.dump();
}

INSTANTIATE_TEST_SUITE_P(
    GhostMode, RouteEscape,
    ::testing::Values(
        EscapeCase{"car", 1, "Achievement1", 1}, EscapeCase{"car", 7, "Achievement1", 1},
        EscapeCase{"car", 13, "Achievement1", 1}, EscapeCase{"canoe", 2, "Achievement3", 2},
        EscapeCase{"canoe", 9, "Achievement3", 2}, EscapeCase{"canoe", 16, "Achievement3", 2},
        EscapeCase{"bridge", 3, "Achievement2", 2}, EscapeCase{"bridge", 11, "Achievement2", 2},
        EscapeCase{"bridge", 20, "Achievement2", 2}),
    CaseNameFrom([](const EscapeCase& c) { return Words(c.route, "seed", c.seed); }));

TEST(RouteEscape, TheCarGetsItsWheelsAndPetrolThroughTheHandAndTheKeyLast) {
  TestWorld w("", 5);
  VariblesGlobal::GameMode = 0;
  ASSERT_TRUE(w->LoadSceneNow("game"));
  const AutoplayResult r = PlayRoute(w.engine(), *FindRoute("car"), kDt, kLimit);
  ASSERT_TRUE(r.escaped) << r.stuck;
  ASSERT_GE(r.taken.size(), 4u);
  EXPECT_EQ(r.taken.back(), "keycar");
  for (const char* part : {"wheel1", "wheel2", "jerrycan"})
    EXPECT_NE(std::find(r.taken.begin(), r.taken.end(), part), r.taken.end()) << part;
}

TEST(RouteEscape, CatchesInClassicModePutTheHeldItemBackAndLoseNothing) {
  // A catch empties the hand where the player was struck: the item must land in the world.
  TestWorld w("", 2);
  VariblesGlobal::GameMode = 1;
  ASSERT_TRUE(w->LoadSceneNow("game"));
  ItemLedger ledger;
  ledger.Start(w.engine());
  const AutoplayResult r = PlayRoute(w.engine(), *FindRoute("car"), kDt, 300, nullptr,
                                     [&](Engine& e) { ledger.Check(e); });
  EXPECT_GT(r.catches, 0) << "no catch in 300 s: the case shows nothing";
  EXPECT_FALSE(r.taken.empty());
  EXPECT_TRUE(ledger.faults().empty()) << ledger.faults().front();
}

}  // namespace
}  // namespace hh::test
