// One headless frame of each chapter scene with every pursuer chasing the player, through the
// engine and as the same work done straight on the libraries.
//
// The chase is set through the game's own state: before each frame every pursuer's target (the
// class-wide position a sighting writes) is the player's position and a searching pursuer walks
// again, so each one replans towards the moving player every frame and casts its sight ray. The
// player stands at "SpawnPoint" and sidesteps so the target moves; a pursuer that comes within
// 4 m is put back where it started, so the chase never turns into a catch. Timing starts when
// the scene's opening message has let the game run.
//
// BM_SceneChaseOurs runs Engine::Frame(1/60) with all the scene's scripts. BM_SceneChaseBare does
// the frame's physics and navigation as plain calls: the scene's colliders in a bare Bullet world
// (static ones asleep, zones as ghost objects that skip the solver), the fixed steps, the player's
// capsule kept on the ground (a ground sweep, a sweep down, a contact test), each pursuer's
// trigger volume moved with him, the contact tests of what moves inside a volume (the player
// in a zone, a pursuer in a zone or by another), every pursuer's sight ray, and per pursuer the
// Detour work of the engine's walker: findNearestPoly and findPath on a new target, then
// findCorners and movePosition along a dtPathCorridor. Both report Bullet queries and path plans
// per frame so one can see that they do the same work; the ratio of the medians is the engine's
// and the scripts' overhead.
//
//   taskset -c 0,1 bench_scene_chase --benchmark_repetitions=9
//       --benchmark_report_aggregates_only=true --benchmark_enable_random_interleaving=true
#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourPathCorridor.h>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BareBullet.h"
#include "SceneNavInput.h"
#include "adversaries/DogGrandpa.h"
#include "adversaries/HumanMa.h"
#include "adversaries/HumanPa.h"
#include "adversaries/PursuerSight.h"
#include "core/VariblesGlobal.h"
#include "platform/Engine.h"
#include "platform/Time.h"
#include "platform/physics/ColliderShapes.h"
#include "platform/physics/PhysicsWorld.h"

