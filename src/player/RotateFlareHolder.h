// RotateFlareHolder: turns its object about its own axes every frame (a slowly tumbling flare).
#pragma once

#include "platform/GameScript.h"

namespace hh {

class RotateFlareHolder : public GameScript {
 public:
  void OnFrame() override;
};

}  // namespace hh
