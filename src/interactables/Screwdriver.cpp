// Screwdriver: the screwdriver on "gm_screwdriver"; taking it puts "Screwdriver" into the hand.
// A release on the drop icon does not take it (the icon sits over the world).
#include "core/VariblesGlobalText.h"
#include "interactables/HandPickup.h"

namespace hh {

class Screwdriver : public HandPickup {
 public:
  static constexpr HandPickupRow kRow{
      "Screwdriver", {.dropIconGuard = true}, TakeMessage::EveryTake, &VariblesGlobalText::Text21};
  Screwdriver() : HandPickup(kRow) {}
};

HH_SCRIPT(Screwdriver) {
  HandPickup::Describe(r);
}

}  // namespace hh
