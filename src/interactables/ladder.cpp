// ladder: the ladder up to the barn loft. A tap from below starts the climbing view: a copy of
// "CameraLaddern" at the foot of this ladder, turned to face it, which raises the view and then
// puts the player at the top. From the loft (the player 3 m up or more) a tap does nothing.
#include "interactables/TapToTake.h"
#include "platform/Engine.h"
#include "platform/ScriptRegistry.h"

namespace hh {

class ladder : public GameScript {
 public:
  static constexpr float kReach = 5.0f;       // metres
  static constexpr float kUpperLevel = 3.0f;  // world y at which the player counts as up

  Vec3 CameraLadderDefaultPos{0};  // where the climbing view starts, world
  TapToTake tap{*this, {.reach = kReach}};

  void OnFirstFrame() override {
    CameraLadderDefaultPos = Vec3(-89.54f, 2.2f, -90.31f);  // the foot of the one barn ladder
  }
  void OnTapDown() override { tap.Press(); }
  void OnTapUp() override {
    if (tap.Release()) TakeObject();
  }

  void TakeObject() {
    SceneObject* p = tap.player();
    if (!p || p->position().y >= kUpperLevel) return;
    Instantiate("CameraLaddern", CameraLadderDefaultPos, EulerToQuat(Vec3(0, 90, 0)));
  }
};

HH_SCRIPT(ladder) {
  TapToTake::Describe(r);
  r.Templates({"CameraLaddern"});
}

}  // namespace hh
