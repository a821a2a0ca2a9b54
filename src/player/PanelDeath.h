// PanelDeath: the death panel that closes a lost run in the scene "badend".
//
// Its only button, "MainMenu" (captioned with Text31, "MAIN MENU"), stays hidden for TimerLeft
// seconds, so the last moments of the bad ending are seen; from then on it is shown every
// frame. Pressing it asks for an interstitial ad and loads "gameplay", whether or not an ad
// could be shown.
//
//   OpenDeathPanel(engine());  // a copy of "UI/PanelDeath" named "mPanelDead" under "Canvas"
#pragma once

#include "platform/GameScript.h"

namespace hh {

class Engine;

class PanelDeath : public GameScript {
 public:
  static constexpr const char* kPlayScene = "gameplay";

  float TimerLeft = 5.0f;  // seconds before the button shows
  ObjectRef bMainMenu;     // the button "MainMenu" (a partner: found before the first frame)
  double openedAt = -1.0;  // game time of the panel's first frame, seconds (the runner reports it)

  void OnFirstFrame() override;
  void OnFrame() override;
  void MainMenu();
};

// Puts the death panel on the overlay: a copy of "UI/PanelDeath" named "mPanelDead" under
// "Canvas", without its world placement.
SceneObject* OpenDeathPanel(Engine& engine);

}  // namespace hh
