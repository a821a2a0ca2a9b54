/*
 * Both scripts end in the same load by different means: SPLASH hands a callback to Invoke,
 * GotoSampleScene suspends a coroutine.
 */
#include "screens/Splash.h"

#include "platform/Engine.h"
#include "platform/ScriptRegistry.h"

namespace hh {

void SPLASH::OnFirstFrame() {
  Invoke([this] { sceneloading(); }, kDelay);
}

// The integer is a position; the menu scene "1" is loaded by its name, a string.
void SPLASH::sceneloading() {
  engine().LoadScene(1);
}

void GotoSampleScene::OnFirstFrame() {
  StartSequence(LoadLater());
}

Sequence GotoSampleScene::LoadLater() {
  co_await Seconds(kDelay);
  engine().LoadScene(1);
}

HH_SCRIPT(SPLASH) {
  r.Op("sceneloading", &SPLASH::sceneloading);
}
HH_SCRIPT(GotoSampleScene) {}

}  // namespace hh
