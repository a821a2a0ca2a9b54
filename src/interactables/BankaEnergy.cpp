// BankaEnergy: an energy drink. Adds one to the drinks count and, with the first drink, puts
// the drink icon on the overlay. Taken once, then gone for the rest of the scene.
#include "core/CanvasPanel.h"
#include "core/InfoBox.h"
#include "core/VariblesGlobal.h"
#include "core/VariblesGlobalText.h"
#include "interactables/CounterDisplay.h"
#include "interactables/TapPickup.h"
#include "platform/Engine.h"

namespace hh {

class BankaEnergy : public TapPickup {
 public:
  int StateMessage = 0;  // 1 once this can has shown its message

  void TakeObject() override {
    ++VariblesGlobal::BankaEnergy;
    SetCountLabel(engine(), "TextBankaEnergy", VariblesGlobal::BankaEnergy);
    if (StateMessage == 0 && !Find("infobox")) {
      StateMessage = 1;
      ShowInfoBox(engine(), VariblesGlobalText::Text57);
    }
    if (!Find("IcoBankaEnergy")) AddToCanvas(engine(), "UI/IcoBankaEnergy", "IcoBankaEnergy");
    Destroy(&self());
  }
};

HH_SCRIPT(BankaEnergy) {
  TapPickup::Describe(r);
  r.Finds({kCanvasName});
  r.Templates({"UI/infobox", "UI/IcoBankaEnergy"});
}

}  // namespace hh
