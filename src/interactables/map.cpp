// map: the map on "gm_map"; taking it puts "map" into the hand.
#include "interactables/HandPickup.h"

namespace hh {

class map : public HandPickup {
 public:
  static constexpr HandPickupRow kRow{"map", {}};
  map() : HandPickup(kRow) {}
};

HH_SCRIPT(map) {
  HandPickup::Describe(r);
}

}  // namespace hh
