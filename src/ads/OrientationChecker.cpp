// OrientationChecker: an ad layout with a portrait version (first child) and a landscape one
// (second child). Turning the object on shows the version for the screen's orientation; turning
// it off hides that version again. Our screens have no upside-down reading: a screen taller
// than wide is portrait, any other landscape.
#include "platform/Engine.h"
#include "platform/ScriptRegistry.h"

namespace hh {

class OrientationChecker : public GameScript {
 public:
  void OnEnabled() override { SetLayout(true); }
  void OnDisabled() override { SetLayout(false); }

 private:
  void SetLayout(bool shown) {
    const int index = engine().device().landscape() ? 1 : 0;
    if (self().childCount() > index) self().child(index)->SetActive(shown);
  }
};

HH_SCRIPT(OrientationChecker) {}

}  // namespace hh
