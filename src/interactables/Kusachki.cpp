// Kusachki: the wire cutters on "gm_kusachki"; taking it puts "Kusachki" into the hand.
// A release on the drop icon does not take it (the icon sits over the world).
#include "interactables/HandPickup.h"

namespace hh {

class Kusachki : public HandPickup {
 public:
  static constexpr HandPickupRow kRow{"Kusachki", {.dropIconGuard = true}};
  Kusachki() : HandPickup(kRow) {}
};

HH_SCRIPT(Kusachki) {
  HandPickup::Describe(r);
}

}  // namespace hh
