// The scene validator's level checks on a small yard that breaks one rule at a time: a name a
// script looks up is missing or there twice, a scatter marker cannot be walked to from the spawn
// with the player's capsule (walled off, over no floor, behind a doorway too narrow for the
// scene's own mover), a locked door's key is not in the scene. Each problem is one line that
// names the scene file, the object and what is missing; the yard as built has none.
//
// The yard (metres, floor at y 0, 30 x 30, the spawn S in the middle; markers at small letters):
//
//   z 12  +-----------+                   +-----------+
//         | doorway   |                   | shut room |
//         | room   r  |                   |           |
//   z  8  +----   ----+                   +-----------+
//              1.2 m gap
//                    w          S   g
//                       s             D (the red door)   k
//        x -12       -8         0                8          12
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/SceneLoader.h"
#include "support/CaseNames.h"
#include "support/TestWorld.h"

namespace hh::test {
namespace {

using nlohmann::json;

json Wall(const std::string& name, double x0, double z0, double x1, double z1) {
  const double cx = (x0 + x1) / 2, cz = (z0 + z1) / 2;
  const double sx = std::max(x1 - x0, 0.2), sz = std::max(z1 - z0, 0.2);
  return {{"name", name},
          {"static", true},
          {"position", {cx, 1.25, cz}},
          {"components", {{"collider", {{"nav", "obstacle"}, {"size", {sx, 2.5, sz}}}}}}};
}

json Marker(const std::string& name, const std::string& tag, double x, double y, double z) {
  return {{"name", name}, {"tag", tag}, {"position", {x, y, z}}};
}

json Yard() {
  json objects = json::array();
  objects.push_back(
      {{"name", "Ground"},
       {"static", true},
       {"position", {0, -0.1, 0}},
       {"components", {{"collider", {{"nav", "walkable"}, {"size", {30, 0.2, 30}}}}}}});
  // The shut room: four whole walls.
  objects.push_back(Wall("ShutSouth", 8, 8, 12, 8));
  objects.push_back(Wall("ShutNorth", 8, 12, 12, 12));
  objects.push_back(Wall("ShutWest", 8, 8, 8, 12));
  objects.push_back(Wall("ShutEast", 12, 8, 12, 12));
  // The doorway room: a 1.2 m gap in its south wall.
  objects.push_back(Wall("DoorwaySouthWest", -12, 8, -10.6, 8));
  objects.push_back(Wall("DoorwaySouthEast", -9.4, 8, -8, 8));
  objects.push_back(Wall("DoorwayNorth", -12, 12, -8, 12));
  objects.push_back(Wall("DoorwayWest", -12, 8, -12, 12));
  objects.push_back(Wall("DoorwayEast", -8, 8, -8, 12));
  objects.push_back({{"name", "SpawnPoint"}, {"position", {0, 0, 0}}});
  objects.push_back(json::parse(R"({"name": "FPSController", "tag": "Player", "components":
      {"mover": {"radius": 0.35, "height": 1.8, "center": [0, 0.9, 0]}}})"));
  objects.push_back({{"name", "GameManager"}, {"scripts", {{{"type", "GameLoad"}}}}});
  for (const char* name : {"CameraFPS", "textcode", "Canvas", "gm_KeyGreen", "gm_KeyRed",
                           "gm_screwdriver", "gm_kusachki", "gm_wheel1"})
    objects.push_back({{"name", name}});
  objects.push_back(Marker("GreenKeyMarker1", "GreenKey", 3, 0.5, 2));
  objects.push_back(Marker("RedKeyMarker1", "RedKey", -10, 0.5, 10));  // in the doorway room
  objects.push_back(Marker("SpawnScrewdriverMarker1", "SpawnScrewdriver", -4, 0.8, -3));
  objects.push_back(Marker("KusachkiMarker1", "Kusachki", 5, 0, -6));
  objects.push_back(Marker("SpawnWheelMarker1", "SpawnWheel", -6, 0, 4));
  objects.push_back({{"name", "DoorRed"},
                     {"position", {4, 0, -2}},
                     {"scripts",
                      {{{"type", "Door"},
                        {"fields", {{"Angle", 90}, {"Lock", true}, {"LockNameKey", "KeyRed"}}}}}}});
  return {{"scene", "fixture"}, {"objects", objects}};
}

json& Object(json& scene, const std::string& name) {
  for (json& o : scene["objects"])
    if (o.value("name", "") == name) return o;
  static json none;
  ADD_FAILURE() << "no object " << name;
  return none;
}

void Remove(json& scene, const std::string& name) {
  json& objects = scene["objects"];
  for (auto it = objects.begin(); it != objects.end(); ++it)
    if (it->value("name", "") == name) {
      objects.erase(it);
      return;
    }
  ADD_FAILURE() << "no object " << name;
}

struct BrokenYard {
  const char* name;
  std::function<void(json&)> breakIt;
  const char* object;  // the object the one problem names; "" when the yard stays valid
  const char* what;    // the words that say what is missing
};

class SceneValidatorLevelChecks : public ::testing::TestWithParam<BrokenYard> {
 protected:
  TestWorld w;
};

TEST_P(SceneValidatorLevelChecks, ReportsTheBrokenRuleInOneLineNamingSceneAndObject) {
  const BrokenYard& c = GetParam();
  json scene = Yard();
  c.breakIt(scene);
  const auto problems = w->loader().ValidateSceneJson(scene, "fixture");
  if (!*c.object) {
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    return;
  }
  ASSERT_EQ(problems.size(), 1u) << ::testing::PrintToString(problems);
  const std::string& line = problems[0];
  EXPECT_EQ(line.rfind("scenes/fixture.json: object '" + std::string(c.object) + "'", 0), 0u)
      << line;
  EXPECT_NE(line.find(c.what), std::string::npos) << line;
  EXPECT_EQ(line.find('\n'), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SceneValidatorLevelChecks,
    ::testing::Values(
        BrokenYard{"the yard as built", [](json&) {}, "", ""},
        BrokenYard{"a looked up name is missing", [](json& s) { Remove(s, "textcode"); },
                   "GameManager", "looks up 'textcode', which the scene does not have"},
        BrokenYard{"a looked up name is there twice",
                   [](json& s) {
                     s["objects"].push_back({{"name", "textcode"}});
                   },
                   "textcode", "two objects are named 'textcode', which GameLoad looks up by name"},
        BrokenYard{"a marker in the shut room",
                   [](json& s) {
                     s["objects"].push_back(Marker("GreenKeyMarker2", "GreenKey", 10, 0.5, 10));
                   },
                   "GreenKeyMarker2",
                   "a 'GreenKey' place that cannot be reached from 'SpawnPoint' with the "
                   "player's capsule (no walkable way there)"},
        BrokenYard{"a marker beyond the ground",
                   [](json& s) {
                     s["objects"].push_back(Marker("KusachkiMarker2", "Kusachki", 20, 0, 0));
                   },
                   "KusachkiMarker2", "(no floor the player can stand on within 2.5 m)"},
        BrokenYard{"a marker high over the ground",
                   [](json& s) {
                     s["objects"].push_back(Marker("SpawnWheelMarker2", "SpawnWheel", 2, 3, 2));
                   },
                   "SpawnWheelMarker2", "no floor the player can stand on"},
        BrokenYard{
            "a mover too wide for the doorway",
            [](json& s) { Object(s, "FPSController")["components"]["mover"]["radius"] = 0.7; },
            "RedKeyMarker1", "cannot be reached from 'SpawnPoint'"},
        BrokenYard{"a spawn point in mid air",
                   [](json& s) {
                     Object(s, "SpawnPoint")["position"] = {0, 3, 0};
                   },
                   "SpawnPoint", "the player's capsule has no floor to stand on there"},
        BrokenYard{"no spawn point, so the markers are not walked to",
                   [](json& s) {
                     Remove(s, "SpawnPoint");
                     s["objects"].push_back(Marker("GreenKeyMarker2", "GreenKey", 10, 0.5, 10));
                   },
                   "", ""},
        BrokenYard{"a locked door whose key is not in the scene",
                   [](json& s) {
                     Object(s, "DoorRed")["scripts"][0]["fields"]["LockNameKey"] = "KeyDark";
                   },
                   "DoorRed",
                   "locked with 'KeyDark', whose key 'gm_KeyDark' the scene does not have"},
        BrokenYard{"a locked door that names no key of the hand",
                   [](json& s) {
                     Object(s, "DoorRed")["scripts"][0]["fields"]["LockNameKey"] = "KeyBlue";
                   },
                   "DoorRed", "locked with 'KeyBlue', which is no key or tool of the hand"},
        BrokenYard{"an unlocked door needs no key",
                   [](json& s) {
                     json& fields = Object(s, "DoorRed")["scripts"][0]["fields"];
                     fields["Lock"] = false;
                     fields["LockNameKey"] = "KeyDark";
                   },
                   "", ""}),
    CaseName());

}  // namespace
}  // namespace hh::test
