// DoorGame2: the powered door of chapter two. Until the power is cut
// (VariblesGlobal::game2_OpenDoor is 1) every tap answers with a hint and the rattle; then it
// is an ordinary door, pushed open by pursuers like Door.
#pragma once

#include <string>

#include "interactables/DoorBase.h"

namespace hh {

class DoorGame2 : public DoorBase {
 public:
  std::string typeGO;  // "door": the wooden door sound at the door; else the generic one
  float AngleY = 0;    // closed angle about the vertical axis, degrees

  // Unlike the other doors, a door set open in the scene is turned open at its first frame.
  void OnFirstFrame() override;
  void OnTapDown() override;
  void OnTapUp() override;
  void OnContact(const Contact& contact) override;
  void OnZoneEnter(Collider& other) override;
  void OpenClose();
};

}  // namespace hh
