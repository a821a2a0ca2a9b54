// trigger: the finish zone at the end of the car-escape drive. The player's arrival shows the
// "WIN!" panel and fades the car's engine out; five seconds later the rate and main-menu panel
// follows.
#include <algorithm>

#include "core/VariblesGlobalText.h"
#include "platform/Components.h"
#include "platform/Engine.h"
#include "platform/ScriptRegistry.h"
#include "platform/UI.h"
#include "zones/ZoneRule.h"

namespace hh {

class trigger : public GameScript {
 public:
  ObjectRef Panel, Panel2, ImageText;
  float Timer2 = 5.0f;            // seconds from the entry to the second panel
  int State1 = 0;                 // 1 once the second panel shows
  int State2 = 0;                 // 1 once the player entered
  AudioSource* Engine = nullptr;  // the escape car's engine sound

  void OnFirstFrame() override {
    HideZoneMesh(self());
    SetLabel("FinishText", VariblesGlobalText::Text29);
    SetLabel("TextRate", VariblesGlobalText::Text30);
    SetLabel("TextMain", VariblesGlobalText::Text31);
    if (Panel2) Panel2->SetActive(false);
    if (Panel) Panel->SetActive(false);
  }
  void OnContact(const Contact& c) override {
    if (c.other && c.other->object().name() == "Player") Enter();
  }
  void OnZoneEnter(Collider& other) override {
    if (IsPlayer(other)) Enter();
  }
  void OnFrame() override {
    if (State2 != 1) return;
    if (Engine && Engine->volume > 0) Engine->volume = std::max(0.0f, Engine->volume - deltaTime());
    if (State1 != 0) return;
    Timer2 -= deltaTime();
    if (Timer2 <= 0) {
      State1 = 1;
      if (ImageText) engine().Destroy(ImageText.get());
      if (Panel2) Panel2->SetActive(true);
    }
  }

 private:
  void Enter() {
    if (Panel) Panel->SetActive(true);
    State2 = 1;
  }
  void SetLabel(const char* name, const std::string& text) const {
    if (SceneObject* o = Find(name))
      if (auto* ui = o->Get<UIElement>()) ui->text = text;
  }
};

HH_SCRIPT(trigger) {
  r.Field("Timer2", &trigger::Timer2);
  r.Partner("BMWX54", &trigger::Engine);
  r.Partner("Panel", &trigger::Panel);
  r.Partner("Panel2", &trigger::Panel2);
  r.Partner("ImageText", &trigger::ImageText);
  r.Finds({"FinishText", "TextRate", "TextMain"});
}

}  // namespace hh
