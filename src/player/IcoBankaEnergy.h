// IcoBankaEnergy: the energy-drink button. Each drink gives 60 s of extra speed (counted down by
// the hand's frame step); a drink pressed while one still works is ignored.
#pragma once

#include "platform/GameScript.h"

namespace hh {

class IcoBankaEnergy : public GameScript {
 public:
  ObjectRef TextBankaEnergy;  // "TextBankaEnergy", the label with the number of cans

  static constexpr float kDrinkSeconds = 60.0f;

  void OnFirstFrame() override;
  void StartEnergy();

 private:
  void ShowCount();
};

}  // namespace hh
