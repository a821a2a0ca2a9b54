// DoorCode: the door behind the code lock. It moves only once the code has been entered
// (VariblesGlobal::CODEnumberGenerateOpen is "OPEN"); before that taps pass without a sign.
#pragma once

#include "interactables/DoorBase.h"

namespace hh {

class DoorCode : public DoorBase {
 public:
  float AngleY = 0;  // closed angle about the vertical axis, degrees

  void OnFirstFrame() override;
  void OnTapDown() override { tap.Press(); }
  void OnTapUp() override;
  void OpenClose();
};

}  // namespace hh
