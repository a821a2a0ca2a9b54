// TapPickup: the common base of everything the player takes with a tap. It forwards the tap
// hooks to the shared tap rule and runs TakeObject when a release counts.
#pragma once

#include "interactables/TapToTake.h"
#include "platform/GameScript.h"
#include "platform/ScriptRegistry.h"

namespace hh {

class TapPickup : public GameScript {
 public:
  explicit TapPickup(TapRule rule = {}) : tap(*this, rule) {}

  void OnTapDown() override { tap.Press(); }
  void OnTapUp() override {
    if (tap.Release()) TakeObject();
  }
  // The pick-up's own action; called only from a counted release.
  virtual void TakeObject() = 0;

  TapToTake tap;

  // Registration shared by every pick-up script.
  template <class T>
  static void Describe(ScriptBuilder<T>& r) {
    TapToTake::Describe(r);
  }
};

}  // namespace hh
