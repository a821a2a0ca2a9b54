// LightChange: a light that is grey at every multiple of 8 seconds, goes black within a second,
// stays black and brightens again in the last second of each period.
#pragma once

#include "platform/GameScript.h"

namespace hh {

class LightChange : public GameScript {
 public:
  Color lerpedColor{1, 1, 1, 1};  // the colour last given to the light

  void OnFrame() override;
};

}  // namespace hh
