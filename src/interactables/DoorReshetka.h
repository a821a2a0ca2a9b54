// DoorReshetka: the grate that a crowbar prises open. It opens once: it turns about its X axis,
// drops 0.62 m and switches its box collider off, so it can no longer be tapped or block the way.
#pragma once

#include "interactables/DoorBase.h"

namespace hh {

class DoorReshetka : public DoorBase {
 public:
  static constexpr float kDrop = 0.62f;  // metres down when it opens

  float AngleX = 0;  // closed angle about the X axis, degrees

  void OnFirstFrame() override;
  void OnTapDown() override;
  void OnTapUp() override;
  void OpenClose();
};

}  // namespace hh
