// Shared helpers of the puzzle tests: the puzzle room (keypad, fixtures, screw groups, workbench,
// radio, ladder) with the game's own templates, and taps delivered through the hooks.
//
//   PuzzleWorld w;                         // tests/fixtures/scenes/puzzle_room.json
//   w.Hold("Axe");  w.Stand("Barrel", 4);  // the axe in the hand, 4 m from the barrel
//   w.Tap("Barrel");                       // press, two frames, release
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "core/VariblesGlobal.h"
#include "core/VariblesGlobalText.h"
#include "platform/GameScript.h"
#include "support/TestWorld.h"

namespace hh::test {

class PuzzleWorld : public TestWorld {
 public:
  // `sceneName` renames the room (the red cable acts by the scene's name).
  explicit PuzzleWorld(const std::string& sceneName = "puzzle_room",
                       const std::string& assetsDir = "")
      : TestWorld(assetsDir) {
    VariblesGlobalText::Fill("English", "English");
    std::ifstream in(FixturesDir() + "/scenes/puzzle_room.json");
    std::stringstream text;
    text << in.rdbuf();
    auto scene = nlohmann::json::parse(text.str());
    scene["scene"] = sceneName;
    std::string err;
    EXPECT_TRUE(engine().LoadSceneJson(scene, "puzzle_room.json", &err)) << err;
    Step(1);  // first frames: the scripts find the player and prepare
  }

  SceneObject& Object(const std::string& name) {
    SceneObject* o = engine().FindAny(name);
    EXPECT_NE(o, nullptr) << name;
    return *o;
  }
  // The first script on the object (each puzzle object carries one).
  GameScript& Script(const std::string& name) {
    SceneObject& o = Object(name);
    EXPECT_FALSE(o.scripts().empty()) << name;
    return *o.scripts().front();
  }
  SceneObject& Player() { return Object("FPSController"); }
  // The player `metres` from the object along world x, at the object's height.
  void Stand(const std::string& name, float metres) {
    Player().SetPosition(Object(name).position() + Vec3(metres, 0, 0));
  }
  void Hold(const std::string& held) { VariblesGlobal::SelectObject = held; }

  // Press, `frames` frames of `dt` seconds, release: straight to the hooks, as the engine does
  // after picking the collider with its tap ray.
  void Tap(const std::string& name, int frames = 2, float dt = 0.01f) {
    GameScript& s = Script(name);
    s.OnTapDown();
    Step(frames, dt);
    s.OnTapUp();
  }

  // Live copies of a template.
  int Copies(const std::string& templatePath) {
    int n = 0;
    for (auto* o : engine().AllObjects())
      if (!o->destroyed() && !o->destroyPending() && o->templatePath == templatePath) ++n;
    return n;
  }
  SceneObject* CopyOf(const std::string& templatePath) {
    for (auto* o : engine().AllObjects())
      if (!o->destroyed() && !o->destroyPending() && o->templatePath == templatePath) return o;
    return nullptr;
  }
  bool InfoBoxShowing() { return Find("infobox") != nullptr; }
  const std::string& InfoText() { return VariblesGlobal::infoboxText; }
  void CloseInfoBox() {
    if (SceneObject* box = Find("infobox")) engine().DestroyNow(box);
  }
  // Gone: destroyed, or waiting for the end of the frame to be.
  bool Gone(const std::string& name) {
    SceneObject* o = engine().FindAny(name);
    return !o || o->destroyed() || o->destroyPending();
  }
};

}  // namespace hh::test
