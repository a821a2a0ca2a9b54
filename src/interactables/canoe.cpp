// canoe: the boat escape of chapter two. The press needs the paddle in the hand (without it the
// player is told so), the release only the window and the reach. Leaving records the achievement
// and the unlocked chapter, saves, shows the loading panel and loads the ending "final2" in its
// boat variant. The paddle stays in the hand; the scene change ends the level.
#include "core/InfoBox.h"
#include "core/VariblesGlobal.h"
#include "core/VariblesGlobalText.h"
#include "interactables/TapToTake.h"
#include "persistence/SaveLoadG.h"
#include "platform/Engine.h"
#include "platform/ScriptRegistry.h"

namespace hh {

class canoe : public GameScript {
 public:
  static constexpr float kReach = 4.0f;  // metres
  TapToTake tap{*this, {.reach = kReach}};

  void OnTapDown() override {
    if (!tap.InReach()) return;
    if (VariblesGlobal::SelectObject == "canoePaddle")
      tap.MarkPress();
    else
      ShowInfoBox(engine(), VariblesGlobalText::Text46);
  }
  void OnTapUp() override {
    if (tap.WithinWindow() && tap.InReach()) TakeObject();
  }

  void SoundComplete() const { Instantiate("Sound/SoundComplete"); }

  void TakeObject() {
    using V = VariblesGlobal;
    V::Achievement3 = 1;
    if (V::Level <= 2) V::Level = 2;
    SaveLoadG::SaveData(engine());
    V::game2_Final = 0;  // the ending plays the boat variant
    ShowLoadingPanel(engine());
    SoundComplete();
    engine().LoadScene("final2");
  }
};

HH_SCRIPT(canoe) {
  TapToTake::Describe(r);
  r.Templates({"Sound/SoundComplete", "UI/infobox", "UI/PanelLoad"});
}

}  // namespace hh
