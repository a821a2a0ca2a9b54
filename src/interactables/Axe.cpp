// Axe: the axe on "gm_axe"; taking it puts "Axe" into the hand.
// Its release has no window: a press held for seconds still takes it.
#include "interactables/HandPickup.h"

namespace hh {

class Axe : public HandPickup {
 public:
  static constexpr HandPickupRow kRow{"Axe", {.window = false}};
  Axe() : HandPickup(kRow) {}
};

HH_SCRIPT(Axe) {
  HandPickup::Describe(r);
}

}  // namespace hh
