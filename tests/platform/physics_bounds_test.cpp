// World bounds of colliders, as the navmesh build and the validator read them.
#include <gtest/gtest.h>

#include "physics_test_support.h"
#include "support/CaseNames.h"

namespace hh::test {
namespace {

// The expected corners are world coordinates and include the object's position at x = 10.
struct BoundsCase {
  const char* name;
  ColliderShape shape;
  Vec3 scale, euler, center;
  Vec3 expectMin, expectMax;
};

class ColliderBounds : public PhysicsWorldTest, public ::testing::WithParamInterface<BoundsCase> {};

// Each collider's object stands at (10, 0, 0); box size (2, 1, 4), radius 0.5, height 2.
TEST_P(ColliderBounds, CoverTheShapeInTheWorld) {
  const auto& p = GetParam();
  SceneObject* o = Make("Thing", {10, 0, 0}, [&](Collider& c) {
    // Size and triangles are set for every shape, although a box reads only the first and a mesh
    // only the second; the shape alone must decide which of them counts.
    c.shape = p.shape;
    c.size = {2, 1, 4};
    c.center = p.center;
    c.triangles = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
  });
  // Scale and rotation change after the collider was made, and no frame runs before the bounds are
  // read. WorldBounds therefore has to work from the object's current transform.
  o->SetLocalScale(p.scale);
  o->SetEulerAngles(p.euler);
  Vec3 lo, hi;
  o->Get<Collider>()->WorldBounds(lo, hi);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(lo[i], p.expectMin[i], 1e-4f) << p.name << " min " << i;
    EXPECT_NEAR(hi[i], p.expectMax[i], 1e-4f) << p.name << " max " << i;
  }
}

// Worked examples: the scaled box has a half width of 1 * 2 = 2, so x runs from 8 to 12, and its
// center lifts y to 0.5..1.5. The quarter turn swaps the half extents 1 and 2 of x and z. A sphere
// stays round under uneven scale, so the largest factor gives 0.5 * 3 = 1.5 on all axes. The
// capsule's height of 2 includes its caps, hence y from -1 to 1.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ColliderBounds,
    ::testing::Values(
        BoundsCase{
            "Box", ColliderShape::Box, Vec3(1), Vec3(0), Vec3(0), {9, -0.5f, -2}, {11, 0.5f, 2}},
        BoundsCase{"BoxScaledAndOffset",
                   ColliderShape::Box,
                   {2, 1, 1},
                   Vec3(0),
                   {0, 1, 0},
                   {8, 0.5f, -2},
                   {12, 1.5f, 2}},
        BoundsCase{"BoxTurnedQuarter",
                   ColliderShape::Box,
                   Vec3(1),
                   {0, 90, 0},
                   Vec3(0),
                   {8, -0.5f, -1},
                   {12, 0.5f, 1}},
        BoundsCase{"SphereTakesTheLargestScale",
                   ColliderShape::Sphere,
                   {1, 3, 1},
                   Vec3(0),
                   Vec3(0),
                   {8.5f, -1.5f, -1.5f},
                   {11.5f, 1.5f, 1.5f}},
        BoundsCase{"CapsuleUpright",
                   ColliderShape::Capsule,
                   Vec3(1),
                   Vec3(0),
                   Vec3(0),
                   {9.5f, -1, -0.5f},
                   {10.5f, 1, 0.5f}},
        BoundsCase{"CapsuleLyingAlongX",
                   ColliderShape::Capsule,
                   Vec3(1),
                   {0, 0, 90},
                   Vec3(0),
                   {9, -0.5f, -0.5f},
                   {11, 0.5f, 0.5f}},
        BoundsCase{"MeshVertices",
                   ColliderShape::Mesh,
                   {2, 1, 2},
                   Vec3(0),
                   Vec3(0),
                   {10, 0, 0},
                   {12, 0, 2}}),
    CaseName());

// A mesh collider is solid for casts and the mover, in its object's placement.
TEST_F(PhysicsWorldTest, MeshColliderBlocksRays) {
  Make("Ground", {0, 1, 0}, [](Collider& c) {
    c.shape = ColliderShape::Mesh;
    // Two triangles form a 10 x 10 m square, wound so that they face up, towards the ray.
    c.triangles = {{-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {-5, 0, -5}, {5, 0, 5}, {5, 0, -5}};
  });
  Frames(2);
  RayHit hit;
  ASSERT_TRUE(physics().Raycast({1, 3, 1}, {0, -1, 0}, hit));
  // The vertices lie at local y = 0, so a hit at 1 shows that the object's position was applied.
  EXPECT_NEAR(hit.point.y, 1, 1e-3f);
  EXPECT_NEAR(hit.normal.y, 1, 1e-3f);
}

}  // namespace
}  // namespace hh::test
