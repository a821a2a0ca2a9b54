/*
 * Opens the grate in one step when both the press and the release find the crowbar in the hand; a
 * press within reach without it shows a hint instead.
 */
#include "interactables/DoorReshetka.h"

#include "core/InfoBox.h"
#include "core/VariblesGlobal.h"
#include "core/VariblesGlobalText.h"
#include "platform/physics/PhysicsComponents.h"

namespace hh {

namespace {
bool HoldsCrowbar() {
  return VariblesGlobal::SelectObject == "Crowbar";
}
}  // namespace

void DoorReshetka::OnFirstFrame() {
  AngleX = HingeAngle(kX);
}

void DoorReshetka::OnTapDown() {
  if (!tap.InReach()) return;
  if (HoldsCrowbar())
    tap.MarkPress();
  else
    ShowInfoBox(engine(), VariblesGlobalText::Text20);
}

void DoorReshetka::OnTapUp() {
  // The hand is checked again because what it holds may have changed since the press.
  if (tap.WithinWindow() && tap.InReach() && HoldsCrowbar()) OpenClose();
}

void DoorReshetka::OpenClose() {
  const bool wasOpen = Open;
  Open = !Open;
  if (!wasOpen) {
    SetHingeAngle(kX, AngleX + Angle);
    self().Translate(Vec3(0, -kDrop, 0));
    // Only the first enabled or disabled box collider found is switched off; colliders of other
    // shapes are left as they are.
    for (auto& c : self().components())
      if (auto* col = dynamic_cast<Collider*>(c.get()); col && col->shape == ColliderShape::Box) {
        col->SetEnabled(false);
        break;
      }
  }
  PlaySoundAtDoor("Sound/OpenMetal");
}

HH_SCRIPT(DoorReshetka) {
  DoorBase::Describe(r);
  r.Op("OpenClose", &DoorReshetka::OpenClose);
  r.Templates({"Sound/OpenMetal", "UI/infobox"});
}

}  // namespace hh
