#include "app/autoplay/GoalChain.h"

#include <algorithm>
#include <cmath>

#include "app/autoplay/FixtureRules.h"
#include "app/autoplay/SceneLooks.h"
#include "core/VariblesGlobal.h"
#include "platform/Components.h"
#include "platform/Engine.h"
#include "platform/GameScript.h"
#include "platform/navigation/NavWorld.h"
#include "platform/physics/PhysicsWorld.h"
#include "player/HeldObjects.h"

namespace hh {

namespace {

constexpr int kMaxDepth = 40;         // nested needs (a key for the door to the tool...)
constexpr float kCrossMargin = 0.3f;  // metres added around a fixture's box for the path test
constexpr float kStandBefore =
    1.8f;  // metres short of a fixture on the path: out of a door's swing
constexpr float kReachedFloor = 1.2f;     // a path that ends this far from its goal is cut short
constexpr float kContainerMargin = 0.6f;  // metres around a small door's box that it encloses
constexpr float kContainerHeight = 1.3f;  // doors lower than this are containers (a safe)
constexpr const char* kPlayer = "FPSController";

// Where the segment a-b first enters the box (min..max grown by `grow` across the floor), as
// a fraction of the segment; false when it misses. Heights count from the floor under a path.
bool SegmentEntersBox(const Vec3& a, const Vec3& b, Vec3 min, Vec3 max, float grow, float& t) {
  min.x -= grow;
  min.z -= grow;
  max.x += grow;
  max.z += grow;
  const float lowY = min.y - 1.2f, highY = max.y + 0.5f;
  if (std::max(a.y, b.y) < lowY || std::min(a.y, b.y) > highY) return false;
  float t0 = 0, t1 = 1;
  const float p[2] = {a.x, a.z}, d[2] = {b.x - a.x, b.z - a.z};
  const float lo[2] = {min.x, min.z}, hi[2] = {max.x, max.z};
  for (int i = 0; i < 2; ++i) {
    if (std::fabs(d[i]) < 1e-6f) {
      if (p[i] < lo[i] || p[i] > hi[i]) return false;
      continue;
    }
    float ta = (lo[i] - p[i]) / d[i], tb = (hi[i] - p[i]) / d[i];
    if (ta > tb) std::swap(ta, tb);
    t0 = std::max(t0, ta);
    t1 = std::min(t1, tb);
    if (t0 > t1) return false;
  }
  t = t0;
  return true;
}

// The point `back` metres before distance `along` on the path.
Vec3 PointBefore(const std::vector<Vec3>& path, float along, float back) {
  const float want = std::max(0.0f, along - back);
  float walked = 0;
  for (size_t i = 1; i < path.size(); ++i) {
    const float len = glm::length(path[i] - path[i - 1]);
    if (walked + len >= want && len > 1e-5f)
      return path[i - 1] + (path[i] - path[i - 1]) * ((want - walked) / len);
    walked += len;
  }
  return path.empty() ? Vec3{0} : path.back();
}

bool Usable(const SceneObject* o) {
  return o && o->activeInHierarchy() && !o->destroyed() && !o->destroyPending();
}

}  // namespace

GoalChain::GoalChain(Engine& engine, const RouteInfo& route) : engine_(engine), route_(route) {
  for (SceneObject* o : engine_.AllObjects()) {
    const FixtureRule* rule = nullptr;
    if (GameScript* s = FixtureScriptOf(*o, &rule)) fixtures_.push_back({o->ref(), s, rule});
    for (GameScript* s : o->scripts()) byScript_.try_emplace(s->typeName(), o->ref());
    if (o->FindScript("CODE"))
      if (const Text3D* label = o->GetInChildren<Text3D>())
        keys_.push_back({o->ref(), label->text});
  }
}

bool GoalChain::Fail(const std::string& why) {
  if (problem_.empty()) problem_ = why;
  return false;
}

SceneObject* GoalChain::FindByScript(const std::string& script) const {
  auto it = byScript_.find(script);
  SceneObject* o = it != byScript_.end() ? it->second.get() : nullptr;
  return o && !o->destroyed() ? o : nullptr;
}

bool GoalChain::Next(Step& out) {
  problem_.clear();
  out = Step{};
  const std::string& held = VariblesGlobal::SelectObject;
  switch (route_.route) {
    case Route::Car: {
      SceneObject* car = FindByScript("ActionCar");
      if (!car) return Fail("no car in the scene");
      // The car's parts are the items the car uses up: the wheels mount, the petrol is poured.
      std::vector<std::string> parts;
      for (const HeldObject& row : HeldObjects()) {
        bool used = false;
        switch (row.usedUp) {
          case UsedUpWhen::FuelPoured:
            used = VariblesGlobal::carBenzin != 0;
            break;
          case UsedUpWhen::LeftWheelMounted:
          case UsedUpWhen::RightWheelMounted:
            used = engine_.Find(UsedUpObjectName(row.usedUp)) != nullptr;
            break;
          default:
            continue;
        }
        if (!used) parts.push_back(row.selectName);
      }
      // Bring what is in the hand first, else the nearest part in reach of the plan.
      std::string next = parts.empty() ? "keycar" : parts.front();
      for (const std::string& p : parts)
        if (p == held) next = p;
      return Approach(*car, 5.0f, next, "bring " + next + " to the car", 0, out);
    }
    case Route::Canoe: {
      SceneObject* canoe = FindByScript("canoe");
      if (!canoe) return Fail("no canoe in the scene");
      return Approach(*canoe, 4.0f, "canoePaddle", "bring the paddle to the canoe", 0, out);
    }
    case Route::Bridge: {
      SceneObject* finish = FindByScript("Game2FinishMost");
      if (!finish) return Fail("no bridge finish in the scene");
      SceneObject* gap = FindByScript("ActionWood");
      const FixtureRule* rule = nullptr;
      GameScript* s = gap ? FixtureScriptOf(*gap, &rule) : nullptr;
      if (s && FixtureBlocks(*gap, *s, *rule)) return Unblock(*gap, 0, out, nullptr);
      Vec3 stand;
      if (!FloorNear(engine_, finish->position(), stand)) return Fail("no floor at the finish");
      if (!Approach(*finish, 0.0f, "", "walk over the bridge", 0, out, &stand)) return false;
      if (out.target.get() == finish) out.kind = Step::Kind::WalkInto;
      return true;
    }
  }
  return Fail("unknown route");
}

bool GoalChain::Approach(SceneObject& target, float reach, const std::string& hold,
                         const std::string& why, int depth, Step& out, const Vec3* standHint) {
  if (depth > kMaxDepth) return Fail("the chain of needs goes too deep at " + why);
  SceneObject* player = engine_.Find(kPlayer);
  if (!player) return Fail("no player");
  const Vec3 from = player->position();
  Vec3 stand;
  if (standHint)
    stand = *standHint;
  else if (!StandPoint(target, reach, from, stand))
    return Fail("no floor near " + target.name());

  if (SceneObject* box = Container(target); box && box != &target)
    return Unblock(*box, depth + 1, out, nullptr);

  std::vector<Vec3> path;
  bool partial = true;
  if (!engine_.nav().FindPath(from, stand, path, partial))
    return Fail("the player is off the navmesh on the way to " + target.name());
  const bool cut = partial || FlatDistance(path.back(), stand) > kReachedFloor ||
                   std::fabs(path.back().y - stand.y) > kReachedFloor;
  if (cut && AimPoint(target).y > from.y + 2.0f) return GoUp(target, depth + 1, out);

  // What stands in the way comes first: it often needs the hand itself, and an item fetched
  // before it would only be swapped away.
  Vec3 before;
  if (SceneObject* block = FirstBlocker(path, &target, before))
    return Unblock(*block, depth + 1, out, &before);
  if (cut) {
    // Off this floor: what is still to fetch may lie up here; else down over the edge (a loft
    // has no stair, a walker drops to the ground).
    if (!hold.empty() && VariblesGlobal::SelectObject != hold) return Obtain(hold, depth + 1, out);
    Vec3 over;
    if (AimPoint(target).y < from.y - 2.0f && DropPoint(path.back(), stand, over)) {
      out.kind = Step::Kind::WalkInto;
      out.target = target.ref();
      out.stand = path.back();
      out.path = std::move(path);
      out.path.push_back(over);
      out.hold = hold;
      out.why = "drop down towards " + target.name();
      return true;
    }
    // The way ends at a gap that is covered now (the board is no part of the navmesh): straight
    // over the board to the far side.
    if (CrossCoveredGap(path, out)) {
      out.target = target.ref();
      out.hold = hold;
      out.why = "cross the board towards " + target.name();
      return true;
    }
    return Fail("no way on the navmesh to " + target.name());
  }
  if (!hold.empty() && VariblesGlobal::SelectObject != hold) return Obtain(hold, depth + 1, out);

  out.kind = Step::Kind::Tap;
  out.target = target.ref();
  out.stand = stand;
  out.path = std::move(path);
  out.reach = reach;
  out.hold = hold;
  out.why = why;
  return true;
}

bool GoalChain::Obtain(const std::string& item, int depth, Step& out) {
  const HeldObject* row = FindHeldObject(item);
  if (!row) return Fail("no item called " + item);
  SceneObject* model = engine_.FindAny(row->worldModel);
  if (!model || model->destroyed())
    return Fail("no " + std::string(row->worldModel) + " in the scene");
  if (Usable(model)) return Approach(*model, 3.0f, "", "take " + item, depth + 1, out);
  // Not out yet: the fixture that frees it comes first.
  for (const Fixture& fx : fixtures_) {
    SceneObject* f = fx.get();
    if (!Usable(f)) continue;
    if (fx.rule->kind == FixtureKind::Releaser && row->worldModel == std::string(fx.rule->releases))
      return Unblock(*f, depth + 1, out, nullptr);
  }
  return Fail(std::string(row->worldModel) + " is hidden and nothing frees it");
}

bool GoalChain::Unblock(SceneObject& fixture, int depth, Step& out, const Vec3* standHint) {
  const FixtureRule* rule = nullptr;
  GameScript* s = FixtureScriptOf(fixture, &rule);
  if (!s) return Fail(fixture.name() + " is no fixture");
  const std::string what = fixture.name();
  switch (rule->need) {
    case FixtureNeed::Code:
      if (VariblesGlobal::CODEnumberGenerateOpen != "OPEN") return TypeCode(depth + 1, out);
      break;
    case FixtureNeed::Power:
      if (VariblesGlobal::game2_OpenDoor != 1) {
        SceneObject* cable = FindByScript("RedCabel");
        if (!Usable(cable)) return Fail(what + " has power and no cable to cut");
        return Unblock(*cable, depth + 1, out, nullptr);
      }
      break;
    case FixtureNeed::Nails:
      if (VariblesGlobal::game2_Gvozdi <= 0) {
        SceneObject* nails = FindByScript("Gvozi");
        if (!Usable(nails)) return Fail(what + " needs nails and there are none");
        return Approach(*nails, 3.0f, "", "take the nails", depth + 1, out);
      }
      break;
    case FixtureNeed::HeldItem:
    case FixtureNeed::Nothing:
      break;
  }
  const std::string tool = FixtureTool(*s, *rule);
  const std::string why = tool.empty() ? "open " + what : "use " + tool + " on " + what;
  return Approach(fixture, rule->reach, tool, why, depth + 1, out, standHint);
}

bool GoalChain::GoUp(SceneObject& target, int depth, Step& out) {
  for (const Fixture& fx : fixtures_) {
    SceneObject* f = fx.get();
    if (!f || fx.rule->kind != FixtureKind::Climb) continue;
    if (Usable(f)) return Approach(*f, fx.rule->reach, "", "climb " + f->name(), depth + 1, out);
    // A ladder not yet there: the fixture that puts it up (the broken one, repaired).
    for (const Fixture& gx : fixtures_) {
      SceneObject* g = gx.get();
      if (Usable(g) && gx.rule->kind == FixtureKind::Releaser && f->name() == gx.rule->releases)
        return Unblock(*g, depth + 1, out, nullptr);
    }
  }
  return Fail(target.name() + " is up high and nothing climbs there");
}

bool GoalChain::TypeCode(int depth, Step& out) {
  SceneObject* wall = engine_.FindAny("textcode");
  const Text3D* text = wall ? wall->Get<Text3D>() : nullptr;
  if (!text || text->text.size() != 4) return Fail("no code to read on the wall");
  const std::string& code = text->text;
  // The keypad keeps the last four digits: the next digit follows the longest typed start.
  const std::string& typed = VariblesGlobal::CODEnumber;
  size_t k = 0;
  for (size_t n = std::min<size_t>(3, typed.size()); n > 0; --n)
    if (typed.compare(typed.size() - n, n, code, 0, n) == 0) {
      k = n;
      break;
    }
  const std::string digit(1, code[k]);
  for (const auto& [key, label] : keys_) {
    SceneObject* o = key.get();
    if (Usable(o) && label == digit)
      return Approach(*o, 3.0f, "", "type " + digit + " of the code", depth + 1, out);
  }
  return Fail("no keypad key " + digit);
}

SceneObject* GoalChain::FirstBlocker(const std::vector<Vec3>& path, const SceneObject* except,
                                     Vec3& before) const {
  SceneObject* best = nullptr;
  float bestAlong = 1e30f;
  for (const Fixture& fx : fixtures_) {
    SceneObject* f = fx.get();
    const FixtureRule* rule = fx.rule;
    if (!f || f == except || !FixtureBlocks(*f, *fx.script, *rule)) continue;
    Vec3 min, max;
    // A gap is as wide as the board that covers it.
    SceneObject* cover = rule->kind == FixtureKind::Gap ? engine_.FindAny(rule->releases) : nullptr;
    if (!(cover && ColliderBox(*cover, min, max)) && !ColliderBox(*f, min, max)) continue;
    float walked = 0;
    for (size_t i = 1; i < path.size(); ++i) {
      float t;
      const float len = glm::length(path[i] - path[i - 1]);
      if (SegmentEntersBox(path[i - 1], path[i], min, max, kCrossMargin, t)) {
        const float along = walked + t * len;
        if (along < bestAlong) {
          bestAlong = along;
          best = f;
        }
        break;
      }
      walked += len;
    }
  }
  if (best) before = PointBefore(path, bestAlong, kStandBefore);
  return best;
}

bool GoalChain::StandPoint(const SceneObject& target, float reach, const Vec3& from,
                           Vec3& stand) const {
  constexpr float kEyes = 1.6f;                   // metres above the feet
  constexpr float kRings[] = {0.8f, 1.5f, 2.2f};  // metres round the thing
  constexpr int kDirections = 12;
  Vec3 nearest;
  if (!FloorNear(engine_, AimPoint(target), nearest)) return false;
  const Vec3 aim = AimPoint(target);
  auto seenFrom = [&](const Vec3& p) {
    return glm::length(p - target.position()) <= std::max(reach - 0.3f, 1.0f) &&
           SeesDirectly(engine_, p + Vec3{0, kEyes, 0}, target);
  };
  if (seenFrom(nearest)) {
    stand = nearest;
    return true;
  }
  // The nearest floor does not see it (through a wall, behind a counter): the floor round it
  // that does, the shortest walk away.
  float best = 1e30f;
  for (float r : kRings)
    for (int i = 0; i < kDirections; ++i) {
      const float a = i * (360.0f / kDirections) * kDeg2Rad;
      Vec3 p;
      if (!engine_.nav().NearestPoint(
              Vec3{aim.x + std::sin(a) * r, nearest.y, aim.z + std::cos(a) * r}, p) ||
          !seenFrom(p))
        continue;
      std::vector<Vec3> way;
      bool partial = true;
      if (!engine_.nav().FindPath(from, p, way, partial) || partial) continue;
      const float len = PathLength(way);
      if (len < best) {
        best = len;
        stand = p;
      }
    }
  if (best < 1e29f) return true;
  stand = nearest;
  return true;
}

bool GoalChain::CrossCoveredGap(const std::vector<Vec3>& path, Step& out) const {
  constexpr float kNearGap = 2.5f;  // metres from the end of the way to the board's box
  constexpr float kBeyond = 1.5f;   // metres past the board's far end
  const Vec3 end = path.back();
  for (const Fixture& fx : fixtures_) {
    SceneObject* f = fx.get();
    if (!f || fx.rule->kind != FixtureKind::Gap || FixtureBlocks(*f, *fx.script, *fx.rule))
      continue;
    SceneObject* cover = engine_.Find(fx.rule->releases);
    Vec3 lo, hi;
    if (!cover || !ColliderBox(*cover, lo, hi)) continue;
    const Vec3 mid = (lo + hi) * 0.5f;
    const float dx = std::max({lo.x - end.x, 0.0f, end.x - hi.x});
    const float dz = std::max({lo.z - end.z, 0.0f, end.z - hi.z});
    if (std::sqrt(dx * dx + dz * dz) > kNearGap) continue;
    Vec3 dir{mid.x - end.x, 0, mid.z - end.z};
    if (glm::length(dir) < 1e-3f) continue;
    dir = glm::normalize(dir);
    const float half = 0.5f * std::max(hi.x - lo.x, hi.z - lo.z);
    out.kind = Step::Kind::WalkInto;
    out.stand = end;
    out.path = path;
    out.path.push_back(Vec3{mid.x, hi.y, mid.z});
    out.path.push_back(Vec3{mid.x, hi.y, mid.z} + dir * (half + kBeyond));
    return true;
  }
  return false;
}

bool GoalChain::DropPoint(const Vec3& edge, const Vec3& goal, Vec3& over) const {
  constexpr int kDirections = 16;
  constexpr float kOut = 1.2f;  // metres out from the edge: in the air, over the floor below
  float best = 1e30f;
  NavWorld& nav = engine_.nav();
  for (int i = 0; i < kDirections; ++i) {
    const float a = i * (360.0f / kDirections) * kDeg2Rad;
    const Vec3 dir{std::sin(a), 0, std::cos(a)};
    const Vec3 q = edge + dir * kOut;
    Vec3 same;
    if (nav.NearestPoint(q, same) && FlatDistance(same, q) < 0.5f && std::fabs(same.y - q.y) < 0.5f)
      continue;  // still floor at this height: no edge this way
    RayHit wall;
    const Vec3 chest = edge + Vec3{0, 1.0f, 0};
    if (engine_.physics().Raycast(chest, dir, wall, kOut + 0.4f)) continue;
    Vec3 land;
    bool found = false;
    for (float down = 1.5f; down <= 8.0f && !found; down += 1.0f)
      found = nav.NearestPoint(q - Vec3{0, down, 0}, land) && land.y < edge.y - 1.0f &&
              FlatDistance(land, q) < 1.0f;
    if (!found) continue;
    std::vector<Vec3> way;
    bool partial = true;
    if (!nav.FindPath(land, goal, way, partial) || partial) continue;
    const float len = PathLength(way);
    if (len < best) {
      best = len;
      over = q + dir * 0.5f;
    }
  }
  return best < 1e29f;
}

SceneObject* GoalChain::Container(const SceneObject& target) const {
  const Vec3 p = AimPoint(target);
  for (const Fixture& fx : fixtures_) {
    SceneObject* f = fx.get();
    if (!f || fx.rule->kind != FixtureKind::Door || !FixtureBlocks(*f, *fx.script, *fx.rule))
      continue;
    Vec3 min, max;
    if (!ColliderBox(*f, min, max) || max.y - min.y > kContainerHeight) continue;
    if (p.x >= min.x - kContainerMargin && p.x <= max.x + kContainerMargin &&
        p.y >= min.y - kContainerMargin && p.y <= max.y + kContainerMargin &&
        p.z >= min.z - kContainerMargin && p.z <= max.z + kContainerMargin)
      return f;
  }
  return nullptr;
}

}  // namespace hh
