// StepSounds: plays its object's audio source while the "Horizontal" or "Vertical" input axis is
// held, and stops it otherwise.
#pragma once

#include "platform/GameScript.h"

namespace hh {

class StepSounds : public GameScript {
 public:
  void OnFrame() override;
};

}  // namespace hh
