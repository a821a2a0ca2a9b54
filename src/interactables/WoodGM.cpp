// WoodGM: the plank on "gm_wood"; taking it puts "Wood" into the hand.
// It is taken from up to 5 m.
// Its world model stays active: the hand hides it while it is held.
#include "interactables/HandPickup.h"

namespace hh {

class WoodGM : public HandPickup {
 public:
  static constexpr HandPickupRow kRow{"Wood", {.reach = 5.0f}, TakeMessage::None, nullptr, true};
  WoodGM() : HandPickup(kRow) {}
};

HH_SCRIPT(WoodGM) {
  HandPickup::Describe(r);
}

}  // namespace hh
