// UvScrollingAnimation: scrolls its mesh's texture by UvSpeed every frame. The step is per
// frame, not per second, so the texture runs faster at higher frame rates.
#pragma once

#include "platform/GameScript.h"

namespace hh {

class UvScrollingAnimation : public GameScript {
 public:
  Vec2 UvSpeed{0, 0};  // texture units per frame

  void OnFrame() override;
};

}  // namespace hh
