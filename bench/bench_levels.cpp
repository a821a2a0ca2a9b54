// Loading a chapter scene: the scene file read and built, the navmesh included, ready for the
// first frame. Each chapter scene must stay within 100 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "platform/Engine.h"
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

}  // namespace
}  // namespace hh
