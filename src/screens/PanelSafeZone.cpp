// PanelSafeZone: the panel the safe-zone hint opens. It asks for a rating: "yes" opens this
// application's page in the store, the close button removes the panel.
#include "core/VariblesGlobalText.h"
#include "platform/AddressOpener.h"
#include "platform/Engine.h"
#include "platform/ScriptRegistry.h"
#include "screens/ScreenParts.h"

namespace hh {

class PanelSafeZone : public GameScript {
 public:
  void OnFirstFrame() override {
    using T = VariblesGlobalText;
    SetLabel(*this, "TextRateSafe", T::Text34) && SetLabel(*this, "TextCloseBtn", T::Text32) &&
        SetLabel(*this, "TextRateSafe2", T::Text35) && SetLabel(*this, "TextRateZone68", T::Text33);
  }
  void RateIt() { OpenAddress(engine(), OwnStorePage(engine())); }
  void CloseRate() {
    if (SceneObject* panel = Find("PanelSafeZone")) engine().Destroy(panel);
  }
};

HH_SCRIPT(PanelSafeZone) {
  r.Finds({"TextRateSafe", "TextCloseBtn", "TextRateSafe2", "TextRateZone68"});
  r.Op("RateIt", &PanelSafeZone::RateIt);
  r.Op("CloseRate", &PanelSafeZone::CloseRate);
}

}  // namespace hh
