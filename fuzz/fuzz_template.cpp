// A template file: checked by the validator, placed in a scene (with the navmesh build and a
// frame) and copied into the running world.
#include "FuzzSupport.h"
#include "platform/SceneLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace hh;
  static const std::string assets = fuzz::ScratchAssets();
  static const std::string dir = fuzz::Scratch("template-data");
  fuzz::WriteInput("assets/templates/Fuzzed.json", data, size);
  auto engine = fuzz::QuietEngine(dir, assets);
  engine->loader().ValidateTemplate("Fuzzed");
  const nlohmann::json scene = {
      {"scene", "fuzzed"},
      {"objects",
       {{{"name", "Floor"},
         {"static", true},
         {"position", {0, -0.5, 0}},
         {"scale", {20, 1, 20}},
         {"components", {{"collider", {{"shape", "box"}, {"nav", "walkable"}}}}}},
        {{"template", "Fuzzed"}}}}};
  std::string error;
  auto world = fuzz::QuietEngine(dir, assets);
  if (world->LoadSceneJson(scene, "fuzzed.json", &error)) {
    world->Frame(1.0f / 60);
    world->Instantiate("Fuzzed");
    world->Frame(1.0f / 60);
  }
  return 0;
}
