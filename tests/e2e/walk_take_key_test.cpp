// A whole headless run through the real input path: the stick walks the player through a
// doorway, and a tap on the key on its stand takes it.
#include <gtest/gtest.h>

#include "support/RunProgram.h"
#include "support/TestWorld.h"

namespace hh::test {
namespace {

TEST(WalkTakeKey, StickWalksThroughTheDoorwayAndATapTakesTheKey) {
  const std::string fixtures = FixturesDir();
  const auto r = RunProgram(HH_HOLLOWHOUSE_BIN,
                            {"--headless", "--scene", fixtures + "/scenes/walk_take_key.json",
                             "--input", fixtures + "/input/walk_take_key.json", "--frames", "180",
                             "--seed", "1", "--data-dir", MakeTempDir()});
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_NE(r.output.find("SelectObject: \"KeyDark\""), std::string::npos) << r.output;
  // Through the doorway in the wall at z = 1: one second of the stick at 4 m/s.
  const Vec3 p = r.SummaryPlayer();
  EXPECT_NEAR(p.x, 0.0f, 0.05f);
  EXPECT_NEAR(p.z, 2.0f, 0.1f);
}

TEST(WalkTakeKey, WithoutTheTapTheHandStaysEmpty) {
  const std::string fixtures = FixturesDir();
  const auto r = RunProgram(HH_HOLLOWHOUSE_BIN,
                            {"--headless", "--scene", fixtures + "/scenes/walk_take_key.json",
                             "--frames", "180", "--seed", "1", "--data-dir", MakeTempDir()});
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_NE(r.output.find("SelectObject: \"\""), std::string::npos) << r.output;
  EXPECT_NEAR(r.SummaryPlayer().z, -2.0f, 0.05f) << r.output;
}

}  // namespace
}  // namespace hh::test
