/*
 * There are two separate ways into a level. A chapter button stores a scene name, and OnFrame
 * counts time and loads that scene; loading_play shows its own loading screen and schedules play,
 * which ignores the stored name. PanelLoad2 and SceneButton load at once, without a delay.
 */
#include "screens/selectchapter.h"

#include "core/InfoBox.h"
#include "platform/AddressOpener.h"
#include "platform/Engine.h"
#include "platform/ScriptRegistry.h"
#include "screens/AdRequests.h"
#include "screens/ScreenParts.h"

namespace hh {

void selectchapter::Choose(const char* scene) {
  ShowLoadingPanel(engine());
  NameChapter = scene;
}

void selectchapter::Chapter1() {
  Choose("gameplay");
}
void selectchapter::Chapter2() {
  Choose("game");
}
void selectchapter::Chapter3() {
  Choose("game");
}

void selectchapter::OnFrame() {
  // The count starts as soon as NameChapter is not empty, whatever filled it.
  if (NameChapter.empty()) return;
  if (state == 0) state = 1;
  timerLoad += deltaTime();
  // With frames of 0.4 s the timer reads 0.4, 0.8, 1.2 and the load comes in the third. Moving to
  // state 2 keeps later frames from asking again.
  if (timerLoad > kLoadDelay && state == 1) {
    state = 2;
    engine().LoadScene(NameChapter);
  }
}

void selectchapter::loading_play() {
  Show(loadingscreen.get(), true);
  Invoke([this] { play(); }, kPlayDelay);
}

// Always "gameplay"; neither NameChapter nor state is read or changed.
void selectchapter::play() {
  engine().LoadScene("gameplay");
  RequestInterstitial(engine());
}

void selectchapter::loading() {
  Show(loadingscreen.get(), false);
}

void selectchapter::privacy_link() {
  OpenAddress(engine(), engine().settings().GetString(web_settings::kPrivacyPolicy));
}

void PanelLoad2::btnContinue() {
  engine().LoadScene("game");
}

// The panel goes up first, but the load is asked for in the same call, with no wait between them.
void SceneButton::LoadScene() {
  ShowLoadingPanel(engine());
  engine().LoadScene(Scene);
}

HH_SCRIPT(selectchapter) {
  r.Field("loadingscreen", &selectchapter::loadingscreen);
  r.Field("NameChapter", &selectchapter::NameChapter);
  r.Templates({"UI/PanelLoad"});
  r.Op("Chapter1", &selectchapter::Chapter1);
  r.Op("Chapter2", &selectchapter::Chapter2);
  r.Op("Chapter3", &selectchapter::Chapter3);
  r.Op("loading_play", &selectchapter::loading_play);
  r.Op("play", &selectchapter::play);
  r.Op("loading", &selectchapter::loading);
  r.Op("privacy_link", &selectchapter::privacy_link);
}

HH_SCRIPT(PanelLoad2) {
  r.Op("btnContinue", &PanelLoad2::btnContinue);
}

HH_SCRIPT(SceneButton) {
  r.Field("Scene", &SceneButton::Scene);
  r.Templates({"UI/PanelLoad"});
  r.Op("LoadScene", &SceneButton::LoadScene);
}

}  // namespace hh
