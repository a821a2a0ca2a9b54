// One game frame of a furnished house, through the engine and as the same work done straight
// on the libraries; and the navmesh build of that house.
//
// The house (the level builder's bench house, BenchHouse.h): a 60 x 60 m yard, a 20 x 16 m house on
// it with outer and inner walls (door gaps), furniture in its eight rooms, sheds, trees and a fence
// in the yard, and a zone in every room: about 300 static colliders. The player rig
// (Player/FPSController with the player UI) walks through its real scripts with the stick held
// forward and a slow look turn; three agents walk between far points and take the next one on
// arrival; a look script casts a fan of rays from the camera every frame.
//
// BM_HouseFrameOurs runs Engine::Frame(1/60). BM_HouseFrameDirect does that frame's physics and
// navigation as plain library calls: the same boxes and zones in a bare btDiscreteDynamicsWorld,
// a capsule walked with convexSweepTest and contactTest (collide and slide, as our mover does),
// the same rays, and three dtPathCorridor walkers (findPath, findStraightPath and
// moveAlongSurface) on a navmesh built from the same triangles. Both report their Bullet queries
// per frame and how far the player walks, so one can check that they do the same work; the
// ratio of their medians is the engine's overhead. The bare version does no more than a careful
// caller would: static boxes asleep, zones that pair only with the player and skip the solver,
// and plain ray callbacks. The "rays" argument runs the frame with the fan and without it.
// "contacts" counts the mover's overlap tests and the zones' contact tests together; the engine
// answers most zone checks at a glance, so its count is the lower one.
//
//   bench_frame --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
//               --benchmark_enable_random_interleaving=true
// (one line; interleaving spreads the load of a shared machine over both versions alike).
// The same pairing on the chapter scenes themselves, every pursuer chasing: bench_scene_chase.
#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourPathCorridor.h>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BareBullet.h"
#include "BenchHouse.h"
#include "SceneNavInput.h"
#include "core/VariblesGlobal.h"
#include "platform/Engine.h"
#include "platform/GameScript.h"
#include "platform/Random.h"
#include "platform/ScriptRegistry.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavGeometry.h"
#include "platform/navigation/NavMeshBuild.h"
#include "platform/navigation/NavWorld.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/physics/PhysicsWorld.h"

namespace hh {

using bench::House;
using bench::HouseBox;
using bench::ReadHouse;

namespace {

constexpr float kFrame = 1.0f / 60;  // seconds
constexpr float kTurnPixels = 1.0f;  // look drag per frame: 0.4 degrees at the default sensitivity
constexpr int kRays = 10;
constexpr float kRayLength = 20;    // metres
constexpr float kRayFan = 6;        // degrees between two rays of the fan
constexpr float kRayLead = 0.4f;    // metres in front of the eye, clear of the hit-box
constexpr float kRayPitch = -0.1f;  // the fan looks slightly down
constexpr int kWarmUpFrames = 60;   // first frames, plans and caches before timing
// Timed frames of a run (100 s of play): every run walks the same way, so both versions and all
// repetitions time the same frames.
constexpr int kTimedFrames = 6000;
const Vec3 kPlayerStart{-7.5f, 0.1f, -4};  // where the house stands the player rig

// Destinations over the house and yard; agents take the next one on arrival.
const Vec3 kGoals[] = {{-7, 0.1f, -5}, {7, 0.1f, 5},  {-2, 0.1f, 6}, {22, 0, -20},
                       {-20, 0, 22},   {3, 0.1f, -4}, {0, 0, 15},    {-25, 0, -25}};
constexpr int kGoalCount = sizeof(kGoals) / sizeof(kGoals[0]);
constexpr int kAgents = 3;

// The direction of ray `i` of the fan around a yaw (degrees, clockwise from +Z).
Vec3 FanDirection(float yawDegrees, int i) {
  const float a = (yawDegrees + (i - 0.5f * (kRays - 1)) * kRayFan) * kDeg2Rad;
  return glm::normalize(Vec3{std::sin(a), kRayPitch, std::cos(a)});
}

// --- the house

nlohmann::json Vec(const Vec3& v) {
  return {v.x, v.y, v.z};
}

// The builder's house with the benchmark's own scripts after its overlay and player: the eyes
// and the walking agents.
nlohmann::json HouseScene(const House& h, int rays) {
  nlohmann::json scene = h.scene;
  nlohmann::json& list = scene["objects"];
  nlohmann::json measuring = nlohmann::json::array();
  measuring.push_back(
      {{"name", "Eyes"}, {"scripts", {{{"type", "BenchEyes"}, {"fields", {{"Rays", rays}}}}}}});
  for (int i = 0; i < kAgents; ++i)
    measuring.push_back(
        {{"name", "Walker" + std::to_string(i)},
         {"position", Vec(kGoals[i])},
         {"components", {{"agent", {{"speed", 3.5}}}}},
         {"scripts", {{{"type", "BenchWanderer"}, {"fields", {{"Next", kAgents + i}}}}}}});
  list.insert(list.begin() + 2, measuring.begin(), measuring.end());
  return scene;
}

}  // namespace

// --- the benchmark's scripts (the game's pursuers and interaction ray do the same kind of work)

// Walks its agent from goal to goal: a new destination whenever it has no path.
class BenchWanderer : public GameScript {
 public:
  int Next = 0;
  int plans = 0;
  void OnFirstFrame() override { agent_ = self().Get<NavAgent>(); }
  void OnFrame() override {
    if (!agent_ || agent_->hasPath()) return;
    agent_->SetDestination(kGoals[Next++ % kGoalCount]);
    ++plans;
  }

