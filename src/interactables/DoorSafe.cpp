/*
 * Swings and slides the safe door between two poses; the screwdriver is checked at the press and
 * not again at the release.
 */
#include "interactables/DoorSafe.h"

#include "core/InfoBox.h"
#include "core/VariblesGlobal.h"
#include "core/VariblesGlobalText.h"

namespace hh {

void DoorSafe::OnFirstFrame() {
  AngleY = HingeAngle(kY);
}

void DoorSafe::OnTapDown() {
  if (!tap.InReach()) return;
  if (VariblesGlobal::SelectObject == "Screwdriver")
    tap.MarkPress();
  else
    ShowInfoBox(engine(), VariblesGlobalText::Text12);
}

void DoorSafe::OnTapUp() {
  if (tap.WithinWindow() && tap.InReach()) OpenClose();
}

void DoorSafe::OpenClose() {
  const bool wasOpen = Open;
  Open = !Open;
  SetHingeAngle(kY, wasOpen ? AngleY : AngleY + Angle);
  // The slide is relative, unlike the angle, so its sign has to follow the old state: opening adds
  // 1.34 m and closing takes it off again.
  self().Translate(Vec3(wasOpen ? -kSlide : kSlide, 0, 0));
  PlaySoundAtDoor("Sound/safeclick");
}

HH_SCRIPT(DoorSafe) {
  DoorBase::Describe(r);
  r.Op("OpenClose", &DoorSafe::OpenClose);
  r.Templates({"Sound/safeclick", "UI/infobox"});
}

}  // namespace hh
