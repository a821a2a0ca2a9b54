// An input file (--input) read and played into a small room with the player rig for two seconds:
// whatever the file says, the player stays somewhere real.
#include <cmath>

#include "FuzzSupport.h"
#include "app/runner/InputScript.h"

namespace {

const nlohmann::json kRoom = {
    {"scene", "fuzz_room"},
    {"objects",
     {{{"name", "Canvas"},
       {"components", {{"canvas", nlohmann::json::object()}}},
       {"children", {{{"template", "Player/PlayerUI"}}}}},
      {{"name", "Floor"},
       {"static", true},
       {"position", {0, -0.5, 0}},
       {"scale", {30, 1, 30}},
       {"components", {{"collider", {{"shape", "box"}, {"nav", "walkable"}}}}}},
      {{"template", "Player/FPSController"}, {"position", {0, 0, 0}}}}}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace hh;
  static const std::string dir = fuzz::Scratch("input-data");
  const std::string path = fuzz::WriteInput("input/input.json", data, size);
  InputScript input;
  std::string error;
  if (!input.Load(path, error)) return 0;
  auto engine = fuzz::QuietEngine(dir);
  if (!engine->LoadSceneJson(kRoom, "fuzz_room.json", &error)) fuzz::Fail("the room: " + error);
  constexpr float kDt = 1.0f / 60;
  for (int f = 0; f < 120; ++f) {
    input.Feed(*engine, f * static_cast<double>(kDt));
    engine->Frame(kDt);
  }
  const SceneObject* player = engine->FindAny("FPSController");
  if (!player) return 0;  // a button in the file may leave the room
  const Vec3 p = player->position();
  if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
    fuzz::Fail("the player's position is not finite");
  return 0;
}