 private:
  NavAgent* agent_ = nullptr;
};

HH_SCRIPT(BenchWanderer) {
  r.Field("Next", &BenchWanderer::Next);
}

// Casts a fan of rays from just in front of the player's eye every frame.
class BenchEyes : public GameScript {
 public:
  int Rays = kRays;
  int hits = 0;
  void OnFirstFrame() override { eye_ = Find("FirstPersonCharacter"); }
  void OnFrame() override {
    if (!eye_) return;
    const Vec3 f = eye_->forward();
    const float yaw = std::atan2(f.x, f.z) * kRad2Deg;
    const Vec3 origin = eye_->position() + glm::normalize(Vec3{f.x, 0, f.z}) * kRayLead;
    for (int i = 0; i < Rays; ++i) {
      RayHit hit;
      hits += engine().physics().Raycast(origin, FanDirection(yaw, i), hit, kRayLength);
    }
  }

 private:
  SceneObject* eye_ = nullptr;
};

HH_SCRIPT(BenchEyes) {
  r.Field("Rays", &BenchEyes::Rays);
  r.Finds({"FirstPersonCharacter"});
}

namespace {

std::unique_ptr<Engine> MakeEngine(std::string* log) {
  EngineConfig c;
  c.dataDir = (std::filesystem::temp_directory_path() / "hh-bench-frame").string();
  c.seed = 1;
  c.seeded = true;
  c.language = "English";
  auto e = std::make_unique<Engine>(c);
  e->logSink = [log](const std::string& line) {
    if (log) *log += line + "\n";
  };
  return e;
}

// The house loaded, the navmesh built, the stick held forward.
std::unique_ptr<Engine> LoadHouse(std::string& error, int rays = kRays) {
  VariblesGlobal::ResetToInitial();
  auto e = MakeEngine(&error);
  if (!e->LoadSceneJson(HouseScene(ReadHouse(), rays), "bench_house.json", &error)) return nullptr;
  if (!e->nav().ready()) return nullptr;
  VariblesGlobal::PositionUP = true;  // standing: 4 m/s
  e->input().stickOverride = true;
  e->input().stickValue = Vec2{0, 1};
  return e;
}

void BM_HouseFrameOurs(benchmark::State& state) {
  std::string error;
  auto e = LoadHouse(error, static_cast<int>(state.range(0)));
  if (!e) return state.SkipWithError(("house not loaded: " + error).c_str());
  SceneObject* player = e->Find("FPSController");
  auto frame = [&] {
    e->input().lookDelta = Vec2{kTurnPixels, 0};
    e->Frame(kFrame);
  };
  for (int i = 0; i < kWarmUpFrames; ++i) frame();
  const PhysicsQueryCounts before = e->physics().queryCounts();
  const Vec3 start = player->position();
  double walked = 0;
  Vec3 last = start;
  for (auto _ : state) {
    frame();
    const Vec3 p = player->position();
    walked += glm::length(p - last);
    last = p;
  }
  const PhysicsQueryCounts& after = e->physics().queryCounts();
  const double n = static_cast<double>(state.iterations());
  state.counters["sweeps"] = (after.sweeps - before.sweeps) / n;
  state.counters["rays"] = (after.rays - before.rays) / n;
  state.counters["contacts"] = (after.contactTests - before.contactTests) / n;
  state.counters["colliders"] = static_cast<double>(e->physics().colliderCount());
  state.counters["player_m"] = walked / n;
  int plans = 0;
  for (int i = 0; i < kAgents; ++i)
    if (auto* w = dynamic_cast<BenchWanderer*>(
            e->Find("Walker" + std::to_string(i))->FindScript("BenchWanderer")))
      plans += w->plans;
  state.counters["plans"] = plans;
}
// With the fan of rays, and without it (the mover, zones and agents alone).
BENCHMARK(BM_HouseFrameOurs)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(kTimedFrames)
    ->ArgName("rays")
    ->Arg(kRays)
    ->Arg(0);

// --- the same work on bare Bullet and Detour

constexpr float kRadius = 0.35f;  // the rig's capsule, metres
constexpr float kHeight = 1.8f;
// The rig's hit-box ("PlayerHead"): a capsule around the body that sight rays see.
constexpr float kHitBoxRadius = 0.3f;
constexpr float kHitBoxHeight = 1.6f;
constexpr float kEyeAbove = 0.7f;  // metres from the capsule's centre up to the eye
constexpr float kStepOffset = 0.3f;
constexpr float kSkin = 0.02f;
constexpr float kMinWalkableY = 0.7070f;   // cosine of the 45 degree slope limit
constexpr float kWalkSpeed = 4.0f;         // metres per second
constexpr float kStickToGround = 10.0f;    // metres per second down while grounded
constexpr float kGravity = -9.81f * 2.0f;  // the rig's gravity multiplier
constexpr int kSlides = 4;
constexpr int kRounds = 4;

const btVector3 kUp(0, 1, 0);
constexpr int kBoxGroup = btBroadphaseProxy::StaticFilter;
constexpr int kBodyGroup = btBroadphaseProxy::KinematicFilter;
constexpr int kHeadGroup = btBroadphaseProxy::CharacterFilter;
constexpr int kZoneGroup = btBroadphaseProxy::SensorTrigger;

btVector3 Flat(const btVector3& v) {
  return btVector3(v.x(), 0, v.z());
}

using bare::At;
using bare::ZoneSkippingDispatcher;

// The closest hit that the motion runs into (surfaces it leaves or runs along do not count).
struct SlideSweep : btCollisionWorld::ClosestConvexResultCallback {
  SlideSweep(const btVector3& from, const btVector3& to)
      : ClosestConvexResultCallback(from, to), dir(to - from) {
    m_collisionFilterGroup = kBodyGroup;
    m_collisionFilterMask = kBoxGroup;
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
    const btVector3 n =
        normalInWorld ? r.m_hitNormalLocal
                      : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    if (n.dot(dir) > -1e-6f) return m_closestHitFraction;
    return ClosestConvexResultCallback::addSingleResult(r, normalInWorld);
  }
  btVector3 dir;
};

struct Deepest : btCollisionWorld::ContactResultCallback {
  explicit Deepest(const btCollisionObject& self) : self(self) {
    m_collisionFilterGroup = kBodyGroup;
    m_collisionFilterMask = kBoxGroup;
    m_closestDistanceThreshold = 0.5f * kSkin;
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    const float deficit = kSkin - cp.getDistance();
    if (cp.getDistance() > 0.5f * kSkin || deficit <= depth) return 0;
    btVector3 n = a->getCollisionObject() == &self ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
    if (n.length2() < 1e-12f) return 0;
    depth = deficit;
    push = n.normalized();
    return 0;
  }
  const btCollisionObject& self;
  float depth = 0;
  btVector3 push{0, 0, 0};
};

struct Touch : btCollisionWorld::ContactResultCallback {
  bool touching = false;
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    if (cp.getDistance() <= 0) touching = true;
    return 0;
  }
};

// The house's boxes and zones, and the player's capsule and hit-box, in a bare Bullet world.
struct BareWorld {
  btDefaultCollisionConfiguration config;
  ZoneSkippingDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  btGhostPairCallback ghostPairs;
  std::vector<std::unique_ptr<btBoxShape>> shapes;
  std::vector<std::unique_ptr<btCollisionObject>> boxes;
  std::vector<std::unique_ptr<btPairCachingGhostObject>> zones;
  btCapsuleShape capsule{kRadius, kHeight - 2 * kRadius};
  btCapsuleShape hitBoxShape{kHitBoxRadius, kHitBoxHeight - 2 * kHitBoxRadius};
  btSphereShape groundShape{kRadius};
  btCollisionObject body, head;
  PhysicsQueryCounts counts;

