// HandPickup: a pick-up that puts a named object into the player's single hand slot.
//
// Every hand pick-up is one row of one table (HandPickups.cpp): its script name, its tap rule,
// its message and whether its world model hides. The held name it writes into
// VariblesGlobal::SelectObject comes from the held-object table (player/HeldObjects.h), where
// the item names live. The hand (MeHuman) shows the item and puts the previous one back into the
// world.
#pragma once

#include <span>
#include <string>

#include "interactables/TapPickup.h"

namespace hh {

enum class TakeMessage {
  None,
  EveryTake,  // at every take
  FirstTake,  // only at the first take of this object, shown or dropped
};

struct HandPickupRow {
  const char* script;  // the registered script name, the `pickup` of a held-object row
  TapRule rule;
  TakeMessage when = TakeMessage::None;
  const std::string* message = nullptr;  // a VariblesGlobalText slot, read at the take
  bool staysActive = false;              // the hand hides this world model itself while it is held
};

class HandPickup : public TapPickup {
 public:
  using Row = HandPickupRow;
  explicit HandPickup(const HandPickupRow& row);
  void TakeObject() override;

  const HandPickupRow& row() const { return row_; }
  // The value TakeObject writes into VariblesGlobal::SelectObject ("" for a row that the
  // held-object table does not know, which a test rules out).
  const std::string& heldName() const { return heldName_; }
  int StateText = 0;  // 1 once this object has been taken (first-take messages)

  // The rows, in table order.
  static std::span<const HandPickupRow> Rows();

 private:
  HandPickupRow row_;
  std::string heldName_;
};

}  // namespace hh
