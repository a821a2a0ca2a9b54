// KeyRed: the red key on "gm_KeyRed"; taking it puts "KeyRed" into the hand.
// A release on the drop icon does not take it (the icon sits over the world).
#include "interactables/HandPickup.h"

namespace hh {

class KeyRed : public HandPickup {
 public:
  static constexpr HandPickupRow kRow{"KeyRed", {.dropIconGuard = true}};
  KeyRed() : HandPickup(kRow) {}
};

HH_SCRIPT(KeyRed) {
  HandPickup::Describe(r);
}

}  // namespace hh
