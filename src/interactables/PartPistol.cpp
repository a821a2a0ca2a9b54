// PartPistol: one of the two parts of the stun gun, assembled on the workbench. Taken once,
// then gone for the rest of the scene. The count survives level starts, so parts taken again
// in a later level show no message.
#include "core/InfoBox.h"
#include "core/VariblesGlobal.h"
#include "core/VariblesGlobalText.h"
#include "interactables/TapPickup.h"
#include "platform/Engine.h"

namespace hh {

class PartPistol : public TapPickup {
 public:
  void TakeObject() override {
    const int before = VariblesGlobal::PartPistol;
    ++VariblesGlobal::PartPistol;
    if (before == 0 && !Find("infobox")) ShowInfoBox(engine(), VariblesGlobalText::Text9);
    if (VariblesGlobal::PartPistol == 2 && !Find("infobox"))
      ShowInfoBox(engine(), VariblesGlobalText::Text10);
    Destroy(&self());
  }
};

HH_SCRIPT(PartPistol) {
  TapPickup::Describe(r);
  r.Templates({"UI/infobox"});
}

}  // namespace hh
