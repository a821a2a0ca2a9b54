// A whole headless run of the chapter-one house ("gameplay"): the player leaves the bedroom, opens
// the living-room door and steps into the doorway; the granny, searching at her table, sees him,
// walks up and catches him, and he starts again at the bedroom's SpawnPoint.
#include <gtest/gtest.h>

#include "support/CaseNames.h"
#include "support/RunProgram.h"
#include "support/TestWorld.h"

namespace hh::test {
namespace {

// The scene's respawn point and the doorway the walk ends in (metres).
const Vec3 kSpawnPoint{-1.5f, 0, 5.5f};
const Vec3 kDoorway{-3.1f, 0, -3.06f};

struct RunResult {
  ProgramResult r;
  bool Has(const std::string& s) const { return r.Has(s); }
  Vec3 Player() const { return r.SummaryPlayer(); }
};

// 20 s: the sighting comes at about 4.5 s, the strike a second after she reaches him, the
// respawn four seconds later.
RunResult CaughtRun(int mode) {
  return {RunProgram(HH_HOLLOWHOUSE_BIN,
                     {"--headless", "--scene", "gameplay", "--input",
                      FixturesDir() + "/input/slice_caught.json", "--frames", "1200", "--seed", "1",
                      "--mode", std::to_string(mode), "--data-dir", MakeTempDir()})};
}

struct ModeCase {
  const char* name;
  int mode;
  int catches;
  bool respawned;  // false: the player still stands in the doorway
};

class SliceCaught : public ::testing::TestWithParam<ModeCase> {};

TEST_P(SliceCaught, TheGrannyCatchesInTheDoorwayUnlessSheIsAGhost) {
  const auto& c = GetParam();
  const RunResult run = CaughtRun(c.mode);
  ASSERT_EQ(run.r.exitCode, 0) << run.r.output;
  EXPECT_TRUE(run.Has("summary: scene gameplay")) << run.r.output;
  EXPECT_TRUE(run.Has("catches (Death): " + std::to_string(c.catches))) << run.r.output;
  const Vec3 at = c.respawned ? kSpawnPoint : kDoorway;
  const Vec3 p = run.Player();
  EXPECT_NEAR(p.x, at.x, 0.05f) << run.r.output;
  EXPECT_NEAR(p.z, at.z, 0.05f) << run.r.output;
}

INSTANTIATE_TEST_SUITE_P(Modes, SliceCaught,
                         ::testing::Values(ModeCase{"Ghost", 0, 0, false},
                                           ModeCase{"Classic", 1, 1, true},
                                           ModeCase{"Easy", 3, 1, true}),
                         CaseName());

TEST(SliceCaughtHard, OneCatchEndsTheRunInTheBadEnd) {
  const RunResult run = CaughtRun(2);
  ASSERT_EQ(run.r.exitCode, 0) << run.r.output;
  EXPECT_TRUE(run.Has("scene: badend")) << run.r.output;
  EXPECT_TRUE(run.Has("catches (Death): 1")) << run.r.output;
}

}  // namespace
}  // namespace hh::test
