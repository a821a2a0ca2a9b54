/*
 * Ends the hiding by clearing PlayerHide, which also frees MoveScript's stick, then switches Cam
 * off and destroys itself.
 */
#include "player/ShowMe.h"

#include "core/VariblesGlobal.h"
#include "platform/ScriptRegistry.h"
#include "player/CameraHide.h"

namespace hh {

void ShowMe::ShowMePls() {
  VariblesGlobal::PlayerHide = 0;
  SetCameraOn(Cam, false);
  Destroy(&self());
}

HH_SCRIPT(ShowMe) {
  r.Field("Cam", &ShowMe::Cam);
  r.Op("ShowMePls", &ShowMe::ShowMePls);
}

}  // namespace hh