  explicit BareWorld(const House& h) {
    broadphase.getOverlappingPairCache()->setInternalGhostPairCallback(&ghostPairs);
    world.setForceUpdateAllAabbs(false);
    for (const HouseBox& b : h.boxes) {
      shapes.push_back(
          std::make_unique<btBoxShape>(btVector3(b.size.x, b.size.y, b.size.z) * 0.5f));
      auto o = std::make_unique<btCollisionObject>();
      o->setCollisionShape(shapes.back().get());
      o->setWorldTransform(At(btVector3(b.centre.x, b.centre.y, b.centre.z)));
      o->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
      o->setActivationState(ISLAND_SLEEPING);
      world.addCollisionObject(o.get(), kBoxGroup, btBroadphaseProxy::AllFilter ^ kBoxGroup);
      boxes.push_back(std::move(o));
    }
    for (const HouseBox& z : h.zones) {
      shapes.push_back(
          std::make_unique<btBoxShape>(btVector3(z.size.x, z.size.y, z.size.z) * 0.5f));
      auto g = std::make_unique<btPairCachingGhostObject>();
      g->setCollisionShape(shapes.back().get());
      g->setWorldTransform(At(btVector3(z.centre.x, z.centre.y, z.centre.z)));
      g->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
      world.addCollisionObject(g.get(), kZoneGroup, btBroadphaseProxy::AllFilter ^ kZoneGroup);
      zones.push_back(std::move(g));
    }
    body.setCollisionShape(&capsule);
    body.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    body.setActivationState(DISABLE_DEACTIVATION);
    world.addCollisionObject(&body, kBodyGroup, kZoneGroup);
    head.setCollisionShape(&hitBoxShape);
    head.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    world.addCollisionObject(&head, kHeadGroup, kZoneGroup);
  }

