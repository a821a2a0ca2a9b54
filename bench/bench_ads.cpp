// Ad costs per frame: placing a banner whose own place is covered (the nearest-clear search),
// gathering the rectangles to keep clear in the benchmark house, and one frame of the networks.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "QuietEngine.h"
#include "platform/Ads.h"
#include "platform/AdsLayout.h"
#include "platform/Engine.h"
#include "platform/SceneLoader.h"

namespace hh {
namespace {

void BM_PlaceCoveredBanner(benchmark::State& state) {
  // The play overlay's stick and icons, and a counter where the banner would go.
  const std::vector<Rect> keep = {{70, 400, 260, 260},   {1110, 550, 130, 130},
                                  {1110, 390, 130, 130}, {910, 440, 170, 170},
                                  {540, 20, 200, 60},    {1150, 20, 90, 90}};
  for (auto _ : state) {
    auto r = PlaceAdView(AdPosition::TopCenter, kBannerDesignSize, 1280, 720, keep);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_PlaceCoveredBanner);

void BM_KeepClearRectsOfTheBenchHouse(benchmark::State& state) {
  auto e = bench::QuietEngine("ads");
  nlohmann::json j;
  std::string error;
  if (!e->loader().ReadJsonFile(HH_BENCH_HOUSE, j, error) ||
      !e->LoadSceneJson(j, "bench_house.json", &error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  for (auto _ : state) {
    auto rects = AdKeepClearRects(*e, 1280, 720);
    benchmark::DoNotOptimize(rects);
  }
  state.counters["objects"] = static_cast<double>(e->objectCount());
}
BENCHMARK(BM_KeepClearRectsOfTheBenchHouse);

void BM_NetworksFrameWithEvents(benchmark::State& state) {
  AdSimulation sim;
  sim.Configure({}, 1);
  int delivered = 0;
  for (auto _ : state) {
    for (int i = 0; i < 8; ++i) sim.Post(0, [&] { ++delivered; });
    sim.Advance(1.0f / 60);
  }
  benchmark::DoNotOptimize(delivered);
}
BENCHMARK(BM_NetworksFrameWithEvents);

}  // namespace
}  // namespace hh
