#include "app/autoplay/PursuerWatch.h"

#include <cmath>

#include "adversaries/HumanPursuer.h"
#include "adversaries/PursuerSight.h"
#include "app/autoplay/SceneLooks.h"
#include "app/autoplay/Steering.h"
#include "core/VariblesGlobal.h"
#include "platform/Engine.h"
#include "platform/GameScript.h"
#include "platform/navigation/NavWorld.h"
#include "platform/physics/PhysicsWorld.h"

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
constexpr float kBotEyes = 1.6f;        // metres above a pursuer's feet
constexpr float kSameFloor = 2.0f;      // metres of height within which a pursuer is on this floor
constexpr double kKeepChoice = 1.5;     // seconds a choice to hide or run is kept
constexpr float kPlayerEyes = 1.6f;     // metres above the player's feet
constexpr float kLookAhead = 2.0f;      // metres ahead on the way that are checked for sight
constexpr double kWaitAtMost = 8.0;     // seconds to wait for a look to turn away
constexpr double kLieLow = 12.0;        // seconds after a catch to get into a cabinet
constexpr double kKeepWaiting = 0.5;    // seconds a wait outlasts the look that caused it
constexpr float kHideWhenWatched = 14.0f;  // metres: a watcher this near sends the player to hide

bool IsHuman(const SceneObject& o) {
  return o.FindScript("HumanPa") || o.FindScript("HumanMa");
}

bool IsPartOf(const SceneObject* o, const SceneObject& whole) {
  for (; o; o = o->parent())
    if (o == &whole) return true;
  return false;
}

// Nothing solid between the pursuer's eyes and the player's: he could see the player if he
// looked this way.
bool InOpenView(Engine& engine, const SceneObject& bot, const Vec3& eye) {
  const Vec3 from = bot.position() + Vec3{0, kBotEyes, 0};
  const Vec3 d = eye - from;
  const float len = glm::length(d);
  if (len < 0.5f) return true;
  RayHit hit;
  if (!engine.physics().Raycast(from, d / len, hit, len)) return true;
  if (IsPartOf(hit.object, bot)) return true;
  return hit.distance > len - 0.6f || (hit.object && hit.object->tag == "PlayerHead");
}
// Whether the pursuer, looking the way he looks now, would see a player standing at `feet`.
bool WouldSee(Engine& engine, const SceneObject& bot, const Vec3& feet) {
  const auto* p = static_cast<const HumanPursuer*>(
      bot.FindScript("HumanPa") ? bot.FindScript("HumanPa") : bot.FindScript("HumanMa"));
  if (!p) return false;
  const Vec3 me = bot.position();
  return InSightCone(glm::length(feet - me), FacingAngle(bot.forward(), feet - me), p->AngleSee) &&
         InOpenView(engine, bot, feet + Vec3{0, kPlayerEyes, 0});
}
}  // namespace

bool PursuerWatch::NearestCabinet(Engine& engine, const Vec3& feet) {
  if (cabinets_.empty() || cabinetScene_ != engine.activeSceneName() || !cabinets_.front()) {
    cabinets_.clear();
    cabinetScene_ = engine.activeSceneName();
    for (SceneObject* o : engine.AllObjects())
      if (o->FindScript("CameraHide")) cabinets_.push_back(o->ref());
  }
  float best = kCabinetWalk;
  cabinet = ObjectRef();
  for (const ObjectRef& ref : cabinets_) {
    SceneObject* o = ref.get();
    if (!o || !o->activeInHierarchy() || std::fabs(o->position().y - feet.y) > kSameFloor) continue;
    const float d = glm::length(o->position() - feet);
    if (d < best) {
      best = d;
      cabinet = ref;
    }
  }
  return static_cast<bool>(cabinet);
}

