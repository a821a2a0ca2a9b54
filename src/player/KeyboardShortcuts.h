// KeyboardShortcuts: desktop keys for the on-screen buttons, and a pause.
//
// Each frame it reads the keys pressed in that frame (Input::keysDown, filled by the client):
// "C" presses the crouch button "IcoDown", "Space" the stand-up button "IcoUp", "Q" the drop
// icon "IcoDropDown", "F" the fire button "IcoShoot", each as a finger would and only while that
// button is shown. "Escape" pauses the game time (scale 0) under a "PAUSED" label on "Canvas",
// and a second "Escape" resumes it; while paused the other keys do nothing.
#pragma once

#include <string>

#include "platform/GameScript.h"
#include "platform/SceneObject.h"

namespace hh {

class KeyboardShortcuts : public GameScript {
 public:
  static constexpr const char* kPausedLabelName = "PausedLabel";

  void OnFrame() override;
  // A scene change while paused must not leave the next scene frozen.
  void OnDisabled() override;

  void SetPaused(bool paused);
  bool paused() const { return paused_; }

 private:
  bool paused_ = false;
  ObjectRef label_;
};

// The button a key presses ("" for keys without one).
std::string ShortcutButton(const std::string& key);

}  // namespace hh
