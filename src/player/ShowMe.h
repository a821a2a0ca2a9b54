// ShowMe: the leave button shown while the player hides in a cabinet.
#pragma once

#include "platform/GameScript.h"

namespace hh {

class ShowMe : public GameScript {
 public:
  ObjectRef Cam;  // the camera of the cabinet being hidden in

  // Leaves the cabinet: the player is seen again, the main view returns, the button goes.
  void ShowMePls();
};

}  // namespace hh
