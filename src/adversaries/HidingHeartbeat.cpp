/*
 * Steps a heartbeat's fade each frame by two tests, the player in a cabinet and a pursuer near.
 * Pursuers are listed once, in the first frame, so one added later does not count.
 */
#include "adversaries/HidingHeartbeat.h"

#include "adversaries/CueFade.h"
#include "adversaries/HumanPursuer.h"
#include "core/VariblesGlobal.h"
#include "platform/Engine.h"
#include "platform/ScriptRegistry.h"

namespace hh {

void HidingHeartbeat::OnFirstFrame() {
  if (!Heart) Heart = self().Get<AudioSource>();
  if (!Player)
    if (SceneObject* body = Find("FPSController")) Player = body->ref();
  for (SceneObject* o : engine().AllObjects())
    if (o->Get<HumanPursuer>()) pursuers_.push_back(o->ref());
}

bool HidingHeartbeat::PlayerHidesInACabinet() const {
  // The flag is tested first, so the search by name runs only while he is marked hidden.
  return VariblesGlobal::PlayerHide == 1 && Find("icoShowMe") != nullptr;
}

bool HidingHeartbeat::PursuerNear() const {
  const SceneObject* body = Player.get();
  if (!body) return false;
  // Empty references and inactive pursuers are passed over; a distance of exactly NearDistance
  // still counts as near.
  for (const ObjectRef& p : pursuers_)
    if (const SceneObject* o = p.get();
        o && o->activeInHierarchy() &&
        glm::length(o->position() - body->position()) <= NearDistance)
      return true;
  return false;
}

void HidingHeartbeat::OnFrame() {
  if (!Heart) return;
  const bool danger = PlayerHidesInACabinet() && PursuerNear();
  StepCueFade(*Heart, danger, Volume, FadeInSeconds, FadeOutSeconds, deltaTime());
}

HH_SCRIPT(HidingHeartbeat) {
  r.Field("NearDistance", &HidingHeartbeat::NearDistance);
  r.Field("Volume", &HidingHeartbeat::Volume);
  r.Field("FadeInSeconds", &HidingHeartbeat::FadeInSeconds);
  r.Field("FadeOutSeconds", &HidingHeartbeat::FadeOutSeconds);
  r.Partner("FPSController", &HidingHeartbeat::Player);
}

}  // namespace hh
