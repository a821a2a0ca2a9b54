// DoorGame2: the powered door of chapter two. Until the power is cut
// (VariblesGlobal::game2_OpenDoor is 1) every tap answers with a hint and the rattle; then it
// is an ordinary door, pushed open by pursuers like Door.
#pragma once

#include "interactables/HingedDoor.h"

namespace hh {

class DoorGame2 : public HingedDoor {
 public:
  // Unlike the other doors, a door set open in the scene is turned open at its first frame.
  void OnFirstFrame() override;
  void OnTapDown() override;
};

}  // namespace hh
