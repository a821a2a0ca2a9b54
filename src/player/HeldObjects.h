// The held-object table: every name VariblesGlobal::SelectObject can hold besides "" (an empty
// hand), with the pick-up script on its world model, the model shown in the hand, the hand pose,
// the model put back into the world and where it lands. Plain data: the one place the item names
// live. The hand (MeHuman) walks it every frame, the hand pick-ups (interactables/HandPickups.cpp)
// take their held name from it, and the level builder gives each world model its pick-up from it.
#pragma once

#include <span>
#include <string>

#include "platform/Math.h"

namespace hh {

// When a held object vanishes instead of being put back into the world.
enum class UsedUpWhen {
  Never,
  FuelPoured,         // VariblesGlobal::carBenzin is not 0
  LeftWheelMounted,   // an object "NormalCar1_FrontLeftWheel" is found
  RightWheelMounted,  // an object "NormalCar1_FrontRightWheel" is found
  WoodSet,            // an object "set_wood" is found
};

struct HeldObject {
  const char* selectName;  // the value of SelectObject (exact, case-sensitive)
  const char* pickup;      // the script on the world model that puts this name into the hand
  const char* handModel;   // shown in front of the camera while held (layer 9)
  const char* pose;        // boolean parameter of the hand's animator
  const char* worldModel;  // put back into the world on a drop or a swap
  Vec3 putBackOffset;      // metres along the world axes from the hand point "FPSimpulse"
  UsedUpWhen usedUp;
};

// The rows in table order.
std::span<const HeldObject> HeldObjects();
// The row of a held name, or null for "" and for names outside the table.
const HeldObject* FindHeldObject(const std::string& selectName);
// The row whose pick-up script or world model has that name, or null.
const HeldObject* FindHeldObjectByPickup(const std::string& pickup);
const HeldObject* FindHeldObjectByWorldModel(const std::string& worldModel);
// The twenty distinct hand models and the four hand poses.
std::span<const char* const> HandModelNames();
std::span<const char* const> HandPoses();
// The scene object whose presence uses the row up ("" for rows that are not object-bound).
const char* UsedUpObjectName(UsedUpWhen when);

}  // namespace hh
