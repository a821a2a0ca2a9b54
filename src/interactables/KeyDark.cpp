// KeyDark: the dark key on "gm_KeyDark"; taking it puts "KeyDark" into the hand.
// A release on the drop icon does not take it (the icon sits over the world).
#include "interactables/HandPickup.h"

namespace hh {

class KeyDark : public HandPickup {
 public:
  static constexpr HandPickupRow kRow{"KeyDark", {.dropIconGuard = true}};
  KeyDark() : HandPickup(kRow) {}
};

HH_SCRIPT(KeyDark) {
  HandPickup::Describe(r);
}

}  // namespace hh
