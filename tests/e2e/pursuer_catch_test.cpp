// The grandpa's catch in the game program run headless on a fixture: in "Classic" he sees the
// player down the room, walks up and catches him, and the player starts again at SpawnPoint; in
// "Ghost" nothing happens; in "Hard" the run ends in the bad ending.
#include <gtest/gtest.h>

#include <string>

#include "support/RunProgram.h"
#include "support/TestWorld.h"

namespace hh::test {
namespace {

// The fixture's placements (metres).
const Vec3 kPlayerStart{0, 0, 12};
const Vec3 kSpawnPoint{-20, 0, 0};

struct CatchOutcome {
  ProgramResult r;
  bool Has(const std::string& s) const { return r.Has(s); }
  Vec3 Player() const { return r.SummaryPlayer(); }
};

CatchOutcome CatchRun(int mode) {
  return {RunProgram(
      HH_HOLLOWHOUSE_BIN,
      {"--headless", "--scene", FixturesDir() + "/scenes/pursuer_catch.json", "--frames", "900",
       "--seed", "1", "--mode", std::to_string(mode), "--data-dir", MakeTempDir()})};
}

TEST(PursuerCatchRun, ClassicCatchesOnceAndRespawnsThePlayer) {
  const CatchOutcome run = CatchRun(1);
  ASSERT_EQ(run.r.exitCode, 0) << run.r.output;
  EXPECT_TRUE(run.Has("summary: scene pursuer_catch")) << run.r.output;
  EXPECT_TRUE(run.Has("catches (Death): 1")) << run.r.output;
  const Vec3 p = run.Player();
  EXPECT_NEAR(p.x, kSpawnPoint.x, 1e-3f) << run.r.output;
  EXPECT_NEAR(p.y, kSpawnPoint.y, 0.05f) << "the real mover rests a skin above the floor";
  EXPECT_NEAR(p.z, kSpawnPoint.z, 1e-3f);
}

TEST(PursuerCatchRun, GhostNeverCatches) {
  const CatchOutcome run = CatchRun(0);
  ASSERT_EQ(run.r.exitCode, 0) << run.r.output;
  EXPECT_TRUE(run.Has("catches (Death): 0")) << run.r.output;
  const Vec3 p = run.Player();
  EXPECT_NEAR(p.x, kPlayerStart.x, 1e-3f) << run.r.output;
  EXPECT_NEAR(p.z, kPlayerStart.z, 1e-3f);
}

TEST(PursuerCatchRun, HardEndsInTheBadEnd) {
  const CatchOutcome run = CatchRun(2);
  ASSERT_EQ(run.r.exitCode, 0) << run.r.output;
  EXPECT_TRUE(run.Has("scene: badend")) << run.r.output;
  EXPECT_TRUE(run.Has("summary: scene badend")) << run.r.output;
  EXPECT_TRUE(run.Has("catches (Death): 1")) << run.r.output;
}

}  // namespace
}  // namespace hh::test
