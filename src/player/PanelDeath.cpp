#include "player/PanelDeath.h"

#include "core/VariblesGlobalText.h"
#include "platform/Engine.h"
#include "platform/ScriptRegistry.h"
#include "platform/Time.h"
#include "platform/UI.h"

namespace hh {

namespace {

// The one place the death panel asks the ad manager for an interstitial on the way out. The ad
// layer is not in the game yet; until it is, the way out goes on without an ad.
void AskForInterstitial(Engine& /*engine*/) {}

}  // namespace

void PanelDeath::OnFirstFrame() {
  openedAt = time().time;
  if (SceneObject* label = Find("TextMainMenu"))
    if (auto* ui = label->Get<UIElement>()) ui->text = VariblesGlobalText::Text31;
  if (SceneObject* button = Find("MainMenu")) {
    bMainMenu = button->ref();
    button->SetActive(false);
  }
}

void PanelDeath::OnFrame() {
  TimerLeft -= deltaTime();
  if (TimerLeft <= 0.0f)
    if (SceneObject* button = bMainMenu.get()) button->SetActive(true);
}

void PanelDeath::MainMenu() {
  AskForInterstitial(engine());
  engine().LoadScene(kPlayScene);
}

SceneObject* OpenDeathPanel(Engine& engine) {
  SceneObject* panel = engine.Instantiate("UI/PanelDeath");
  if (!panel) return nullptr;
  panel->SetName("mPanelDead");
  panel->SetParent(engine.Find("Canvas"), false);
  return panel;
}

HH_SCRIPT(PanelDeath) {
  r.Field("TimerLeft", &PanelDeath::TimerLeft);
  r.Op("MainMenu", &PanelDeath::MainMenu);
  r.Finds({"TextMainMenu", "MainMenu"});
}

}  // namespace hh
