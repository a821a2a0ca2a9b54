// Rigid bodies: gravity, the kinematic switch, forces and impulses, and contacts.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "physics_test_support.h"
#include "support/CaseNames.h"

namespace hh::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class BodyTest : public PhysicsWorldTest {
 protected:
  // A 0.5 m crate, its centre `height` above the floor's top.
  RigidBody* Crate(float height, float mass = 1) {
    crate = Box("Crate", {0, height, 0}, {0.5f, 0.5f, 0.5f});
    auto* b = crate->Add<RigidBody>();
    b->mass = mass;
    return b;
  }
  // Set by Crate(), so a test has to call that before it reads the position or records the crate's
  // events.
  SceneObject* crate = nullptr;
};

TEST_F(BodyTest, FallsUnderGravityAndComesToRestOnTheFloor) {
  Floor();
  RigidBody* b = Crate(5);
  Frames(30);  // 0.5 s of free fall
  // Expected height is 5 - 1.23 = 3.77 m and speed 4.9 m/s. The tolerances leave room for
  // fixed-step integration, which differs a little from the exact formula.
  EXPECT_NEAR(crate->position().y, 5 - 0.5f * 9.81f * 0.25f, 0.15f);
  EXPECT_NEAR(b->velocity().y, -9.81f * 0.5f, 0.3f);
  Frames(120);
  EXPECT_NEAR(crate->position().y, 0.25f, 0.02f);
  EXPECT_NEAR(glm::length(b->velocity()), 0, 0.05f);
}

// More bodies resting on the floor than the contact pools were made for: the contacts past the
// pools are allocated and hold as well as the pooled ones.
TEST_F(BodyTest, MoreRestingCratesThanTheContactPoolHoldAllComeToRest) {
  Floor();
  std::vector<SceneObject*> crates;
  for (int x = 0; x < 20; ++x)
    for (int z = 0; z < 20; ++z) {
      crates.push_back(Box("Crate", {x - 10.0f, 0.5f, z - 10.0f}, {0.5f, 0.5f, 0.5f}));
      crates.back()->Add<RigidBody>()->mass = 1;
    }
  Frames(90);
  int resting = 0;
  for (SceneObject* c : crates) resting += std::abs(c->position().y - 0.25f) < 0.02f;
  EXPECT_EQ(resting, static_cast<int>(crates.size()));
}

TEST_F(BodyTest, WorldGravityAndPerBodyGravity) {
  RigidBody* b = Crate(5);
  physics().SetGravity({0, 2, 0});
  EXPECT_EQ(physics().gravity(), Vec3(0, 2, 0));
  Frames(60);
  // One second at 2 m/s² upwards lifts the crate by about 1 m, to 6 m.
  EXPECT_GT(crate->position().y, 5.5f);
  b->useGravity = false;
  // Turning gravity off does not remove the speed already gained, about 2 m/s, so it is cleared
  // before the crate can be expected to hover.
  b->SetVelocity({0, 0, 0});
  Frames(2);
  float y = crate->position().y;
  Frames(60);
  EXPECT_NEAR(crate->position().y, y, 1e-3f);
}

TEST_F(BodyTest, KinematicHoldsSwitchingToDynamicFallsAndBackStops) {
  Floor();
  RigidBody* b = Crate(5);
  b->SetKinematic(true);
  Frames(60);
  EXPECT_NEAR(crate->position().y, 5, 1e-4f);
  b->SetKinematic(false);
  Frames(24);
  float y = crate->position().y;
  // 24 frames are 0.4 s, a fall of about 0.78 m to 4.2 m.
  EXPECT_LT(y, 4.5f);
  b->SetKinematic(true);
  // Switching to kinematic must clear the velocity at once, before any frame runs.
  EXPECT_NEAR(glm::length(b->velocity()), 0, 1e-4f);
  Frames(30);
  EXPECT_NEAR(crate->position().y, y, 1e-4f);
  // A kinematic body goes where its object is put.
  crate->SetPosition({1, 3, 0});
  Frames(2);
  EXPECT_EQ(crate->position(), Vec3(1, 3, 0));
  b->SetKinematic(false);
  Frames(120);
  EXPECT_NEAR(crate->position().y, 0.25f, 0.02f);
  EXPECT_NEAR(crate->position().x, 1, 0.02f);
}