  ~BareWorld() {
    // The world outlives nothing it holds: take everything out first.
    world.removeCollisionObject(&head);
    world.removeCollisionObject(&body);
    for (auto& z : zones) world.removeCollisionObject(z.get());
    for (auto& b : boxes) world.removeCollisionObject(b.get());
  }

  void Place(const btVector3& centre) {
    body.setWorldTransform(At(centre));
    world.updateSingleAabb(&body);
    head.setWorldTransform(At(centre));  // centred on the body, as in the rig
    world.updateSingleAabb(&head);
  }

  // The fixed step, then the zones confirm the player's overlaps.
  int Step(float dt) {
    world.stepSimulation(dt, 0);
    int inside = 0;
    for (auto& z : zones)
      for (int i = 0; i < z->getNumOverlappingObjects(); ++i) {
        btCollisionObject* other = z->getOverlappingObject(i);
        if (other != &body && other != &head) continue;
        Touch touch;
        world.contactPairTest(z.get(), other, touch);
        ++counts.contactTests;
        inside += touch.touching;
      }
    return inside;
  }

  bool Sweep(const btConvexShape& shape, const btVector3& from, const btVector3& to,
             SlideSweep& cb) {
    world.convexSweepTest(&shape, At(from), At(to), cb, 0);
    ++counts.sweeps;
    return cb.hasHit();
  }

  int Rays(const btVector3& eye, float yaw, int rays) {
    int hits = 0;
    const btVector3 lead = btVector3(std::sin(yaw * kDeg2Rad), 0, std::cos(yaw * kDeg2Rad));
    const btVector3 from = eye + lead * kRayLead;
    for (int i = 0; i < rays; ++i) {
      const Vec3 d = FanDirection(yaw, i) * kRayLength;
      const btVector3 to = from + btVector3(d.x, d.y, d.z);
      btCollisionWorld::ClosestRayResultCallback cb(from, to);
      cb.m_collisionFilterMask = kBoxGroup | kHeadGroup;
      cb.m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;  // as the engine casts
      world.rayTest(from, to, cb);
      ++counts.rays;
      hits += cb.hasHit();
    }
    return hits;
  }
};

// Collide and slide of the upright capsule: push out of overlaps, then up by the step offset,
// sideways with up to four slides, and down again; the step is dropped when it gets less far.
class BareWalker {
 public:
  explicit BareWalker(BareWorld& w, const btVector3& centre) : w_(w), centre_(centre) {
    w_.Place(centre_);
  }
  const btVector3& centre() const { return centre_; }

