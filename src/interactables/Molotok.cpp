// Molotok: the hammer on "gm_molotok"; taking it puts "Molotok" into the hand.
#include "interactables/HandPickup.h"

namespace hh {

class Molotok : public HandPickup {
 public:
  static constexpr HandPickupRow kRow{"Molotok", {}};
  Molotok() : HandPickup(kRow) {}
};

HH_SCRIPT(Molotok) {
  HandPickup::Describe(r);
}

}  // namespace hh