namespace hh {
namespace {

constexpr float kFrame = 1.0f / 60;  // seconds
constexpr float kSideStep = 0.8f;    // metres either way of the spawn
constexpr float kSideRate = 3.0f;    // radians per second of the sidestep
constexpr float kResetDistance = 4;  // metres: a pursuer this close starts again
constexpr int kWarmUpFrames = 60;
constexpr int kMaxOpeningFrames = 60 * 60;  // a minute of an opening message at most
constexpr int kTimedFrames = 3000;          // 50 s of chase
const char* const kPursuers[] = {"GrandPA", "GrandMA", "DogGrandPa"};

Vec3 SideStep(const Vec3& spawn, long frame) {
  return spawn + Vec3{kSideStep * std::sin(frame * kFrame * kSideRate), 0, 0};
}

std::unique_ptr<Engine> LoadScene(const std::string& name, std::string& error) {
  VariblesGlobal::ResetToInitial();
  HumanPa::ResetClassWide();
  HumanMa::ResetClassWide();
  DogGrandpa::ResetClassWide();
  VariblesGlobal::GameMode = 1;  // "Classic": they see and chase, a catch sends him to the spawn
  EngineConfig c;
  c.dataDir = (std::filesystem::temp_directory_path() / "hh-bench-scene-chase").string();
  c.seed = 1;
  c.seeded = true;
  c.language = "English";
  auto e = std::make_unique<Engine>(c);
  e->logSink = [](const std::string&) {};
  if (!e->LoadSceneNow(name, &error)) return nullptr;
  if (!e->nav().ready()) {
    error = "no navmesh";
    return nullptr;
  }
  return e;
}

// A pursuer of the scene, its script and where it started.
struct Chaser {
  SceneObject* object = nullptr;
  HumanPursuer* script = nullptr;
  Vec3 start{0};
};

std::vector<Chaser> FindChasers(Engine& e) {
  std::vector<Chaser> out;
  for (const char* name : kPursuers) {
    SceneObject* o = e.Find(name);
    if (!o) continue;
    for (const char* type : {"HumanPa", "HumanMa", "DogGrandpa"})
      if (auto* s = dynamic_cast<HumanPursuer*>(o->FindScript(type)))
        out.push_back({o, s, o->position()});
  }
  return out;
}

// Every pursuer after the player, as if each had just seen him.
void SetChasing(std::vector<Chaser>& chasers, const Vec3& player) {
  for (Chaser& c : chasers) {
    *c.script->profile().target = player;
    if (c.script->State == HumanPursuer::kSearch) c.script->State = HumanPursuer::kWalk;
  }
}

void BM_SceneChaseOurs(benchmark::State& state, const char* scene) {
  std::string error;
  auto e = LoadScene(scene, error);
  if (!e) return state.SkipWithError(("scene not loaded: " + error).c_str());
  e->Frame(kFrame);  // the first frame: every script has found its partners
  SceneObject* player = e->Find("FPSController");
  std::vector<Chaser> chasers = FindChasers(*e);
  if (!player || chasers.empty()) return state.SkipWithError("no player or no pursuer");
  const Vec3 spawn = player->position();
  long frame = 0, resets = 0;
  std::vector<Vec3> last(chasers.size());
  std::vector<long> moving(chasers.size());
  auto step = [&] {
    // Sideways only: the height stays where the rig's mover settled, so the step is not pushed
    // into the floor (and out again) every frame.
    Vec3 to = SideStep(spawn, frame);
    to.y = player->position().y;
    player->SetPosition(to);
    e->physics().SyncObject(*player);
    SetChasing(chasers, player->position());
    e->Frame(kFrame);
    for (size_t i = 0; i < chasers.size(); ++i) {
      Chaser& c = chasers[i];
      moving[i] += Distance(c.object->position(), last[i]) > 1e-4f;
      last[i] = c.object->position();
      if (Distance(c.object->position(), player->position()) < kResetDistance) {
        c.script->TeleporteT(c.start);
        ++resets;
      }
    }
    ++frame;
  };
  // A scene may open paused under its first message ("game2" does): the chase starts after it.
  for (int i = 0; i < kWarmUpFrames || (VariblesGlobal::PauseGame && i < kMaxOpeningFrames); ++i)
    step();
  if (VariblesGlobal::PauseGame) return state.SkipWithError("the scene stays paused");
  const PhysicsQueryCounts before = e->physics().queryCounts();
  const std::vector<long> movingBefore = moving;
  for (auto _ : state) step();
  const PhysicsQueryCounts& after = e->physics().queryCounts();
  const double n = static_cast<double>(state.iterations());
  state.counters["sweeps"] = (after.sweeps - before.sweeps) / n;
  state.counters["rays"] = (after.rays - before.rays) / n;
  state.counters["contacts"] = (after.contactTests - before.contactTests) / n;
  state.counters["colliders"] = static_cast<double>(e->physics().colliderCount());
  state.counters["pursuers"] = static_cast<double>(chasers.size());
  // Share of the frames in which each pursuer walked: 1 when it chases all the time.
  for (size_t i = 0; i < chasers.size(); ++i)
    state.counters["moving_" + chasers[i].object->name()] = (moving[i] - movingBefore[i]) / n;
  state.counters["resets"] = static_cast<double>(resets);
}
BENCHMARK_CAPTURE(BM_SceneChaseOurs, gameplay, "gameplay")
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(kTimedFrames);
BENCHMARK_CAPTURE(BM_SceneChaseOurs, game, "game")
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(kTimedFrames);
BENCHMARK_CAPTURE(BM_SceneChaseOurs, game2, "game2")
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(kTimedFrames);

// --- the same work on bare Bullet and Detour

constexpr int kStaticGroup = btBroadphaseProxy::StaticFilter;
constexpr int kBodyGroup = btBroadphaseProxy::KinematicFilter;
constexpr int kHeadGroup = btBroadphaseProxy::CharacterFilter;
constexpr float kPastAim = 2.0f;  // metres the bare sight ray reaches past the aim point
constexpr int kZoneGroup = btBroadphaseProxy::SensorTrigger;
constexpr int kPursuerGroup = btBroadphaseProxy::DebrisFilter;  // their moving trigger volumes
constexpr float kCapsuleRadius = 0.35f, kCapsuleHeight = 1.8f;  // the rig's, metres
constexpr float kHitBoxRadius = 0.3f, kHitBoxHeight = 1.6f;

btVector3 Bt(const Vec3& v) {
  return btVector3(v.x, v.y, v.z);
}
using bare::At;
using bare::ZoneSkippingDispatcher;

struct Touch : btCollisionWorld::ContactResultCallback {
  bool touching = false;
  btScalar addSingleResult(btManifoldPoint& p, const btCollisionObjectWrapper*, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    touching = touching || p.getDistance() < 0;
    return 0;
  }
};

// The scene's colliders in a plain world, the player's capsule and hit-box among them.
struct BareScene {
  btDefaultCollisionConfiguration config;
  ZoneSkippingDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  btGhostPairCallback ghostPairs;
  std::vector<BuiltShape> shapes;
  std::vector<std::unique_ptr<btCollisionObject>> solids;
  std::vector<std::unique_ptr<btPairCachingGhostObject>> zones;
  // Each pursuer's trigger volume (the stun projectile's target), moved with him.
  std::vector<std::unique_ptr<btPairCachingGhostObject>> pursuers;
  std::vector<Vec3> pursuerCentres;  // offset of each volume from the pursuer's feet
  std::unique_ptr<btCollisionShape> capsule = BuildUprightCapsule(kCapsuleRadius, kCapsuleHeight);
  std::unique_ptr<btCollisionShape> hitBoxShape = BuildUprightCapsule(kHitBoxRadius, kHitBoxHeight);
  btSphereShape groundShape{kCapsuleRadius};
  btCollisionObject body, head;
  PhysicsQueryCounts counts;

