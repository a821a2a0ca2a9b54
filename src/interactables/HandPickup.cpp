#include "interactables/HandPickup.h"

#include "core/InfoBox.h"
#include "core/VariblesGlobal.h"
#include "player/HeldObjects.h"

namespace hh {

HandPickup::HandPickup(const HandPickupRow& row) : TapPickup(row.rule), row_(row) {
  if (const HeldObject* held = FindHeldObjectByPickup(row.script)) heldName_ = held->selectName;
}

void HandPickup::TakeObject() {
  // Whatever was held is simply replaced; the hand puts it back at the drop point next frame.
  VariblesGlobal::SelectObject = heldName_;
  const bool firstTake = StateText == 0;
  StateText = 1;
  if (row_.message &&
      (row_.when == TakeMessage::EveryTake || (row_.when == TakeMessage::FirstTake && firstTake)))
    ShowInfoBox(engine(), *row_.message);
  if (!row_.staysActive) self().SetActive(false);
}

}  // namespace hh
