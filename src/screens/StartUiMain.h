// StartUiMain: the main menu ("main" and "1"). Its start empties the hand, writes the button
// labels and the version, hides the achievements and language panels and, on the first showing
// in a run, "Panel2", and slides the pictures of the old people and the dog into place for the
// screen's size. Its buttons lead to the difficulty screen, the consent screen, the character
// screen, the store page, or out of the game.
#pragma once

#include "platform/GameScript.h"
#include "platform/SceneObject.h"

namespace hh {

class StartUiMain : public GameScript {
 public:
  ObjectRef PanelLanguage;
  ObjectRef PanelAchievements;
  ObjectRef Panel2;
  ObjectRef imgMa, imgPa, GermanDog;

  void OnFirstFrame() override;
  void loadscnes1();  // to the difficulty screen
  // Shows the loading panel; the scene change is the button's other binding.
  void StartGame();
  void ShowPolicy();
  void infoCharacters();
  void RateGame();
  void ExitApp();
  void ShowAchivments();
  void HideAchivements();
  void ShowLanguagePanel();
  void HideLanguagePanel();
  void HidePanel2();

 private:
  void PlacePictures();
};

}  // namespace hh
