// Zones tell deep inside and well outside at a glance and leave the surface to Bullet: a turned
// zone, each solid shape, placed deep inside, just inside, just outside and far away.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "physics_test_support.h"
#include "support/CaseNames.h"

namespace hh::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct PlaceCase {
  const char* name;
  ColliderShape shape;
  Vec3 position;  // in the zone's own axes, metres from its centre
  bool inside;
};

class ZonePlacement : public PhysicsWorldTest, public ::testing::WithParamInterface<PlaceCase> {};

// A 4 x 2 x 2 m zone turned 30 degrees about Y, and a 0.4 m solid (box, sphere of radius 0.2,
// or capsule of radius 0.2 and height 0.4) placed in its frame.
TEST_P(ZonePlacement, EnterIsHeardOnlyWhenTheyOverlap) {
  const auto& p = GetParam();
  SceneObject* zone = Box("Zone", {1, 1, 1}, {4, 2, 2}, true);
  zone->SetLocalEulerAngles({0, 30, 0});
  Record(zone);
  const Vec3 at = Vec3{1, 1, 1} + zone->rotation() * p.position;
  SceneObject* thing = Make("Thing", at, [&](Collider& c) {
    c.shape = p.shape;
    c.size = Vec3(0.4f);
    c.radius = 0.2f;
    c.height = 0.4f;
  });
  thing->SetLocalEulerAngles({0, 30, 0});  // square with the zone
  Frames(3);
  if (p.inside)
    EXPECT_THAT(Take(), ElementsAre("Zone enter Thing"));
  else
    EXPECT_THAT(Take(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ZonePlacement,
    ::testing::Values(
        PlaceCase{"BoxDeepInside", ColliderShape::Box, {1.2f, 0, 0}, true},
        PlaceCase{"SphereDeepInside", ColliderShape::Sphere, {0, 0.5f, -0.5f}, true},
        PlaceCase{"CapsuleDeepInside", ColliderShape::Capsule, {-1.5f, 0, 0}, true},
        // Centre outside the zone, the solid still reaching 5 cm into it.
        PlaceCase{"BoxReachingIn", ColliderShape::Box, {2.15f, 0, 0}, true},
        PlaceCase{"SphereReachingIn", ColliderShape::Sphere, {0, 0, 1.15f}, true},
        // Clear of the zone by 5 cm, though inside the box around the turned zone.
        PlaceCase{"BoxJustOutside", ColliderShape::Box, {2.25f, 0, 0}, false},
        PlaceCase{"SphereJustOutsideAnEnd", ColliderShape::Sphere, {-2.25f, 0, 0.5f}, false},
        PlaceCase{"CapsuleJustOutsideASide", ColliderShape::Capsule, {0, 0, -1.25f}, false},
        PlaceCase{"SphereFarAway", ColliderShape::Sphere, {10, 0, 0}, false}),
    CaseName());

// Deep inside, then moved out across the surface, then back in: each crossing is heard once.
TEST_F(PhysicsWorldTest, ZoneHearsEachCrossingOfASolidMovedInSteps) {
  SceneObject* zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
  Record(zone);
  SceneObject* ball = Make("Ball", {0, 0, 0}, [](Collider& c) {
    c.shape = ColliderShape::Sphere;
    c.radius = 0.3f;
  });
  Frames(3);
  EXPECT_THAT(Take(), ElementsAre("Zone enter Ball"));
  for (float x = 0; x <= 2.0f; x += 0.05f) {
    ball->SetPosition({x, 0, 0});
    Frames(2);
  }
  EXPECT_THAT(Take(), ElementsAre("Zone exit Ball"));
  for (float x = 2.0f; x >= 0; x -= 0.05f) {
    ball->SetPosition({x, 0, 0});
    Frames(2);
  }
  EXPECT_THAT(Take(), ElementsAre("Zone enter Ball"));
}

// A collider destroyed and another made in its place between two steps is a new overlap, even
// where memory and slots are reused; one changed in place is checked again.
TEST_F(PhysicsWorldTest, ZoneTellsAReplacedColliderFromTheOldOne) {
  SceneObject* zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
  Record(zone);
  SceneObject* crate = Box("Crate0", {0.5f, 0, 0}, {0.5f, 0.5f, 0.5f});
  Frames(3);
  ASSERT_THAT(Take(), ElementsAre("Zone enter Crate0"));
  for (int round = 1; round <= 3; ++round) {
    const std::string old = crate->name(), made = "Crate" + std::to_string(round);
    engine().DestroyNow(crate);
    crate = Box(made, {0.5f, 0, 0}, {0.5f, 0.5f, 0.5f});
    Frames(3);
    EXPECT_THAT(Take(), ElementsAre("Zone exit " + old, "Zone enter " + made)) << round;
  }
  // Grown to reach out of the zone: still touching; shrunk and moved out: gone.
  crate->Get<Collider>()->size = Vec3(4);
  Frames(3);
  EXPECT_THAT(Take(), IsEmpty());
  crate->Get<Collider>()->size = Vec3(0.5f);
  crate->Get<Collider>()->center = Vec3(3, 0, 0);
  Frames(3);
  EXPECT_THAT(Take(), ElementsAre("Zone exit Crate3"));
}

}  // namespace
}  // namespace hh::test
