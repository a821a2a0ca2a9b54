// The screens as a player meets them, whole program runs with a window (software GL here; run
// under `taskset -c 0,1` for the two-core figures): start to the first drawn splash frame, a main
// menu frame, and the run that taps from the splash into the first level (its peak memory is in
// the note, from `/usr/bin/time -v` on the same command).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace hh {
namespace {

std::string DataDir() {
  return (std::filesystem::temp_directory_path() / "hh-bench-screens").string();
}

int Run(const std::string& args) {
  const std::string cmd = std::string("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '") +
                          HH_GAME_PROGRAM + "' --headless --seed 1 --data-dir '" + DataDir() +
                          "' " + args + " > /dev/null 2>&1";
  return std::system(cmd.c_str());
}

// Process start, window and fonts, the splash scene, one frame drawn, exit.
void BM_ProgramStartToFirstSplashFrame(benchmark::State& state) {
  for (auto _ : state)
    if (Run("--bench-frames 1") != 0) {
      state.SkipWithError("the program failed (no OpenGL here?)");
      break;
    }
}
BENCHMARK(BM_ProgramStartToFirstSplashFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// The whole tapped run from the splash into "gameplay" (720 frames at 1/60 s).
void BM_SplashToGameplayRun(benchmark::State& state) {
  const std::string input =
      std::string(HH_SOURCE_DIR) + "/tests/fixtures/input/menus_to_gameplay.json";
  for (auto _ : state)
    if (Run("--bench-frames 720 --input '" + input + "'") != 0) {
      state.SkipWithError("the program failed (no OpenGL here?)");
      break;
    }
}
BENCHMARK(BM_SplashToGameplayRun)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
}  // namespace hh
