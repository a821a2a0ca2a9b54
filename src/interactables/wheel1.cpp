// wheel1: the first car wheel on "gm_wheel1"; taking it puts "wheel1" into the hand.
#include "core/VariblesGlobalText.h"
#include "interactables/HandPickup.h"

namespace hh {

class wheel1 : public HandPickup {
 public:
  static constexpr HandPickupRow kRow{
      "wheel1", {}, TakeMessage::EveryTake, &VariblesGlobalText::Text16};
  wheel1() : HandPickup(kRow) {}
};

HH_SCRIPT(wheel1) {
  HandPickup::Describe(r);
}

}  // namespace hh
