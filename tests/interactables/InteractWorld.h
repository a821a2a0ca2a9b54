// Shared helpers of the interactables tests: a world from the interact fixtures with the test
// templates (sounds and overlays that stay put, so tests can count them), taps through the hooks.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/VariblesGlobal.h"
#include "core/VariblesGlobalText.h"
#include "platform/GameScript.h"
#include "support/TestWorld.h"

namespace hh::test {

inline std::string InteractAssetsDir() {
  return FixturesDir() + "/interact_assets";
}

class InteractWorld : public TestWorld {
 public:
  explicit InteractWorld(const std::string& fixture) : TestWorld(InteractAssetsDir()) {
    VariblesGlobalText::Fill("English", "English");
    LoadFixture(fixture);
    Step(1);  // first frames: the scripts find the player
  }

  // The object by name, active or not; fails the test when missing.
  SceneObject& Object(const std::string& name) {
    SceneObject* o = engine().FindAny(name);
    EXPECT_NE(o, nullptr) << name;
    return *o;
  }
  // The first script of `type` on the object `name`.
  GameScript& Script(const std::string& name, const std::string& type) {
    GameScript* s = Object(name).FindScript(type);
    EXPECT_NE(s, nullptr) << type << " on " << name;
    return *s;
  }
  SceneObject& Player() { return Object("FPSController"); }
  void PlacePlayer(const Vec3& p) { Player().SetPosition(p); }

  // A tap delivered straight to the script's hooks: press now, `frames` frames of `dt` seconds,
  // release. (The engine delivers them the same way after picking the collider with a ray.)
  void TapHooks(GameScript& s, int frames = 1, float dt = 0.01f) {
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
  bool InfoBoxShowing() { return Find("infobox") != nullptr; }
  // The message the last info box was made with.
  const std::string& InfoText() { return VariblesGlobal::infoboxText; }
  void CloseInfoBox() {
    if (SceneObject* box = Find("infobox")) engine().DestroyNow(box);
  }
};

}  // namespace hh::test
