// Engine costs: a name lookup in a big scene, one frame of many scripts, a big scene from JSON.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "QuietEngine.h"
#include "platform/Engine.h"
#include "platform/GameScript.h"
#include "platform/ScriptRegistry.h"

namespace hh {

// A script with the smallest real frame step: a counter.
class BenchTicker : public GameScript {
 public:
  int frames = 0;
  void OnFrame() override { ++frames; }
};

// Ties the class to the name that BM_FrameOf500Scripts puts in each object's "type". The body is
// empty because no field is set from a scene; BenchWanderer in bench_frame.cpp shows one that is.
HH_SCRIPT(BenchTicker) {}

namespace {

// 2000 objects: 200 roots with 9 children each, meshes and colliders on some.
nlohmann::json BigScene(int objects) {
  // An explicit array, so a count below ten still gives an empty list and not a JSON null.
  nlohmann::json list = nlohmann::json::array();
  // Integer division: each root and its nine children make ten objects, so 2000 gives 200 roots,
  // and 2005 would give 200 as well.
  for (int r = 0; r < objects / 10; ++r) {
    nlohmann::json root = {{"name", "root" + std::to_string(r)},
                           {"position", {r * 1.0, 0.0, 2.0}},
                           {"components", {{"mesh", {{"shape", "box"}, {"texture", "wood"}}}}}};
    nlohmann::json kids = nlohmann::json::array();
    // Child names run on across the roots without gaps: root 0 holds obj0 to obj8, and root 199
    // ends with obj1799.
    for (int k = 0; k < 9; ++k)
      kids.push_back({{"name", "obj" + std::to_string(r * 9 + k)},
                      {"tag", k == 0 ? "Marker" : "Untagged"},
                      {"position", {0.0, k * 0.5, 0.0}},
                      {"rotation", {0.0, k * 10.0, 0.0}},
                      {"components", {{"mesh", {{"shape", "box"}, {"color", {0.5, 0.5, 0.5}}}}}}});
    root["children"] = kids;
    list.push_back(root);
  }
  return {{"scene", "big"}, {"objects", list}};
}

void BM_FindByNameIn2000Objects(benchmark::State& state) {
  auto e = bench::QuietEngine("engine");
  std::string err;
  if (!e->LoadSceneJson(BigScene(2000), "big.json", &err)) state.SkipWithError(err.c_str());
  std::vector<std::string> names;
  // Nineteen names spread over the scene, obj0 to obj1746. The bound of 1800 is the child count of
  // BigScene(2000), so change both together or some lookups will miss.
  for (int i = 0; i < 1800; i += 97) names.push_back("obj" + std::to_string(i));
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(e->Find(names[i]));
    if (++i == names.size()) i = 0;
  }
}
BENCHMARK(BM_FindByNameIn2000Objects);

void BM_FindMissingNameIn2000Objects(benchmark::State& state) {
  auto e = bench::QuietEngine("engine");
  std::string err;
  e->LoadSceneJson(BigScene(2000), "big.json", &err);
  // Matches neither the "root" nor the "obj" names of BigScene. Built before the loop to keep the
  // string's construction out of the timing.
  const std::string name = "NoSuchObject";
  for (auto _ : state) benchmark::DoNotOptimize(e->Find(name));
}
BENCHMARK(BM_FindMissingNameIn2000Objects);

void BM_FrameOf500Scripts(benchmark::State& state) {
  auto e = bench::QuietEngine("engine");
  nlohmann::json list = nlohmann::json::array();
  for (int i = 0; i < 500; ++i)
    list.push_back({{"name", "s" + std::to_string(i)}, {"scripts", {{{"type", "BenchTicker"}}}}});
  std::string err;
  if (!e->LoadSceneJson({{"scene", "scripts"}, {"objects", list}}, "scripts.json", &err))
    state.SkipWithError(err.c_str());
  // One untimed frame first, so that OnFirstFrame work stays out of the measured ones.
  e->Frame(1.0f / 60);
  for (auto _ : state) e->Frame(1.0f / 60);
  // Keep equal to the bound of the loop that fills the list.
  state.counters["scripts"] = 500;
}
BENCHMARK(BM_FrameOf500Scripts)->Unit(benchmark::kMicrosecond);

void BM_Load2000ObjectSceneFromJson(benchmark::State& state) {
  auto e = bench::QuietEngine("engine");
  // Serialised once, outside the loop: only parsing and loading are timed.
  const std::string text = BigScene(2000).dump();
  std::string err;
  for (auto _ : state) {
    // Text to world, as a scene file is loaded (the old scene is unloaded on the way).
    const auto j = nlohmann::json::parse(text);
    if (!e->LoadSceneJson(j, "big.json", &err)) state.SkipWithError(err.c_str());
  }
  state.counters["objects"] = static_cast<double>(e->objectCount());
}
BENCHMARK(BM_Load2000ObjectSceneFromJson)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hh
