// Door: an ordinary door, maybe locked until the player shows the right key. It turns about the
// vertical axis between its closed angle and the closed angle plus Angle. A pursuer (tag "Bot")
// that bumps into a closed door pushes it open, locked or not; the lock still holds for the
// player.
#pragma once

#include <string>

#include "interactables/HingedDoor.h"

namespace hh {

class Door : public HingedDoor {
 public:
  bool Lock = false;        // needs LockNameKey in the hand; cleared for good once it is shown
  std::string LockNameKey;  // held-object name of the key ("KeyDark", "KeyGreen", "KeyRed")

  void OnTapDown() override;
};

}  // namespace hh
