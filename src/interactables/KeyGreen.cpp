// KeyGreen: the green key on "gm_KeyGreen"; taking it puts "KeyGreen" into the hand.
// A release on the drop icon does not take it (the icon sits over the world).
#include "interactables/HandPickup.h"

namespace hh {

class KeyGreen : public HandPickup {
 public:
  static constexpr HandPickupRow kRow{"KeyGreen", {.dropIconGuard = true}};
  KeyGreen() : HandPickup(kRow) {}
};

HH_SCRIPT(KeyGreen) {
  HandPickup::Describe(r);
}

}  // namespace hh
