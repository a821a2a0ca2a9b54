/*
 * Adds the power check to the press and leaves release, turning and pursuers to HingedDoor.
 */
#include "interactables/DoorGame2.h"

#include "core/InfoBox.h"
#include "core/VariblesGlobal.h"
#include "core/VariblesGlobalText.h"

namespace hh {

void DoorGame2::OnFirstFrame() {
  // Must run before the turn below, or the open angle would be stored as the closed one.
  HingedDoor::OnFirstFrame();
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

HH_SCRIPT(DoorGame2) {
  HingedDoor::Describe(r);
  r.Templates({"UI/infobox"});
}

}  // namespace hh