  // One fixed step walking along `yaw` (degrees), as the rig does it.
  void Step(float yaw, float dt) {
    // The rig's ground normal: a sphere swept down over half the capsule.
    SlideSweep ground(centre_, centre_ - kUp * (0.5f * kHeight));
    w_.Sweep(w_.groundShape, centre_, centre_ - kUp * (0.5f * kHeight), ground);
    const btVector3 forward(std::sin(yaw * kDeg2Rad), 0, std::cos(yaw * kDeg2Rad));
    fall_ = grounded_ ? -kStickToGround : fall_ + kGravity * dt;
    Move(forward * (kWalkSpeed * dt) + kUp * (fall_ * dt));
  }

 private:
  struct Attempt {
    btVector3 pos;
    float horizontal = 0;
    float maxLandingY = 1e30f;
    bool sideBlocked = false, landed = false, walkable = false;
  };

  void Move(const btVector3& motion) {
    btVector3 pos = centre_;
    for (int i = 0; i < kRounds; ++i) {
      w_.Place(pos);
      Deepest cb(w_.body);
      w_.world.contactTest(&w_.body, cb);
      ++w_.counts.contactTests;
      if (cb.depth <= 1e-5f) break;
      pos += cb.push * cb.depth;
    }
    const btVector3 side = Flat(motion);
    Attempt best;
    if (grounded_ && side.length2() > 1e-10f) {
      best = Run(pos, motion.y(), side, kStepOffset + kSkin);
      const bool bad = best.landed && !best.walkable;
      if (bad || best.sideBlocked) {
        Attempt flat = Run(pos, motion.y(), side, 0);
        if (bad || flat.horizontal > best.horizontal + 1e-4f) best = flat;
      }
    } else {
      best = Run(pos, motion.y(), side, 0);
    }
    grounded_ = best.landed;
    if (!grounded_ && motion.y() <= 0) {
      const btVector3 to = best.pos - kUp * (2 * kSkin + 0.02f);
      SlideSweep probe(best.pos, to);
      grounded_ = w_.Sweep(w_.capsule, best.pos, to, probe) && probe.m_hitNormalWorld.y() > 0;
    }
    centre_ = best.pos;
    w_.Place(centre_);
  }

  Attempt Run(const btVector3& start, float vertical, const btVector3& side, float stepUp) {
    Attempt a;
    a.pos = start;
    if (stepUp > 0) a.maxLandingY = start.y() - 0.5f * kHeight + stepUp + 0.03f;
    const float up = std::max(vertical, 0.0f);
    float rose = 0;
    if (up + stepUp > 0) rose = Pass(0, kUp * (up + stepUp), a);
    const float stepTaken = std::clamp(rose - up, 0.0f, stepUp);
    Pass(1, side, a);
    const float down = std::max(-vertical, 0.0f) + stepTaken;
    if (down > 0) Pass(2, -kUp * down, a);
    a.horizontal = Flat(a.pos - start).dot(side.normalized());
    return a;
  }

  // kind 0 up, 1 sideways, 2 down; returns metres moved.
  float Pass(int kind, btVector3 motion, Attempt& a) {
    btVector3 prev(0, 0, 0);
    bool hasPrev = false;
    float moved = 0;
    for (int i = 0; i < kSlides; ++i) {
      const float len = motion.length();
      if (len < 1e-5f) break;
      const btVector3 dir = motion / len;
      SlideSweep cb(a.pos, a.pos + motion);
      if (!w_.Sweep(w_.capsule, a.pos, a.pos + motion, cb)) {
        a.pos += motion;
        moved += len;
        break;
      }
      const btVector3 n = cb.m_hitNormalWorld.normalized();
      const float travel =
          std::max(0.0f, cb.m_closestHitFraction * len - kSkin / std::max(-dir.dot(n), 0.2f));
      a.pos += dir * travel;
      moved += travel;
      if (kind == 0) break;
      btVector3 slide = n;
      if (kind == 2) {
        a.landed = true;
        a.walkable = cb.m_hitPointWorld.y() <= a.maxLandingY && n.y() >= kMinWalkableY;
        if (a.walkable) break;
      } else if (n.y() < kMinWalkableY) {
        a.sideBlocked = true;
        if (Flat(n).length2() > 1e-6f) slide = Flat(n).normalized();
      }
      btVector3 rest = dir * (len - travel);
      rest -= slide * rest.dot(slide);
      if (hasPrev && rest.dot(prev) < 0) {
        btVector3 crease = prev.cross(slide);
        if (crease.length2() < 1e-8f) break;
        crease.normalize();
        rest = crease * rest.dot(crease);
      }
      prev = slide;
      hasPrev = true;
      motion = rest;
    }
    return moved;
  }

