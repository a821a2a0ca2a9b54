// Destroy: the self-removal timer that sound and effect templates carry, so copies go away.
#pragma once

#include "platform/GameScript.h"

namespace hh {

class Destroy : public GameScript {
 public:
  float DestroyTimer = 0.0f;  // seconds of life left
  void OnFrame() override;
};

}  // namespace hh
