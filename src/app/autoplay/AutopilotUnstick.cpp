// Autopilot, getting unstuck: the navmesh knows nothing of open doors, whose panels make
// pockets and narrow ways, nor of a door that swings onto the player. When the walk makes no
// progress it tries, in turn: round an open door's free edge, shut a door that walls the way in
// (or pins the player), step aside.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "app/autoplay/Autopilot.h"
#include "app/autoplay/FixtureRules.h"
#include "app/autoplay/SceneLooks.h"
#include "platform/Engine.h"
#include "platform/GameScript.h"
#include "platform/navigation/NavWorld.h"

namespace hh {

float Autopilot::ClosedDoorSwing(const SceneObject& target) const {
  constexpr float kClear = 0.45f;  // metres: the player's radius and a little
  const FixtureRule* rule = nullptr;
  GameScript* s = FixtureScriptOf(target, &rule);
  if (!s || rule->kind != FixtureKind::Door || !FixtureBlocks(target, *s, *rule)) return 0;
  const Vec3 mid = AimPoint(target);
  return 2.0f * FlatDistance(mid, target.position()) + kClear;
}

bool Autopilot::RoundOpenDoor(const Vec3& towards) {
  constexpr float kBody = 0.4f;    // metres: the player's radius and a little
  constexpr float kBeyond = 0.7f;  // metres past the panel's free edge
  const Vec3 a = pose_.feet;
  for (const ObjectRef& ref : doors_) {
    SceneObject* d = ref.get();
    const FixtureRule* rule = nullptr;
    GameScript* s = d && d->activeInHierarchy() ? FixtureScriptOf(*d, &rule) : nullptr;
    if (!s || FixtureBlocks(*d, *s, *rule)) continue;
    Vec3 lo, hi;
    if (!ColliderBox(*d, lo, hi) || a.y < lo.y - 1.0f || a.y > hi.y) continue;
    // The open panel as a thin box: does the straight way cross it?
    bool crosses = false;
    for (float t = 0.05f; t <= 1.0f && !crosses; t += 0.05f) {
      const Vec3 q = a + (towards - a) * t;
      crosses =
          q.x > lo.x - kBody && q.x < hi.x + kBody && q.z > lo.z - kBody && q.z < hi.z + kBody;
    }
    if (!crosses) continue;
    // Round the edge away from the hinge (the door's origin): to a point past the edge on the
    // player's side, then past it on the other side.
    const Vec3 hinge = d->position();
    const Vec3 mid = (lo + hi) * 0.5f;
    Vec2 out{mid.x - hinge.x, mid.z - hinge.z};
    const float half = glm::length(out);
    if (half < 1e-3f) continue;
    out /= half;
    const Vec2 n{-out.y, out.x};
    const float side = glm::dot(Vec2{a.x - hinge.x, a.z - hinge.z}, n) >= 0 ? 1.0f : -1.0f;
    const Vec2 tip = Vec2{hinge.x, hinge.z} + out * (2.0f * half + kBeyond);
    const Vec2 near = tip + n * (side * 0.5f), far = tip - n * (side * 0.6f);
    detour_ = {a, Vec3{near.x, a.y, near.y}, Vec3{far.x, a.y, far.y}};
    detourNext_ = 1;
    return true;
  }
  return false;
}

SceneObject* Autopilot::DoorInTheWay(Engine& engine) {
  // An open door swung across a narrow way leaves a pocket the navmesh knows nothing of.
  constexpr float kNear = 1.0f;  // metres from the player's side to the door's box
  for (SceneObject* o : engine.AllObjects()) {
    const FixtureRule* rule = nullptr;
    GameScript* s = o->activeInHierarchy() ? FixtureScriptOf(*o, &rule) : nullptr;
    if (!s || rule->kind != FixtureKind::Door || FixtureBlocks(*o, *s, *rule)) continue;
    if (rule->need != FixtureNeed::Nothing && FixtureTool(*s, *rule) != "") continue;
    Vec3 min, max;
    if (!ColliderBox(*o, min, max)) continue;
    const Vec3 p0 = pose_.feet;
    const float inX = std::max({min.x - p0.x, 0.0f, p0.x - max.x});
    const float inZ = std::max({min.z - p0.z, 0.0f, p0.z - max.z});
    if (std::sqrt(inX * inX + inZ * inZ) < 0.4f && p0.y > min.y - 1.0f && p0.y < max.y)
      return o;  // the panel has the player pinned: shut it whatever comes after
    // Shut again, it must not stand across the way still to go.
    if (auto it = closedBoxes_.find(o->id()); it != closedBoxes_.end()) {
      bool crosses = false;
      for (size_t i = nextCorner_; i < step_.path.size() && !crosses; ++i) {
        const Vec3& a = i == nextCorner_ ? pose_.feet : step_.path[i - 1];
        const Vec3& b = step_.path[i];
        for (float t = 0; t <= 1.0f && !crosses; t += 0.05f) {
          const Vec3 q = a + (b - a) * t;
          const Vec3& lo = it->second.first;
          const Vec3& hi = it->second.second;
          crosses = q.x > lo.x - 0.4f && q.x < hi.x + 0.4f && q.z > lo.z - 0.4f &&
                    q.z < hi.z + 0.4f && q.y > lo.y - 1.0f && q.y < hi.y;
        }
      }
      if (crosses) continue;
    }
    const Vec3 p = pose_.feet;
    const float dx = std::max({min.x - p.x, 0.0f, p.x - max.x});
    const float dz = std::max({min.z - p.z, 0.0f, p.z - max.z});
    if (std::sqrt(dx * dx + dz * dz) < kNear && p.y > min.y - 1.0f && p.y < max.y) return o;
  }
  return nullptr;
}

void Autopilot::Unstick(Engine& engine, double now) {
  ++unsticks_;
  progressFrom_ = pose_.feet;
  progressAt_ = now;
  if (unsticks_ % 3 == 1 && step_.path.size() >= 2 &&
      RoundOpenDoor(step_.path[std::min(nextCorner_, step_.path.size() - 1)])) {
    engine.Log(fmt::format("autoplay: {:.2f} s: round an open door", now));
    replanAt_ = now + 2.0;
    return;
  }
  if (SceneObject* door = unsticks_ % 3 == 2 ? DoorInTheWay(engine) : nullptr) {
    shutDoor_ = door->ref();
    engine.Log(fmt::format("autoplay: {:.2f} s: close {} behind", now, door->name()));
    progressAt_ = now;
    return;
  }
  engine.Log(fmt::format("autoplay: {:.2f} s: step aside", now));
  // Step aside: to the floor a couple of metres to the side or back, whichever is there.
  static constexpr float kTurns[] = {90.0f, -90.0f, 180.0f, 45.0f, -45.0f};
  const int pick = static_cast<int>(engine.time().frameCount % 5);
  for (int i = 0; i < 5; ++i) {
    const float a = (pose_.yaw + kTurns[(pick + i) % 5]) * kDeg2Rad;
    Vec3 p;
    bool partial = true;
    if (engine.nav().NearestPoint(pose_.feet + Vec3{std::sin(a), 0, std::cos(a)} * 2.0f, p) &&
        engine.nav().FindPath(pose_.feet, p, detour_, partial) && detour_.size() >= 2 &&
        PathLength(detour_) > 0.8f)
      break;
    detour_.clear();
  }
  detourNext_ = 1;
  progressFrom_ = pose_.feet;
  progressAt_ = now;
  replanAt_ = now + 1.5;
}

}  // namespace hh
