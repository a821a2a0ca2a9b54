#include "app/autoplay/PursuerWatch.h"

#include <cmath>

#include "app/autoplay/SceneLooks.h"
#include "app/autoplay/Steering.h"
#include "core/VariblesGlobal.h"
#include "platform/Engine.h"
#include "platform/GameScript.h"
#include "platform/navigation/NavWorld.h"

namespace hh {

namespace {
constexpr float kCloseBy = 9.0f;        // metres: a pursuer this near is worth a thought
constexpr float kFarEnough = 14.0f;     // metres: both this far off, the cabinet can be left
constexpr float kCabinetWalk = 10.0f;   // metres: cabinets farther than this are no refuge
constexpr float kFleeDistance = 10.0f;  // metres: how far a run away goes
constexpr double kQuietFor = 6.0;       // seconds unseen before leaving a cabinet
constexpr double kHideAtMost = 45.0;    // seconds in a cabinet before going on anyway
constexpr double kFleeFor = 2.0;        // seconds a chosen way out is kept
constexpr float kAheadCone = 60.0f;     // degrees either side of the heading that count as ahead

bool IsHuman(const SceneObject& o) {
  return o.FindScript("HumanPa") || o.FindScript("HumanMa");
}
}  // namespace

bool PursuerWatch::PickFleePoint(Engine& engine, const Vec3& from, const Vec3& threat) {
  float best = -1;
  for (int i = 0; i < 8; ++i) {
    const float a = i * 45.0f * kDeg2Rad;
    const Vec3 probe = from + Vec3{std::sin(a), 0, std::cos(a)} * kFleeDistance;
    Vec3 p;
    if (!engine.nav().NearestPoint(probe, p) || !engine.nav().PathExists(from, p)) continue;
    const float score = FlatDistance(p, threat);
    if (score > best) {
      best = score;
      fleeTo = p;
    }
  }
  return best > 0;
}

PursuerWatch::Advice PursuerWatch::Look(Engine& engine, const Pose& pose, float heading,
                                        double now) {
  using V = VariblesGlobal;
  if (V::GameMode == 0) return Advice::Go;
  const bool seen = V::PaSee != 0 || V::MaSee != 0;
  if (seen) lastSeen_ = now;
  SceneObject* nearest = nullptr;
  float nearestDist = 1e30f;
  for (SceneObject* bot : engine.FindAllWithTag("Bot")) {
    if (!IsHuman(*bot)) continue;
    const float d = glm::length(bot->position() - pose.feet);
    if (d < nearestDist) {
      nearestDist = d;
      nearest = bot;
    }
  }
  if (V::PlayerHide != 0) {
    if (hiddenSince_ < 0) hiddenSince_ = now;
    const bool quiet = now - lastSeen_ > kQuietFor && nearestDist > kFarEnough;
    if (engine.Find("icoShowMe") && (quiet || now - hiddenSince_ > kHideAtMost))
      return Advice::Leave;
    return Advice::Wait;
  }
  hiddenSince_ = -1;
  if (!nearest) return Advice::Go;
  if (seen) {
    if (now >= fleeUntil_) {
      if (!PickFleePoint(engine, pose.feet, nearest->position())) return Advice::Go;
      fleeUntil_ = now + kFleeFor;
    }
    return Advice::Flee;
  }
  if (nearestDist > kCloseBy) return Advice::Go;
  // Close, not seeing: a cabinet near at hand is the safe choice.
  float bestWalk = kCabinetWalk;
  cabinet = ObjectRef();
  for (SceneObject* o : engine.AllObjects()) {
    if (!o->activeInHierarchy() || !o->FindScript("CameraHide")) continue;
    const float d = glm::length(o->position() - pose.feet);
    if (d < bestWalk) {
      bestWalk = d;
      cabinet = o->ref();
    }
  }
  if (cabinet) return Advice::Hide;
  const float towards = std::fabs(TurnBetween(heading, YawTowards(pose.feet, nearest->position())));
  if (towards > kAheadCone) return Advice::Go;
  if (!PickFleePoint(engine, pose.feet, nearest->position())) return Advice::Wait;
  fleeUntil_ = now + kFleeFor;
  return Advice::Flee;
}

}  // namespace hh
