// MoveScript: copies the on-screen stick and the look field into the player's controller each
// frame, and blanks the stick while the player hides.
#pragma once

#include "platform/GameScript.h"

namespace hh {

class FirstPersonController;

class MoveScript : public GameScript {
 public:
  ObjectRef MoveJoystick;  // "Fixed Joystick", the movement stick
  ObjectRef TouchField;    // "TouchField", the look field

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  FirstPersonController* controller_ = nullptr;
};

}  // namespace hh
