// A scene file as the game loads it by name (the whole build off-world, the navmesh from its
// static colliders, two frames), and as the scene validator checks it.
#include "FuzzSupport.h"
#include "platform/SceneLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace hh;
  static const std::string assets = fuzz::ScratchAssets();
  static const std::string dir = fuzz::Scratch("scene-data");
  fuzz::WriteInput("assets/scenes/fuzzed.json", data, size);
  {
    auto engine = fuzz::QuietEngine(dir, assets);
    std::string error;
    if (engine->LoadSceneNow("fuzzed", &error)) {
      engine->Frame(1.0f / 60);
      engine->Frame(1.0f / 60);
    }
  }
  auto engine = fuzz::QuietEngine(dir, assets);
  engine->loader().ValidateScene("fuzzed");
  return 0;
}
