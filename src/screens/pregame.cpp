/*
 * The choice is kept in VariblesGlobal::GameMode, where it outlasts this scene. The four Select
 * methods differ only in the box name, mode number and description they pass to Select. Starting
 * takes two steps: StartGame puts up the loading panel and raises ClickStart, and OnFrame reads
 * that flag and asks for the load.
 */
#include "screens/pregame.h"

#include "core/InfoBox.h"
#include "core/VariblesGlobal.h"
#include "core/VariblesGlobalText.h"
#include "platform/Engine.h"
#include "platform/ScriptRegistry.h"
#include "platform/UI.h"
#include "screens/ScreenParts.h"

namespace hh {

void pregame::OnFirstFrame() {
  using T = VariblesGlobalText;
  ClickStart = false;
  VariblesGlobal::GameMode = 1;  // Classic, whatever was played before
  // The && chain stops at the first missing label. The ghost label below stands outside it and is
  // written either way. The boxes are not touched here and keep the pictures the scene gives them.
  SetLabel(*this, "TextEasy", T::Text55) && SetLabel(*this, "TextClassic", T::Text38) &&
      SetLabel(*this, "TextHard", T::Text39) && SetLabel(*this, "TextStart", T::Text25) &&
      SetLabel(*this, "TextDesc", T::Text41) && SetLabel(*this, "TextTitle", T::Text43);
  // The ghost choice's name, in the same language as the other three.
  SetLabel(*this, "TextGhost", T::Text37);
}

// The mode is set even if AllUnCheck gives up on a missing box, so the game follows the button
// pressed and not the pictures.
void pregame::Select(const char* checkName, int mode, const std::string& description) {
  AllUnCheck(checkName);
  VariblesGlobal::GameMode = mode;
  SetLabel(*this, "TextDesc", description);
}

// The mode numbers do not follow difficulty: ghost is 0, classic 1, hard 2 and easy 3.
void pregame::SelectGhost() {
  Select("Ghost", 0, VariblesGlobalText::Text40);
}
void pregame::SelectClassic() {
  Select("Classic", 1, VariblesGlobalText::Text41);
}
void pregame::SelectHard() {
  Select("Hard", 2, VariblesGlobalText::Text42);
}
void pregame::SelectEasy() {
  Select("Easy", 3, VariblesGlobalText::Text56);
}

void pregame::AllUnCheck(const std::string& CheckName) {
  auto picture = [this](const std::string& name, const std::string& image) {
    SceneObject* obj = Find(name);
    UIElement* ui = obj ? obj->Get<UIElement>() : nullptr;
    if (!ui) return false;
    ui->image = image;
    return true;
  };
  // Stops at the first box that is missing: without "Classic", "Ghost" and "Easy" are already
  // emptied, "Hard" keeps its picture and nothing gets ticked.
  for (const char* name : {"Ghost", "Easy", "Classic", "Hard"})
    if (!picture(name, ImgUnCheck)) return;
  picture(CheckName, ImgCheck);
}

void pregame::StartGame() {
  ShowLoadingPanel(engine());
  ClickStart = true;
}

void pregame::OnFrame() {
  if (ClickStart) engine().LoadScene("chapters");
}

HH_SCRIPT(pregame) {
  r.Field("ImgCheck", &pregame::ImgCheck);
  r.Field("ImgUnCheck", &pregame::ImgUnCheck);
  r.Finds({"TextEasy", "TextClassic", "TextHard", "TextStart", "TextDesc", "TextTitle", "Ghost",
           "Easy", "Classic", "Hard"});
  r.Templates({"UI/PanelLoad"});
  r.Op("SelectGhost", &pregame::SelectGhost);
  r.Op("SelectClassic", &pregame::SelectClassic);
  r.Op("SelectHard", &pregame::SelectHard);
  r.Op("SelectEasy", &pregame::SelectEasy);
  r.Op("StartGame", &pregame::StartGame);
}

}  // namespace hh
