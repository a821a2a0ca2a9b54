// Ray and sphere casts: what they see, what they skip, and the hit they report.
#include <gtest/gtest.h>

#include <cmath>

#include "physics_test_support.h"
#include "support/CaseNames.h"

namespace hh::test {
namespace {

struct RayCase {
  const char* name;
  int wallLayer;
  bool wallIsTrigger;
  uint32_t mask;
  const char* expected;  // the object hit first
};

class RayFilter : public PhysicsWorldTest, public ::testing::WithParamInterface<RayCase> {};

// A ray along +Z from z = -5 meets "Wall" at z = 0, then "Back" at z = 5.
TEST_P(RayFilter, FirstHitIs) {
  const auto& p = GetParam();
  SceneObject* wall = Box("Wall", {0, 1, 0}, {4, 4, 0.1f}, p.wallIsTrigger);
  wall->layer = p.wallLayer;
  Box("Back", {0, 1, 5}, {4, 4, 0.1f});
  Frames(1);
  RayHit hit;
  ASSERT_TRUE(physics().Raycast({0, 1, -5}, {0, 0, 1}, hit, -1, p.mask));
  EXPECT_EQ(hit.object->name(), p.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RayFilter,
    ::testing::Values(
        RayCase{"SolidWall", kLayerDefault, false, kRaycastLayers, "Wall"},
        RayCase{"TriggerIsSkipped", kLayerDefault, true, kRaycastLayers, "Back"},
        RayCase{"TriggerIsSkippedWithAllLayers", kLayerDefault, true, kAllLayers, "Back"},
        RayCase{"IgnoreRaycastLayer", kLayerIgnoreRaycast, false, kRaycastLayers, "Back"},
        RayCase{"IgnoreRaycastWithAllLayers", kLayerIgnoreRaycast, false, kAllLayers, "Wall"},
        RayCase{"PlayerBodyLayer", kLayerPlayerBody, false, kRaycastLayers, "Back"},
        RayCase{"HandLayerNeverHit", kLayerHand, false, kAllLayers, "Back"},
        RayCase{"MaskOfOneLayer", 4, false, LayerBit(4), "Wall"},
        RayCase{"LayerOutsideTheMask", 4, false, LayerBit(kLayerDefault), "Back"}),
    CaseName());

TEST_F(PhysicsWorldTest, RayReportsPointNormalAndDistance) {
  Box("Wall", {0, 1, 0}, {4, 4, 0.1f});
  Frames(1);
  RayHit hit;
  ASSERT_TRUE(physics().Raycast({0, 1, -5}, {0, 0, 2}, hit));  // direction need not be unit
  EXPECT_EQ(hit.collider, engine().Find("Wall")->Get<Collider>());
  EXPECT_NEAR(hit.point.z, -0.05f, 1e-3f);
  EXPECT_NEAR(hit.normal.z, -1, 1e-4f);
  EXPECT_NEAR(hit.distance, 4.95f, 1e-3f);
}

TEST_F(PhysicsWorldTest, RayLengthLimitsAndUnlimitedReachFar) {
  Box("Near", {0, 0, 3}, {1, 1, 0.1f});
  Box("Far", {2000, 0, 4000}, {1, 1, 1});
  Frames(1);
  RayHit hit;
  EXPECT_FALSE(physics().Raycast({0, 0, 0}, {0, 0, 1}, hit, 2.9f));
  EXPECT_TRUE(physics().Raycast({0, 0, 0}, {0, 0, 1}, hit, 3.0f));
  Vec3 toFar = glm::normalize(Vec3(2000, 0, 4000));
  ASSERT_TRUE(physics().Raycast({0, 0, 0}, toFar, hit));
  EXPECT_EQ(hit.object->name(), "Far");
  EXPECT_FALSE(physics().Raycast({0, 0, 0}, {0, 0, 0}, hit));  // no direction, no hit
}

TEST_F(PhysicsWorldTest, RayNearASurfaceStillHitsIt) {
  Box("Floor", {0, -0.5f, 0}, {10, 1, 10});
  Frames(1);
  RayHit hit;
  ASSERT_TRUE(physics().Raycast({0, 0.01f, 0}, {0, -1, 0}, hit, 0.1f));
  EXPECT_NEAR(hit.distance, 0.01f, 1e-3f);
}

// Taps pass through the player's capsule but hit the head; the capsule does not stop on it.
TEST_F(PhysicsWorldTest, PlayerRigCapsuleIsSkippedHeadIsHit) {
  Floor();
  Player({0, 0, 0});
  Box("Back", {0, 1, 5}, {4, 4, 0.1f});
  Frames(2);
  RayHit hit;
  ASSERT_TRUE(physics().Raycast({0, 1, -5}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.object->name(), "Back");
  ASSERT_TRUE(physics().Raycast({0, 1.6f, -5}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.object->name(), "PlayerHead");
}

// The camera sits inside the player's head: a ray from a point inside a collider passes out of
// it, from its centre or off it, and hits what lies beyond.
TEST_F(PhysicsWorldTest, RayFromInsideAColliderDoesNotHitIt) {
  Floor();
  Player({0, 0, 0});
  Box("Back", {0, 1, 5}, {4, 4, 0.1f});
  Box("Crate", {0, 1.6f, -3}, {1, 1, 1});
  Frames(2);
  for (const Vec3& eye : {Vec3{0, 1.6f, 0}, Vec3{0.05f, 1.66f, 0.02f}, Vec3{-0.1f, 1.5f, 0},
                          Vec3{0, 1.6f, -0.04f}, Vec3{0.03f, 1.65f, -0.1f}, Vec3{0, 1.6f, 0.1f}}) {
    RayHit hit;
    ASSERT_TRUE(physics().Raycast(eye, {0, 0, 1}, hit));
    EXPECT_EQ(hit.object->name(), "Back") << "from " << eye.x << ", " << eye.y << ", " << eye.z;
  }
  RayHit hit;
  ASSERT_TRUE(physics().Raycast({0, 1.6f, -3}, {0, 0, 1}, hit)) << "from inside the crate";
  EXPECT_EQ(hit.object->name(), "PlayerHead");
}

TEST_F(PhysicsWorldTest, RaysSeeObjectsMovedByScriptsAfterTheNextStep) {
  SceneObject* wall = Box("Wall", {0, 1, 50}, {4, 4, 0.1f});
  Frames(1);
  wall->SetPosition({0, 1, 2});
  RayHit hit;
  physics().SyncObject(*wall);  // or wait for the next step
  ASSERT_TRUE(physics().Raycast({0, 1, 0}, {0, 0, 1}, hit, 10));
  EXPECT_NEAR(hit.distance, 1.95f, 1e-3f);
}

struct SlopeCase {
  float degrees;
};

class SphereCastSlope : public PhysicsWorldTest, public ::testing::WithParamInterface<SlopeCase> {};

// A sphere dropped onto a plane tilted about X reports the plane's normal.
TEST_P(SphereCastSlope, ReportsTheSurfaceNormal) {
  float a = GetParam().degrees;
  SceneObject* ramp = Box("Ramp", {0, 0, 0}, {10, 1, 10});
  ramp->SetEulerAngles({a, 0, 0});
  Frames(1);
  RayHit hit;
  ASSERT_TRUE(physics().SphereCast({0, 5, 0}, 0.4f, {0, -1, 0}, hit, 10));
  EXPECT_EQ(hit.object, ramp);
  EXPECT_NEAR(AngleBetween(hit.normal, kUp), a, 0.5f);
  EXPECT_NEAR(glm::length(hit.normal), 1, 1e-4f);
  // The centre travels down to where the sphere rests on the plane.
  float top = 0.5f / std::cos(a * kDeg2Rad);
  float rest = top + 0.4f / std::cos(a * kDeg2Rad);
  EXPECT_NEAR(hit.distance, 5 - rest, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(
    Angles, SphereCastSlope,
    ::testing::Values(SlopeCase{0}, SlopeCase{20}, SlopeCase{30}, SlopeCase{50}),
    CaseNameFrom([](const SlopeCase& c) { return Words(c.degrees, "degrees"); }));

TEST_F(PhysicsWorldTest, SphereCastSkipsZonesAndMaskedLayersAndStopsShort) {
  Floor();
  Box("Zone", {0, 1, 0}, {2, 0.5f, 2}, true);
  SceneObject* shelf = Box("Shelf", {0, 2, 0}, {2, 0.1f, 2});
  shelf->layer = kLayerIgnoreRaycast;
  Frames(1);
  RayHit hit;
  ASSERT_TRUE(physics().SphereCast({0, 4, 0}, 0.3f, {0, -1, 0}, hit, 10));
  EXPECT_EQ(hit.object->name(), "Floor");
  ASSERT_TRUE(physics().SphereCast({0, 4, 0}, 0.3f, {0, -1, 0}, hit, 10, kAllLayers));
  EXPECT_EQ(hit.object->name(), "Shelf");
  EXPECT_FALSE(physics().SphereCast({0, 4, 0}, 0.3f, {0, -1, 0}, hit, 1.0f, kAllLayers));
}

// The player's ground probe starts inside what it probes: colliders the sphere overlaps at its
// start are not hits (not the floor it stands in, not the player's own capsule).
TEST_F(PhysicsWorldTest, SphereCastIgnoresWhatItStartsIn) {
  Floor();
  SceneObject* player = Player({0, 0.0f, 0});
  Frames(2);
  RayHit hit;
  Vec3 feet = player->position();
  EXPECT_FALSE(physics().SphereCast(feet, 0.4f, {0, -1, 0}, hit, 0.9f, kAllLayers));
  ASSERT_TRUE(
      physics().SphereCast(feet + Vec3(0, 0.9f, 0), 0.4f, {0, -1, 0}, hit, 0.9f, kRaycastLayers));
  EXPECT_EQ(hit.object->name(), "Floor");
  EXPECT_NEAR(hit.normal.y, 1, 1e-3f);
}

}  // namespace
}  // namespace hh::test
