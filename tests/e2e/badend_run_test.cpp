// The bad ending run headless as a player meets it: started with --set BadEndNumber, it reaches
// the death panel at its time (the summary says when), the panel's button ignores a tap before
// its delay, and a tap after it loads "gameplay".
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "support/CaseNames.h"
#include "support/RunProgram.h"
#include "support/TestWorld.h"

namespace hh::test {
namespace {

namespace fs = std::filesystem;

struct BadEndCase {
  const char* name;
  int badEndNumber;
  float panelAt;  // seconds of game time, as the sequence is written; each phase may end a
                  // frame late, so the run may be up to a few frames later
};

class BadEndRun : public ::testing::TestWithParam<BadEndCase> {
 protected:
  void TearDown() override { fs::remove_all(dir); }
  // A run of 30 s with one tap on the death panel's button at `tapAt` seconds.
  ProgramResult RunWithTapAt(float tapAt) {
    const std::string input = dir + "/tap.json";
    std::ofstream(input) << "{\"events\": [{\"time\": " << tapAt
                         << ", \"press\": [640, 562], \"id\": 0}, {\"time\": " << tapAt + 0.1f
                         << ", \"release\": [640, 562], \"id\": 0}]}";
    return RunProgram(HH_HOLLOWHOUSE_BIN,
                      {"--headless", "--scene", "badend", "--set",
                       "BadEndNumber=" + std::to_string(GetParam().badEndNumber), "--frames",
                       "1800", "--seed", "1", "--data-dir", dir, "--input", input});
  }
  // The time on the summary's "death panel: opened at" line; -1 without it.
  static float PanelTime(const ProgramResult& r) {
    const std::string key = "death panel: opened at ";
    const size_t at = r.output.find(key);
    return at == std::string::npos ? -1.0f
                                   : std::strtof(r.output.c_str() + at + key.size(), nullptr);
  }
  std::string dir = MakeTempDir();
};

TEST_P(BadEndRun, ReachesTheDeathPanelAtItsTime) {
  const ProgramResult r = RunWithTapAt(29.9f);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  const float at = PanelTime(r);
  EXPECT_GE(at, GetParam().panelAt) << r.output;
  EXPECT_LE(at, GetParam().panelAt + 0.3f) << "no more than a frame late per phase";
}

TEST_P(BadEndRun, ATapBeforeTheButtonShowsDoesNothing) {
  const ProgramResult r = RunWithTapAt(GetParam().panelAt + 4.5f);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_FALSE(r.Has("scene: gameplay")) << r.output;
  EXPECT_TRUE(r.Has("summary: scene badend"));
}

TEST_P(BadEndRun, ATapOnTheButtonAfterItsDelayLoadsGameplay) {
  const ProgramResult r = RunWithTapAt(GetParam().panelAt + 5.6f);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_TRUE(r.Has("scene: gameplay")) << r.output;
  EXPECT_TRUE(r.Has("summary: scene gameplay"));
}

INSTANTIATE_TEST_SUITE_P(Versions, BadEndRun,
                         ::testing::Values(BadEndCase{"grandpa", 1, 20.7f},
                                           BadEndCase{"granny", 0, 22.3f}),
                         CaseName());

struct RefusedSet {
  const char* name;
  const char* assignment;
  const char* message;
};

class RefusedSetting : public ::testing::TestWithParam<RefusedSet> {};

TEST_P(RefusedSetting, IsRefusedWithAClearMessageAndNothingRuns) {
  const ProgramResult r = RunProgram(
      HH_HOLLOWHOUSE_BIN,
      {"--headless", "--scene", "badend", "--frames", "5", "--set", GetParam().assignment});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_TRUE(r.Has(GetParam().message)) << r.output;
  EXPECT_FALSE(r.Has("summary:"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedSetting,
    ::testing::Values(
        RefusedSet{"unknown name", "BadEndNumbr=1", "BadEndNumbr: no shared-state field"},
        RefusedSet{"names are case-sensitive", "badendnumber=1", "no shared-state field"},
        RefusedSet{"text for a whole number", "BadEndNumber=one", "takes a whole number"},
        RefusedSet{"fraction for a whole number", "Death=1.5", "takes a whole number"},
        RefusedSet{"whole number out of range", "Death=99999999999", "takes a whole number"},
        RefusedSet{"text for a number", "SpeedKick=fast", "takes a number"},
        RefusedSet{"word for a flag", "PauseGame=maybe", "takes true or false"},
        RefusedSet{"two coordinates", "game2_meatCoor=1,2", "takes a position x,y,z"},
        RefusedSet{"no value sign", "BadEndNumber", "expected NAME=VALUE"}),
    CaseName());

}  // namespace
}  // namespace hh::test
