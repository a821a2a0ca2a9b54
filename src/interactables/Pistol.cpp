// Pistol: the stun gun on "gm_Pistol"; taking it puts "Pistol" into the hand.
// A release on the drop icon does not take it (the icon sits over the world).
// Its message comes only with the first take of this object, shown or dropped.
#include "core/VariblesGlobalText.h"
#include "interactables/HandPickup.h"

namespace hh {

class Pistol : public HandPickup {
 public:
  static constexpr HandPickupRow kRow{
      "Pistol", {.dropIconGuard = true}, TakeMessage::FirstTake, &VariblesGlobalText::Text3};
  Pistol() : HandPickup(kRow) {}
};

HH_SCRIPT(Pistol) {
  HandPickup::Describe(r);
}

}  // namespace hh
