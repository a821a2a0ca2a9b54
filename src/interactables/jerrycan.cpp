// jerrycan: the petrol can for the car on "gm_jerrycan"; taking it puts "jerrycan" into the hand.
#include "core/VariblesGlobalText.h"
#include "interactables/HandPickup.h"

namespace hh {

class jerrycan : public HandPickup {
 public:
  static constexpr HandPickupRow kRow{
      "jerrycan", {}, TakeMessage::EveryTake, &VariblesGlobalText::Text16};
  jerrycan() : HandPickup(kRow) {}
};

HH_SCRIPT(jerrycan) {
  HandPickup::Describe(r);
}

}  // namespace hh
