// wrench01: the wrench on "gm_wrench01"; taking it puts "wrench01" into the hand.
// A release on the drop icon does not take it (the icon sits over the world).
#include "interactables/HandPickup.h"

namespace hh {

class wrench01 : public HandPickup {
 public:
  static constexpr HandPickupRow kRow{"wrench01", {.dropIconGuard = true}};
  wrench01() : HandPickup(kRow) {}
};

HH_SCRIPT(wrench01) {
  HandPickup::Describe(r);
}

}  // namespace hh
