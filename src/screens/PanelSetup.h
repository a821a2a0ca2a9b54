// The settings panel of the play screens and the icon that opens it.
//
// IcoSetup's button puts a copy of "UI/PanelSetup" on the overlay and pauses the game (game-time
// scale 0); Escape on a desktop and the phone's back gesture open the same panel. The panel steps
// the look sensitivity by 0.05 (saved at once), closes (the game runs again), or leads back to the
// menu scene "1" (in "1" itself it only closes).
#pragma once

#include <string>

#include "platform/GameScript.h"

namespace hh {

class Engine;

// The panel on the overlay and the game paused; no ad is asked for.
void OpenSettingsPanel(Engine& engine);
// Closes the first panel found and lets the game run again. False when none is showing.
bool CloseSettingsPanel(Engine& engine);

// One step of the sensitivity: plus past 2.0 jumps to 3.0, minus to 0 or below stays at 0.05;
// the result is rounded to 2 decimals, half to even.
float SensitivityStep(float sensitivity, bool plus);
// The sensitivity as the panel shows it ("0.45", "3").
std::string SensitivityText(float sensitivity);

class IcoSetup : public GameScript {
 public:
  void ShowSetup();
};

class PanelSetup : public GameScript {
 public:
  static constexpr const char* kTemplate = "UI/PanelSetup";
  static constexpr const char* kName = "PanelSetup";
  std::string sceneName;  // the scene that was active when the panel started

  void OnFirstFrame() override;
  void CloseSetup();
  void SensPlus();
  void SensMinus();
  void ButtonMainMenu();

 private:
  void Step(bool plus);
};

}  // namespace hh