  BareScene(Engine& e, const std::vector<SceneObject*>& skip,
            const std::vector<SceneObject*>& chasers) {
    broadphase.getOverlappingPairCache()->setInternalGhostPairCallback(&ghostPairs);
    world.setGravity(btVector3(0, -9.81f, 0));
    for (SceneObject* obj : e.AllObjects()) {
      if (!obj->activeInHierarchy() || obj->destroyed()) continue;
      bool skipped = false;
      for (const SceneObject* s = obj; s && !skipped; s = s->parent())
        for (SceneObject* k : skip) skipped = skipped || s == k;
      if (skipped) continue;
      for (const auto& c : obj->components()) {
        auto* col = dynamic_cast<const Collider*>(c.get());
        if (!col || !col->enabled() || dynamic_cast<const CharacterMover*>(col)) continue;
        shapes.push_back(BuildShape(MakeShapeDesc(*col, obj->lossyScale(), false)));
        btTransform t;
        t.setIdentity();
        const Quat q = obj->rotation();
        t.setRotation(btQuaternion(q.x, q.y, q.z, q.w));
        t.setOrigin(Bt(obj->position() + q * (col->center * obj->lossyScale())));
        if (col->isTrigger) {
          auto g = std::make_unique<btPairCachingGhostObject>();
          g->setCollisionShape(shapes.back().shape.get());
          g->setWorldTransform(t);
          g->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
          world.addCollisionObject(g.get(), kZoneGroup, btBroadphaseProxy::AllFilter ^ kZoneGroup);
          zones.push_back(std::move(g));
        } else {
          // Items and props rest until touched: asleep, as the static ones.
          auto o = std::make_unique<btCollisionObject>();
          o->setCollisionShape(shapes.back().shape.get());
          o->setWorldTransform(t);
          o->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
          o->setActivationState(ISLAND_SLEEPING);
          world.addCollisionObject(o.get(), kStaticGroup,
                                   btBroadphaseProxy::AllFilter ^ kStaticGroup);
          solids.push_back(std::move(o));
        }
      }
    }
    for (SceneObject* chaser : chasers) {
      const Collider* col = chaser->Get<Collider>();
      if (!col || !col->isTrigger) continue;
      shapes.push_back(BuildShape(MakeShapeDesc(*col, chaser->lossyScale(), false)));
      auto g = std::make_unique<btPairCachingGhostObject>();
      g->setCollisionShape(shapes.back().shape.get());
      g->setWorldTransform(At(Bt(chaser->position() + col->center)));
      g->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
      world.addCollisionObject(g.get(), kPursuerGroup,
                               kZoneGroup | kBodyGroup | kHeadGroup | kPursuerGroup);
      pursuers.push_back(std::move(g));
      pursuerCentres.push_back(col->center);
    }
    body.setCollisionShape(capsule.get());
    body.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    body.setActivationState(DISABLE_DEACTIVATION);
    world.addCollisionObject(&body, kBodyGroup, kZoneGroup | kPursuerGroup);
    head.setCollisionShape(hitBoxShape.get());
    head.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    world.addCollisionObject(&head, kHeadGroup, kZoneGroup | kPursuerGroup);
  }

