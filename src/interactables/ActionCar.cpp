// ActionCar: the car of chapter one, standing in the yard without its front wheels. Each tap
// first takes what the hand holds (a wheel goes onto the car, the can is poured), then either
// drives off (both wheels, petrol, the key in the hand) or names the first thing still missing:
// wheels, then petrol, then the key. A message that meets an info box on screen is dropped; the
// tap's effects stay. Driving off records the achievement and the unlocked chapter, saves,
// shows the loading panel and loads the ending "final".
#include "core/InfoBox.h"
#include "core/VariblesGlobal.h"
#include "core/VariblesGlobalText.h"
#include "interactables/TapToTake.h"
#include "persistence/SaveLoadG.h"
#include "platform/Engine.h"
#include "platform/ScriptRegistry.h"

namespace hh {

class ActionCar : public GameScript {
 public:
  static constexpr float kReach = 5.0f;  // metres
  static constexpr int kWheelsNeeded = 2;

  ObjectRef NormalCar1_FrontLeftWheel;   // the left front wheel as mounted
  ObjectRef NormalCar1_FrontRightWheel;  // the right front wheel as mounted
  TapToTake tap{*this, {.reach = kReach}};

  void OnFirstFrame() override {
    for (const ObjectRef& wheel : {NormalCar1_FrontLeftWheel, NormalCar1_FrontRightWheel})
      if (SceneObject* w = wheel.get()) w->SetActive(false);  // the car stands without them
    VariblesGlobal::carKoleso = 0;
    VariblesGlobal::carBenzin = 0;
  }
  void OnTapDown() override { tap.Press(); }
  void OnTapUp() override {
    if (tap.Release()) TakeObject();
  }

  void TakeObject() {
    using V = VariblesGlobal;
    Mount("wheel1", NormalCar1_FrontLeftWheel);
    Mount("wheel2", NormalCar1_FrontRightWheel);
    if (V::SelectObject == "jerrycan") {
      ++V::carBenzin;
      V::SelectObject = "";
      SoundComplete();
    }
    if (V::carKoleso < kWheelsNeeded) return Tell(VariblesGlobalText::Text5);
    if (V::carBenzin == 0) return Tell(VariblesGlobalText::Text6);
    if (V::SelectObject != "keycar") return Tell(VariblesGlobalText::Text7);
    DriveOff();
  }

 private:
  void SoundComplete() const { Instantiate("Sound/SoundComplete"); }
  void Mount(const char* wheel, const ObjectRef& mounted) {
    if (VariblesGlobal::SelectObject != wheel) return;
    if (SceneObject* w = mounted.get()) w->SetActive(true);
    ++VariblesGlobal::carKoleso;
    VariblesGlobal::SelectObject = "";
    SoundComplete();
  }
  void Tell(const std::string& text) { ShowInfoBox(engine(), text); }
  void DriveOff() {
    using V = VariblesGlobal;
    if (V::Level <= 1) {
      V::Level = 1;
      SaveLoadG::SaveData(engine());
    }
    ShowLoadingPanel(engine());
    SoundComplete();
    V::Achievement1 = 1;
    SaveLoadG::SaveData(engine());
    engine().LoadScene("final");
  }
};

HH_SCRIPT(ActionCar) {
  TapToTake::Describe(r);
  r.Partner("NormalCar1_FrontLeftWheel", &ActionCar::NormalCar1_FrontLeftWheel);
  r.Partner("NormalCar1_FrontRightWheel", &ActionCar::NormalCar1_FrontRightWheel);
  r.Templates({"Sound/SoundComplete", "UI/infobox", "UI/PanelLoad"});
}
}  // namespace hh
