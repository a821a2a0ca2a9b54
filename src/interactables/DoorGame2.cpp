#include "interactables/DoorGame2.h"

#include "core/InfoBox.h"
#include "core/VariblesGlobal.h"
#include "core/VariblesGlobalText.h"
#include "platform/physics/PhysicsComponents.h"

namespace hh {

void DoorGame2::OnFirstFrame() {
  AngleY = HingeAngle(kY);
  if (Open) SetHingeAngle(kY, AngleY + Angle);
}

void DoorGame2::OnTapDown() {
  if (VariblesGlobal::game2_OpenDoor != 1) {
    ShowInfoBox(engine(), VariblesGlobalText::Text50);
    PlaySound("Sound/doorClose");
    return;
  }
  tap.Press();
}

void DoorGame2::OnTapUp() {
  if (tap.WithinWindow() && tap.InReach()) OpenClose();
}

void DoorGame2::OpenClose() {
  const bool wasOpen = Open;
  Open = !Open;
  SetHingeAngle(kY, wasOpen ? AngleY : AngleY + Angle);
  PlayDoorSoundByKind(*this, typeGO);
}

void DoorGame2::OnContact(const Contact& contact) {
  if (IsPursuer(contact.other) && !Open) OpenClose();
}

void DoorGame2::OnZoneEnter(Collider& other) {
  if (IsPursuer(&other) && !Open) OpenClose();
}

HH_SCRIPT(DoorGame2) {
  DoorBase::Describe(r);
  r.Field("typeGO", &DoorGame2::typeGO);
  r.Op("OpenClose", &DoorGame2::OpenClose);
  r.Templates({"Sound/doorClose", "Sound/doorOpen", "Sound/SoundDoor2", "UI/infobox"});
}

}  // namespace hh
