// pregame: the difficulty screen. Every opening resets the mode to Classic; each of the four
// choices ticks its box alone, sets VariblesGlobal::GameMode and shows its description; the start
// button shows the loading panel and the next frame loads the chapter screen.
#pragma once

#include <string>

#include "platform/GameScript.h"

namespace hh {

class pregame : public GameScript {
 public:
  std::string ImgCheck = "check_on";     // picture of a ticked box
  std::string ImgUnCheck = "check_off";  // picture of an empty box
  bool ClickStart = false;

  void OnFirstFrame() override;
  void OnFrame() override;
  void SelectGhost();
  void SelectClassic();
  void SelectHard();
  void SelectEasy();
  // Every box empty, then the box of the object `CheckName` ticked.
  void AllUnCheck(const std::string& CheckName);
  void StartGame();

 private:
  void Select(const char* checkName, int mode, const std::string& description);
};

}  // namespace hh
