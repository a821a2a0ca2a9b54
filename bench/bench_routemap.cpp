// The route map's costs: what following a run adds to each frame of the night house, reading a
// scene's plan when the run enters it, and drawing and writing one floor's picture.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/routemap/FloorBands.h"
#include "app/routemap/MapText.h"
#include "app/routemap/RouteMap.h"
#include "app/routemap/RouteTrail.h"
#include "platform/Engine.h"

namespace hh {
namespace {

using namespace routemap;

std::unique_ptr<Engine> HouseEngine(const char* scene) {
  EngineConfig c;
  c.dataDir = (std::filesystem::temp_directory_path() / "hh-bench-routemap").string();
  c.seed = 1;
  c.seeded = true;
  c.language = "English";
  auto e = std::make_unique<Engine>(c);
  e->logSink = [](const std::string&) {};
  std::string err;
  if (!e->LoadSceneNow(scene, &err)) return nullptr;
  return e;
}

// One frame of "game" (the granny roams), followed or not.
void BM_HouseFrame(benchmark::State& state, bool followed) {
  auto e = HouseEngine("game");
  if (!e) return state.SkipWithError("cannot load game");
  RouteTrail trail;
  trail.ObserveScene(*e);
  for (auto _ : state) {
    e->Update(1.0f / 60);
    if (followed) trail.ObserveFrame(*e);
    e->EndFrame();
    if (followed) trail.ObserveScene(*e);
  }
}
BENCHMARK_CAPTURE(BM_HouseFrame, plain, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_HouseFrame, followed, true)->Unit(benchmark::kMicrosecond);

void BM_CaptureMapGeometry(benchmark::State& state) {
  auto e = HouseEngine("gameplay");
  if (!e) return state.SkipWithError("cannot load gameplay");
  for (auto _ : state) benchmark::DoNotOptimize(CaptureMapGeometry(*e).shapes.size());
}
BENCHMARK(BM_CaptureMapGeometry)->Unit(benchmark::kMillisecond);

// The ground floor of "gameplay" (the whole yard) with a walk of 3000 points and 40 marks.
void BM_DrawGroundFloor(benchmark::State& state) {
  auto e = HouseEngine("gameplay");
  if (!e) return state.SkipWithError("cannot load gameplay");
  SceneRoute r;
  r.scene = "gameplay";
  r.geometry = CaptureMapGeometry(*e);
  for (int i = 0; i < 3000; ++i) {
    const float a = i * 0.01f;
    r.points.push_back({{20 * std::cos(a), 0, 20 * std::sin(a) - 10}, i / 60.0, false});
    if (i % 75 == 0)
      r.marks.push_back({MarkKind::Taken, r.points.back().position, "item", i / 60.0});
  }
  const auto bands = FindFloorBands(r);
  size_t ground = 0;
  for (size_t i = 0; i < bands.size(); ++i)
    if (bands[i].index == 0) ground = i;
  const MapView view = ViewOf(r, bands[ground]);
  MapText text;
  const std::string path =
      (std::filesystem::temp_directory_path() / "hh-bench-routemap.png").string();
  for (auto _ : state) {
    const MapImage img = DrawFloor(r, bands, ground, view, 50, text);
    std::string error;
    if (state.range(0) && !img.WritePng(path, error)) return state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(img.pixels().data());
  }
  std::filesystem::remove(path);
}
BENCHMARK(BM_DrawGroundFloor)->Arg(0)->Arg(1)->ArgName("write")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hh
