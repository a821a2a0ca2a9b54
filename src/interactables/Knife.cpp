// Knife: the knife on "gm_knife"; taking it puts "Knife" into the hand.
// A release on the drop icon does not take it (the icon sits over the world).
#include "interactables/HandPickup.h"

namespace hh {

class Knife : public HandPickup {
 public:
  static constexpr HandPickupRow kRow{"Knife", {.dropIconGuard = true}};
  Knife() : HandPickup(kRow) {}
};

HH_SCRIPT(Knife) {
  HandPickup::Describe(r);
}

}  // namespace hh