bool PursuerWatch::PickFleePoint(Engine& engine, const Vec3& from, const Vec3& threat) {
  float best = -1;
  for (int i = 0; i < 8; ++i) {
    const float a = i * 45.0f * kDeg2Rad;
    const Vec3 probe = from + Vec3{std::sin(a), 0, std::cos(a)} * kFleeDistance;
    Vec3 p;
    if (!engine.nav().NearestPoint(probe, p) || !engine.nav().PathExists(from, p)) continue;
    float score = FlatDistance(p, threat);
    if (threatBot_ && !WouldSee(engine, *threatBot_, p)) score += 100.0f;  // out of his view first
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
  // Just caught and carried back: lie low in a cabinet a while, the pursuer is about.
  if (catches_ < 0) catches_ = V::Death;
  if (V::Death != catches_) {
    catches_ = V::Death;
    lieLowUntil_ = now + kLieLow;
  }
  SceneObject* nearest = nullptr;
  float nearestDist = 1e30f;
  for (SceneObject* bot : engine.FindAllWithTag("Bot")) {
    if (!IsHuman(*bot) || std::fabs(bot->position().y - pose.feet.y) > kSameFloor) continue;
    const float d = glm::length(bot->position() - pose.feet);
    if (d < nearestDist) {
      nearestDist = d;
      nearest = bot;
    }
  }
  if (V::PlayerHide != 0) {
    lieLowUntil_ = -1;
    if (hiddenSince_ < 0) hiddenSince_ = now;
    const bool quiet = now - lastSeen_ > kQuietFor && nearestDist > kFarEnough;
    if (engine.Find("icoShowMe") && (quiet || now - hiddenSince_ > kHideAtMost))
      return Advice::Leave;
    return Advice::Wait;
  }
  hiddenSince_ = -1;
  if (now < lieLowUntil_ && !seen && NearestCabinet(engine, pose.feet)) return Advice::Hide;
  if (!nearest) return Advice::Go;
  threatBot_ = nearest;
  if (seen) {
    if (now >= fleeUntil_) {
      if (!PickFleePoint(engine, pose.feet, nearest->position())) return Advice::Go;
      fleeUntil_ = now + kFleeFor;
    }
    return Advice::Flee;
  }
  if (now < keepUntil_ && kept_ == Advice::Hide && cabinet) return Advice::Hide;
  // Not seen: a step on would bring the player into one's view: wait for him to look away.
  const float a = heading * kDeg2Rad;
  const Vec3 ahead = pose.feet + Vec3{std::sin(a), 0, std::cos(a)} * kLookAhead;
  bool watched = false;
  for (SceneObject* bot : engine.FindAllWithTag("Bot"))
    if (IsHuman(*bot) && std::fabs(bot->position().y - pose.feet.y) <= kSameFloor &&
        WouldSee(engine, *bot, ahead) && !WouldSee(engine, *bot, pose.feet))
      watched = true;
  if (watched && nearestDist < kHideWhenWatched && NearestCabinet(engine, pose.feet)) {
    kept_ = Advice::Hide;
    keepUntil_ = now + kKeepChoice;
    return Advice::Hide;
  }
  if (watched || (waitingSince_ >= 0 && now - lastWatched_ < kKeepWaiting)) {
    if (watched) lastWatched_ = now;
    if (waitingSince_ < 0) waitingSince_ = now;
    if (now - waitingSince_ < kWaitAtMost) return Advice::Wait;
  } else {
    waitingSince_ = -1;
  }
  if (nearestDist > kCloseBy || !InOpenView(engine, *nearest, pose.eye)) return Advice::Go;
  // Close and in open view, not seeing yet: a cabinet near at hand is the safe choice.
  if (NearestCabinet(engine, pose.feet)) {
    kept_ = Advice::Hide;
    keepUntil_ = now + kKeepChoice;
    return Advice::Hide;
  }
  const float towards = std::fabs(TurnBetween(heading, YawTowards(pose.feet, nearest->position())));
  if (towards > kAheadCone) return Advice::Go;
  if (!PickFleePoint(engine, pose.feet, nearest->position())) return Advice::Wait;
  fleeUntil_ = now + kFleeFor;
  return Advice::Flee;
}

}  // namespace hh
