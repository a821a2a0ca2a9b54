// The frame in which the debris of a barrel, a box and the wall falls: the three are broken
// within one second (barrel, box, wall, 0.4 s apart), and the half second of frames right after
// the wall breaks is timed: all 20 pieces in the air or tumbling. The
// same frames with nothing broken are the baseline. Manual time: one iteration's value is the
// mean of its timed frames; the worst single frame is a counter. Each iteration builds a fresh
// room, so the iteration count is fixed.
//
//   bench_debris --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "core/VariblesGlobal.h"
#include "platform/Engine.h"
#include "platform/GameScript.h"

namespace {

using namespace hh;
using Clock = std::chrono::steady_clock;

constexpr float kDt = 1.0f / 60.0f;  // seconds
constexpr int kTimedFrames = 30;

// A room with the three breakables within the player's reach.
const char* kRoom = R"({"scene": "debris_room", "objects": [
  {"name": "FPSController", "tag": "Player", "position": [0, 0, 0]},
  {"name": "Floor", "static": true, "position": [0, -0.1, 0], "scale": [20, 0.2, 20],
   "components": {"collider": {"shape": "box", "nav": "walkable"}}},
  {"name": "Barrel", "position": [-2, 0, 2], "scripts": [{"type": "ActionBochka"}],
   "components": {"collider": {"shape": "box", "size": [0.6, 0.9, 0.6], "center": [0, 0.45, 0]}}},
  {"name": "Crate", "position": [0, 0, 2.5], "scripts": [{"type": "ActionBox"}],
   "components": {"collider": {"shape": "box", "size": [0.8, 0.8, 0.8], "center": [0, 0.4, 0]}}},
  {"name": "ThinWall", "position": [2.5, 0, 1], "scripts": [{"type": "WallBreak"}],
   "components": {"collider": {"shape": "box", "size": [0.1, 3, 2.2], "center": [0, 1.5, 0]}}}
]})";

std::unique_ptr<Engine> MakeRoom() {
  EngineConfig config;
  config.dataDir = (std::filesystem::temp_directory_path() / "hh_bench_debris").string();
  config.seeded = true;
  config.seed = 1;
  auto engine = std::make_unique<Engine>(config);
  std::string err;
  engine->LoadSceneJson(nlohmann::json::parse(kRoom), "debris_room.json", &err);
  engine->Frame(kDt);  // first frames: the fixtures find the player
  return engine;
}

void Break(Engine& e, const char* object, const char* tool) {
  VariblesGlobal::SelectObject = tool;
  GameScript* s = e.Find(object)->scripts().front();
  s->OnTapDown();
  e.Frame(kDt);
  s->OnTapUp();
}

void TimeFrames(benchmark::State& state, bool breakThem) {
  double worst = 0, sum = 0;
  long frames = 0;
  for (auto _ : state) {
    auto engine = MakeRoom();
    for (auto [object, tool] : {std::pair{"Barrel", "Axe"}, std::pair{"Crate", "Axe"},
                                std::pair{"ThinWall", "Molotok"}}) {
      if (object != std::string("Barrel"))
        for (int i = 0; i < 23; ++i) engine->Frame(kDt);  // 0.4 s between breaks
      if (breakThem) Break(*engine, object, tool);
    }
    double iteration = 0;
    for (int i = 0; i < kTimedFrames; ++i) {
      const auto t0 = Clock::now();
      engine->Frame(kDt);
      const double s = std::chrono::duration<double>(Clock::now() - t0).count();
      iteration += s;
      worst = std::max(worst, s);
    }
    sum += iteration;
    frames += kTimedFrames;
    state.SetIterationTime(iteration / kTimedFrames);
  }
  state.counters["worst_frame_us"] = worst * 1e6;
  state.counters["mean_frame_us"] = frames ? sum / frames * 1e6 : 0;
}

void BM_FrameWithDebrisFalling(benchmark::State& state) {
  TimeFrames(state, true);
}
void BM_FrameNothingBroken(benchmark::State& state) {
  TimeFrames(state, false);
}

BENCHMARK(BM_FrameWithDebrisFalling)
    ->UseManualTime()
    ->Iterations(100)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameNothingBroken)->UseManualTime()->Iterations(100)->Unit(benchmark::kMicrosecond);

}  // namespace
