// The mover's collide-and-slide on a bare Bullet world: stepping, slopes, gaps, thin walls.
#include <btBulletCollisionCommon.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/internal/physics/MoverSolver.h"
#include "platform/physics/ColliderShapes.h"
#include "support/CaseNames.h"

namespace hh {
namespace {

using test::CaseName;
using test::CaseNameFrom;
using test::Words;

// Drives a MoverSolver against plain Bullet boxes, with no engine or scene objects. SolverWorld
// owns the collision world, the boxes and the mover's kinematic capsule; a case adds obstacles,
// turns a feet position into a capsule centre with CentreAt, then calls Walk for many frames or
// the solver directly. Walk feeds each outcome's centre and grounded state into the next frame.
// The solver works on capsule centres, and FeetY converts back to a height at the feet.
constexpr float kRadius = 0.4f;
constexpr float kStand = 1.8f;

class AcceptAll : public MoverFilter {
 public:
  bool Blocks(const btCollisionObject&) const override { return true; }
};

// A floor at y = 0 and whatever boxes a case adds, with a mover capsule of radius 0.4.
class SolverWorld {
 public:
  SolverWorld() : dispatcher_(&config_), world_(&dispatcher_, &broadphase_, &config_) {
    AddBox({0, -0.5f, 0}, {50, 0.5f, 50});
    SetHeight(kStand);
  }
  // Takes half extents, as btBoxShape does: the floor's {50, 0.5, 50} is 100 m wide and 1 m thick.
  // Bullet stores raw pointers, so ownership stays with the two vectors.
  void AddBox(const btVector3& centre, const btVector3& half, float rollDegrees = 0) {
    auto shape = std::make_unique<btBoxShape>(half);
    auto obj = std::make_unique<btCollisionObject>();
    obj->setCollisionShape(shape.get());
    btTransform t;
    t.setIdentity();
    t.setOrigin(centre);
    t.setRotation(btQuaternion(btVector3(1, 0, 0), rollDegrees * 3.14159265f / 180));
    obj->setWorldTransform(t);
    world_.addCollisionObject(obj.get(), 1, -1);
    shapes_.push_back(std::move(shape));
    objects_.push_back(std::move(obj));
  }
  // A ramp rising along +Z from z = 0 at `degrees`, its top surface through the origin line.
  void AddRamp(float degrees) {
    float a = degrees * 3.14159265f / 180;
    float len = 6, thick = 0.5f;
    // Box rotated about X so that its top face runs up along +Z.
    btVector3 up(0, std::cos(a), -std::sin(a));    // top face normal
    btVector3 along(0, std::sin(a), std::cos(a));  // up the slope
    // For 30 degrees, along is (0, 0.5, 0.866) and the 6 m top face runs from the origin to y = 3,
    // z = 5.2. The angle is negated below because a positive turn about X tips +Z downwards.
    btVector3 centre = along * (len / 2) - up * (thick / 2);
    AddBox(centre, {2, thick / 2, len / 2}, -degrees);
  }
  void SetHeight(float height) {
    // The world holds a raw pointer to the old body, so that body must leave before body_ is
    // replaced. The solver is rebuilt too, because it was made for the old one.
    if (body_) world_.removeCollisionObject(body_.get());
    capsule_ = BuildUprightCapsule(kRadius, height);
    body_ = std::make_unique<btCollisionObject>();
    body_->setCollisionShape(capsule_.get());
    body_->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    world_.addCollisionObject(body_.get(), 1 << 8, -1);
    solver_ = std::make_unique<MoverSolver>(world_, *body_, filter_);
    height_ = height;
  }
  // Capsule centre for a base at `feet`.
  btVector3 CentreAt(const btVector3& feet) const {
    // A capsule is never shorter than its two end spheres: a height of 0.2 still gives 0.8 m, so
    // the centre lies 0.4 above the feet, against 0.9 for 1.8.
    return feet + btVector3(0, std::max(height_, 2 * kRadius) / 2, 0);
  }
  float FeetY(const btVector3& centre) const {
    return centre.y() - std::max(height_, 2 * kRadius) / 2;
  }
  // Walks at `velocity` (metres per second, horizontal) for `frames` frames of `dt` seconds
  // under gravity, as the player's controller does. Returns the last outcome.
  MoverOutcome Walk(btVector3& centre, const btVector3& velocity, float dt, int frames) {
    MoverOutcome out;
    for (int i = 0; i < frames; ++i) {
      // On the ground a steady 2 m/s presses the mover down, 4 cm in a 0.02 s frame; in the air
      // gravity adds to the last value. Both members outlive the call, so a second Walk continues
      // the same fall.
      fall_ = grounded_ ? -2.0f : fall_ - 9.81f * dt;
      MoverSettings s;
      s.wasGrounded = grounded_;
      out = solver_->Move(centre, (velocity + btVector3(0, fall_, 0)) * dt, s);
      centre = out.centre;
      grounded_ = out.grounded;
    }
    return out;
  }
  MoverSolver& solver() { return *solver_; }

