// selectchapter: the chapter screen. A chapter button shows the loading panel and names its
// scene; the load is asked for in the first frame that ends more than 1.0 s (game time) after
// the first press. A later press replaces the name but does not restart the count.
#pragma once

#include <string>

#include "platform/GameScript.h"
#include "platform/SceneObject.h"

namespace hh {

class selectchapter : public GameScript {
 public:
  static constexpr float kLoadDelay = 1.0f;  // seconds; the load needs strictly more
  static constexpr float kPlayDelay = 5.0f;  // seconds from loading_play to play

  ObjectRef loadingscreen;
  std::string NameChapter;
  int state = 0;  // 0 nothing chosen, 1 waiting for the delay, 2 load asked for
  float timerLoad = 0;

  void OnFrame() override;
  void Chapter1();  // "gameplay"
  void Chapter2();  // "game"
  void Chapter3();  // "game"
  void loading_play();
  void play();
  void loading();
  void privacy_link();

 private:
  void Choose(const char* scene);
};

// The one-button panel that continues into "game".
class PanelLoad2 : public GameScript {
 public:
  void btnContinue();
};

// A button of the scene data that loads a scene named in the scene (the chapter screen's
// "CHAPTER 2"): the loading panel, then the load.
class SceneButton : public GameScript {
 public:
  std::string Scene;
  void LoadScene();
};

}  // namespace hh
