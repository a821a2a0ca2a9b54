/*
 * Pausing and resuming run through the game-time scale: opening the panel sets it to 0, and both
 * ways out, closing and going to the menu, set it back to 1. OpenSettingsPanel and
 * CloseSettingsPanel are free functions, so code outside the two scripts can share them. Both
 * sensitivity buttons go through Step, which changes the global value, rewrites the label and
 * saves.
 */
#include "screens/PanelSetup.h"

#include <charconv>
#include <cmath>

#include "core/InfoBox.h"
#include "core/VariblesGlobal.h"
#include "core/VariblesGlobalText.h"
#include "persistence/SaveLoadG.h"
#include "platform/Engine.h"
#include "platform/ScriptRegistry.h"
#include "screens/AdRequests.h"
#include "screens/ScreenParts.h"

namespace hh {

void OpenSettingsPanel(Engine& engine) {
  AddToCanvas(engine, PanelSetup::kTemplate, PanelSetup::kName);
  engine.time().timeScale = 0.0f;
}

bool CloseSettingsPanel(Engine& engine) {
  SceneObject* panel = engine.Find(PanelSetup::kName);
  if (!panel) return false;
  engine.Destroy(panel);
  engine.time().timeScale = 1.0f;
  return true;
}

// Examples: 0.45 plus gives 0.5; 2.0 plus gives 2.05, which jumps to 3.0; 3.0 plus comes back to
// 3.0, the upper end; 3.0 minus gives 2.95; 0.05 minus stays at 0.05, so the value never reaches 0
// by stepping down.
float SensitivityStep(float sensitivity, bool plus) {
  float s = sensitivity + (plus ? 0.05f : -0.05f);  // single precision, as the value is kept
  if (plus && s > 2.0f) s = 3.0f;
  if (!plus && s <= 0.0f) s = 0.05f;
  // nearbyint rounds halves to even in the default rounding mode.
  return static_cast<float>(std::nearbyint(static_cast<double>(s) * 100.0) / 100.0);
}

std::string SensitivityText(float sensitivity) {
  char buf[32];
  // to_chars writes the shortest text that reads back as the same float and adds no terminating
  // null, so the string is built from the two ends.
  auto r = std::to_chars(buf, buf + sizeof buf, sensitivity);
  return std::string(buf, r.ptr);
}

void IcoSetup::ShowSetup() {
  OpenSettingsPanel(engine());
  // The ad manager's delay counts real time, so the request runs during the pause.
  RequestInterstitial(engine());
}

void PanelSetup::OnFirstFrame() {
  sceneName = engine().activeSceneName();
  if (!SetLabel(*this, "TextSensitivity", SensitivityText(VariblesGlobal::Sensitivity))) return;
  if (!SetLabel(*this, "TextTitleSens", VariblesGlobalText::Text24)) return;
  SetLabel(*this, "MainMenuText", VariblesGlobalText::Text31);
}

void PanelSetup::CloseSetup() {
  CloseSettingsPanel(engine());
  // CloseSettingsPanel leaves the scale alone when it finds no panel; this line makes the game run
  // in that case too.
  engine().time().timeScale = 1.0f;
}

void PanelSetup::Step(bool plus) {
  VariblesGlobal::Sensitivity = SensitivityStep(VariblesGlobal::Sensitivity, plus);
  SetLabel(*this, "TextSensitivity", SensitivityText(VariblesGlobal::Sensitivity));
  SaveLoadG::SaveData(engine());
}

void PanelSetup::SensPlus() {
  Step(true);
}
void PanelSetup::SensMinus() {
  Step(false);
}

void PanelSetup::ButtonMainMenu() {
  if (sceneName == "1") {
    CloseSetup();
    return;
  }
  // This path does not close the panel, so it has to lift the pause itself.
  engine().time().timeScale = 1.0f;
  ShowLoadingPanel(engine());
  engine().LoadScene("1");
}

HH_SCRIPT(IcoSetup) {
  r.Finds({"Canvas"});
  r.Templates({PanelSetup::kTemplate});
  r.Op("ShowSetup", &IcoSetup::ShowSetup);
}

HH_SCRIPT(PanelSetup) {
  r.Finds({"TextSensitivity", "TextTitleSens", "MainMenuText"});
  r.Templates({"UI/PanelLoad"});
  r.Op("CloseSetup", &PanelSetup::CloseSetup);
  r.Op("SensPlus", &PanelSetup::SensPlus);
  r.Op("SensMinus", &PanelSetup::SensMinus);
  r.Op("ButtonMainMenu", &PanelSetup::ButtonMainMenu);
}

}  // namespace hh
