// A whole headless run from the first scene of the build: taps through the consent screen, the
// main menu, the difficulty and chapter screens into the first level.
#include <gtest/gtest.h>

#include "support/RunProgram.h"
#include "support/TestWorld.h"

namespace hh::test {
namespace {

TEST(MenusToGameplay, TapsLeadFromTheSplashThroughEveryMenuIntoTheFirstLevel) {
  const auto r = RunProgram(
      HH_HOLLOWHOUSE_BIN, {"--headless", "--input", FixturesDir() + "/input/menus_to_gameplay.json",
                           "--frames", "720", "--seed", "1", "--data-dir", MakeTempDir()});
  ASSERT_EQ(r.exitCode, 0) << r.output;
  // Each scene change is printed, in the order the player went.
  size_t at = 0;
  for (const char* line :
       {"scene: splash (build position 0)", "scene: Policy (build position 1)",
        "scene: main (build position 2)", "scene: pregame (build position 4)",
        "scene: chapters (build position 5)", "scene: gameplay (build position 6)"}) {
    at = r.output.find(line, at);
    ASSERT_NE(at, std::string::npos) << line << " missing or out of order in\n" << r.output;
  }
  EXPECT_TRUE(r.Has("summary: scene gameplay")) << r.output;
  // Hard, then Easy was tapped on the difficulty screen: the last choice stays.
  EXPECT_TRUE(r.Has("GameMode: 3")) << r.output;
}

TEST(MenusToGameplay, WithoutTapsTheRunWaitsOnTheConsentScreen) {
  const auto r = RunProgram(HH_HOLLOWHOUSE_BIN,
                            {"--headless", "--frames", "720", "--data-dir", MakeTempDir()});
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_TRUE(r.Has("summary: scene Policy")) << r.output;
}

}  // namespace
}  // namespace hh::test
