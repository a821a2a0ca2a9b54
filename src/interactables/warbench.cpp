// warbench: the workbench where the two stun-gun parts are put together. Until then the gun
// "gm_Pistol" waits 100 m below its place on the bench (active, out of sight); a tap with both
// parts found lays it on the bench with a clank, to be taken like any pick-up. With fewer parts
// the tap says what to do. Once assembled the bench does nothing more.
#include "core/InfoBox.h"
#include "core/VariblesGlobal.h"
#include "core/VariblesGlobalText.h"
#include "interactables/TapToTake.h"
#include "platform/Engine.h"
#include "platform/ScriptRegistry.h"

namespace hh {

class warbench : public GameScript {
 public:
  static constexpr float kHiddenDepth = 100.0f;  // metres below its place
  static constexpr int kPartsNeeded = 2;

  ObjectRef gm_pistol;   // "gm_Pistol"
  Vec3 PosPistol{0};     // its place on the bench, world
  int State = 0;         // 1 once the gun has been assembled
  TapToTake tap{*this};  // reach 3 m, window on

  void OnFirstFrame() override {
    if (SceneObject* gun = gm_pistol.get()) {
      PosPistol = gun->position();
      gun->SetPosition(PosPistol - Vec3(0, kHiddenDepth, 0));
    }
  }
  void OnTapDown() override { tap.Press(); }
  void OnTapUp() override {
    if (tap.Release()) TakeObject();
  }

  void TakeObject() {
    if (State != 0) return;
    if (VariblesGlobal::PartPistol >= kPartsNeeded) {
      Instantiate("Sound/metalhit", self().position(), Quat(1, 0, 0, 0));
      if (SceneObject* gun = gm_pistol.get()) gun->SetPosition(PosPistol);
      State = 1;
    } else {
      ShowInfoBox(engine(), VariblesGlobalText::Text11);
    }
  }
};

HH_SCRIPT(warbench) {
  TapToTake::Describe(r);
  r.Partner("gm_Pistol", &warbench::gm_pistol);
  r.Templates({"Sound/metalhit", "UI/infobox"});
}

}  // namespace hh
