/*
 * Turns the hatch about X, without a sound, on a tap or a pursuer's contact.
 */
#include "interactables/DoorV2.h"

namespace hh {

void DoorV2::OnFirstFrame() {
  AngleX = HingeAngle(kX);
}

void DoorV2::OnTapDown() {
  if (!Lock) tap.Press();
}

void DoorV2::OnTapUp() {
  if (!Lock && tap.WithinWindow() && tap.InReach()) OpenClose();
}

void DoorV2::OpenClose() {
  const bool wasOpen = Open;
  Open = !Open;
  SetHingeAngle(kX, wasOpen ? AngleX : AngleX + Angle);
}

void DoorV2::OnContact(const Contact& contact) {
  // Goes straight to the toggle, so Lock does not hold a pursuer back.
  if (IsPursuer(contact.other)) OpenClose();
}

HH_SCRIPT(DoorV2) {
  DoorBase::Describe(r);
  r.Field("Lock", &DoorV2::Lock);
  r.Op("OpenClose", &DoorV2::OpenClose);
}

}  // namespace hh
