// Loading a chapter scene: the scene file read and built, the navmesh included, ready for the
// first frame. Each chapter scene must stay within 100 ms. And the scene validator on a chapter
// scene: the same build off-world, the game's navmesh, the player's navmesh and the walk from the
// spawn to every scatter marker.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "platform/Engine.h"
#include "platform/SceneLoader.h"
#include "platform/navigation/NavWorld.h"

namespace hh {
namespace {

void BM_LoadChapterScene(benchmark::State& state, const char* scene) {
  EngineConfig c;
  c.dataDir = (std::filesystem::temp_directory_path() / "hh-bench-levels").string();
  c.seed = 1;
  c.seeded = true;
  c.language = "English";
  Engine e(c);
  e.logSink = [](const std::string&) {};
  for (auto _ : state) {
    std::string err;
    if (!e.LoadSceneNow(scene, &err)) {
      state.SkipWithError(("cannot load: " + err).c_str());
      break;
    }
    benchmark::DoNotOptimize(e.nav().ready());
  }
}
BENCHMARK_CAPTURE(BM_LoadChapterScene, gameplay, "gameplay")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadChapterScene, game, "game")->Unit(benchmark::kMillisecond);

void BM_ValidateChapterScene(benchmark::State& state, const char* scene) {
  EngineConfig c;
  c.dataDir = (std::filesystem::temp_directory_path() / "hh-bench-levels").string();
  Engine e(c);
  e.logSink = [](const std::string&) {};
  for (auto _ : state) {
    const auto problems = e.loader().ValidateScene(scene);
    if (!problems.empty()) {
      state.SkipWithError(("problems: " + problems.front()).c_str());
      break;
    }
  }
}
BENCHMARK_CAPTURE(BM_ValidateChapterScene, gameplay, "gameplay")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ValidateChapterScene, game, "game")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ValidateChapterScene, game2, "game2")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hh
