// meat: the meat for the dog on "gm_meat"; taking it puts "meat" into the hand.
// Its world model stays active: the hand hides it while it is held.
#include "interactables/HandPickup.h"

namespace hh {

class meat : public HandPickup {
 public:
  static constexpr HandPickupRow kRow{"meat", {}, TakeMessage::None, nullptr, true};
  meat() : HandPickup(kRow) {}
};

HH_SCRIPT(meat) {
  HandPickup::Describe(r);
}

}  // namespace hh
