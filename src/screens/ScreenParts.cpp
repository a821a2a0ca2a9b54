/*
 * Lookups by name that tolerate gaps: a missing object or UI element comes back as false or an
 * empty string, so callers can chain calls with && or return early.
 */
#include "screens/ScreenParts.h"

#include "platform/Engine.h"
#include "platform/UI.h"

namespace hh {

bool SetLabel(const GameScript& script, const std::string& name, const std::string& text) {
  SceneObject* obj = script.Find(name);
  UIElement* ui = obj ? obj->Get<UIElement>() : nullptr;
  if (!ui) return false;
  ui->text = text;
  return true;
}

std::string LabelText(const GameScript& script, const std::string& name) {
  SceneObject* obj = script.Find(name);
  UIElement* ui = obj ? obj->Get<UIElement>() : nullptr;
  return ui ? ui->text : std::string();
}

bool Show(SceneObject* obj, bool shown) {
  if (!obj) return false;
  obj->SetActive(shown);
  return true;
}

// The two parts are joined with no separator, so the prefix setting must end exactly where the
// identifier begins.
std::string OwnStorePage(Engine& engine) {
  return engine.settings().GetString(web_settings::kStoreDetailsPrefix) + engine.device().packageId;
}

}  // namespace hh
