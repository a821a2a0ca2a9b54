// The climbing view carried by "CameraLaddern": it rises towards 6 m and creeps sideways for
// four seconds, then the player stands at the top of the ladder and the view goes.
#include "platform/Engine.h"
#include "platform/ScriptRegistry.h"
#include "platform/physics/PhysicsComponents.h"

namespace hh {

class CameraLadderDefaultPos : public GameScript {
 public:
  ObjectRef Player, TP_ladder;
  float Ypos = 0.0f;      // the view's height, metres
  float Xpos = 0.0f;      // sideways creep per frame, metres; grows 0.003 per second
  float TimeLeft = 4.0f;  // seconds until the player is put at the top

  void OnFirstFrame() override { Ypos = self().position().y; }

  void OnFrame() override {
    const float dt = deltaTime();
    Vec3 p = self().position();
    if (p.y < 6.0f) Ypos += 0.9f * dt;
    Xpos += 0.003f * dt;
    self().SetPosition({p.x + Xpos, Ypos, p.z});
    TimeLeft -= dt;
    if (TimeLeft >= 0) return;
    if (SceneObject* player = Player.get()) {
      auto* mover = player->Get<CharacterMover>();
      if (mover) mover->SetEnabled(false);
      if (TP_ladder) player->SetPosition(TP_ladder->position());
      if (mover) mover->SetEnabled(true);
    }
    engine().Destroy(&self());
  }
};

HH_SCRIPT(CameraLadderDefaultPos) {
  r.Field("TimeLeft", &CameraLadderDefaultPos::TimeLeft);
  r.Partner("tp_ladder", &CameraLadderDefaultPos::TP_ladder);
  r.Partner("FPSController", &CameraLadderDefaultPos::Player);
}

}  // namespace hh
