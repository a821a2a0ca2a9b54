// The physics step asks every collider whether its shape settings still match what its Bullet
// shape was built from; the quick answer must equal building the settings anew and comparing.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/physics/ColliderShapes.h"
#include "support/CaseNames.h"

namespace hh::test {
namespace {

// Checks DescMatches, the quick comparison of a collider with the description its shape was built
// from. Each case builds a description from a collider, may then change the collider, the scale or
// the convex flag, and asks both DescMatches and a fresh MakeShapeDesc compared with ==. The two
// must agree with each other and with the outcome written in the table.
struct DescCase {
  const char* name;
  ColliderShape shape;
  std::function<void(Collider&, Vec3& scale, bool& convex)> change;
  bool matches;
};

class DescMatchesCase : public ::testing::TestWithParam<DescCase> {};

TEST_P(DescMatchesCase, AgreesWithAFreshDesc) {
  const auto& p = GetParam();
  Collider c;
  c.shape = p.shape;
  c.size = Vec3(1, 2, 3);
  if (p.shape == ColliderShape::Mesh) c.triangles = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
  const Vec3 builtScale(1, 1, 2);
  const ShapeDesc built = MakeShapeDesc(c, builtScale, false);
  Vec3 scale = builtScale;
  bool convex = false;
  p.change(c, scale, convex);
  EXPECT_EQ(DescMatches(built, c, scale, convex), MakeShapeDesc(c, scale, convex) == built);
  // Agreement alone would also hold if both ways missed the same change, so the expected answer is
  // checked too.
  EXPECT_EQ(DescMatches(built, c, scale, convex), p.matches);
}

void Nothing(Collider&, Vec3&, bool&) {}

// A box's radius counts as a change although a box has no use for one, while its centre does not:
// the comparison covers the settings kept in the description, not the geometry they lead to.
INSTANTIATE_TEST_SUITE_P(
    Changes, DescMatchesCase,
    ::testing::Values(
        DescCase{"BoxUnchanged", ColliderShape::Box, Nothing, true},
        DescCase{"BoxSize", ColliderShape::Box, [](Collider& c, Vec3&, bool&) { c.size.y = 2.5f; },
                 false},
        DescCase{"BoxRadius", ColliderShape::Box,
                 [](Collider& c, Vec3&, bool&) { c.radius = 0.7f; }, false},
        DescCase{"BoxScale", ColliderShape::Box, [](Collider&, Vec3& s, bool&) { s.x = 3; }, false},
        DescCase{"BoxBecomesConvexOnly", ColliderShape::Box,
                 [](Collider&, Vec3&, bool& convex) { convex = true; }, false},
        DescCase{"BoxBecomesSphere", ColliderShape::Box,
                 [](Collider& c, Vec3&, bool&) { c.shape = ColliderShape::Sphere; }, false},
        DescCase{"BoxCentreIsNoShapeSetting", ColliderShape::Box,
                 [](Collider& c, Vec3&, bool&) { c.center = Vec3(1); }, true},
        DescCase{"CapsuleHeight", ColliderShape::Capsule,
                 [](Collider& c, Vec3&, bool&) { c.height = 1.2f; }, false},
        DescCase{"BoxGainsTrianglesThatDoNotApply", ColliderShape::Box,
                 [](Collider& c, Vec3&, bool&) {
                   // Triangles play no part in a box's description, so gaining them must not cause
                   // a mismatch.
                   c.triangles = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
                 },
                 true},
        DescCase{"MeshUnchanged", ColliderShape::Mesh, Nothing, true},
        DescCase{"MeshFirstVertexMoved", ColliderShape::Mesh,
                 [](Collider& c, Vec3&, bool&) { c.triangles.front().y = 0.5f; }, false},
        DescCase{"MeshLastVertexMoved", ColliderShape::Mesh,
                 [](Collider& c, Vec3&, bool&) { c.triangles.back().x = 0.5f; }, false},
        DescCase{"MeshGainsATriangle", ColliderShape::Mesh,
                 [](Collider& c, Vec3&, bool&) {
                   // Inserting after the first vertex keeps the first and last vertices as they
                   // were, so a check of the two ends alone would miss the growth from 3 to 6
                   // vertices.
                   c.triangles.insert(c.triangles.begin() + 1, {{5, 0, 0}, {6, 0, 0}, {5, 0, 1}});
                 },
                 false},
        DescCase{"MeshEmptied", ColliderShape::Mesh,
                 [](Collider& c, Vec3&, bool&) { c.triangles.clear(); }, false}),
    CaseName());

}  // namespace
}  // namespace hh::test
