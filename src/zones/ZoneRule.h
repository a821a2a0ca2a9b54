// What every zone shares: its editing mesh is hidden at the first frame, and it reacts only to
// the player's collider (tag "Player"); pursuers, projectiles and dropped things pass unheard.
#pragma once

#include "platform/GameScript.h"
#include "platform/physics/PhysicsComponents.h"

namespace hh {

bool IsPlayer(const Collider& other);
// Switches off the drawing of the zone's own mesh.
void HideZoneMesh(SceneObject& zone);

// A hint zone: shows its text once on the player's entry, then removes itself (a hint whose box
// is dropped because another box shows is lost for good).
class HintZone : public GameScript {
 public:
  void OnFirstFrame() override;
  void OnZoneEnter(Collider& other) override;

 protected:
  virtual void React() = 0;
};

}  // namespace hh