  void MovePursuer(size_t i, const Vec3& feet) {
    if (i >= pursuers.size()) return;
    pursuers[i]->setWorldTransform(At(Bt(feet + pursuerCentres[i])));
    world.updateSingleAabb(pursuers[i].get());
  }
  ~BareScene() {
    world.removeCollisionObject(&head);
    world.removeCollisionObject(&body);
    for (auto& z : zones) world.removeCollisionObject(z.get());
    for (auto& p : pursuers) world.removeCollisionObject(p.get());
    for (auto& s : solids) world.removeCollisionObject(s.get());
  }

  void Place(const btVector3& centre) {
    body.setWorldTransform(At(centre));
    world.updateSingleAabb(&body);
    head.setWorldTransform(At(centre));
    world.updateSingleAabb(&head);
  }

  // One fixed step: the player's capsule kept on the ground, the world step, the zones' tests.
  int Step(const btVector3& centre, float dt) {
    Place(centre);
    const btVector3 down(0, -0.5f * kCapsuleHeight, 0);
    btCollisionWorld::ClosestConvexResultCallback ground(centre, centre + down);
    ground.m_collisionFilterGroup = kBodyGroup;
    ground.m_collisionFilterMask = kStaticGroup;
    world.convexSweepTest(&groundShape, At(centre), At(centre + down), ground, 0);
    btCollisionWorld::ClosestConvexResultCallback settle(centre, centre + down * 0.1f);
    settle.m_collisionFilterGroup = kBodyGroup;
    settle.m_collisionFilterMask = kStaticGroup;
    world.convexSweepTest(static_cast<btConvexShape*>(capsule.get()), At(centre),
                          At(centre + down * 0.1f), settle, 0);
    counts.sweeps += 2;
    Touch overlap;
    world.contactTest(&body, overlap);
    ++counts.contactTests;
    world.stepSimulation(dt, 0);
    // Every volume confirms what moves inside it (the player, a pursuer); a pair of two
    // volumes is confirmed once, by the scene's zone or by the first pursuer.
    int inside = 0;
    auto confirm = [&](btPairCachingGhostObject* z, bool pursuer) {
      for (int i = 0; i < z->getNumOverlappingObjects(); ++i) {
        btCollisionObject* other = z->getOverlappingObject(i);
        const int group = other->getBroadphaseHandle()->m_collisionFilterGroup;
        if (group == kStaticGroup || (pursuer && group == kZoneGroup) ||
            (pursuer && group == kPursuerGroup && other < z))
          continue;
        Touch touch;
        world.contactPairTest(z, other, touch);
        ++counts.contactTests;
        inside += touch.touching;
      }
    };
    for (auto& z : zones) confirm(z.get(), false);
    for (auto& p : pursuers) confirm(p.get(), true);
    return inside;
  }

