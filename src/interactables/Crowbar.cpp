// Crowbar: the crowbar on "gm_crowbar"; taking it puts "Crowbar" into the hand.
#include "interactables/HandPickup.h"

namespace hh {

class Crowbar : public HandPickup {
 public:
  static constexpr HandPickupRow kRow{"Crowbar", {}};
  Crowbar() : HandPickup(kRow) {}
};

HH_SCRIPT(Crowbar) {
  HandPickup::Describe(r);
}

}  // namespace hh
