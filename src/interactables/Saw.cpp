// Saw: the saw on "gm_Saw"; taking it puts "Saw" into the hand.
#include "interactables/HandPickup.h"

namespace hh {

class Saw : public HandPickup {
 public:
  static constexpr HandPickupRow kRow{"Saw", {}};
  Saw() : HandPickup(kRow) {}
};

HH_SCRIPT(Saw) {
  HandPickup::Describe(r);
}

}  // namespace hh
