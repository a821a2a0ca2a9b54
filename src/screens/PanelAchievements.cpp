// PanelAchievements: the achievements panel of the main menu. When it is first shown in its
// scene it writes the four names and removes the tick of every achievement not yet earned; it
// does not change while it stays open.
#include "core/VariblesGlobal.h"
#include "core/VariblesGlobalText.h"
#include "platform/Engine.h"
#include "platform/ScriptRegistry.h"
#include "screens/ScreenParts.h"

namespace hh {

class PanelAchievements : public GameScript {
 public:
  void OnFirstFrame() override {
    using G = VariblesGlobal;
    using T = VariblesGlobalText;
    // clang-format off
    // Row 2 is the bridge escape and row 3 the canoe, as the flags are numbered.
    const struct { const char* label; const std::string& text; const char* tick; int flag; } rows[] = {
        {"TextAchive1", T::Text58, "Acheck1", G::Achievement1},
        {"TextAchive2", T::Text60, "Acheck2", G::Achievement2},
        {"TextAchive3", T::Text59, "Acheck3", G::Achievement3},
        {"TextAchive4", T::Text61, "Acheck4", G::Achievement4},
    };
    // clang-format on
    for (const auto& row : rows) {
      if (!SetLabel(*this, row.label, row.text)) return;
      SceneObject* tick = Find(row.tick);
      if (!tick) return;
      if (row.flag == 0) engine().Destroy(tick);
    }
  }
};

HH_SCRIPT(PanelAchievements) {
  r.Finds({"TextAchive1", "TextAchive2", "TextAchive3", "TextAchive4", "Acheck1", "Acheck2",
           "Acheck3", "Acheck4"});
}

}  // namespace hh