TEST_F(BodyTest, KinematicAtLoadApplies) {
  crate = Box("Crate", {0, 5, 0}, {0.5f, 0.5f, 0.5f});
  auto owned = std::make_unique<RigidBody>();
  // The flag is set before the component joins its object, and isKinematic() is checked with no
  // frame in between, so attaching has to apply it. Crate() attaches the body first and does not
  // fit here.
  owned->kinematicAtLoad = true;
  auto* b = static_cast<RigidBody*>(crate->AddComponent(std::move(owned)));
  EXPECT_TRUE(b->isKinematic());
  Frames(30);
  EXPECT_NEAR(crate->position().y, 5, 1e-4f);
}

TEST_F(BodyTest, ForceActsForOneStepOnly) {
  RigidBody* b = Crate(0, 2);
  b->useGravity = false;
  Frames(2);
  b->AddForce({10, 0, 0});  // 10 N on 2 kg for one 0.02 s step: 0.1 m/s
  Frames(3);
  EXPECT_NEAR(b->velocity().x, 0.1f, 1e-3f);
  // Had the force stayed on, these 0.5 s at 5 m/s² would have added 2.5 m/s.
  Frames(30);
  EXPECT_NEAR(b->velocity().x, 0.1f, 1e-3f);
}

struct ImpulseCase {
  const char* name;
  Vec3 offset;  // metres from the crate's centre
  bool spins;
};

class BodyImpulse : public BodyTest, public ::testing::WithParamInterface<ImpulseCase> {};

TEST_P(BodyImpulse, AtAPointPushesAndSpinsOffCentre) {
  RigidBody* b = Crate(0);
  b->useGravity = false;
  Frames(2);
  Quat before = crate->rotation();
  b->AddImpulseAtPosition({0, 0, 1}, crate->position() + GetParam().offset);
  EXPECT_NEAR(b->velocity().z, 1, 1e-4f);  // 1 N s on 1 kg, at once
  Frames(30);
  // The angle between the two orientations, whatever the axis. For a solid cube the 0.25 m lever
  // gives 0.25 / (0.5² / 6) = 6 rad/s, or some 170 degrees in half a second without damping, far
  // above the 20 asked for.
  float turned = glm::degrees(glm::angle(crate->rotation() * glm::inverse(before)));
  if (GetParam().spins)
    EXPECT_GT(turned, 20) << GetParam().name;
  else
    EXPECT_LT(turned, 0.01f) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Points, BodyImpulse,
                         ::testing::Values(ImpulseCase{"centre", {0, 0, 0}, false},
                                           ImpulseCase{"side", {0.25f, 0, 0}, true},
                                           ImpulseCase{"top", {0, 0.25f, 0}, true}),
                         CaseName());

TEST_F(BodyTest, ContactBeginsOnceForBothSides) {
  SceneObject* floor = Floor();
  Record(floor);
  Crate(2);
  EventRecorder* rec = Record(crate);
  Frames(60);
  // ElementsAre checks the order too: the floor's event comes before the crate's.
  EXPECT_THAT(Take(), ElementsAre("Floor contact Crate", "Crate contact Floor"));
  ASSERT_EQ(rec->contacts.size(), 1u);
  const Contact& c = rec->contacts[0];
  EXPECT_EQ(c.other, floor->Get<Collider>());
  EXPECT_NEAR(c.normal.y, 1, 1e-3f);  // from the floor towards the crate
  EXPECT_NEAR(c.point.y, 0, 0.05f);
  // Falling 1.75 m, from 2 m to the resting height of 0.25 m, gives about 5.9 m/s. The sign shows
  // that the velocity is the crate's relative to the floor.
  EXPECT_LT(c.relativeVelocity.y, -4.0f);  // it hit at speed
  Frames(60);
  EXPECT_THAT(Take(), IsEmpty());  // resting is no new contact
}

TEST_F(BodyTest, TakingTheFloorAwayWakesTheBody) {
  SceneObject* floor = Floor();
  Crate(0.3f);
  // A sleeping body is not simulated, so it would hang in the air if losing its support did not
  // wake it. Half a second of fall covers about 1.2 m, well past the -0.5 m checked below.
  Frames(300);  // long enough to fall asleep
  floor->Get<Collider>()->SetEnabled(false);
  Frames(30);
  EXPECT_LT(crate->position().y, -0.5f);
}

}  // namespace
}  // namespace hh::test
