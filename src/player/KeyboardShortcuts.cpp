#include "player/KeyboardShortcuts.h"

#include "platform/Engine.h"
#include "platform/ScriptRegistry.h"
#include "platform/UI.h"
#include "screens/PanelSetup.h"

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
      if (!CloseSettingsPanel(engine())) OpenSettingsPanel(engine());
      continue;
    }
    if (Find(PanelSetup::kName)) continue;
    const std::string button = ShortcutButton(key);
    // Find sees only shown objects: a hidden button is not pressed.
    if (!button.empty() && Find(button)) engine().PressButton(button);
  }
  paused_ = Find(PanelSetup::kName) != nullptr;
}

void KeyboardShortcuts::OnDisabled() {
  if (paused_) engine().time().timeScale = 1.0f;
  paused_ = false;
}

HH_SCRIPT(KeyboardShortcuts) {
  r.Finds({"Canvas"});
  r.Templates({PanelSetup::kTemplate});
}

}  // namespace hh
