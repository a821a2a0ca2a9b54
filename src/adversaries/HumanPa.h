// HumanPa: the grandpa, a guard at his post who answers the camera alarms.
//
// The class-wide fields outlive scene loads and serve other scripts as mailboxes: the camera
// zones raise State2 while CameraPosition says he is at his post.
#pragma once

#include "platform/GameScript.h"
#include "platform/Math.h"

namespace hh {

class HumanPa : public GameScript {
 public:
  // --- class-wide: one value for every grandpa, kept across scene loads
  static inline Vec3 PositionGo{0};          // where he walks
  static inline Vec3 PositionOld{0};         // his position at the end of the previous frame
  static inline bool CameraPosition = true;  // true while he is at his post
  static inline int State2 = 0;              // alarm request: others write 1, he consumes it
};

}  // namespace hh
