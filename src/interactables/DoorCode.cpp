/*
 * Toggles the code door on a release that counts, as long as the shared flag reads "OPEN".
 */
#include "interactables/DoorCode.h"

#include "core/VariblesGlobal.h"

namespace hh {

void DoorCode::OnFirstFrame() {
  AngleY = HingeAngle(kY);
}

void DoorCode::OnTapUp() {
  if (tap.WithinWindow() && tap.InReach()) OpenClose();
}

void DoorCode::OpenClose() {
  if (VariblesGlobal::CODEnumberGenerateOpen != "OPEN") return;
  const bool wasOpen = Open;
  Open = !Open;
  // The state before the flip picks the target: with AngleY 90 and Angle 80, opening writes 170
  // and closing writes 90 again.
  SetHingeAngle(kY, wasOpen ? AngleY : AngleY + Angle);
  PlaySoundAtDoor("Sound/SoundDoor2");
}

HH_SCRIPT(DoorCode) {
  DoorBase::Describe(r);
  r.Op("OpenClose", &DoorCode::OpenClose);
  r.Templates({"Sound/SoundDoor2"});
}

}  // namespace hh
