// wheel2: the second car wheel on "gm_wheel2"; taking it puts "wheel2" into the hand.
#include "core/VariblesGlobalText.h"
#include "interactables/HandPickup.h"

namespace hh {

class wheel2 : public HandPickup {
 public:
  static constexpr HandPickupRow kRow{
      "wheel2", {}, TakeMessage::EveryTake, &VariblesGlobalText::Text16};
  wheel2() : HandPickup(kRow) {}
};

HH_SCRIPT(wheel2) {
  HandPickup::Describe(r);
}

}  // namespace hh
