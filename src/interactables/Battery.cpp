// Battery: one charge for the stun gun. Taken once, then gone for the rest of the scene.
#include "core/InfoBox.h"
#include "core/VariblesGlobal.h"
#include "core/VariblesGlobalText.h"
#include "interactables/CounterDisplay.h"
#include "interactables/TapPickup.h"
#include "platform/Engine.h"

namespace hh {

class Battery : public TapPickup {
 public:
  int StateMessage = 0;  // 1 once this battery has shown its message

  void TakeObject() override {
    ++VariblesGlobal::Ammo;
    SetCountLabel(engine(), "IcoBulletText", VariblesGlobal::Ammo);
    if (StateMessage == 0 && !Find("infobox")) {
      StateMessage = 1;
      ShowInfoBox(engine(), VariblesGlobalText::Text2);
    }
    Destroy(&self());
  }
};

HH_SCRIPT(Battery) {
  TapPickup::Describe(r);
  r.Templates({"UI/infobox"});
}

}  // namespace hh
