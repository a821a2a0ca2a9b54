// Which runs have a person playing: only a window run that nothing scripts, records, dumps or
// photographs. Only such a run lets the game ask outside services whose answer would change the
// run (the gift icon's connectivity probe), so headless runs and replays stay reproducible.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "app/runner/RunOptions.h"
#include "app/runner/Runner.h"
#include "platform/Engine.h"
#include "support/CaseNames.h"
#include "support/TestWorld.h"

namespace hh::test {
namespace {

struct RunCase {
  const char* name;
  std::function<void(RunOptions&)> set;
  bool withPlayer;
};

class PersonPlaying : public ::testing::TestWithParam<RunCase> {};

TEST_P(PersonPlaying, OnlyAnUnscriptedWindowRunHasOne) {
  const RunCase& c = GetParam();
  RunOptions o;
  const std::string data = MakeTempDir();
  o.dataDir = data;
  c.set(o);
  auto engine = MakeEngine(o);
  EXPECT_EQ(engine->config().withPlayer, c.withPlayer);
  engine.reset();
  std::filesystem::remove_all(data);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, PersonPlaying,
    ::testing::Values(
        RunCase{"a window run", [](RunOptions&) {}, true},
        RunCase{"a headless run", [](RunOptions& o) { o.headless = true; }, false},
        RunCase{"a replay of recorded input", [](RunOptions& o) { o.inputFile = "walk.json"; },
                false},
        RunCase{"a recorded run", [](RunOptions& o) { o.recordFile = "rec.json"; }, false},
        RunCase{"a run that dumps its end", [](RunOptions& o) { o.dumpFile = "d.json"; }, false},
        RunCase{"a screenshot run", [](RunOptions& o) { o.screenshot = "a.png"; }, false},
        RunCase{"a run with screenshots at frames",
                [](RunOptions& o) { o.screenshotsAt = {"10:a.png"}; }, false},
        RunCase{"a frame benchmark", [](RunOptions& o) { o.benchFrames = 100; }, false},
        RunCase{"the scene validator", [](RunOptions& o) { o.validate = true; }, false}),
    CaseName());

}  // namespace
}  // namespace hh::test
