// canoePaddle: the canoe paddle on "gm_canoe_paddle"; taking it puts "canoePaddle" into the hand.
#include "interactables/HandPickup.h"

namespace hh {

class canoePaddle : public HandPickup {
 public:
  static constexpr HandPickupRow kRow{"canoePaddle", {}};
  canoePaddle() : HandPickup(kRow) {}
};

HH_SCRIPT(canoePaddle) {
  HandPickup::Describe(r);
}

}  // namespace hh
