// KeyboardShortcuts: desktop keys for the on-screen buttons, and the settings panel.
//
// Each frame it reads the keys pressed in that frame (Input::keysDown, filled by the client):
// "C" presses the crouch button "IcoDown", "Space" the stand-up button "IcoUp", "Q" the drop
// icon "IcoDropDown", "F" the fire button "IcoShoot", each as a finger would and only while that
// button is shown. "Escape" (also the phone's back gesture) opens the settings panel, which
// pauses the game, and a second "Escape" closes it; while it is open the other keys do nothing.
#pragma once

#include <string>

#include "platform/GameScript.h"

namespace hh {

class KeyboardShortcuts : public GameScript {
 public:
  void OnFrame() override;
  // A scene change while paused must not leave the next scene frozen.
  void OnDisabled() override;

 private:
  bool paused_ = false;  // the settings panel was open at the end of the last frame
};

// The button a key presses ("" for keys without one).
std::string ShortcutButton(const std::string& key);

}  // namespace hh
