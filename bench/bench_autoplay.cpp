// The autopilot's car escape of "game" in Ghost mode, headless, from the scene load to the
// ending: wall time per escape, and the counters "game_s" (game seconds played) and
// "x_real_time" (game seconds per wall second, the goal being at least 300). A second case
// times the autopilot's own share: its input for one frame, planning included every second.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "adversaries/DogGrandpa.h"
#include "adversaries/HumanMa.h"
#include "adversaries/HumanPa.h"
#include "app/autoplay/Autopilot.h"
#include "app/autoplay/AutoplayRun.h"
#include "core/VariblesGlobal.h"
#include "platform/Engine.h"

namespace {

using namespace hh;

constexpr float kFrame = 1.0f / 60.0f;  // seconds
constexpr double kLimit = 900;          // game seconds

std::unique_ptr<Engine> StartCarRoute(uint64_t seed) {
  VariblesGlobal::ResetToInitial();
  HumanPa::ResetClassWide();
  HumanMa::ResetClassWide();
  DogGrandpa::ResetClassWide();
  VariblesGlobal::GameMode = 0;
  EngineConfig config;
  config.dataDir = (std::filesystem::temp_directory_path() / "hh_bench_autoplay").string();
  config.seed = seed;
  config.seeded = true;
  auto engine = std::make_unique<Engine>(config);
  engine->logSink = [](const std::string&) {};  // the autopilot's progress lines
  std::string error;
  if (!engine->LoadSceneNow("game", &error)) return nullptr;
  return engine;
}

void BM_CarEscapeGhostMode(benchmark::State& state) {
  double game = 0, wall = 0;
  bool escaped = true;
  for (auto _ : state) {
    auto engine = StartCarRoute(1);
    if (!engine) {
      state.SkipWithError("the scene \"game\" did not load");
      return;
    }
    const auto t0 = std::chrono::steady_clock::now();
    const AutoplayResult r = PlayRoute(*engine, *FindRoute("car"), kFrame, kLimit);
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    game += r.gameTime;
    escaped = escaped && r.escaped;
  }
  if (!escaped) state.SkipWithError("the car escape did not end in \"final\"");
  state.counters["game_s"] = game / static_cast<double>(state.iterations());
  state.counters["x_real_time"] = wall > 0 ? game / wall : 0;
}
BENCHMARK(BM_CarEscapeGhostMode)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_AutopilotInputPerFrame(benchmark::State& state) {
  auto engine = StartCarRoute(1);
  if (!engine) {
    state.SkipWithError("the scene \"game\" did not load");
    return;
  }
  Autopilot pilot(*FindRoute("car"));
  for (auto _ : state) {
    auto events = pilot.NextInput(*engine);
    benchmark::DoNotOptimize(events);
    state.PauseTiming();
    for (const InputEvent& e : events) ApplyInputEvent(*engine, e);
    engine->Frame(kFrame);
    if (engine->activeSceneName() != "game") state.SkipWithError("the route ended early");
    state.ResumeTiming();
  }
}
BENCHMARK(BM_AutopilotInputPerFrame)->Unit(benchmark::kMicrosecond)->Iterations(6000);

}  // namespace
