// HandPickup: a pick-up that puts a named object into the player's single hand slot.
//
// Each hand pick-up script is one row: the held-object name it writes into
// VariblesGlobal::SelectObject, its tap rule, its message and whether its world model hides.
// The hand (MeHuman) shows the item and puts the previous one back into the world.
#pragma once

#include <string>

#include "interactables/TapPickup.h"

namespace hh {

enum class TakeMessage {
  None,
  EveryTake,  // at every take
  FirstTake,  // only at the first take of this object, shown or dropped
};

struct HandPickupRow {
  const char* heldName;  // the value written into VariblesGlobal::SelectObject
  TapRule rule;
  TakeMessage when = TakeMessage::None;
  const std::string* message = nullptr;  // a VariblesGlobalText slot, read at the take
  bool staysActive = false;              // the hand hides this world model itself while it is held
};

class HandPickup : public TapPickup {
 public:
  explicit HandPickup(const HandPickupRow& row) : TapPickup(row.rule), row_(row) {}
  void TakeObject() override;

  const HandPickupRow& row() const { return row_; }
  int StateText = 0;  // 1 once this object has been taken (first-take messages)

  // Each script class holds its row as `static constexpr HandPickupRow kRow`.
  template <class T>
  static void Describe(ScriptBuilder<T>& r) {
    TapPickup::Describe(r);
    if (T::kRow.when != TakeMessage::None) r.Templates({"UI/infobox"});
  }

 private:
  HandPickupRow row_;
};

}  // namespace hh
