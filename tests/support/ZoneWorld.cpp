/*
 * Builds a scene round one trigger box and moves bodies in and out of it by setting their
 * positions. Load has to come before Enter or Leave, which look the body up by name and then step
 * frames so that the zone can respond.
 */
#include "support/ZoneWorld.h"

#include "core/VariblesGlobalText.h"

namespace hh::test {

std::string ZoneScene(const std::string& script, const std::string& scene,
                      const std::string& extraObjects) {
  return R"({"scene": ")" + scene + R"(", "objects": [
    {"name": "Canvas", "components": {"canvas": {}}},
    )" + extraObjects +
         R"(
    {"name": "Zone", "position": [0, 1, 0], "layer": 2,
     "components": {"collider": {"shape": "box", "size": [2, 2, 2], "isTrigger": true},
                    "mesh": {"shape": "box"}},
     "scripts": [{"type": ")" +
         script + R"("}]},
    {"name": "FPSController", "tag": "Player", "layer": 8, "position": [0, 1, -5],
     "components": {"collider": {"shape": "box", "size": [0.6, 1.8, 0.6]}}},
    {"name": "GrandPA", "tag": "Bot", "position": [5, 1, 0],
     "components": {"collider": {"shape": "box", "size": [0.6, 1.8, 0.6]}}}
  ]})";
}

void ZoneWorld::SetUp() {
  VariblesGlobalText::Fill("English", "English");
}

void ZoneWorld::Load(const std::string& script, const std::string& scene,
                     const std::string& extraObjects) {
  ASSERT_TRUE(w.Load(ZoneScene(script, scene, extraObjects)));
  w.Step(2);
}

void ZoneWorld::Enter(const char* who) {
  w.engine().FindAny(who)->SetPosition({0, 1, 0});
  w.Step(3);
}

void ZoneWorld::Leave(const char* who) {
  // The player's start, well clear of the box, which ends at z = -1. GrandPA lands here too, not
  // back at his own (5, 1, 0).
  w.engine().FindAny(who)->SetPosition({0, 1, -5});
  w.Step(3);
}

}  // namespace hh::test