  BareWorld& w_;
  btVector3 centre_;
  bool grounded_ = false;
  float fall_ = 0;  // metres per second, the vertical speed
};

// An agent on a Detour path corridor: findPath to plan, findStraightPath for the next corners
// and moveAlongSurface to walk, at the NavAgent's speed and acceleration.
class BareAgent {
 public:
  BareAgent(dtNavMeshQuery& q, const dtQueryFilter& f, const Vec3& at, int next)
      : q_(q), f_(f), next_(next) {
    corridor_.init(kNavMaxPathPolysBench);
    dtPolyRef ref = 0;
    float p[3];
    q_.findNearestPoly(&at.x, kExtents, &f_, &ref, p);
    corridor_.reset(ref, p);
  }
  int plans = 0;

  // What the agent's script does each frame: a new goal when it stands.
  void Think() {
    if (hasPath_) return;
    ++plans;
    const Vec3& goal = kGoals[next_++ % kGoalCount];
    dtPolyRef endRef = 0;
    float end[3];
    if (dtStatusFailed(q_.findNearestPoly(&goal.x, kExtents, &f_, &endRef, end)) || !endRef) return;
    int n = 0;
    const dtStatus st = q_.findPath(corridor_.getFirstPoly(), endRef, corridor_.getPos(), end, &f_,
                                    path_, &n, kNavMaxPathPolysBench);
    if (dtStatusFailed(st) || n == 0) return;
    if (path_[n - 1] != endRef) q_.closestPointOnPoly(path_[n - 1], end, end, nullptr);
    corridor_.setCorridor(end, path_, n);
    hasPath_ = true;
    Corners();
  }

  void Step(float dt) {
    if (!hasPath_) return;
    // The corners stay valid while the walk keeps to the straight path.
    if (!cornersValid_) Corners();
    float remaining = Remaining();
    if (remaining <= kStop) return Arrive();
    speed_ = std::min(kSpeed, speed_ + kAcceleration * dt);
    float budget = std::min(speed_ * dt, remaining);
    float walked = 0;
    for (int leg = 0; leg < 4 && budget > 1e-6f && count_ > 0; ++leg) {
      const float* from = corridor_.getPos();
      const float d[2] = {verts_[0] - from[0], verts_[2] - from[2]};
      const float len = std::sqrt(d[0] * d[0] + d[1] * d[1]);
      const float step = std::min(budget, len);
      const float k = len > 1e-6f ? step / len : 1;
      const float next[3] = {from[0] + d[0] * k, from[1], from[2] + d[1] * k};
      corridor_.movePosition(next, &q_, &f_);
      budget -= step;
      walked += step;
      const float* at = corridor_.getPos();
      if (dtSqr(at[0] - next[0]) + dtSqr(at[2] - next[2]) > 1e-6f) {
        cornersValid_ = false;  // slid along an edge
        break;
      }
      if (step < len || (flags_[0] & DT_STRAIGHTPATH_END)) break;
      Corners();
    }
    if (remaining - walked <= kStop) Arrive();
  }

 private:
  static constexpr int kNavMaxPathPolysBench = 256;
  static constexpr int kMaxCorners = 4;
  static constexpr float kExtents[3] = {2, 1, 2};
  static constexpr float kSpeed = 3.5f, kAcceleration = 8.0f, kStop = 0.1f;

  void Corners() { count_ = corridor_.findCorners(verts_, flags_, polys_, kMaxCorners, &q_, &f_); }
  float Remaining() const {
    if (count_ == 0) return 0;
    float sum = 0;
    const float* from = corridor_.getPos();
    for (int i = 0; i < count_; ++i) {
      sum += dtVdist2D(from, &verts_[i * 3]);
      from = &verts_[i * 3];
    }
    if (!(flags_[count_ - 1] & DT_STRAIGHTPATH_END)) sum += dtVdist2D(from, corridor_.getTarget());
    return sum;
  }
  void Arrive() {
    hasPath_ = false;
    cornersValid_ = false;
    speed_ = 0;
    corridor_.reset(corridor_.getFirstPoly(), corridor_.getPos());
  }

