// A world that opens one of the game's own screen scenes and lets a test press its buttons.
//
//   ScreenWorld w("main");          // loads assets/scenes/main.json, runs its first frame
//   w.Press("BtnStart");            // a button as a finger presses it
//   w.Step();                       // the frame whose end changes the scene
//   EXPECT_EQ(w.Scene(), "pregame");
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/VariblesGlobal.h"
#include "platform/UI.h"
#include "support/TestWorld.h"

namespace hh::test {

class ScreenWorld : public TestWorld {
 public:
  explicit ScreenWorld(const std::string& scene = "", int screenWidth = 1280,
                       int screenHeight = 720) {
    engine().device().screenWidth = screenWidth;
    engine().device().screenHeight = screenHeight;
    if (!scene.empty()) Open(scene);
  }
  // Loads a scene of the game and runs its first frame.
  bool Open(const std::string& scene) {
    std::string error;
    if (!engine().LoadSceneNow(scene, &error)) {
      ADD_FAILURE() << error;
      return false;
    }
    Step(1);
    return true;
  }
  const std::string& Scene() { return engine().activeSceneName(); }
  const std::string& Requested() { return engine().lastSceneRequest(); }
  // Copies of the loading panel on the overlay now.
  int LoadingPanels() {
    int n = 0;
    for (SceneObject* o : engine().AllObjects())
      if (o->name() == "PanelLoad" && !o->destroyed()) ++n;
    return n;
  }
  bool Shown(const std::string& name) { return engine().Find(name) != nullptr; }
  std::string Label(const std::string& name);
  std::string SaveFile();
};

}  // namespace hh::test
