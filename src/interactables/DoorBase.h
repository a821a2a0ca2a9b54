// DoorBase: what the door scripts share: the tap rule with a reach of 4 m, the open flag, the
// turn between the closed and the open angle, door sounds and the pursuer test.
//
// A door turns in one step (no motion over time). Angles are local Euler angles in degrees;
// turning sets one component and keeps the other two as they are.
#pragma once

#include <string>

#include "interactables/TapToTake.h"
#include "platform/GameScript.h"
#include "platform/ScriptRegistry.h"

namespace hh {

class Collider;

class DoorBase : public GameScript {
 public:
  static constexpr float kDoorReach = 4.0f;  // metres
  static constexpr const char* kPursuerTag = "Bot";

  DoorBase() : tap(*this, {.reach = kDoorReach}) {}

  bool Open = false;  // false: at the closed angle
  float Angle = 0;    // degrees from the closed to the open angle
  TapToTake tap;      // holds Player and clickTime

  enum Axis { kX = 0, kY = 1, kZ = 2 };
  // The door's current local Euler angle about `axis`, degrees in [0, 360).
  float HingeAngle(Axis axis) const;
  void SetHingeAngle(Axis axis, float degrees);

  // A copy of a sound template at the door's world position, or at the template's own placement.
  void PlaySoundAtDoor(const std::string& path) const;
  void PlaySound(const std::string& path) const;

  static bool IsPursuer(const Collider* other);

  // Fields every door takes from the scene.
  template <class T>
  static void Describe(ScriptBuilder<T>& r) {
    r.template Field<bool>("Open", &DoorBase::Open);
    r.template Field<float>("Angle", &DoorBase::Angle);
    TapToTake::Describe(r);
  }
};

// The sound of an ordinary door by its kind: "door" plays the wooden door at the door itself,
// anything else the generic opening sound at its template's placement.
void PlayDoorSoundByKind(const DoorBase& door, const std::string& typeGO);

}  // namespace hh
