#include "interactables/Door.h"

#include "core/VariblesGlobal.h"
#include "platform/physics/PhysicsComponents.h"

namespace hh {

void Door::OnFirstFrame() {
  AngleY = HingeAngle(kY);
}

void Door::OnTapDown() {
  if (Lock && VariblesGlobal::SelectObject != LockNameKey) {
    PlaySound("Sound/doorClose");  // the rattle, heard from anywhere
    return;
  }
  if (!tap.InReach()) return;
  tap.MarkPress();
  Lock = false;  // unlocked for good, even when the release that follows fails
}

void Door::OnTapUp() {
  if (tap.WithinWindow() && tap.InReach()) OpenClose();
}

void Door::OpenClose() {
  const bool wasOpen = Open;
  Open = !Open;
  SetHingeAngle(kY, wasOpen ? AngleY : AngleY + Angle);
  PlayDoorSoundByKind(*this, typeGO);
}

void Door::OnContact(const Contact& contact) {
  if (IsPursuer(contact.other) && !Open) OpenClose();
}

void Door::OnZoneEnter(Collider& other) {
  if (IsPursuer(&other) && !Open) OpenClose();
}

HH_SCRIPT(Door) {
  DoorBase::Describe(r);
  r.Field("Lock", &Door::Lock);
  r.Field("LockNameKey", &Door::LockNameKey);
  r.Field("typeGO", &Door::typeGO);
  r.Op("OpenClose", &Door::OpenClose);
  r.Templates({"Sound/doorClose", "Sound/doorOpen", "Sound/SoundDoor2"});
}

}  // namespace hh
