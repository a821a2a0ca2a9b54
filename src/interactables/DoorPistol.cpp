/*
 * Registers Open and Angle alone, without the tap fields of DoorBase::Describe.
 */
#include "interactables/DoorPistol.h"

namespace hh {

HH_SCRIPT(DoorPistol) {
  r.template Field<bool>("Open", &DoorBase::Open);
  r.template Field<float>("Angle", &DoorBase::Angle);
}

}  // namespace hh
