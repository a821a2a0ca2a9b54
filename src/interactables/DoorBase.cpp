/*
 * Shared turning and sound helpers for the door scripts; the doors that turn pass absolute angles
 * here, worked out from a closed angle read at their first frame, so repeated toggles do not add
 * up drift.
 */
#include "interactables/DoorBase.h"

#include "platform/Engine.h"
#include "platform/physics/PhysicsComponents.h"

namespace hh {

float DoorBase::HingeAngle(Axis axis) const {
  return self().localEulerAngles()[axis];
}

void DoorBase::SetHingeAngle(Axis axis, float degrees) {
  Vec3 e = self().localEulerAngles();
  e[axis] = degrees;
  self().SetLocalEulerAngles(e);
}

void DoorBase::PlaySoundAtDoor(const std::string& path) const {
  Instantiate(path, self().position(), Quat(1, 0, 0, 0));
}

void DoorBase::PlaySound(const std::string& path) const {
  Instantiate(path);
}

// A null collider counts as no pursuer, so a contact's other side can be passed unchecked.
bool DoorBase::IsPursuer(const Collider* other) {
  return other && other->object().tag == kPursuerTag;
}

void PlayDoorSoundByKind(const DoorBase& door, const std::string& typeGO) {
  if (typeGO == "door")
    door.PlaySoundAtDoor("Sound/SoundDoor2");
  else
    door.PlaySound("Sound/doorOpen");
}

}  // namespace hh
