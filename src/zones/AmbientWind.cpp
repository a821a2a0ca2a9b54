#include "zones/AmbientWind.h"

#include <algorithm>
#include <cmath>

#include "platform/Components.h"
#include "platform/ScriptRegistry.h"
#include "zones/ZoneRule.h"

namespace hh {

void AmbientWind::OnFirstFrame() {
  if (!Wind) Wind = self().Get<AudioSource>();
}

void AmbientWind::OnFrame() {
  if (!Wind) return;
  const float target = sheltered() ? IndoorVolume : OutdoorVolume;
  // The zones report the player inside at the first physics steps after the load, which may
  // come a frame or two after this script's first frame: until then the wind takes its level
  // at once, so a player who wakes under a roof hears no gust that dies away.
  if (startGrace_ > 0) {
    startGrace_ -= deltaTime();
    Wind->volume = target;
    return;
  }
  const float span = std::abs(OutdoorVolume - IndoorVolume);
  const float step = FadeSeconds > 0 ? span * deltaTime() / FadeSeconds : span;
  Wind->volume += std::clamp(target - Wind->volume, -step, step);
}

void WindShelter::OnFirstFrame() {
  HideZoneMesh(self());
}

AmbientWind* WindShelter::wind() {
  // The physics step that reports the player already inside can come before this zone's
  // first frame, where its partner is filled.
  if (!Wind)
    if (SceneObject* found = Find("AmbientWind")) Wind = found->ref();
  SceneObject* o = Wind.get();
  return o ? o->Get<AmbientWind>() : nullptr;
}

void WindShelter::OnZoneEnter(Collider& other) {
  if (!IsPlayer(other)) return;
  if (AmbientWind* w = wind()) ++w->shelters;
}

void WindShelter::OnZoneExit(Collider& other) {
  if (!IsPlayer(other)) return;
  if (AmbientWind* w = wind()) w->shelters = std::max(0, w->shelters - 1);
}

HH_SCRIPT(AmbientWind) {
  r.Field("OutdoorVolume", &AmbientWind::OutdoorVolume);
  r.Field("IndoorVolume", &AmbientWind::IndoorVolume);
  r.Field("FadeSeconds", &AmbientWind::FadeSeconds);
}

HH_SCRIPT(WindShelter) {
  r.Partner("AmbientWind", &WindShelter::Wind);
}

}  // namespace hh
