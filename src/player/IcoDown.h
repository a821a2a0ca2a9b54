// IcoDown: the crouch and stand-up buttons. Crouching shrinks the player's mover to 0.2 m and
// raises the hand point; standing up restores 1.8 m and lifts the body clear of the floor.
#pragma once

#include "platform/GameScript.h"

namespace hh {

class IcoDown : public GameScript {
 public:
  ObjectRef Player;      // "FPSController"
  ObjectRef FPSimpulse;  // "FPSimpulse", the hand point
  ObjectRef icoUp;       // "IcoUp", shown while crouching
  ObjectRef icoDown;     // "IcoDown", shown while standing
  bool PositionUP = true;

  static constexpr float kCrouchHeight = 0.2f;  // metres
  static constexpr float kStandHeight = 1.8f;   // metres
  static constexpr float kHandRaise = 0.7f;     // metres the hand point rises while crouched
  static constexpr float kStandLift = 1.0f;     // metres the body is lifted to stand up

  void OnFirstFrame() override;
  void HumanDown();
  void HumanUp();
};

}  // namespace hh
