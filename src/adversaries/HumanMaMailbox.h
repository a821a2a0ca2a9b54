// The granny's class-wide walk target: any script may set it to the player's position to call
// her over (a noise call); she reads it in her own frame step.
#pragma once

#include "platform/Math.h"

namespace hh {

struct HumanMaMailbox {
  static inline Vec3 PositionGo{0.0f};  // world position, metres
};

}  // namespace hh
