// The one-shot hint zones: each shows one text, or opens the safe-zone panel, on the first entry.
#include "core/InfoBox.h"
#include "core/VariblesGlobalText.h"
#include "platform/Engine.h"
#include "platform/ScriptRegistry.h"
#include "zones/ZoneRule.h"

namespace hh {

class HelpCar : public HintZone {
  void React() override { ShowInfoBox(engine(), VariblesGlobalText::Text14); }
};
class HelpDiraPol : public HintZone {
  void React() override { ShowInfoBox(engine(), VariblesGlobalText::Text22); }
};
class HelpShkaff : public HintZone {
  void React() override { ShowInfoBox(engine(), VariblesGlobalText::Text13); }
};
class HelpSafeZona : public HintZone {
  void React() override { ShowInfoBox(engine(), VariblesGlobalText::Text28); }
};
// Opens the safe-zone panel without looking for one already showing.
class HelpSafeZona2 : public HintZone {
  void React() override {
    if (SceneObject* panel = Instantiate("UI/PanelSafeZone")) {
      panel->SetName("PanelSafeZone");
      panel->SetParent(Find("Canvas"), false);
    }
  }
};

HH_SCRIPT(HelpCar) {
  r.Templates({"UI/infobox"});
}
HH_SCRIPT(HelpDiraPol) {
  r.Templates({"UI/infobox"});
}
HH_SCRIPT(HelpShkaff) {
  r.Templates({"UI/infobox"});
}
HH_SCRIPT(HelpSafeZona) {
  r.Templates({"UI/infobox"});
}
HH_SCRIPT(HelpSafeZona2) {
  r.Finds({"Canvas"});
  r.Templates({"UI/PanelSafeZone"});
}

}  // namespace hh
