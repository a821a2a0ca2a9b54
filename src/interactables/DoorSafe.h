// DoorSafe: the safe door, broken open with a screwdriver. It turns about the vertical axis like
// a door and slides 1.34 m along world x (+ when it opens, - when it closes). It can be opened
// and closed again, each time with the screwdriver in the hand at the press.
#pragma once

#include "interactables/DoorBase.h"

namespace hh {

class DoorSafe : public DoorBase {
 public:
  static constexpr float kSlide = 1.34f;  // metres along world x

  float AngleY = 0;  // closed angle about the vertical axis, degrees

  void OnFirstFrame() override;
  void OnTapDown() override;
  void OnTapUp() override;
  void OpenClose();
};

}  // namespace hh
