#include "app/autoplay/Autopilot.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "app/autoplay/FixtureRules.h"
#include "app/autoplay/SceneLooks.h"
#include "app/autoplay/Steering.h"
#include "core/VariblesGlobal.h"
#include "platform/Components.h"
#include "platform/Engine.h"
#include "platform/navigation/NavWorld.h"
#include "platform/physics/PhysicsWorld.h"

namespace hh {

namespace {
constexpr double kReplanEvery = 1.0;   // game seconds between fresh plans
constexpr float kAimTolerance = 0.6f;  // degrees off the aim point at which the tap goes
constexpr float kReachMargin = 0.6f;   // metres inside the reach before tapping
constexpr double kStuckAfter = 3.0;    // game seconds of walking without getting anywhere
constexpr float kProgress = 0.5f;      // metres that count as getting somewhere
constexpr int kTapsBeforeMoving = 5;   // taps on one thing that changed nothing
constexpr int kTapFinger = 1;
constexpr double kAimAtMost = 1.0;  // game seconds to turn to a thing before walking on
constexpr const char* kPlayerView = "FirstPersonCharacter";
constexpr const char* kLeaveButton = "icoShowMe";
constexpr const char* kControlsBlocked = "PanelBlock";
constexpr long kViewCheckEvery = 6;  // frames
}  // namespace

void Autopilot::Walk(const std::vector<Vec3>& path, size_t& next, float arrive, bool& arrived) {
  Pose p{pose_.feet, pose_.eye, pose_.yaw, pose_.pitch};
  const DriveInput in = FollowPath(p, path, next, VariblesGlobal::Sensitivity, arrive, arrived);
  stick_ = in.stick;
  look_ = in.look;
}

void Autopilot::Plan(Engine& engine, double now) {
  // A new scene, or the same one loaded again (a bite behind the locked gate starts the chapter
  // over): every object is new.
  SceneObject* player = engine.Find("FPSController");
  const uint64_t playerId = player ? player->id() : 0;
  if (!chain_ || chainScene_ != engine.activeSceneName() || chainPlayer_ != playerId) {
    chain_ = std::make_unique<GoalChain>(engine, route_);
    chainScene_ = engine.activeSceneName();
    chainPlayer_ = playerId;
    // Every door's box as it stands shut at the start.
    closedBoxes_.clear();
    doors_.clear();
    for (SceneObject* o : engine.AllObjects()) {
      const FixtureRule* rule = nullptr;
      GameScript* s = o->activeInHierarchy() ? FixtureScriptOf(*o, &rule) : nullptr;
      Vec3 lo, hi;
      if (s && rule->kind == FixtureKind::Door && FixtureBlocks(*o, *s, *rule) &&
          ColliderBox(*o, lo, hi))
        closedBoxes_[o->id()] = {lo, hi};
      if (s && rule->kind == FixtureKind::Door) doors_.push_back(o->ref());
    }
  }
  Step next;
  if (chain_->Next(next)) {
    if (next.why != step_.why || !step_.target)
      engine.Log(fmt::format("autoplay: {:.2f} s: {}", now, next.why));
    if (next.target.get() != step_.target.get()) {
      aimingSince_ = -1;
      progressAt_ = now;
    }
    step_ = std::move(next);
    problem_.clear();
  } else {
    problem_ = chain_->problem();
    step_.target = ObjectRef();
  }
  nextCorner_ = 1;
  replanAt_ = now + kReplanEvery;
}

void Autopilot::TapTarget(Engine& engine, SceneObject& target, double now) {
  const Vec3 aim = AimPoint(target);
  const float yawTurn = TurnBetween(pose_.yaw, YawTowards(pose_.eye, aim));
  const float pitchTurn = PitchTowards(pose_.eye, aim) - pose_.pitch;
  if (std::fabs(yawTurn) > kAimTolerance || std::fabs(pitchTurn) > kAimTolerance) {
    look_ = DragFor(yawTurn, pitchTurn, VariblesGlobal::Sensitivity);
    return;
  }
  if (target.id() != lastTapTarget_) {
    lastTapTarget_ = target.id();
    tapsOnTarget_ = 0;
  }
  if (++tapsOnTarget_ > kTapsBeforeMoving) {
    tapsOnTarget_ = 0;
    Unstick(engine, now);
    return;
  }
  const Device& d = engine.device();
  tapPoint_ = Vec2{d.screenWidth * 0.5f, d.screenHeight * 0.5f};
  InputEvent press;
  press.kind = InputEvent::Kind::Press;
  press.time = now;
  press.vec = tapPoint_;
  press.id = kTapFinger;
  out_.push_back(press);
  releasePending_ = true;
  aimingSince_ = -1;
  progressAt_ = now;  // standing to tap is no lack of progress
  // The tap acts at the release: plan again in the frame after it, before any other tap.
  replanAt_ = now;
}

void Autopilot::Press(const char* button, double now) {
  InputEvent b;
  b.kind = InputEvent::Kind::Button;
  b.time = now;
  b.name = button;
  out_.push_back(b);
}

std::vector<InputEvent> Autopilot::NextInput(Engine& engine) {
  out_.clear();
  stick_ = Vec2{0};
  look_ = Vec2{0};
  const double now = engine.time().time;
  if (now + 1e-6 < lastNow_) {
    replanAt_ = 0;
    progressAt_ = now;
  }
  lastNow_ = now;
  auto finish = [&]() {
    InputEvent s;
    s.kind = InputEvent::Kind::Stick;
    s.time = now;
    s.vec = stick_;
    out_.push_back(s);
    if (look_.x != 0 || look_.y != 0) {
      InputEvent l;
      l.kind = InputEvent::Kind::Look;
      l.time = now;
      l.vec = look_;
      out_.push_back(l);
    }
    return out_;
  };

  if (releasePending_) {
    InputEvent up;
    up.kind = InputEvent::Kind::Release;
    up.time = now;
    up.vec = tapPoint_;
    up.id = kTapFinger;
    out_.push_back(up);
    releasePending_ = false;
    return finish();
  }
  Pose pose;
  if (!ReadPose(engine, pose)) return finish();
  pose_ = {pose.feet, pose.eye, pose.yaw, pose.pitch};

  // Another view has the screen (a catch, the climb, the fly-over) or the controls are covered.
  // Which camera shows is a walk over every object: looked at every few frames.
  if (engine.time().frameCount % kViewCheckEvery == 0) {
    const Camera* cam = engine.ActiveCamera();
    otherView_ = cam && cam->object().name() != kPlayerView;
  }
  if (engine.Find(kControlsBlocked) || (otherView_ && VariblesGlobal::PlayerHide == 0)) {
    progressAt_ = now;
    return finish();
  }
  if (VariblesGlobal::PlayerHide != 0 && lastHide_ == 0) ++hides_;
  lastHide_ = VariblesGlobal::PlayerHide;

  const float heading =
      step_.path.size() >= 2
          ? YawTowards(pose.feet, step_.path[std::min(nextCorner_, step_.path.size() - 1)])
          : pose.yaw;
  const PursuerWatch::Advice advice = watch_.Look(engine, pose, heading, now);
  if (advice != lastAdvice_) {
    static constexpr const char* kWords[] = {"go on", "wait", "run away", "hide",
                                             "leave the cabinet"};
    engine.Log(
        fmt::format("autoplay: {:.2f} s: pursuers: {}", now, kWords[static_cast<int>(advice)]));
    lastAdvice_ = advice;
  }
  switch (advice) {
    case PursuerWatch::Advice::Leave: {
      InputEvent b;
      b.kind = InputEvent::Kind::Button;
      b.time = now;
      b.name = kLeaveButton;
      out_.push_back(b);
      progressAt_ = now;
      replanAt_ = now;
      return finish();
    }
    case PursuerWatch::Advice::Wait:
      progressAt_ = now;
      look_ = DragFor(0, -pose.pitch, VariblesGlobal::Sensitivity);
      return finish();
    case PursuerWatch::Advice::Flee: {
      bool partial = true;
      if (fleePath_.empty() || FlatDistance(fleePath_.back(), watch_.fleeTo) > 0.5f) {
        engine.nav().FindPath(pose.feet, watch_.fleeTo, fleePath_, partial);
        fleeNext_ = 1;
      }
      bool arrived = false;
      Walk(fleePath_, fleeNext_, 0.5f, arrived);
      replanAt_ = now;
      progressAt_ = now;
      return finish();
    }
    case PursuerWatch::Advice::Hide:
      if (SceneObject* c = watch_.cabinet.get()) {
        if (glm::length(c->position() - pose.feet) <= 3.3f && SeesDirectly(engine, pose.eye, *c)) {
          TapTarget(engine, *c, now);
        } else {
          Vec3 floor;
          bool partial = true, arrived = false;
          if (FloorNear(engine, AimPoint(*c), floor) &&
              (fleePath_.empty() || FlatDistance(fleePath_.back(), floor) > 0.5f)) {
            engine.nav().FindPath(pose.feet, floor, fleePath_, partial);
            fleeNext_ = 1;
          }
          Walk(fleePath_, fleeNext_, 0.4f, arrived);
        }
        replanAt_ = now;
        progressAt_ = now;
        return finish();
      }
      break;
    case PursuerWatch::Advice::Go:
      break;
  }
  fleePath_.clear();

  if (SceneObject* door = shutDoor_.get()) {
    const FixtureRule* rule = nullptr;
    GameScript* s = FixtureScriptOf(*door, &rule);
    if (s && !FixtureBlocks(*door, *s, *rule) && now - progressAt_ < kStuckAfter) {
      TapTarget(engine, *door, now);
      return finish();
    }
    shutDoor_ = ObjectRef();
    replanAt_ = now;
  }
  if (!detour_.empty()) {
    bool arrived = false;
    Walk(detour_, detourNext_, 0.4f, arrived);
    if (arrived || now > replanAt_) detour_.clear();
    return finish();
  }
  if (now >= replanAt_ || !step_.target) Plan(engine, now);
  SceneObject* target = step_.target.get();
  if (!target) return finish();

  if (now - progressAt_ > kStuckAfter) {
    Unstick(engine, now);
    return finish();
  }
  if (glm::length(pose.feet - progressFrom_) > kProgress) {
    progressFrom_ = pose.feet;
    progressAt_ = now;
  }

  bool arrived = false;
  if (step_.kind == Step::Kind::WalkInto) {
    Walk(step_.path, nextCorner_, 0.3f, arrived);
    if (arrived) {
      // On into the zone itself.
      const float turn = TurnBetween(pose.yaw, YawTowards(pose.feet, target->position()));
      look_ = DragFor(turn, -pose.pitch, VariblesGlobal::Sensitivity);
      stick_ = Vec2{0, 1};
    }
    return finish();
  }
  const float dist = glm::length(pose.feet - target->position());
  const float tapWithin = std::max(step_.reach - kReachMargin, step_.reach * 0.75f);
  // A shut door swings its panel round the hinge: stand clear of that, or it lands on the player.
  const float swing = ClosedDoorSwing(*target);
  if (swing > 0 && FlatDistance(pose.feet, target->position()) < swing &&
      std::fabs(pose.feet.y - target->position().y) < 1.5f) {
    const float turn = TurnBetween(pose.yaw, YawTowards(pose.feet, target->position()));
    look_ = DragFor(turn, 0, VariblesGlobal::Sensitivity);
    stick_ = Vec2{0, -1};  // back off, facing it
    return finish();
  }
  const bool aiming = aimingSince_ >= 0 && now - aimingSince_ < kAimAtMost;
  if (aimingSince_ >= 0 && !aiming) {
    aimingSince_ = -1;
    noAimUntil_ = now + kAimAtMost;
  }
  if (dist <= tapWithin &&
      (aiming || (now >= noAimUntil_ && SeesDirectly(engine, pose.eye, *target)))) {
    if (!aiming) aimingSince_ = now;
    TapTarget(engine, *target, now);
    return finish();
  }
  Walk(step_.path, nextCorner_, 0.3f, arrived);
  if (arrived && dist <= step_.reach - 0.1f) {
    // At the planned spot: tap from here, whatever a straight look says.
    stick_ = Vec2{0};
    TapTarget(engine, *target, now);
  } else if (arrived) {
    // At the spot but not yet in reach: a little closer, straight at it.
    const float turn = TurnBetween(pose.yaw, YawTowards(pose.feet, target->position()));
    look_ = DragFor(turn, -pose.pitch, VariblesGlobal::Sensitivity);
    stick_ = std::fabs(turn) < 25.0f ? Vec2{0, 0.5f} : Vec2{0};
  }
  return finish();
}

}  // namespace hh
