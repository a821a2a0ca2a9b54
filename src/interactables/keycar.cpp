// keycar: the car key on "gm_keycar"; taking it puts "keycar" into the hand.
#include "interactables/HandPickup.h"

namespace hh {

class keycar : public HandPickup {
 public:
  static constexpr HandPickupRow kRow{"keycar", {}};
  keycar() : HandPickup(kRow) {}
};

HH_SCRIPT(keycar) {
  HandPickup::Describe(r);
}

}  // namespace hh
