// One physics step of a house-sized world: ~300 static boxes, the player's mover walking a
// circle and 10 sight rays. Measured through the engine's PhysicsWorld and again as the same
// Bullet calls on a bare Bullet world, so the ratio is the engine's own overhead.
//
//   bench_physics --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/Engine.h"
#include "platform/internal/physics/MoverSolver.h"
#include "platform/physics/ColliderShapes.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/physics/PhysicsWorld.h"

namespace {

using namespace hh;

// Compares stepping a world through the engine with doing it directly on Bullet, and separately
// times filling an engine world with objects. The three benchmarks take their geometry from one
// box layout, and the two stepping ones also share the walk and ray formulas, so both sides get
// the same input. In each timed iteration the mover goes first, then the world steps, then the
// rays start from the eye at its new place. Setup and one untimed step come before the stepping
// loops.
constexpr float kStep = 0.02f;   // seconds
constexpr float kSpeed = 4.0f;   // metres per second
constexpr float kCircle = 3.0f;  // metres: radius of the walk
constexpr int kRays = 10;
constexpr float kRayLength = 20;  // metres

// Sizes are full edge lengths; the bare Bullet side halves them because btBoxShape takes half
// extents.
struct BoxDesc {
  Vec3 centre, size;
};

// 100 floor tiles of 2 m, and 200 pillars and wall pieces around the walk.
std::vector<BoxDesc> HouseBoxes() {
  // Tile centres run from -9 to 9, so the floor spans -10 to 10 m, and its top lies at y = -0.25 +
  // 0.25 = 0.
  std::vector<BoxDesc> boxes;
  for (int x = 0; x < 10; ++x)
    for (int z = 0; z < 10; ++z)
      boxes.push_back({{-9.0f + 2 * x, -0.25f, -9.0f + 2 * z}, {2, 0.5f, 2}});
  for (int i = 0; i < 200; ++i) {
    float a = i * 2 * 3.14159265f / 200;
    // The radius cycles through 5.5, 6.4, 7.3 and 8.2 m, which leaves the 3 m walk and its 0.4 m
    // mover clear of the pillars.
    float r = 5.5f + (i % 4) * 0.9f;
    boxes.push_back({{r * std::cos(a), 1.2f, r * std::sin(a)}, {0.3f, 2.4f, 0.3f}});
  }
  return boxes;
}

Vec3 WalkMotion(long step) {
  // Arc length over radius gives the angle: 0.08 m a step on a 3 m circle is about 0.027 rad, so a
  // lap takes some 236 steps.
  float a = step * kStep * kSpeed / kCircle;
  // The tangent at that angle, so a walk must start at (kCircle, 0) to stay on the circle. The
  // extra 0.04 m downwards presses the mover onto the floor at every step.
  return Vec3(-std::sin(a), 0, std::cos(a)) * (kSpeed * kStep) + Vec3(0, -2.0f * kStep, 0);
}

// Not unit length (about 1.005), so a caller that scales it to a distance must normalize it first.
Vec3 RayDirection(int i) {
  float a = i * 2 * 3.14159265f / kRays;
  return Vec3(std::cos(a), -0.1f, std::sin(a));
}

void BM_EngineStepMoveRays(benchmark::State& state) {
  EngineConfig config;
  config.dataDir = (std::filesystem::temp_directory_path() / "hh_bench_physics").string();
  config.seeded = true;
  config.seed = 1;
  Engine engine(config);
  for (const BoxDesc& b : HouseBoxes()) {
    SceneObject* o = engine.CreateObject("Box");
    o->SetPosition(b.centre);
    o->SetLocalScale(b.size);  // the collider's unit box, scaled as the level builder does
    o->isStatic = true;
    o->Add<Collider>();
  }
  for (int i = 0; i < state.range(0); ++i) {
    SceneObject* z = engine.CreateObject("Zone");
    // Twenty zones stand 18 degrees apart, about 0.94 m between centres, directly on the walked
    // circle, so the player keeps entering and leaving them.
    float a = i * 2 * 3.14159265f / std::max<int64_t>(1, state.range(0));
    z->SetPosition({kCircle * std::cos(a), 1, kCircle * std::sin(a)});
    auto* c = z->Add<Collider>();
    c->isTrigger = true;
    c->size = Vec3(1.5f);
  }
  SceneObject* player = engine.CreateObject("FPSController");
  player->layer = kLayerPlayerBody;
  player->SetPosition({kCircle, 0.05f, 0});
  auto* mover = player->Add<CharacterMover>();
  mover->radius = 0.4f;
  PhysicsWorld& physics = engine.physics();
  // Takes the first step of the freshly filled world out of the timing.
  physics.Step(kStep);
  long step = 0;
  int hits = 0;
  for (auto _ : state) {
    mover->Move(WalkMotion(step++));
    physics.Step(kStep);
    Vec3 eye = player->position() + Vec3(0, 1.6f, 0);
    for (int i = 0; i < kRays; ++i) {
      RayHit hit;
      hits += physics.Raycast(eye, RayDirection(i), hit, kRayLength);
    }
  }
  // Keeps the ray results in use, so the compiler can't drop the work behind them.
  benchmark::DoNotOptimize(hits);
  state.counters["colliders"] = static_cast<double>(physics.colliderCount());
}
BENCHMARK(BM_EngineStepMoveRays)->Arg(0)->Arg(20)->ArgName("zones");

// Scene load: the same boxes entering the world through their components.
void BM_EngineBuildWorld(benchmark::State& state) {
  EngineConfig config;
  config.dataDir = (std::filesystem::temp_directory_path() / "hh_bench_physics").string();
  config.seeded = true;
  config.seed = 1;
  const std::vector<BoxDesc> boxes = HouseBoxes();
  for (auto _ : state) {
    // Constructing the engine is left out; object creation and the first step are what counts.
    state.PauseTiming();
    auto engine = std::make_unique<Engine>(config);
    state.ResumeTiming();
    for (const BoxDesc& b : boxes) {
      SceneObject* o = engine->CreateObject("Box");
      o->SetPosition(b.centre);
      o->SetLocalScale(b.size);
      o->Add<Collider>();
    }
    engine->physics().Step(kStep);
    state.PauseTiming();
    // Destroyed here by hand while the clock is stopped; left to the end of the scope, teardown
    // would be timed.
    engine.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_EngineBuildWorld)->Unit(benchmark::kMicrosecond);

class AcceptAll : public MoverFilter {
 public:
  bool Blocks(const btCollisionObject&) const override { return true; }
};

void BM_RawBulletStepMoveRays(benchmark::State& state) {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher(&config);
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &config);
  std::vector<std::unique_ptr<btBoxShape>> shapes;
  std::vector<std::unique_ptr<btCollisionObject>> objects;
  for (const BoxDesc& b : HouseBoxes()) {
    shapes.push_back(std::make_unique<btBoxShape>(btVector3(b.size.x, b.size.y, b.size.z) * 0.5f));
    objects.push_back(std::make_unique<btCollisionObject>());
    btTransform t;
    t.setIdentity();
    t.setOrigin(btVector3(b.centre.x, b.centre.y, b.centre.z));
    objects.back()->setWorldTransform(t);
    objects.back()->setCollisionShape(shapes.back().get());
    world.addCollisionObject(objects.back().get());
  }
  auto capsule = BuildUprightCapsule(0.4f, 1.8f);
  btCollisionObject body;
  body.setCollisionShape(capsule.get());
  body.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
  world.addCollisionObject(&body, btBroadphaseProxy::KinematicFilter, btBroadphaseProxy::AllFilter);
  AcceptAll filter;
  MoverSolver mover(world, body, filter);
  // The solver works on the capsule's centre: feet at 0.05 m plus half of the 1.8 m height.
  btVector3 centre(kCircle, 0.05f + 0.9f, 0);
  bool grounded = false;
  // With zero substeps Bullet advances once by exactly the given time, without accumulating or
  // interpolating.
  world.stepSimulation(kStep, 0);
  long step = 0;
  int hits = 0;
  for (auto _ : state) {
    MoverSettings s;
    // The settings are made anew each step, so the grounded state has to be carried over from the
    // previous outcome.
    s.wasGrounded = grounded;
    Vec3 m = WalkMotion(step++);
    MoverOutcome out = mover.Move(centre, btVector3(m.x, m.y, m.z), s);
    centre = out.centre;
    grounded = out.grounded;
    world.stepSimulation(kStep, 0);
    // 0.7 m above the centre is 1.6 m above the feet, the same eye height as in the engine run.
    btVector3 eye = centre + btVector3(0, 0.7f, 0);
    for (int i = 0; i < kRays; ++i) {
      // Bullet casts between two points, so the direction is brought to exactly 20 m to give the
      // end point.
      Vec3 d = glm::normalize(RayDirection(i)) * kRayLength;
      btVector3 to = eye + btVector3(d.x, d.y, d.z);
      btCollisionWorld::ClosestRayResultCallback cb(eye, to);
      world.rayTest(eye, to, cb);
      hits += cb.hasHit();
    }
  }
  benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_RawBulletStepMoveRays);

}  // namespace