  bool Ray(const btVector3& from, const btVector3& to) {
    btCollisionWorld::ClosestRayResultCallback cb(from, to);
    cb.m_collisionFilterMask = kStaticGroup | kHeadGroup;
    cb.m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;  // as the engine casts
    world.rayTest(from, to, cb);
    ++counts.rays;
    return cb.hasHit() && cb.m_collisionObject == &head;
  }
};

// A pursuer's walk on a dtPathCorridor: a new plan whenever the target moved, then corner to
// corner at its agent's speed.
class BareChaser {
 public:
  BareChaser(dtNavMeshQuery& q, const NavAgent& agent, const Vec3& at)
      : q_(q), speed_(agent.speed), acceleration_(agent.acceleration) {
    filter_.setIncludeFlags(kNavPolyFlagWalk);
    filter_.setExcludeFlags(NavExcludeFlags(agent.excludeAreas));
    corridor_.init(kMaxPolys);
    Reset(at);
  }
  int plans = 0;

  void Reset(const Vec3& at) {
    dtPolyRef ref = 0;
    float p[3];
    q_.findNearestPoly(&at.x, kExtents, &filter_, &ref, p);
    corridor_.reset(ref, p);
    hasPath_ = false;
    current_ = 0;
  }
  Vec3 position() const {
    const float* p = corridor_.getPos();
    return {p[0], p[1], p[2]};
  }

  void Chase(const Vec3& target) {
    if (hasPath_ && glm::length(target - planned_) < 1e-3f) return;
    planned_ = target;
    ++plans;
    dtPolyRef endRef = 0;
    float end[3];
    int n = 0;
    if (dtStatusFailed(q_.findNearestPoly(&target.x, kExtents, &filter_, &endRef, end)) ||
        !endRef ||
        dtStatusFailed(q_.findPath(corridor_.getFirstPoly(), endRef, corridor_.getPos(), end,
                                   &filter_, path_, &n, kMaxPolys)) ||
        n == 0) {
      hasPath_ = false;
      return;
    }
    if (path_[n - 1] != endRef) q_.closestPointOnPoly(path_[n - 1], end, end, nullptr);
    corridor_.setCorridor(end, path_, n);
    hasPath_ = true;
    Corners();
  }

  void Step(float dt) {
    if (!hasPath_) return;
    current_ = std::min(speed_, current_ + acceleration_ * dt);
    float budget = current_ * dt;
    for (int leg = 0; leg < 4 && budget > 1e-6f && count_ > 0; ++leg) {
      const float* from = corridor_.getPos();
      const float d[2] = {verts_[0] - from[0], verts_[2] - from[2]};
      const float len = std::sqrt(d[0] * d[0] + d[1] * d[1]);
      const float step = std::min(budget, len);
      const float k = len > 1e-6f ? step / len : 1;
      const float next[3] = {from[0] + d[0] * k, from[1], from[2] + d[1] * k};
      corridor_.movePosition(next, &q_, &filter_);
      budget -= step;
      if (step < len || (flags_[0] & DT_STRAIGHTPATH_END)) break;
      Corners();
    }
    Corners();  // the engine measures what is left every frame
    if (count_ == 0) hasPath_ = false;
  }

 private:
  static constexpr int kMaxPolys = 256;
  static constexpr int kMaxCorners = 4;
  static constexpr float kExtents[3] = {2, 1, 2};

  void Corners() {
    count_ = corridor_.findCorners(verts_, flags_, polys_, kMaxCorners, &q_, &filter_);
  }

