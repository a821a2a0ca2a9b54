// One frame of a chase: the grandpa, the granny and the dog all see the player down the hall of a
// small house (tests/fixtures/scenes/pursuer_house.json) and run after him, each casting one
// sight ray and replanning to the player's new position every frame. The player sidesteps so
// that the target moves; when a pursuer comes within 6 m all three are put back at the far end.
//
//   bench_pursuers --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "adversaries/DogGrandpa.h"
#include "adversaries/HumanMa.h"
#include "adversaries/HumanPa.h"
#include "core/VariblesGlobal.h"
#include "platform/Engine.h"
#include "platform/SceneLoader.h"
#include "platform/physics/PhysicsWorld.h"

namespace {

using namespace hh;

constexpr float kFrame = 1.0f / 60.0f;  // seconds
const Vec3 kPlayer{0, 0, 18};           // metres: the far end of the hall
const Vec3 kGrandpaStart{0.8f, 0, -18};
const Vec3 kGrannyStart{-0.8f, 0, -18};
const Vec3 kDogStart{0, 0, -19.5f};

void BM_ChaseFrame(benchmark::State& state) {
  VariblesGlobal::ResetToInitial();
  HumanPa::ResetClassWide();
  HumanMa::ResetClassWide();
  DogGrandpa::ResetClassWide();
  VariblesGlobal::GameMode = 2;  // all-round sight: all three see the player at once
  EngineConfig config;
  config.dataDir = (std::filesystem::temp_directory_path() / "hh_bench_pursuers").string();
  config.seed = 1;
  config.seeded = true;
  Engine engine(config);
  nlohmann::json scene;
  std::string error;
  if (!engine.loader().ReadJsonFile(std::string(HH_FIXTURES_DIR) + "/scenes/pursuer_house.json",
                                    scene, error) ||
      !engine.LoadSceneJson(scene, "pursuer_house.json", &error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  SceneObject* player = engine.Find("FPSController");
  SceneObject* pa = engine.Find("GrandPA");
  SceneObject* ma = engine.Find("GrandMA");
  auto* paScript = static_cast<HumanPa*>(pa->FindScript("HumanPa"));
  auto* maScript = static_cast<HumanMa*>(ma->FindScript("HumanMa"));
  SceneObject* dog = engine.Find("DogGrandPa");
  auto* dogScript = static_cast<DogGrandpa*>(dog->FindScript("DogGrandpa"));
  engine.Frame(kFrame);

  long frame = 0, resets = 0, seenFrames = 0;
  for (auto _ : state) {
    const float side = 0.8f * std::sin(frame * kFrame * 3.0f);
    player->SetPosition(kPlayer + Vec3{side, 0, 0});
    engine.physics().SyncObject(*player);
    engine.Frame(kFrame);
    seenFrames +=
        VariblesGlobal::PaSee == 1 && VariblesGlobal::MaSee == 1 && VariblesGlobal::DogSee == 1;
    if (Distance(pa->position(), kPlayer) < 6 || Distance(ma->position(), kPlayer) < 6 ||
        Distance(dog->position(), kPlayer) < 6) {
      paScript->TeleporteT(kGrandpaStart);
      maScript->TeleporteT(kGrannyStart);
      dogScript->TeleporteT(kDogStart);
      ++resets;
    }
    ++frame;
  }
  state.counters["seen_share"] = frame ? static_cast<double>(seenFrames) / frame : 0;
  state.counters["resets"] = static_cast<double>(resets);
}
BENCHMARK(BM_ChaseFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
