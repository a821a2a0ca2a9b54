#include "player/MoveScript.h"

#include "core/VariblesGlobal.h"
#include "platform/ScriptRegistry.h"
#include "platform/UI.h"
#include "player/FirstPersonController.h"

namespace hh {

namespace {

Vec2 ValueOf(const ObjectRef& ref) {
  SceneObject* obj = ref.get();
  if (!obj) return Vec2{0};
  auto* ui = obj->Get<UIElement>();
  return ui ? ui->value : Vec2{0};
}

}  // namespace

void MoveScript::OnFirstFrame() {
  controller_ = self().Get<FirstPersonController>();
}

void MoveScript::OnFrame() {
  if (!controller_) return;
  controller_->RunAxis = VariblesGlobal::PlayerHide != 0 ? Vec2{0} : ValueOf(MoveJoystick);
  // The look field counts screen pixels with y down; the look wants y up (drag up, look up).
  const Vec2 drag = ValueOf(TouchField);
  controller_->m_MouseLook.LookAxis = Vec2{drag.x, -drag.y};
}

HH_SCRIPT(MoveScript) {
  r.Partner("Fixed Joystick", &MoveScript::MoveJoystick);
  r.Partner("TouchField", &MoveScript::TouchField);
}

}  // namespace hh
