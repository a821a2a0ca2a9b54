/*
 * The player's entry runs the derived hint's React before the zone is destroyed, and a destruction
 * already pending turns further entries away, so React runs once.
 */
#include "zones/ZoneRule.h"

#include "platform/Components.h"
#include "platform/Engine.h"

namespace hh {

bool IsPlayer(const Collider& other) {
  return other.object().tag == "Player";
}

void HideZoneMesh(SceneObject& zone) {
  if (auto* mesh = zone.Get<MeshRenderer>()) mesh->enabled = false;
}

void HintZone::OnFirstFrame() {
  HideZoneMesh(self());
}

void HintZone::OnZoneEnter(Collider& other) {
  if (!IsPlayer(other) || self().destroyPending()) return;
  React();
  engine().Destroy(&self());
}

}  // namespace hh