  dtNavMeshQuery& q_;
  const dtQueryFilter& f_;
  dtPathCorridor corridor_;
  dtPolyRef path_[kNavMaxPathPolysBench];
  float verts_[kMaxCorners * 3];
  unsigned char flags_[kMaxCorners];
  dtPolyRef polys_[kMaxCorners];
  int count_ = 0;
  int next_;
  bool hasPath_ = false;
  bool cornersValid_ = false;
  float speed_ = 0;
};

struct QueryDeleter {
  void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
};

void BM_HouseFrameDirect(benchmark::State& state) {
  // The navmesh from the triangles the engine's build reads from the same scene.
  std::string error;
  NavMeshPtr mesh;
  {
    auto e = LoadHouse(error);
    if (!e) return state.SkipWithError(("house not loaded: " + error).c_str());
    mesh = BuildNavMesh(bench::SceneNavInput(*e), {}, &error);
  }
  if (!mesh) return state.SkipWithError(("navmesh not built: " + error).c_str());
  std::unique_ptr<dtNavMeshQuery, QueryDeleter> query(dtAllocNavMeshQuery());
  query->init(mesh.get(), 2048);
  dtQueryFilter filter;
  filter.setIncludeFlags(kNavPolyFlagWalk);
  filter.setExcludeFlags(0);
  std::vector<std::unique_ptr<BareAgent>> agents;
  for (int i = 0; i < kAgents; ++i)
    agents.push_back(std::make_unique<BareAgent>(*query, filter, kGoals[i], kAgents + i));

  const House house = ReadHouse();
  BareWorld world(house);
  BareWalker walker(
      world, btVector3(kPlayerStart.x, kPlayerStart.y + 0.5f * kHeight + kSkin, kPlayerStart.z));
  const float fixedStep = FrameTime{}.fixedDeltaTime;
  const float turn = kTurnPixels * VariblesGlobal::Sensitivity;  // degrees per frame
  const int rays = static_cast<int>(state.range(0));
  double accumulator = 0;
  float yaw = 0;
  int hits = 0, inside = 0;
  auto frame = [&] {
    accumulator += kFrame;
    while (accumulator + 1e-6 >= fixedStep) {
      accumulator -= fixedStep;
      walker.Step(yaw, fixedStep);
      inside += world.Step(fixedStep);
    }
    yaw += turn;
    hits += world.Rays(walker.centre() + kUp * kEyeAbove, yaw, rays);
    for (auto& a : agents) a->Think();
    for (auto& a : agents) a->Step(kFrame);
  };
  for (int i = 0; i < kWarmUpFrames; ++i) frame();
  const PhysicsQueryCounts before = world.counts;
  btVector3 last = walker.centre();
  double walked = 0;
  for (auto _ : state) {
    frame();
    walked += (walker.centre() - last).length();
    last = walker.centre();
  }
  benchmark::DoNotOptimize(hits);
  benchmark::DoNotOptimize(inside);
  const double n = static_cast<double>(state.iterations());
  state.counters["sweeps"] = (world.counts.sweeps - before.sweeps) / n;
  state.counters["rays"] = (world.counts.rays - before.rays) / n;
  state.counters["contacts"] = (world.counts.contactTests - before.contactTests) / n;
  state.counters["colliders"] = static_cast<double>(house.boxes.size() + house.zones.size() + 2);
  state.counters["player_m"] = walked / n;
  int plans = 0;
  for (auto& a : agents) plans += a->plans;
  state.counters["plans"] = plans;
}
BENCHMARK(BM_HouseFrameDirect)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(kTimedFrames)
    ->ArgName("rays")
    ->Arg(kRays)
    ->Arg(0);

// The navmesh build of the loaded house, from its static colliders, as a scene load does it.
void BM_HouseNavBuild(benchmark::State& state) {
  std::string error;
  auto e = LoadHouse(error);
  if (!e) return state.SkipWithError(("house not loaded: " + error).c_str());
  for (auto _ : state) benchmark::DoNotOptimize(e->nav().BuildFromScene());
  if (!e->nav().ready()) state.SkipWithError("navmesh not built");
}
BENCHMARK(BM_HouseNavBuild)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hh
