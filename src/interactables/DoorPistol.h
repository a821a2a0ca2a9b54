// DoorPistol: a door kept in the scenes whose hooks do nothing; it carries the door fields so
// that the scenes may set them.
#pragma once

#include "interactables/DoorBase.h"

namespace hh {

class DoorPistol : public DoorBase {
 public:
  void OnFirstFrame() override {}
  void OnTapDown() override {}
  void OnTapUp() override {}
};

}  // namespace hh