  dtNavMeshQuery& q_;
  dtQueryFilter filter_;
  dtPathCorridor corridor_;
  dtPolyRef path_[kMaxPolys];
  float verts_[kMaxCorners * 3];
  unsigned char flags_[kMaxCorners];
  dtPolyRef polys_[kMaxCorners];
  int count_ = 0;
  bool hasPath_ = false;
  Vec3 planned_{0};
  float speed_, acceleration_, current_ = 0;
};

struct QueryDeleter {
  void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
};

void BM_SceneChaseBare(benchmark::State& state, const char* scene) {
  std::string error;
  auto e = LoadScene(scene, error);
  if (!e) return state.SkipWithError(("scene not loaded: " + error).c_str());
  e->Frame(kFrame);
  SceneObject* player = e->Find("FPSController");
  std::vector<Chaser> chasers = FindChasers(*e);
  if (!player || chasers.empty()) return state.SkipWithError("no player or no pursuer");
  NavMeshPtr mesh = BuildNavMesh(bench::SceneNavInput(*e), {}, &error);
  if (!mesh) return state.SkipWithError(("navmesh not built: " + error).c_str());
  std::unique_ptr<dtNavMeshQuery, QueryDeleter> query(dtAllocNavMeshQuery());
  query->init(mesh.get(), 2048);
  std::vector<SceneObject*> skip{player}, chaserObjects;
  for (const Chaser& c : chasers) chaserObjects.push_back(c.object);
  skip.insert(skip.end(), chaserObjects.begin(), chaserObjects.end());
  BareScene world(*e, skip, chaserObjects);
  std::vector<std::unique_ptr<BareChaser>> walkers;
  std::vector<Vec3> starts;
  for (const Chaser& c : chasers) {
    walkers.push_back(std::make_unique<BareChaser>(*query, *c.object->Get<NavAgent>(), c.start));
    starts.push_back(c.start);
  }
  const Vec3 spawn = player->position();
  e.reset();

  const float fixedStep = FrameTime{}.fixedDeltaTime;
  double accumulator = 0;
  long frame = 0, resets = 0;
  int seen = 0, inside = 0;
  auto step = [&] {
    const Vec3 p = SideStep(spawn, frame);
    const btVector3 centre = Bt(p) + btVector3(0, 0.5f * kCapsuleHeight, 0);
    accumulator += kFrame;
    while (accumulator + 1e-6 >= fixedStep) {
      accumulator -= fixedStep;
      inside += world.Step(centre, fixedStep);
    }
    for (size_t i = 0; i < walkers.size(); ++i) {
      BareChaser& w = *walkers[i];
      const Vec3 at = w.position();
      // The sight ray from the eye towards the aim point, which the player's hit-box surrounds:
      // a careful caller ends it just past the aim (the game's ray is unlimited and prunes
      // what lies beyond its closest hit).
      const btVector3 eye = Bt(at) + btVector3(0, kPursuerEyeHeight, 0);
      const btVector3 aim = Bt(p) + btVector3(0, kPlayerAimHeight, 0);
      const btVector3 along = aim - eye;
      const float reach = along.length();
      if (reach > 1e-5f) seen += world.Ray(eye, aim + along / reach * kPastAim);
      w.Chase(p);
      w.Step(kFrame);
      world.MovePursuer(i, w.position());
      if (Distance(w.position(), p) < kResetDistance) {
        w.Reset(starts[i]);
        ++resets;
      }
    }
    ++frame;
  };
  for (int i = 0; i < kWarmUpFrames; ++i) step();
  const PhysicsQueryCounts before = world.counts;
  for (auto _ : state) step();
  benchmark::DoNotOptimize(seen);
  benchmark::DoNotOptimize(inside);
  const double n = static_cast<double>(state.iterations());
  state.counters["sweeps"] = (world.counts.sweeps - before.sweeps) / n;
  state.counters["rays"] = (world.counts.rays - before.rays) / n;
  state.counters["contacts"] = (world.counts.contactTests - before.contactTests) / n;
  state.counters["colliders"] =
      static_cast<double>(world.solids.size() + world.zones.size() + world.pursuers.size() + 2);
  state.counters["pursuers"] = static_cast<double>(walkers.size());
  state.counters["resets"] = static_cast<double>(resets);
}
BENCHMARK_CAPTURE(BM_SceneChaseBare, gameplay, "gameplay")
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(kTimedFrames);
BENCHMARK_CAPTURE(BM_SceneChaseBare, game, "game")
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(kTimedFrames);
BENCHMARK_CAPTURE(BM_SceneChaseBare, game2, "game2")
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(kTimedFrames);

}  // namespace
}  // namespace hh
