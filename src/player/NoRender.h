// NoRender: hides an object's model at its first frame; its colliders and scripts stay.
#pragma once

#include "platform/GameScript.h"

namespace hh {

class NoRender : public GameScript {
 public:
  void OnFirstFrame() override;
};

}  // namespace hh
