/*
 * Taps, contacts and zone entries all end in OpenClose, which flips Open and turns the door.
 */
#include "interactables/HingedDoor.h"

#include "platform/physics/PhysicsComponents.h"

namespace hh {

void HingedDoor::OnFirstFrame() {
  AngleY = HingeAngle(kY);
}

void HingedDoor::OnTapUp() {
  if (tap.WithinWindow() && tap.InReach()) OpenClose();
}

void HingedDoor::OpenClose() {
  const bool wasOpen = Open;
  Open = !Open;
  SetHingeAngle(kY, wasOpen ? AngleY : AngleY + Angle);
  PlayDoorSoundByKind(*this, typeGO);
}

void HingedDoor::OnContact(const Contact& contact) {
  // OpenClose is a toggle, so without the Open test a second report of the same pursuer would shut
  // the door again.
  if (IsPursuer(contact.other) && !Open) OpenClose();
}

void HingedDoor::OnZoneEnter(Collider& other) {
  if (IsPursuer(&other) && !Open) OpenClose();
}

}  // namespace hh
