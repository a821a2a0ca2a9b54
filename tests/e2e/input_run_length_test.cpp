// How long a headless run that plays an input file lasts: without --frames, until the file's last
// event and two seconds more (so a recorded escape reaches its ending scene), never less than the
// usual 600 frames; a given --frames always wins.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/runner/RunOptions.h"
#include "app/runner/Runner.h"
#include "support/CaseNames.h"
#include "support/TestWorld.h"

namespace hh::test {
namespace {

struct LengthCase {
  const char* name;
  double lastEvent;  // seconds; negative: no input file
  long frames;       // --frames, or 0 when not given
  long expected;     // frames run
};

class InputRunLength : public ::testing::TestWithParam<LengthCase> {};

TEST_P(InputRunLength, TheRunLastsAsLongAsItsInputNeeds) {
  const LengthCase& c = GetParam();
  const std::string dir = MakeTempDir();
  RunOptions o;
  o.headless = true;
  o.scene = "playground";
  o.dataDir = dir + "/data";
  o.dt = 1.0f / 50;  // 50 frames a second (0.02 is not exact in a float: rounding must not add one)
  if (c.frames > 0) {
    o.frames = c.frames;
    o.framesGiven = true;
  }
  if (c.lastEvent >= 0) {
    o.inputFile = dir + "/in.json";
    std::ofstream(o.inputFile) << R"({"events": [{"time": 0, "stick": [0, 1]}, {"time": )"
                               << c.lastEvent << R"(, "stick": [0, 0]}]})";
  }
  std::ostringstream out;
  EXPECT_EQ(RunHeadless(o, out), 0) << out.str();
  EXPECT_NE(out.str().find(", " + std::to_string(c.expected) + " frames,"), std::string::npos)
      << out.str();
  std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, InputRunLength,
    ::testing::Values(LengthCase{"NoInputRunsTheDefault", -1, 0, 600},
                      LengthCase{"AShortInputRunsTheDefault", 3, 0, 600},
                      LengthCase{"ALongInputRunsToItsLastEventAndTwoSecondsMore", 20, 0, 1100},
                      LengthCase{"GivenFramesWinOverALongInput", 20, 120, 120},
                      LengthCase{"GivenFramesWinOverAShortInput", 3, 900, 900}),
    CaseName());

}  // namespace
}  // namespace hh::test
