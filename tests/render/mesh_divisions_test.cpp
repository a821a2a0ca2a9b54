// Meshes cut for per-vertex lighting and round shapes at lower detail: still the same shapes,
// still closed, and cut as finely as the light cells ask.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>

#include "platform/sdl/Meshes.h"
#include "support/CaseNames.h"

namespace hh::gl {
namespace {

using test::CaseName;

Vec3 Pos(const MeshVertex& v) {
  return {v.px, v.py, v.pz};
}

struct CutCase {
  const char* name;
  MeshShape shape;
  Divisions cuts;
};

// Each case runs through all three tests below; those a test does not apply to return early and
// pass.
class CutShapeTest : public ::testing::TestWithParam<CutCase> {};

TEST_P(CutShapeTest, FillsTheUnitBoxAndWindsOutwards) {
  const CutCase& c = GetParam();
  MeshData m = BuildShape(c.shape, c.cuts);
  ASSERT_FALSE(m.indices.empty());
  ASSERT_LT(m.vertices.size(), 65536u) << "16-bit indices";
  // The bounds start inside out, so the first vertex replaces both.
  Vec3 lo{1e9f}, hi{-1e9f};
  for (const auto& v : m.vertices) {
    lo = glm::min(lo, Pos(v));
    hi = glm::max(hi, Pos(v));
  }
  for (int axis = 0; axis < 3; ++axis) {
    // A plane has no thickness to fill along Y.
    if (c.shape == MeshShape::Plane && axis == 1) continue;
    // Shapes span -0.5 to 0.5, so an object's scale is its size. A round shape reaches that on
    // both axes only if vertices land on both: six segments starting on X would reach just 0.433
    // along Z.
    EXPECT_NEAR(lo[axis], -0.5f, 1e-5f) << "axis " << axis;
    EXPECT_NEAR(hi[axis], 0.5f, 1e-5f) << "axis " << axis;
  }
  for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
    const auto &a = m.vertices[m.indices[t]], &b = m.vertices[m.indices[t + 1]],
               &d = m.vertices[m.indices[t + 2]];
    // The cross product points to the side from which the triangle runs counter-clockwise, and its
    // length is twice the area. It has to agree with the stored normal, or culling and lighting
    // would disagree about the outside.
    Vec3 face = glm::cross(Pos(b) - Pos(a), Pos(d) - Pos(a));
    ASSERT_GT(glm::length(face), 0.0f) << "degenerate triangle " << t / 3;
    EXPECT_GT(glm::dot(face, Vec3{a.nx, a.ny, a.nz}), 0.0f) << "triangle " << t / 3;
  }
}

TEST_P(CutShapeTest, ClosedShapesHaveNoCracks) {
  // Every edge of a closed surface is shared by exactly two triangles, one each way round:
  // a cut face meeting an uncut neighbour would leave edges with one triangle (a crack).
  const CutCase& c = GetParam();
  // A plane is an open sheet, so its rim rightly has edges with one triangle.
  if (c.shape == MeshShape::Plane) return;
  MeshData m = BuildShape(c.shape, c.cuts);
  // Corners are matched by position, because faces with different normals keep separate vertices
  // at the same point. Rounding to 1/4096 absorbs float noise: 0.5 becomes 2048, and a third
  // becomes 1365 however it was computed.
  auto key = [&](uint16_t i) {
    Vec3 p = Pos(m.vertices[i]) * 4096.0f;
    return std::make_tuple(std::lround(p.x), std::lround(p.y), std::lround(p.z));
  };
  using Key = decltype(key(0));
  std::map<std::pair<Key, Key>, int> directed;
  for (size_t t = 0; t + 2 < m.indices.size(); t += 3)
    for (int e = 0; e < 3; ++e) {
      Key a = key(m.indices[t + e]), b = key(m.indices[t + (e + 1) % 3]);
      // An edge whose ends round to the same point has no direction to pair up.
      if (a != b) ++directed[{a, b}];
    }
  for (const auto& [edge, count] : directed) {
    // If one triangle runs from P to Q, its neighbour runs from Q to P, so each direction counts
    // once. A flipped triangle would make one direction count two.
    EXPECT_EQ(count, 1) << "edge used twice the same way round";
    auto back = directed.find({edge.second, edge.first});
    ASSERT_NE(back, directed.end()) << "an edge with one triangle: a crack";
  }
}

TEST_P(CutShapeTest, MoreCutsMeanMoreVertices) {
  const CutCase& c = GetParam();
  // Uncut cases have nothing to compare. Cases that set segments are left out because a lower
  // segment count can remove more vertices than the cuts add.
  if (c.cuts == Divisions{} || c.cuts.segments != 0) return;
  EXPECT_GT(BuildShape(c.shape, c.cuts).vertices.size(), BuildShape(c.shape).vertices.size());
}

// RampUneven asks for different cuts along Y and Z and still has to close. SphereOddAsked asks for
// six segments, not a multiple of four, and still has to fill the box.
INSTANTIATE_TEST_SUITE_P(
    Render, CutShapeTest,
    ::testing::Values(CutCase{"BoxUncut", MeshShape::Box, {}},
                      CutCase{"BoxFloorSlab", MeshShape::Box, {10, 1, 8}},
                      CutCase{"BoxWall", MeshShape::Box, {5, 2, 1}},
                      CutCase{"PlaneRug", MeshShape::Plane, {3, 1, 2}},
                      CutCase{"RampStairs", MeshShape::Ramp, {2, 3, 3}},
                      CutCase{"RampUneven", MeshShape::Ramp, {1, 1, 4}},
                      CutCase{"CylinderColumn", MeshShape::Cylinder, {1, 3, 1, 16}},
                      CutCase{"CylinderFar", MeshShape::Cylinder, {1, 1, 1, 8}},
                      CutCase{"SphereFar", MeshShape::Sphere, {1, 1, 1, 8}},
                      CutCase{"SphereOddAsked", MeshShape::Sphere, {1, 1, 1, 6}},
                      CutCase{"CapsuleMid", MeshShape::Capsule, {1, 1, 1, 10}},
                      CutCase{"ConeUncut", MeshShape::Cone, {}},
                      CutCase{"ConeTallFar", MeshShape::Cone, {1, 3, 1, 8}},
                      CutCase{"FrustumLampShade", MeshShape::Frustum, {1, 2, 1, 12}},
                      CutCase{"WedgeUncut", MeshShape::Wedge, {}},
                      CutCase{"WedgeLongRoof", MeshShape::Wedge, {6, 2, 3}},
                      CutCase{"RoundedBoxMattress", MeshShape::RoundedBox, {}}),
    CaseName());

TEST(DivisionsTest, BigFacesAreCutIntoLightCells) {
  struct Case {
    MeshShape shape;
    Vec3 scale;
    Divisions expected;
  };
  // Sizes written in cells follow the constant when it changes. The fixed ones do not: the 1000 by
  // 1 by 1 box expects a single cell on its short sides, so the cell size cannot drop below 1
  // without changing that row.
  const float c = kLightCellSize;
  for (const Case& k : {
           Case{MeshShape::Box, {0.3f, 0.3f, 0.3f}, {1, 1, 1}},  // furniture: one cell
           Case{MeshShape::Box,
                {20, 0.2f, 16},
                {static_cast<int>(std::ceil(20 / c)), 1, static_cast<int>(std::ceil(16 / c))}},
           Case{MeshShape::Box, {2 * c, c, c}, {2, 1, 1}},   // whole cells add no cut
           Case{MeshShape::Box, {-2 * c, c, c}, {2, 1, 1}},  // mirrored: same size
           Case{MeshShape::Box, {1000, 1, 1}, {kMaxDivisions, 1, 1}},
           Case{MeshShape::Plane, {6 * c, 1, 3 * c}, {6, 1, 3}},
           Case{MeshShape::Ramp, {c, c, 4 * c}, {1, 4, 4}},  // sides cut alike along Y and Z
           Case{MeshShape::Cylinder, {c, 3 * c, c}, {1, 3, 1, kRoundSegments}},
           Case{MeshShape::Cone, {c, 2 * c, c}, {1, 2, 1, kRoundSegments}},
           Case{MeshShape::Wedge, {5 * c, c, 2 * c}, {5, 2, 2}},  // gables cut alike along Y and Z
           Case{MeshShape::RoundedBox, {9, 9, 9}, {}},            // bevels are never cut
           Case{MeshShape::Sphere, {9, 9, 9}, {1, 1, 1, kRoundSegments}},
       }) {
    EXPECT_EQ(DivisionsFor(k.shape, k.scale), k.expected)
        << "shape " << static_cast<int>(k.shape) << " scale " << k.scale.x << " " << k.scale.y
        << " " << k.scale.z;
  }
}

TEST(DivisionsTest, ANearLampAsksForFinerCells) {
  const Vec3 ceiling{6, 0.2f, 5};
  const Divisions coarse = DivisionsFor(MeshShape::Box, ceiling);
  const Divisions fine = DivisionsFor(MeshShape::Box, ceiling, kNearLightCellSize);
  // These counts fit a cell of 0.5: 6 / 0.5 = 12 and 5 / 0.5 = 10, while the 0.2 thickness rounds
  // up to one cell.
  EXPECT_EQ(fine, (Divisions{12, 1, 10}));
  EXPECT_GT(fine.x, coarse.x);
  EXPECT_EQ(DivisionsFor(MeshShape::Box, {100, 1, 1}, kNearLightCellSize).x, kMaxDivisions);
  // A cell size of zero cannot be divided by, so it has to end at the cap.
  EXPECT_EQ(DivisionsFor(MeshShape::Box, ceiling, 0).x, kMaxDivisions) << "no cell size: finest";
}

TEST(DivisionsTest, SmallRoundShapesTakeFewerSegments) {
  EXPECT_EQ(RoundSegmentsFor(1000), kRoundSegments) << "close up: full detail";
  EXPECT_EQ(RoundSegmentsFor(0), kMinRoundSegments);
  int last = kRoundSegments;
  // Shrinks by a fifth each step, 200, 160, 128 and so on down to just above 1, comparing each
  // count with the one before so that detail never rises as a shape gets smaller.
  for (float px = 200; px >= 1; px *= 0.8f) {
    int n = RoundSegmentsFor(px);
    EXPECT_LE(n, last) << px << " pixels";
    EXPECT_EQ(n % 4, 0) << "a multiple of 4 reaches the box on both axes";
    EXPECT_GE(n, kMinRoundSegments);
    last = n;
  }
  // The lowest detail has to save more than half of the triangles of the default sphere.
  EXPECT_LT(BuildShape(MeshShape::Sphere, {1, 1, 1, kMinRoundSegments}).indices.size(),
            BuildShape(MeshShape::Sphere).indices.size() / 2);
}

}  // namespace
}  // namespace hh::gl
