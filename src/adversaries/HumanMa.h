// HumanMa: the granny, who roams between named spots and hurries to the player's noises.
//
// PositionGo is also the noise call: a cabinet, a barrel, a box or a wall writes where the noise
// was, and she heads there unless she is stunned.
#pragma once

#include "platform/GameScript.h"
#include "platform/Math.h"

namespace hh {

class HumanMa : public GameScript {
 public:
  // --- class-wide: one value for every granny, kept across scene loads
  static inline Vec3 PositionGo{0};
  static inline Vec3 PositionOld{0};
};

}  // namespace hh
