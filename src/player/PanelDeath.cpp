#include "player/PanelDeath.h"

#include "ads/AdManager.h"
#include "core/CanvasPanel.h"
#include "core/VariblesGlobalText.h"
#include "platform/Engine.h"
#include "platform/ScriptRegistry.h"
#include "platform/Time.h"
#include "platform/UI.h"

namespace hh {

void PanelDeath::OnFirstFrame() {
  openedAt = time().time;
  if (SceneObject* label = Find("TextMainMenu"))
    if (auto* ui = label->Get<UIElement>()) ui->text = VariblesGlobalText::Text31;
  if (SceneObject* button = bMainMenu.get()) button->SetActive(false);
}

void PanelDeath::OnFrame() {
  TimerLeft -= deltaTime();
  if (TimerLeft <= 0.0f)
    if (SceneObject* button = bMainMenu.get()) button->SetActive(true);
}

void PanelDeath::MainMenu() {
  // An interstitial on the way out; with no manager (or no ad) the way out goes on all the same.
  if (AdManager::_Instance) AdManager::_Instance->ShowInterstitial();
  engine().LoadScene(kPlayScene);
}

SceneObject* OpenDeathPanel(Engine& engine) {
  return AddToCanvas(engine, "UI/PanelDeath", "mPanelDead");
}

HH_SCRIPT(PanelDeath) {
  r.Field("TimerLeft", &PanelDeath::TimerLeft);
  r.Op("MainMenu", &PanelDeath::MainMenu);
  r.Partner("MainMenu", &PanelDeath::bMainMenu);
  r.Finds({"TextMainMenu"});
}

}  // namespace hh
