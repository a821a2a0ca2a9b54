// Gvozi: the nails for the ladder repair in chapter two. Taken once, then gone.
#include "core/InfoBox.h"
#include "core/VariblesGlobal.h"
#include "core/VariblesGlobalText.h"
#include "interactables/TapPickup.h"
#include "platform/Engine.h"

namespace hh {

class Gvozi : public TapPickup {
 public:
  void TakeObject() override {
    ShowInfoBox(engine(), VariblesGlobalText::Text45);
    VariblesGlobal::game2_Gvozdi = 1;  // a flag, not a count
    Destroy(&self());
  }
};

HH_SCRIPT(Gvozi) {
  TapPickup::Describe(r);
  r.Templates({"UI/infobox"});
}

}  // namespace hh
