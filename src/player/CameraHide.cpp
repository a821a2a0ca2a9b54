/*
 * Turns a short tap into hiding. The first frame finds the camera and switches it off, a press
 * counts while both sight flags are zero, and the release calls HideMe, which sets the shared
 * hidden flag and switches the camera on.
 */
#include "player/CameraHide.h"

#include "adversaries/HumanMa.h"
#include "core/CanvasPanel.h"
#include "core/InfoBox.h"
#include "core/VariblesGlobal.h"
#include "core/VariblesGlobalText.h"
#include "platform/Components.h"
#include "platform/Engine.h"
#include "platform/ScriptRegistry.h"
#include "player/ShowMe.h"

namespace hh {

void SetCameraOn(const ObjectRef& cam, bool on) {
  if (SceneObject* obj = cam.get())
    if (auto* c = obj->Get<Camera>()) c->enabled = on;
}

void CameraHide::OnFirstFrame() {
  if (!Cam)
    if (auto* c = self().GetInChildren<Camera>()) Cam = c->object().ref();
  SetCameraOn(Cam, false);
}

void CameraHide::OnTapDown() {
  if (!tap.InReach()) return;
  if (VariblesGlobal::MaSee == 0 && VariblesGlobal::PaSee == 0)
    tap.MarkPress();
  else
    ShowInfoBox(engine(), VariblesGlobalText::Text4);
}

void CameraHide::OnTapUp() {
  // Sight is tested at the press only; reach is tested again because the player may have moved.
  if (tap.WithinWindow() && tap.InReach()) HideMe();
}

void CameraHide::HideMe() {
  // Range(0, 3) gives 0, 1 or 2; a 0 stores where the player stands now.
  if (CallGrandMA && engine().random().Range(0, 3) == 0)
    if (SceneObject* p = tap.player()) HumanMa::PositionGo = p->position();

  if (SceneObject* button = AddToCanvas(engine(), "UI/icoShowMe", "icoShowMe")) {
    if (auto* leave = button->Get<ShowMe>()) leave->Cam = Cam;
  }
  Instantiate("Sound/SoundCabinet");
  VariblesGlobal::PlayerHide = 1;
  SetCameraOn(Cam, true);
}

HH_SCRIPT(CameraHide) {
  r.Field("Cam", &CameraHide::Cam);
  r.Field("CallGrandMA", &CameraHide::CallGrandMA);
  TapToTake::Describe(r);
  r.Finds({kCanvasName});
  r.Templates({"UI/icoShowMe", "Sound/SoundCabinet"});
}

}  // namespace hh
