// Collider bookkeeping of the physics world: a scene of many static boxes loaded and unloaded.
// The world keeps an entry per collider; adding and removing one must not walk the others.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "QuietEngine.h"
#include "platform/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace hh {
namespace {

// `n` boxes on a grid a metre apart, one collider each.
nlohmann::json BoxField(int n) {
  nlohmann::json objects = nlohmann::json::array();
  const int side = 200;
  for (int i = 0; i < n; ++i)
    objects.push_back({{"name", "Box" + std::to_string(i)},
                       {"static", true},
                       {"position", {i % side, 0, i / side}},
                       {"components", {{"collider", {{"size", {0.5, 0.5, 0.5}}}}}}});
  return {{"scene", "boxes"}, {"objects", std::move(objects)}};
}

// Load the boxes into an empty world, then unload them by loading an empty scene.
void BM_LoadAndUnloadColliders(benchmark::State& state) {
  auto e = bench::QuietEngine("colliders");
  const nlohmann::json boxes = BoxField(static_cast<int>(state.range(0)));
  const nlohmann::json empty = {{"scene", "empty"}, {"objects", nlohmann::json::array()}};
  std::string err;
  size_t loaded = 0;
  for (auto _ : state) {
    if (!e->LoadSceneJson(boxes, "boxes.json", &err)) state.SkipWithError(err.c_str());
    loaded = e->physics().colliderCount();
    if (!e->LoadSceneJson(empty, "empty.json", &err)) state.SkipWithError(err.c_str());
  }
  state.counters["colliders"] = static_cast<double>(loaded);
}
BENCHMARK(BM_LoadAndUnloadColliders)
    ->Arg(10000)
    ->Arg(40000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
}  // namespace hh
