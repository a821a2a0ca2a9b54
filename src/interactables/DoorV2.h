// DoorV2: a hatch. It turns about its X axis; while Lock is set (scene data, never cleared) taps
// are ignored. A pursuer bumping into it toggles it either way: a closed hatch opens, an open
// one shuts.
#pragma once

#include "interactables/DoorBase.h"

namespace hh {

class DoorV2 : public DoorBase {
 public:
  bool Lock = false;
  float AngleX = 0;  // closed angle about the X axis, degrees

  void OnFirstFrame() override;
  void OnTapDown() override;
  void OnTapUp() override;
  void OnContact(const Contact& contact) override;
  void OpenClose();
};

}  // namespace hh
