// tabcode: the note with the door code on "gm_tabcode"; taking it puts "Code" into the hand.
#include "interactables/HandPickup.h"

namespace hh {

class tabcode : public HandPickup {
 public:
  static constexpr HandPickupRow kRow{"Code", {}};
  tabcode() : HandPickup(kRow) {}
};

HH_SCRIPT(tabcode) {
  HandPickup::Describe(r);
}

}  // namespace hh
