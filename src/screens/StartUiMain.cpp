/*
 * The first frame does the setup in a fixed order: labels, panels, then pictures, and a missing
 * piece on the way ends the rest. It also keeps references to the panels it finds, and the show
 * and hide buttons later work through those references instead of searching again. The remaining
 * buttons change the scene, open an address or quit. VariblesGlobal carries what must outlast the
 * scene, such as whether the menu has been shown before.
 */
#include "screens/StartUiMain.h"

#include "core/InfoBox.h"
#include "core/VariblesGlobal.h"
#include "core/VariblesGlobalText.h"
#include "platform/AddressOpener.h"
#include "platform/Engine.h"
#include "platform/ScriptRegistry.h"
#include "platform/UI.h"
#include "screens/ScreenParts.h"

namespace hh {

void StartUiMain::OnFirstFrame() {
  // Taken before the first early return, so the language buttons have their panel even when a
  // missing label ends the setup.
  if (SceneObject* p = engine().FindAny("PanelLanguage")) PanelLanguage = p->ref();
  VariblesGlobal::SelectObject = "";
  VariblesGlobal::SelectObjectOld = "";
  if (!SetLabel(*this, "TextStart", VariblesGlobalText::Text25)) return;
  if (!SetLabel(*this, "TextSetting", VariblesGlobalText::Text26)) return;
  if (!SetLabel(*this, "TextVersion", "ver. " + engine().device().version)) return;
  SceneObject* achievements = engine().FindAny("PanelAchievements");
  if (!achievements) return;
  PanelAchievements = achievements->ref();
  achievements->SetActive(false);
  // The language panel would otherwise cover the menu at every start.
  Show(PanelLanguage.get(), false);
  SceneObject* panel2 = engine().FindAny("Panel2");
  if (!panel2) return;
  Panel2 = panel2->ref();
  // MainMenuLoadCols is 0 only until a first start gets this far; later starts find 1 and leave
  // Panel2 as the scene has it. A start that finds no Panel2 returns above and does not set the
  // mark.
  if (VariblesGlobal::MainMenuLoadCols == 0) panel2->SetActive(false);
  VariblesGlobal::MainMenuLoadCols = 1;
  PlacePictures();
}

// Moves nothing unless all three pictures are found. The shifts are relative to the positions in
// the layout, so this must run once per scene load; a second call would push the pictures further.
void StartUiMain::PlacePictures() {
  SceneObject* ma = Find("ImageBG_granny");
  SceneObject* pa = Find("ImageBG_grandpa");
  SceneObject* dog = Find("GermanDog");
  if (!ma || !pa || !dog) return;
  imgMa = ma->ref();
  imgPa = pa->ref();
  GermanDog = dog->ref();
  // Whole-number divisions of the pixel size, turned into design pixels for the layout.
  const Device& d = engine().device();
  const float scale =
      UILayout::Scale(static_cast<float>(d.screenWidth), static_cast<float>(d.screenHeight));
  // The division drops the remainder before the scaling: a screen 1366 pixels wide gives 341, not
  // 341.5, and one 768 high gives 384. At a scale of 2 these would become 170.5 and 192 design
  // units.
  const float left = static_cast<float>(d.screenWidth / 4) / scale;
  const float down = static_cast<float>(d.screenHeight / 2) / scale;
  for (SceneObject* o : {ma, pa})
    if (auto* ui = o->Get<UIElement>()) ui->position.x -= left;
  if (auto* ui = dog->Get<UIElement>()) ui->position.y -= down;  // layouts are y up
}

void StartUiMain::loadscnes1() {
  engine().LoadScene("pregame");
}
void StartUiMain::StartGame() {
  ShowLoadingPanel(engine());
}
void StartUiMain::ShowPolicy() {
  engine().LoadScene("Policy");
}
void StartUiMain::infoCharacters() {
  engine().LoadScene("infocharacter");
}
// Uses a complete address from the settings, unlike OwnStorePage, which adds the package
// identifier to a prefix.
void StartUiMain::RateGame() {
  OpenAddress(engine(), engine().settings().GetString(web_settings::kStorePage));
}
void StartUiMain::ExitApp() {
  engine().device().Quit();
}
// Show accepts a null object, so this and the other panel buttons do nothing when the setup did
// not find their panel.
void StartUiMain::ShowAchivments() {
  Show(PanelAchievements.get(), true);
}
void StartUiMain::HideAchivements() {
  Show(PanelAchievements.get(), false);
}
void StartUiMain::ShowLanguagePanel() {
  Show(PanelLanguage.get(), true);
}
void StartUiMain::HideLanguagePanel() {
  Show(PanelLanguage.get(), false);
}
void StartUiMain::HidePanel2() {
  Show(Panel2.get(), false);
}

HH_SCRIPT(StartUiMain) {
  r.Finds({"TextStart", "TextSetting", "TextVersion", "PanelLanguage", "PanelAchievements",
           "Panel2", "ImageBG_granny", "ImageBG_grandpa", "GermanDog"});
  r.Templates({"UI/PanelLoad"});
  r.Op("loadscnes1", &StartUiMain::loadscnes1);
  r.Op("StartGame", &StartUiMain::StartGame);
  r.Op("ShowPolicy", &StartUiMain::ShowPolicy);
  r.Op("infoCharacters", &StartUiMain::infoCharacters);
  r.Op("RateGame", &StartUiMain::RateGame);
  r.Op("ExitApp", &StartUiMain::ExitApp);
  r.Op("ShowAchivments", &StartUiMain::ShowAchivments);
  r.Op("HideAchivements", &StartUiMain::HideAchivements);
  r.Op("ShowLanguagePanel", &StartUiMain::ShowLanguagePanel);
  r.Op("HideLanguagePanel", &StartUiMain::HideLanguagePanel);
  r.Op("HidePanel2", &StartUiMain::HidePanel2);
}

}  // namespace hh
