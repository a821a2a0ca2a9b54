// The ventilation duct: while the player is inside, the stance icons are hidden, so he stays
// crouched. The duct's volume carries no visible mesh, so it has no first-frame step.
#include "core/VariblesGlobal.h"
#include "platform/ScriptRegistry.h"
#include "zones/ZoneRule.h"

namespace hh {

class Ventilyaciya : public GameScript {
 public:
  void OnZoneEnter(Collider& other) override {
    if (IsPlayer(other)) VariblesGlobal::tCanvasUpDown = 1;
  }
  void OnZoneExit(Collider& other) override {
    if (IsPlayer(other)) VariblesGlobal::tCanvasUpDown = 0;
  }
};

HH_SCRIPT(Ventilyaciya) {}

}  // namespace hh
