// A whole headless run through the real input path: the stick walks the player through a
// doorway, and a tap on the key on its stand takes it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "support/RunProgram.h"
#include "support/TestWorld.h"

namespace hh::test {
namespace {

// The player's end position from the runner's summary line "player: (x, y, z)".
Vec3 PlayerEnd(const std::string& out) {
  Vec3 p{NAN};
  const auto at = out.find("player: (");
  if (at != std::string::npos)
    std::sscanf(out.c_str() + at, "player: (%f, %f, %f)", &p.x, &p.y, &p.z);
  return p;
}

TEST(WalkTakeKey, StickWalksThroughTheDoorwayAndATapTakesTheKey) {
  const std::string fixtures = FixturesDir();
  const auto r = RunProgram(HH_HOLLOWHOUSE_BIN,
                            {"--headless", "--scene", fixtures + "/scenes/walk_take_key.json",
                             "--input", fixtures + "/input/walk_take_key.json", "--frames", "180",
                             "--seed", "1", "--data-dir", MakeTempDir()});
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_NE(r.output.find("SelectObject: \"KeyDark\""), std::string::npos) << r.output;
  // Through the doorway in the wall at z = 1: one second of the stick at 4 m/s.
  const Vec3 p = PlayerEnd(r.output);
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
  EXPECT_NEAR(PlayerEnd(r.output).z, -2.0f, 0.05f) << r.output;
}

}  // namespace
}  // namespace hh::test
