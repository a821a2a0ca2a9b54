// Drawing: frames of the benchmark house (about 300 meshes, six lamps, the hand camera and a
// touch overlay; bench/scenes/render_house.json, written by the level builder's RenderHouse.cpp)
// in a hidden 1280x720 window, and the start of a window to its first frame.
// Without a display: SDL_VIDEODRIVER=offscreen. Software GL uses the cores it is given: run
// under `taskset -c 0,1` for a two-core phone.
#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/sdl/GameWindow.h"

namespace hh {
namespace {

std::string DataDir() {
  return (std::filesystem::temp_directory_path() / "hh-bench-render").string();
}

std::unique_ptr<Engine> HouseEngine(std::string* error) {
  EngineConfig c;
  c.dataDir = DataDir();
  c.seed = 1;
  c.seeded = true;
  c.language = "English";
  auto e = std::make_unique<Engine>(c);
  e->logSink = [](const std::string&) {};
  std::ifstream f(HH_RENDER_HOUSE);
  nlohmann::json scene = nlohmann::json::parse(f, nullptr, false);
  if (scene.is_discarded()) {
    *error = "cannot read the benchmark house";
    return nullptr;
  }
  if (!e->LoadSceneJson(scene, HH_RENDER_HOUSE, error)) return nullptr;
  return e;
}

std::unique_ptr<gl::GameWindow> HiddenWindow(std::string* error) {
  gl::WindowOptions o;
  o.width = 1280;
  o.height = 720;
  o.hidden = true;
  o.vsync = false;
  return gl::GameWindow::Create(o, error);
}

// One frame (simulation and drawing) until the pixels are done, at a world scale of
// range(0) percent.
void BM_HouseFrame(benchmark::State& state) {
  std::string error;
  auto window = HiddenWindow(&error);
  auto engine = window ? HouseEngine(&error) : nullptr;
  if (!engine) {
    state.SkipWithError(error.c_str());
    return;
  }
  window->Attach(*engine);
  window->worldScale = static_cast<float>(state.range(0)) / 100.0f;
  auto frame = [&] {
    engine->Update(1.0f / 60);
    window->Render(*engine);
    engine->EndFrame();
  };
  for (int i = 0; i < 5; ++i) frame();  // shaders compiled, meshes built
  for (auto _ : state) {
    frame();
    glFinish();
    window->Present();
  }
  state.counters["triangles"] = window->renderer().stats().triangles;
  state.counters["drawCalls"] = window->renderer().stats().drawCalls;
  window->Detach();
}
BENCHMARK(BM_HouseFrame)->Arg(100)->Arg(50)->Unit(benchmark::kMillisecond)->UseRealTime();

// The house frame with the game's first-person hand holding an item (the template
// "Player/FPSHand" under the hand camera, one hand model shown) in place of the house's
// stand-in hand: what a hand of fingers and an item's own model add to a frame.
void BM_HouseFrameHolding(benchmark::State& state, const char* handModel) {
  std::string error;
  auto window = HiddenWindow(&error);
  auto engine = window ? HouseEngine(&error) : nullptr;
  SceneObject* camera = engine ? engine->Find("CameraFPS") : nullptr;
  SceneObject* hand = camera ? engine->Instantiate("Player/FPSHand") : nullptr;
  if (!hand) {
    state.SkipWithError(error.empty() ? "no hand camera or hand template" : error.c_str());
    return;
  }
  hand->SetParent(camera, false);
  for (SceneObject* model : hand->children()) model->SetActive(model->name() == handModel);
  if (SceneObject* standIn = engine->Find("FPSHand")) standIn->SetActive(false);
  window->Attach(*engine);
  auto frame = [&] {
    engine->Update(1.0f / 60);
    window->Render(*engine);
    engine->EndFrame();
  };
  for (int i = 0; i < 5; ++i) frame();
  for (auto _ : state) {
    frame();
    glFinish();
    window->Present();
  }
  state.counters["triangles"] = window->renderer().stats().triangles;
  state.counters["drawCalls"] = window->renderer().stats().drawCalls;
  window->Detach();
}
BENCHMARK_CAPTURE(BM_HouseFrameHolding, axe, "FPS_axe")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_HouseFrameHolding, key, "FPS_keyDark")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A window, the house and its first finished frame.
void BM_WindowStartToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    std::string error;
    auto window = HiddenWindow(&error);
    auto engine = window ? HouseEngine(&error) : nullptr;
    if (!engine) {
      state.SkipWithError(error.c_str());
      return;
    }
    window->Attach(*engine);
    engine->Update(1.0f / 60);
    window->Render(*engine);
    engine->EndFrame();
    glFinish();
    window->Detach();
  }
}
BENCHMARK(BM_WindowStartToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace hh
