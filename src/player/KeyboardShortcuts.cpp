#include "player/KeyboardShortcuts.h"

#include "platform/Engine.h"
#include "platform/ScriptRegistry.h"
#include "platform/UI.h"

namespace hh {

std::string ShortcutButton(const std::string& key) {
  if (key == "C") return "IcoDown";
  if (key == "Space") return "IcoUp";
  if (key == "Q") return "IcoDropDown";
  if (key == "F") return "IcoShoot";
  return "";
}

void KeyboardShortcuts::OnFrame() {
  // A copy: a pressed button's operation may change the input (a scene load, say).
  const std::vector<std::string> keys = engine().input().keysDown;
  for (const auto& key : keys) {
    if (key == "Escape") {
      SetPaused(!paused_);
      continue;
    }
    if (paused_) continue;
    const std::string button = ShortcutButton(key);
    // Find sees only shown objects: a hidden button is not pressed.
    if (!button.empty() && Find(button)) engine().PressButton(button);
  }
}

void KeyboardShortcuts::OnDisabled() {
  if (paused_) SetPaused(false);
}

void KeyboardShortcuts::SetPaused(bool paused) {
  paused_ = paused;
  engine().time().timeScale = paused ? 0.0f : 1.0f;
  if (SceneObject* old = label_.get()) engine().Destroy(old);
  label_ = ObjectRef();
  if (!paused) return;
  SceneObject* canvas = Find("Canvas");
  if (!canvas) return;
  SceneObject* label = engine().CreateObject(kPausedLabelName, canvas);
  auto* ui = label->Add<UIElement>();
  ui->kind = UIKind::Label;
  ui->anchorMin = ui->anchorMax = Vec2{0.5f, 0.5f};
  ui->size = Vec2{520, 120};
  ui->position = Vec2{0, 120};
  ui->text = "PAUSED";
  ui->fontSize = 72;
  ui->textColor = Color{1, 1, 1, 1};
  ui->raycastTarget = false;
  label_ = label->ref();
}

HH_SCRIPT(KeyboardShortcuts) {
  r.Finds({"Canvas"});
}

}  // namespace hh
