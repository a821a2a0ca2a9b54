// The zones of the river yard: the grandpa's arrival that sends the dog on its own patrol, the
// alarm by his post, the water under the broken footbridge and the far bank that ends the chapter.
#include "adversaries/HumanPa.h"
#include "core/InfoBox.h"
#include "core/VariblesGlobal.h"
#include "persistence/SaveLoadG.h"
#include "platform/Components.h"
#include "platform/Engine.h"
#include "platform/ScriptRegistry.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/physics/PhysicsWorld.h"
#include "zones/ZoneRule.h"

namespace hh {

namespace {

// The grandpa, not the dog: both walk as pursuers (tag "Bot"), but the dog trailing him may cut
// a corner into the zone before he arrives, and its arrival must not end his round.
bool IsGrandpa(const SceneObject& o) {
  return o.tag == "Bot" && !o.FindScript("DogGrandpa");
}

// Puts the player on "SpawnPoint" with the mover off, so it does not sweep the way there.
void PutPlayerAt(SceneObject& player, const SceneObject& spot, Engine& engine) {
  auto* mover = player.Get<CharacterMover>();
  if (mover) mover->SetEnabled(false);
  player.SetPosition(spot.position());
  if (mover) mover->SetEnabled(true);
  engine.physics().SyncObject(player);
}

}  // namespace

// The grandpa has reached the end of his round: from now on the dog patrols its own points.
class game2PaTrigger : public GameScript {
 public:
  void OnFirstFrame() override { HideZoneMesh(self()); }
  void OnZoneEnter(Collider& other) override { Arrive(other.object()); }
  void OnContact(const Contact& c) override {
    if (c.other) Arrive(c.other->object());
  }

 private:
  void Arrive(const SceneObject& who) {
    if (!IsGrandpa(who) || self().destroyPending()) return;
    VariblesGlobal::game2_PosGrandPA = 1;
    engine().Destroy(&self());
  }
};

// The alarm by the grandpa's post: walking in while he stands there calls him to the spot.
class game2PaTrigger2 : public GameScript {
 public:
  void OnFirstFrame() override { HideZoneMesh(self()); }
  void OnZoneEnter(Collider& other) override {
    if (IsPlayer(other) && HumanPa::CameraPosition) HumanPa::State2 = 1;
  }
};

// The water under the broken footbridge: a fall costs only the way back to the respawn point.
class game2MostDeathTtrigger : public GameScript {
 public:
  ObjectRef Player;  // "FPSController"

  void OnFirstFrame() override { HideZoneMesh(self()); }
  void OnZoneEnter(Collider& other) override {
    if (!IsPlayer(other)) return;
    SceneObject* player = Player.get();
    SceneObject* spawn = Find("SpawnPoint");
    if (player && spawn) PutPlayerAt(*player, *spawn, engine());
  }
};

// The far bank: the bridge escape. The ending's variant is written after the save, so it never
// becomes part of the saved progress.
class Game2FinishMost : public GameScript {
 public:
  ObjectRef Player;  // "FPSController"

  void OnFirstFrame() override { HideZoneMesh(self()); }
  void OnZoneEnter(Collider& other) override {
    if (!IsPlayer(other) || done_) return;
    done_ = true;  // a second collider of the player in the same step loads nothing twice
    using V = VariblesGlobal;
    V::Achievement2 = 1;
    if (V::Level <= 2) V::Level = 2;
    SaveLoadG::SaveData(engine());
    V::game2_Final = 1;  // the ending plays the walk over the bridge
    ShowLoadingPanel(engine());
    SoundComplete();
    engine().LoadScene("final2");
  }
  void SoundComplete() const { Instantiate("Sound/SoundComplete"); }

 private:
  bool done_ = false;
};

HH_SCRIPT(game2PaTrigger) {}
HH_SCRIPT(game2PaTrigger2) {}
HH_SCRIPT(game2MostDeathTtrigger) {
  r.Partner("FPSController", &game2MostDeathTtrigger::Player);
  r.Finds({"SpawnPoint"});
}
HH_SCRIPT(Game2FinishMost) {
  r.Partner("FPSController", &Game2FinishMost::Player);
  r.Templates({"Sound/SoundComplete", "UI/PanelLoad"});
}

}  // namespace hh
