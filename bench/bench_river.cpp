// The river yard ("game2") as the game loads and runs it: the scene load with its navmesh, and a
// headless frame with the grandpa, the granny and the dog all chasing the player in the open
// farmyard (all-round sight in "Hard"; whoever comes within 6 m is put back at the start).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "adversaries/DogGrandpa.h"
#include "adversaries/HumanMa.h"
#include "adversaries/HumanPa.h"
#include "core/VariblesGlobal.h"
#include "platform/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace {

using namespace hh;

constexpr float kFrame = 1.0f / 60.0f;  // seconds
const Vec3 kPlayer{-80, 0, -62};        // metres: the open farmyard between barn and gate

std::unique_ptr<Engine> MakeEngine() {
  VariblesGlobal::ResetToInitial();
  HumanPa::ResetClassWide();
  HumanMa::ResetClassWide();
  DogGrandpa::ResetClassWide();
  EngineConfig config;
  config.dataDir = (std::filesystem::temp_directory_path() / "hh_bench_river").string();
  config.seed = 1;
  config.seeded = true;
  return std::make_unique<Engine>(config);
}

void BM_Game2Load(benchmark::State& state) {
  auto engine = MakeEngine();
  std::string error;
  for (auto _ : state)
    if (!engine->LoadSceneNow("game2", &error)) {
      state.SkipWithError(error.c_str());
      break;
    }
}
BENCHMARK(BM_Game2Load)->Unit(benchmark::kMillisecond);

void BM_Game2ChaseFrame(benchmark::State& state) {
  auto engine = MakeEngine();
  VariblesGlobal::GameMode = 2;
  std::string error;
  if (!engine->LoadSceneNow("game2", &error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  // Without the fly-over at the start, which holds the pursuers for its 17 seconds.
  if (SceneObject* intro = engine->Find("PromoGame2")) engine->DestroyNow(intro);
  engine->Frame(kFrame);
  VariblesGlobal::PauseGame = false;
  SceneObject* player = engine->Find("FPSController");
  struct Pursuer {
    SceneObject* o;
    HumanPursuer* script;
    Vec3 start;
  };
  std::vector<Pursuer> pursuers;
  for (auto [name, type] : {std::pair{"GrandPA", "HumanPa"}, std::pair{"GrandMA", "HumanMa"},
                            std::pair{"DogGrandPa", "DogGrandpa"}}) {
    SceneObject* o = engine->Find(name);
    pursuers.push_back({o, static_cast<HumanPursuer*>(o->FindScript(type)), o->position()});
  }
  long resets = 0;
  for (auto _ : state) {
    player->SetPosition(kPlayer);
    engine->physics().SyncObject(*player);
    engine->Frame(kFrame);
    for (auto& p : pursuers)
      if (Distance(p.o->position(), kPlayer) < 6) {
        p.script->TeleporteT(p.start);
        ++resets;
      }
  }
  state.counters["resets"] = static_cast<double>(resets);
}
BENCHMARK(BM_Game2ChaseFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