 private:
  btDefaultCollisionConfiguration config_;
  btCollisionDispatcher dispatcher_;
  btDbvtBroadphase broadphase_;
  btCollisionWorld world_;
  AcceptAll filter_;
  std::vector<std::unique_ptr<btCollisionShape>> shapes_;
  std::vector<std::unique_ptr<btCollisionObject>> objects_;
  std::unique_ptr<btCollisionShape> capsule_;
  std::unique_ptr<btCollisionObject> body_;
  std::unique_ptr<MoverSolver> solver_;
  float height_ = kStand;
  bool grounded_ = false;
  float fall_ = 0;
};

TEST(MoverSolver, SettlesOnTheFloorAndWalksFreely) {
  SolverWorld w;
  btVector3 c = w.CentreAt({0, 0.5f, 0});
  auto out = w.Walk(c, {0, 0, 4}, 0.02f, 50);
  EXPECT_TRUE(out.grounded);
  EXPECT_EQ(out.flags, uint32_t(kMoverBelow));
  EXPECT_NEAR(w.FeetY(c), 0.02f, 0.015f);  // resting one skin above the floor
  EXPECT_NEAR(c.z(), 4.0f * 0.02f * 50 - 4.0f * 0.02f * 0, 0.3f);
}

TEST(MoverSolver, PushesOutOfWhatItStartsIn) {
  SolverWorld w;
  btVector3 c = w.CentreAt({0, -0.2f, 0});  // feet 0.2 inside the floor
  btVector3 out = w.solver().Depenetrate(c, 0.02f);
  EXPECT_GE(w.FeetY(out), -0.001f);
  EXPECT_LT(w.FeetY(out), 0.1f);
  EXPECT_NEAR(out.x(), 0, 1e-3f);
  EXPECT_NEAR(out.z(), 0, 1e-3f);
}

TEST(MoverSolver, SlidesAlongAWallItWalksInto) {
  SolverWorld w;
  w.AddBox({0, 1, 2}, {10, 1, 0.1f});  // wall across +Z, its face at z = 1.9
  btVector3 c = w.CentreAt({0, 0, 0});
  // Each axis gets 2.83 m/s, or 3.4 m in 60 frames. The wall holds z at about 1.5, while x must
  // pass 2.0, which a mover that stopped dead on contact would not reach.
  auto out = w.Walk(c, btVector3(1, 0, 1).normalized() * 4, 0.02f, 60);
  EXPECT_LE(c.z() + kRadius, 1.9f + 1e-3f);
  EXPECT_GT(c.z() + kRadius, 1.85f);
  EXPECT_GT(c.x(), 2.0f);  // kept going sideways along the wall
  EXPECT_TRUE(out.flags & kMoverSides);
  EXPECT_TRUE(out.flags & kMoverBelow);
}

struct ObstacleCase {
  const char* name;
  float stepHeight;   // metres; 0 for none
  float rampDegrees;  // 0 for none
  bool passes;
  float speed = 4;  // metres per second
};

class MoverObstacles : public ::testing::TestWithParam<ObstacleCase> {};

// Walks 4 m towards +Z; an obstacle starts at z = 1.
TEST_P(MoverObstacles, ClimbsOrIsBlocked) {
  const auto& p = GetParam();
  SolverWorld w;
  if (p.stepHeight > 0) w.AddBox({0, p.stepHeight / 2, 11}, {2, p.stepHeight / 2, 10});
  if (p.rampDegrees > 0) w.AddRamp(p.rampDegrees);
  btVector3 c = w.CentreAt({0, 0, -1});
  // The frame count follows from the speed so that the distance stays at about 4 m: 50 frames at 4
  // m/s, 400 at 0.5. From z = -1 an unhindered mover ends near z = 3.
  w.Walk(c, {0, 0, p.speed}, 0.02f, static_cast<int>(4 / (p.speed * 0.02f)));
  if (p.passes) {
    EXPECT_GT(c.z(), 2.0f) << p.name;
    if (p.stepHeight > 0) {
      EXPECT_NEAR(w.FeetY(c), p.stepHeight + 0.02f, 0.015f) << p.name;
    }
  } else {
    // A step's face is at z = 1, so the centre stops at 0.6. The ramp begins at z = 0, and at 60
    // degrees it touches the round base already at z = -0.23; 0.3 leaves room for a little creep.
    EXPECT_LT(c.z(), p.stepHeight > 0 ? 1.0f - kRadius + 0.01f : 0.3f) << p.name;
    EXPECT_LT(w.FeetY(c), 0.1f) << p.name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MoverObstacles,
    ::testing::Values(ObstacleCase{"step 0.1", 0.1f, 0, true},
                      ObstacleCase{"step 0.3", 0.3f, 0, true},
                      ObstacleCase{"step 0.3 crouched speed", 0.3f, 0, true, 2},
                      ObstacleCase{"step 0.3 slow", 0.3f, 0, true, 0.5f},
                      ObstacleCase{"step 0.3 energy run", 0.3f, 0, true, 6},
                      ObstacleCase{"step 0.5 energy run", 0.5f, 0, false, 6},
                      ObstacleCase{"ramp 30 slow", 0, 30, true, 1.5f},
                      ObstacleCase{"ramp 60 energy run", 0, 60, false, 6},
                      ObstacleCase{"step 0.5", 0.5f, 0, false},
                      ObstacleCase{"ramp 30", 0, 30, true}, ObstacleCase{"ramp 60", 0, 60, false}),
    CaseName());

TEST(MoverSolver, ClimbsAThirtyDegreeRampToItsHeight) {
  SolverWorld w;
  w.AddRamp(30);
  btVector3 c = w.CentreAt({0, 0, -1});
  w.Walk(c, {0, 0, 4}, 0.02f, 50);  // 4 m: about 3 m along the ramp
  float surface = std::tan(30 * 3.14159265f / 180) * c.z();
  EXPECT_GT(c.z(), 2.0f);
  // The round base touches a slope beside its lowest point, so the feet ride above the surface
  // under the centre: 0.4 * (1 / cos 30 - 1) is 6 cm, well inside the tolerance.
  EXPECT_NEAR(w.FeetY(c), surface, 0.3f);
}

struct GapCase {
  float gap;  // metres between the two wall halves
  bool passes;
};

class MoverGaps : public ::testing::TestWithParam<GapCase> {};

TEST_P(MoverGaps, WalksThroughADoorWiderThanItself) {
  const auto& p = GetParam();
  SolverWorld w;
  float half = p.gap / 2;
  // The inner edges lie half the gap either side of x = 0. For a mover 0.8 m wide, 1.0 leaves 10
  // cm a side; at 0.7 it wedges between the edges near z = 1.7, past the 1.5 where a closed wall
  // would stop it.
  w.AddBox({-(half + 2), 1.5f, 2}, {2, 1.5f, 0.1f});
  w.AddBox({half + 2, 1.5f, 2}, {2, 1.5f, 0.1f});
  btVector3 c = w.CentreAt({0, 0, 0});
  w.Walk(c, {0, 0, 4}, 0.02f, 60);
  if (p.passes)
    EXPECT_GT(c.z(), 3.0f);
  else
    EXPECT_LT(c.z(), 2.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, MoverGaps,
                         ::testing::Values(GapCase{1.0f, true}, GapCase{0.7f, false}),
                         CaseNameFrom([](const GapCase& c) { return Words("gap", c.gap, "m"); }));

struct TunnelCase {
  float dt;  // seconds per frame
};

class MoverTunnelling : public ::testing::TestWithParam<TunnelCase> {};

TEST_P(MoverTunnelling, NeverPassesAThinWallAtRunSpeed) {
  SolverWorld w;
  w.AddBox({0, 1.5f, 2}, {10, 1.5f, 0.05f});  // 0.1 m thick
  btVector3 c = w.CentreAt({0, 0, 0});
  // At 30 frames a second one frame covers 0.3 m, three times the wall's thickness. The 120 frames
  // would carry a free mover at least 18 m.
  w.Walk(c, {0, 0, 9}, GetParam().dt, 120);
  EXPECT_LT(c.z(), 1.95f - kRadius + 1e-3f);
  // and straight on, without gravity
  MoverSettings s;
  btVector3 d = w.CentreAt({0, 0.1f, 0});
  for (int i = 0; i < 60; ++i) d = w.solver().Move(d, btVector3(0, 0, 9) * GetParam().dt, s).centre;
  EXPECT_LT(d.z(), 1.95f - kRadius + 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Cases, MoverTunnelling,
                         ::testing::Values(TunnelCase{1.0f / 60}, TunnelCase{1.0f / 30}),
                         CaseNameFrom([](const TunnelCase& c) {
                           return Words(std::lround(1 / c.dt), "frames a second");
                         }));

struct BarCase {
  float height;  // mover height, metres
  bool passes;
};

class MoverUnderBar : public ::testing::TestWithParam<BarCase> {};

// A bar whose underside is 1.0 m above the floor, across the path at z = 2.
TEST_P(MoverUnderBar, CrouchedPassesStandingDoesNot) {
  SolverWorld w;
  // The height must be set before CentreAt, which uses it. At 0.2 the capsule is a 0.8 m ball that
  // fits under the bar; at 1.8 it meets the front face at z = 1.9.
  w.SetHeight(GetParam().height);
  w.AddBox({0, 1.1f, 2}, {10, 0.1f, 0.1f});
  btVector3 c = w.CentreAt({0, 0, 0});
  w.Walk(c, {0, 0, 3}, 0.02f, 100);
  if (GetParam().passes)
    EXPECT_GT(c.z(), 3.0f);
  else
    EXPECT_LT(c.z(), 1.9f - kRadius + 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Cases, MoverUnderBar,
                         ::testing::Values(BarCase{0.2f, true}, BarCase{1.8f, false}),
                         CaseNameFrom([](const BarCase& c) {
                           return Words("height", c.height, "m");
                         }));

TEST(MoverSolver, ReportsWhatItHits) {
  SolverWorld w;
  w.AddBox({0, 1, 1}, {10, 1, 0.1f});
  btVector3 c = w.CentreAt({0, 0.02f, 0});
  MoverSettings s;
  auto out = w.solver().Move(c, {0, 0, 1}, s);
  ASSERT_FALSE(out.contacts.empty());
  const auto& hit = out.contacts.front();
  EXPECT_NEAR(hit.normal.z(), -1, 1e-3f);
  EXPECT_NEAR(hit.point.z(), 0.9f, 0.02f);
  EXPECT_NEAR(hit.direction.z(), 1, 1e-5f);
  EXPECT_NEAR(hit.travelled, 0.9f - kRadius - 0.02f, 0.01f);
  // Nothing pushed downwards in this move, so the Below flag stays clear even though the mover
  // counts as grounded.
  EXPECT_EQ(out.flags, uint32_t(kMoverSides));
  EXPECT_TRUE(out.grounded);  // the floor is within the ground probe
}

TEST(MoverSolver, AboveFlagWhenRisingIntoACeiling) {
  SolverWorld w;
  w.AddBox({0, 2.5f, 0}, {10, 0.1f, 10});
  btVector3 c = w.CentreAt({0, 0.1f, 0});
  MoverSettings s;
  // The top starts at 0.1 + 1.8 = 1.9 and the ceiling's underside is at 2.4, so only 0.48 m of the
  // 1 m rise is possible.
  auto out = w.solver().Move(c, {0, 1, 0}, s);
  EXPECT_EQ(out.flags, uint32_t(kMoverAbove));
  EXPECT_NEAR(out.centre.y() + kStand / 2, 2.4f - 0.02f, 0.01f);  // top one skin below
}

}  // namespace
}  // namespace hh
