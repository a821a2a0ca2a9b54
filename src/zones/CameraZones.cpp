// The security-camera zones: the player walking in while the grandpa is at his post calls him.
// Zone1 watches through the camera whose red cable can be cut; Zone2 has no cable.
#include "adversaries/HumanPa.h"
#include "core/VariblesGlobal.h"
#include "platform/Engine.h"
#include "platform/ScriptRegistry.h"
#include "zones/ZoneRule.h"

namespace hh {

class CameraAlarmZone : public GameScript {
 public:
  void OnFirstFrame() override { HideZoneMesh(self()); }
  void OnZoneEnter(Collider& other) override {
    if (!IsPlayer(other) || !HumanPa::CameraPosition || !Armed()) return;
    if (!engine().Find("IcoCamera")) {
      if (SceneObject* icon = Instantiate("UI/IcoCamera")) {
        icon->SetName("IcoCamera");
        icon->SetParent(Find("Canvas"), false);
      }
    }
    HumanPa::State2 = 1;
  }

 protected:
  virtual bool Armed() const { return true; }
};

class Zone1 : public CameraAlarmZone {
  bool Armed() const override { return VariblesGlobal::Camera01 == 0; }
};
class Zone2 : public CameraAlarmZone {};

HH_SCRIPT(Zone1) {
  r.Finds({"Canvas"});
  r.Templates({"UI/IcoCamera"});
}
HH_SCRIPT(Zone2) {
  r.Finds({"Canvas"});
  r.Templates({"UI/IcoCamera"});
}

}  // namespace hh
