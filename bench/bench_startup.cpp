// Start-up: from nothing to the first frame of a scene, in-process and as a whole program.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/Engine.h"

namespace hh {
namespace {

std::string BenchDataDir() {
  return (std::filesystem::temp_directory_path() / "hh-bench-startup").string();
}

// An engine over the game's assets, the first scene of the build list, one frame.
void BM_EngineStartToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    EngineConfig c;
    c.dataDir = BenchDataDir();
    c.seed = 1;
    c.seeded = true;
    c.language = "English";
    Engine e(c);
    e.logSink = [](const std::string&) {};
    std::string err;
    if (e.buildList().empty() || !e.LoadSceneNow(e.buildList().front(), &err)) {
      state.SkipWithError(("no first scene: " + err).c_str());
      break;
    }
    e.Frame(1.0f / 60);
  }
}
BENCHMARK(BM_EngineStartToFirstFrame)->Unit(benchmark::kMillisecond);

#ifdef HH_GAME_PROGRAM
// The whole program: process start, first scene, one frame, summary, exit.
void BM_ProgramStartToFirstFrame(benchmark::State& state) {
  const std::string cmd = std::string("'") + HH_GAME_PROGRAM +
                          "' --headless --frames 1 --seed 1 --data-dir '" + BenchDataDir() +
                          "' > /dev/null 2>&1";
  for (auto _ : state)
    if (std::system(cmd.c_str()) != 0) {
      state.SkipWithError("the program failed");
      break;
    }
}
BENCHMARK(BM_ProgramStartToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

}  // namespace
}  // namespace hh
