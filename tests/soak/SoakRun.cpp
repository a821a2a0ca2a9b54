#include "soak/SoakRun.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "core/VariblesGlobal.h"
#include "platform/Engine.h"
#include "platform/GameScript.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/physics/PhysicsWorld.h"
#include "player/HeldObjects.h"

namespace hh::test {

namespace {

constexpr float kDt = 1.0f / 60;
// An item may be neither in the world nor in the hand (or both) this many frames in a row: a swap
// puts the old item back in the hand's next frame step.
constexpr int kItemGraceFrames = 3;
constexpr size_t kMaxViolations = 8;
// Everything that moves stays above the lowest walkable surface less this much (metres).
constexpr float kFloorAllowance = 1.0f;
const Vec2 kScreenCentre{640, 360};

bool Finite(const Vec3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool Live(SceneObject* o) {
  return o && !o->destroyed() && !o->destroyPending();
}

// The object's tap hooks, as the tap ray calls them; a hook may destroy the object.
void TapHooks(const ObjectRef& target, bool down) {
  SceneObject* t = target.get();
  if (!Live(t)) return;
  const std::vector<GameScript*> scripts = t->scripts();
  for (GameScript* s : scripts) {
    if (!Live(target.get())) return;
    down ? s->OnTapDown() : s->OnTapUp();
  }
}

}  // namespace

struct SoakRun::Item {
  const HeldObject* row;
  ObjectRef model;
  int missing = 0, doubled = 0;
};

std::string SoakReport::Describe() const {
  std::string s = fmt::format(
      "{} frames, {} catches, {} taps, {} takes, {} drops, {} hides, {} drinks, {} shots", frames,
      catches, taps, takes, drops, hides, drinks, shots);
  for (const auto& v : violations) s += "\n  " + v;
  return s;
}

std::vector<std::string> PlayScenes() {
  std::vector<std::string> out;
  std::ifstream list(SourceDir() + "/assets/build.json");
  const auto names = nlohmann::json::parse(list, nullptr, false);
  if (!names.is_array()) return out;
  for (const auto& n : names) {
    if (!n.is_string()) continue;
    std::ifstream scene(SourceDir() + "/assets/scenes/" + n.get<std::string>() + ".json");
    const std::string text((std::istreambuf_iterator<char>(scene)), {});
    if (text.find("\"Player/FPSController\"") != std::string::npos)
      out.push_back(n.get<std::string>());
  }
  return out;
}

SoakRun::SoakRun(const std::string& scene, uint64_t seed)
    : scene_(scene), rng_(seed), w_(std::make_unique<TestWorld>("", seed)) {}

SoakRun::~SoakRun() = default;

void SoakRun::Collect() {
  Engine& e = w_->engine();
  tappables_.clear();
  pursuers_.clear();
  items_.clear();
  tapped_ = ObjectRef();
  pressAt_ = releaseAt_ = -1;
  floorY_ = INFINITY;
  for (SceneObject* o : e.AllObjects()) {
    if (!o->activeInHierarchy()) continue;
    auto* c = o->Get<Collider>();
    if (c && o->isStatic && c->nav == NavUse::Walkable) {
      Vec3 lo, hi;
      c->WorldBounds(lo, hi);
      floorY_ = std::min(floorY_, hi.y);
    }
    if (c && !c->isTrigger && !o->scripts().empty() && !o->Get<NavAgent>() &&
        o->name() != "FPSController")
      tappables_.push_back(o->ref());
    if (o->Get<NavAgent>() && !o->scripts().empty()) pursuers_.push_back(o->ref());
  }
  for (const HeldObject& row : HeldObjects())
    if (SceneObject* m = e.FindAny(row.worldModel); m && m->activeInHierarchy())
      items_.push_back({&row, m->ref()});
}

SoakReport SoakRun::Run(int frames) {
  SoakReport r;
  report_ = &r;
  VariblesGlobal::GameMode = 1;  // classic: a catch puts the player back at the spawn point
  std::string error;
  if (!w_->engine().LoadSceneNow(scene_, &error)) {
    r.violations.push_back("the scene does not load: " + error);
    return r;
  }
  w_->Step(2);
  Collect();
  Engine& e = w_->engine();
  int deaths = VariblesGlobal::Death;
  for (frame_ = 0; frame_ < frames; ++frame_) {
    const std::string held = VariblesGlobal::SelectObject;
    const int hidden = VariblesGlobal::PlayerHide;
    if (frame_ >= nextAction_) Act();
    if (frame_ == pressAt_) TapHooks(tapped_, true);
    if (frame_ == releaseAt_) {
      if (!tapped_) e.input().Push({0, PointerPhase::Up, kScreenCentre});  // a screen tap
      TapHooks(tapped_, false);
      tapped_ = ObjectRef();
    }
    bool reloaded = false;
    e.onSceneLoaded = [&](const std::string&) { reloaded = true; };
    w_->Step(1, kDt);
    e.onSceneLoaded = nullptr;
    // A restart sets the count back to nought: the catches are its rises.
    r.catches += std::max(0, VariblesGlobal::Death - deaths);
    deaths = VariblesGlobal::Death;
    // A restart of the chapter (the dog's bite while the dark gate is locked) reloads the same
    // scene: its objects are new, so the soak looks at them afresh and plays on.
    if (reloaded) {
      ++r.restarts;
      w_->Step(2);
      Collect();
      continue;
    }
    if (!VariblesGlobal::SelectObject.empty() && VariblesGlobal::SelectObject != held) ++r.takes;
    if (hidden != 1 && VariblesGlobal::PlayerHide == 1) ++r.hides;
    // Another scene (an ending, the next chapter): the soak of this one is over, and its items
    // and hand went with it.
    if (e.activeSceneName() != scene_) break;
    Check(r);
    r.frames = frame_ + 1;
  }
  report_ = nullptr;
  return r;
}

SceneObject* SoakRun::Pick(const std::vector<ObjectRef>& list) {
  std::vector<SceneObject*> live;
  for (const ObjectRef& ref : list)
    if (SceneObject* o = ref.get(); Live(o) && o->activeInHierarchy()) live.push_back(o);
  if (live.empty()) return nullptr;
  return live[std::uniform_int_distribution<size_t>(0, live.size() - 1)(rng_)];
}

void SoakRun::StandNear(SceneObject& target, float metres) {
  SceneObject* body = w_->engine().FindAny("FPSController");
  if (!body) return;
  const float a = std::uniform_real_distribution<float>(0, 6.2831853f)(rng_);
  Vec3 p = target.position() + Vec3{std::sin(a), 0, std::cos(a)} * metres;
  // On the ground under that point, when there is one within a few metres.
  RayHit hit;
  if (w_->engine().physics().Raycast(p + Vec3{0, 1.5f, 0}, {0, -1, 0}, hit, 6)) p.y = hit.point.y;
  body->SetPosition(p + Vec3{0, 0.05f, 0});
}

void SoakRun::Act() {
  Engine& e = w_->engine();
  Input& in = e.input();
  SoakReport& r = *report_;
  std::uniform_int_distribution<int> gap(20, 90);
  nextAction_ = frame_ + gap(rng_);
  std::uniform_real_distribution<float> unit(-1, 1);
  switch (std::uniform_int_distribution<int>(0, 11)(rng_)) {
    case 0:
    case 1:  // walk
      in.stickOverride = true;
      in.stickValue = Vec2{unit(rng_), unit(rng_)};
      break;
    case 2:  // stop
      in.stickValue = Vec2{0, 0};
      break;
    case 3:  // look
      in.lookDelta += Vec2{unit(rng_) * 300, unit(rng_) * 80};
      break;
    case 4:  // a tap where the crosshair is
      if (releaseAt_ < frame_) {
        in.Push({0, PointerPhase::Down, kScreenCentre});
        releaseAt_ = frame_ + 3;
        ++r.taps;
      }
      break;
    case 5:
    case 6:  // stand by something and tap it (pick-ups, doors, cabinets, cans)
      if (SceneObject* t = Pick(tappables_); t && releaseAt_ < frame_) {
        StandNear(*t, 1.0f);
        tapped_ = t->ref();  // pressed next frame, once the body stands where it was put
        pressAt_ = frame_ + 1;
        releaseAt_ = frame_ + 4;
        ++r.taps;
      }
      break;
    case 7:  // drop what the hand holds
      if (!VariblesGlobal::SelectObject.empty() && e.PressButton("IcoDropDown")) ++r.drops;
      break;
    case 8:  // leave the cabinet, or drink
      if (VariblesGlobal::PlayerHide == 1) {
        e.PressButton("icoShowMe");
      } else if (VariblesGlobal::BankaEnergy > 0 && e.PressButton("IcoBankaEnergy")) {
        ++r.drinks;
      }
      break;
    case 9: {  // the stun gun: chapter one has none to find, so it is handed over as a take does
      // Only once the gun's model is back in the world: a drop puts it back in the hand's next
      // frame step, and a hand-over before that would leave it in the world and in the hand.
      if (VariblesGlobal::SelectObject.empty()) {
        if (SceneObject* gun = e.FindAny("gm_Pistol"); gun && gun->activeInHierarchy()) {
          VariblesGlobal::SelectObject = "Pistol";
          gun->SetActive(false);
        }
      }
      if (VariblesGlobal::SelectObject == "Pistol") {
        VariblesGlobal::Ammo = std::max(VariblesGlobal::Ammo, 1);
        if (e.PressButton("IcoShoot")) ++r.shots;
      }
      break;
    }
    case 10:  // stand in front of a pursuer and wait
      if (SceneObject* p = Pick(pursuers_)) {
        StandNear(*p, 1.5f);
        in.stickValue = Vec2{0, 0};
        nextAction_ = frame_ + 300;
      }
      break;
    case 11:  // several things at once: walk and look
      in.stickOverride = true;
      in.stickValue = Vec2{0, 1};
      in.lookDelta += Vec2{unit(rng_) * 100, 0};
      break;
  }
}

void SoakRun::Violation(SoakReport& r, const std::string& what) {
  // Each fault once, at the first frame it shows in.
  if (r.violations.size() < kMaxViolations && reported_.insert(what).second)
    r.violations.push_back(fmt::format("frame {}: {}", frame_, what));
}

void SoakRun::Check(SoakReport& r) {
  Engine& e = w_->engine();
  int shown = 0;
  for (const char* model : HandModelNames())
    if (SceneObject* m = e.FindAny(model); m && m->activeInHierarchy()) ++shown;
  if (shown > 1) Violation(r, fmt::format("{} hand models shown at once", shown));

  for (Item& item : items_) {
    SceneObject* m = item.model.get();
    const bool inWorld = m && m->activeInHierarchy();
    const bool held = VariblesGlobal::SelectObject == item.row->selectName;
    const char* usedUpBy = UsedUpObjectName(item.row->usedUp);
    const bool usedUp = *usedUpBy && e.FindAny(usedUpBy);
    item.missing = (!inWorld && !held && !usedUp) ? item.missing + 1 : 0;
    // The meat and the wood leave their world model to the hand while held.
    const bool leavesModel =
        std::string(item.row->selectName) == "meat" || std::string(item.row->selectName) == "Wood";
    item.doubled = (inWorld && held && !leavesModel) ? item.doubled + 1 : 0;
    if (item.missing == kItemGraceFrames + 1)
      Violation(r,
                fmt::format("'{}' is neither in the world nor in the hand", item.row->worldModel));
    if (item.doubled == kItemGraceFrames + 1)
      Violation(r, fmt::format("'{}' is in the world and in the hand", item.row->worldModel));
  }

  for (SceneObject* o : e.AllObjects()) {
    if (!Live(o)) continue;
    const Vec3 p = o->position();
    if (!Finite(p)) {
      Violation(r, fmt::format("'{}' has a position that is not finite", o->name()));
      continue;
    }
    const bool moves = o->name() == "FPSController" || o->Get<RigidBody>();
    if (moves && o->activeInHierarchy() && p.y < floorY_ - kFloorAllowance)
      Violation(r, fmt::format("'{}' fell below the floor (the lowest floor's top is y {:.1f})",
                               o->name(), floorY_));
  }
}

}  // namespace hh::test
