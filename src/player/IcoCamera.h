// IcoCamera: the security-camera icon ("UI/IcoCamera") that breathes between 140 and 180 design
// pixels at about 70 pixels per second once a camera zone has spotted the player.
#pragma once

#include "platform/GameScript.h"

namespace hh {

class IcoCamera : public GameScript {
 public:
  float Size = 140.0f;    // current width and height, design pixels
  float SizePlus = 0.0f;  // size change applied every frame

  void OnFrame() override;
};

}  // namespace hh
