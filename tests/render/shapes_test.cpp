// Unit shapes, figure poses and procedural textures: plain data, no GPU needed.
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/sdl/FigurePose.h"
#include "platform/sdl/Meshes.h"
#include "platform/sdl/Textures.h"
#include "support/CaseNames.h"

namespace hh::gl {
namespace {

using test::CaseName;
using test::CaseNameFrom;
using test::Words;

// Checks the geometry, pose choice and pixels that the renderer draws from, by reading the
// returned data directly. Mesh tests run over every listed shape and look at the vertices and
// indices from BuildShape through Pos and Normal. Figure tests turn the part matrices from
// BuildFigure into corner points with PartCorners and compare heights, limits and movement.
// Texture tests compare the bytes from TexturePixels. The tests share no state, so they can run in
// any order.
Vec3 Pos(const MeshVertex& v) {
  return {v.px, v.py, v.pz};
}
Vec3 Normal(const MeshVertex& v) {
  return {v.nx, v.ny, v.nz};
}

class ShapeTest : public ::testing::TestWithParam<MeshShape> {};

TEST_P(ShapeTest, FitsTheUnitBoxWithUnitNormals) {
  MeshData m = BuildShape(GetParam());
  ASSERT_FALSE(m.indices.empty());
  // The bounds start inside out, so the first vertex replaces both of them.
  Vec3 lo{1e9f}, hi{-1e9f};
  for (const auto& v : m.vertices) {
    lo = glm::min(lo, Pos(v));
    hi = glm::max(hi, Pos(v));
    EXPECT_NEAR(glm::length(Normal(v)), 1.0f, 1e-4f);
  }
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_GE(lo[axis], -0.5f - 1e-5f);
    EXPECT_LE(hi[axis], 0.5f + 1e-5f);
    // A plane is flat along y, so only the limits above apply to that axis, not the full extent of
    // 1.
    if (GetParam() == MeshShape::Plane && axis == 1) continue;
    // Each shape fills the box along every axis, so the object's scale is its size.
    EXPECT_NEAR(hi[axis] - lo[axis], 1.0f, 1e-4f) << "axis " << axis;
  }
  // An index past the last vertex would make the tests that follow triangles, and a draw call,
  // read outside the vertex data.
  for (uint16_t i : m.indices) ASSERT_LT(i, m.vertices.size());
}

TEST_P(ShapeTest, TrianglesWindTowardsTheirNormals) {
  // Culling keeps the faces that wind this way; a face wound the other way would vanish.
  MeshData m = BuildShape(GetParam());
  for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
    const auto &a = m.vertices[m.indices[t]], &b = m.vertices[m.indices[t + 1]],
               &c = m.vertices[m.indices[t + 2]];
    // The cross product points to the side from which a, b, c run counter-clockwise, and its
    // length is twice the triangle's area, so zero means no area. For a = (0,0,0), b = (0,0,1), c
    // = (1,0,0) it is (0,1,0), facing up.
    Vec3 face = glm::cross(Pos(b) - Pos(a), Pos(c) - Pos(a));
    ASSERT_GT(glm::length(face), 0.0f) << "degenerate triangle " << t / 3;
    // On a curved surface the three corner normals differ, so their sum stands for the whole
    // triangle. Only its direction matters, so it needs no scaling.
    Vec3 n = Normal(a) + Normal(b) + Normal(c);
    EXPECT_GT(glm::dot(face, n), 0.0f) << "triangle " << t / 3;
  }
}

TEST_P(ShapeTest, ClosedShapesFaceOutwards) {
  if (GetParam() == MeshShape::Plane) return;  // a plane has no inside
  MeshData m = BuildShape(GetParam());
  // Every face points away from the centre of the box.
  for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
    // The box is centred on the origin, so the triangle's midpoint is also the direction from the
    // centre out to it.
    Vec3 centre = (Pos(m.vertices[m.indices[t]]) + Pos(m.vertices[m.indices[t + 1]]) +
                   Pos(m.vertices[m.indices[t + 2]])) /
                  3.0f;
    Vec3 n = Normal(m.vertices[m.indices[t]]);
    // A box's top face gives 0.5 (normal y 1, midpoint y 0.5), and turned inwards it would give
    // -0.5. A straight ramp slope passes through the centre and gives about 0, so the limit sits
    // just below zero to absorb rounding.
    EXPECT_GT(glm::dot(n, centre), -1e-4f) << "triangle " << t / 3;
  }
}

INSTANTIATE_TEST_SUITE_P(Render, ShapeTest,
                         ::testing::Values(MeshShape::Box, MeshShape::Cylinder, MeshShape::Sphere,
                                           MeshShape::Capsule, MeshShape::Ramp, MeshShape::Plane,
                                           MeshShape::Cone, MeshShape::Frustum, MeshShape::Wedge,
                                           MeshShape::RoundedBox),
                         CaseNameFrom([](MeshShape s) {
                           // Indexed by the enumerator's value, so this order has to match
                           // MeshShape; a shape inserted in the middle would shift the names of
                           // those after it.
                           const char* names[] = {"Box",   "Cylinder",   "Sphere", "Capsule",
                                                  "Ramp",  "Plane",      "Cone",   "Frustum",
                                                  "Wedge", "RoundedBox", "Figure"};
                           return names[static_cast<int>(s)];
                         }));

TEST(RampTest, RisesAlongForward) {
  MeshData m = BuildShape(MeshShape::Ramp);
  // Only the far side (+Z) reaches the top of the box; the near side lies on the floor.
  for (const auto& v : m.vertices) {
    // The 0.49 limits pick out vertices lying on the top or near face; any vertex between them
    // goes unchecked.
    if (v.py > 0.49f) {
      EXPECT_NEAR(v.pz, 0.5f, 1e-5f);
    }
    if (v.pz < -0.49f) {
      EXPECT_NEAR(v.py, -0.5f, 1e-5f);
    }
  }
}

struct PoseCase {
  std::map<std::string, bool> params;
  FigurePose expected;
};

class PoseTest : public ::testing::TestWithParam<PoseCase> {};

TEST_P(PoseTest, ComesFromTheAnimatorParameters) {
  EXPECT_EQ(PoseFromParams(GetParam().params), GetParam().expected);
}

// The cases fix the priorities: eat beats attack, attack beats walk, and stun beats eat. A
// parameter that is present but false does not select its pose. Sets containing "isIdle" follow
// another order: when it is true it wins even over "die", and when it is false "isWalking" wins
// over "die", which gives Stun only without it.
INSTANTIATE_TEST_SUITE_P(
    Render, PoseTest,
    ::testing::Values(PoseCase{{}, FigurePose::Idle}, PoseCase{{{"walk", false}}, FigurePose::Idle},
                      PoseCase{{{"walk", true}}, FigurePose::Walk},
                      PoseCase{{{"search", true}}, FigurePose::Search},
                      PoseCase{{{"idle", true}}, FigurePose::Idle},
                      PoseCase{{{"walk", true}, {"attack", true}}, FigurePose::Attack},
                      PoseCase{{{"attack", true}, {"eat", true}}, FigurePose::Eat},
                      PoseCase{{{"stun", true}, {"eat", true}}, FigurePose::Stun},
                      PoseCase{{{"isStunned", true}, {"walk", true}}, FigurePose::Stun},
                      PoseCase{{{"grannyStun", true}}, FigurePose::Stun},
                      PoseCase{{{"die", true}, {"walk", false}}, FigurePose::Stun},
                      PoseCase{{{"die", false}, {"search", true}}, FigurePose::Search},
                      PoseCase{{{"Stun", false}, {"walk", true}}, FigurePose::Walk},
                      PoseCase{{{"isIdle", false}, {"isWalking", true}}, FigurePose::Walk},
                      PoseCase{{{"isIdle", false}, {"isWalking2", true}}, FigurePose::Walk},
                      PoseCase{{{"isIdle", true}, {"die", true}}, FigurePose::Idle},
                      PoseCase{{{"isIdle", false}, {"die", true}}, FigurePose::Stun},
                      PoseCase{{{"isIdle", false}, {"isWalking", true}, {"die", true}},
                               FigurePose::Walk},
                      PoseCase{{{"isIdle", false}, {"isAttacking", true}}, FigurePose::Attack},
                      PoseCase{{{"isIdle", false}, {"isEat", true}}, FigurePose::Eat}),
    CaseNameFrom([](const PoseCase& c) {
      // An empty map adds no words in the loop, so it needs a text of its own to name the case.
      std::string text = c.params.empty() ? "no parameters" : "";
      // The map iterates in key order, so walk and attack are named attack first, however the case
      // was written.
      for (const auto& [param, on] : c.params) text += Words(param, on ? "on " : "off ");
      return text;
    }));

// Corners of every part's unit box in figure space.
std::vector<Vec3> PartCorners(const std::vector<FigurePart>& parts) {
  std::vector<Vec3> out;
  for (const auto& p : parts)
    for (int i = 0; i < 8; ++i) {
      // The three low bits of i choose the sign on x, y and z: i = 5 (binary 101) gives (0.5,
      // -0.5, 0.5). The final 1 makes the part's translation apply.
      Vec4 c{(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f, 1};
      out.push_back(Vec3(p.local * c));
    }
  return out;
}

class FigureTest : public ::testing::TestWithParam<std::string> {};

TEST_P(FigureTest, EveryPoseStaysInItsBoxOnTheFloor) {
  for (FigurePose pose : {FigurePose::Idle, FigurePose::Search, FigurePose::Walk,
                          FigurePose::Attack, FigurePose::Stun, FigurePose::Eat}) {
    // Several moments are sampled because a pose may swing with time and leave the box only part
    // of the way through.
    for (float t : {0.0f, 0.37f, 1.9f}) {
      auto corners = PartCorners(BuildFigure(GetParam(), pose, t, {0.5f, 0.5f, 0.5f, 1}));
      ASSERT_FALSE(corners.empty());
      float lowest = 1e9f;
      for (const Vec3& c : corners) {
        // Part boxes are a little larger than the rounded parts inside them.
        for (int axis = 0; axis < 3; ++axis) EXPECT_LE(std::abs(c[axis]), 0.6f);
        lowest = std::min(lowest, c.y);
      }
      // Together with the limit of 0.6 above, this holds the lowest corner between -0.6 and -0.45,
      // around the box's floor at -0.5.
      EXPECT_LT(lowest, -0.45f) << "it stands or lies on the floor of its box";
    }
  }
}

TEST_P(FigureTest, StunnedLiesDownAndWalkingMoves) {
  auto top = [](const std::vector<FigurePart>& parts) {
    float y = -1e9f;
    for (const Vec3& c : PartCorners(parts)) y = std::max(y, c.y);
    return y;
  };
  auto standing = BuildFigure(GetParam(), FigurePose::Idle, 0, Color{1});
  auto stunned = BuildFigure(GetParam(), FigurePose::Stun, 0, Color{1});
  // The highest corner has to drop by more than a fifth of the unit box, so a slight stoop is not
  // enough.
  EXPECT_LT(top(stunned), top(standing) - 0.2f);
  auto a = BuildFigure(GetParam(), FigurePose::Walk, 0.0f, Color{1});
  auto b = BuildFigure(GetParam(), FigurePose::Walk, 0.2f, Color{1});
  // The loop below reads b at a's indices, so a differing part count has to stop the test here.
  ASSERT_EQ(a.size(), b.size());
  bool moved = false;
  // One changed part matrix is enough, as the body may stay still while a limb swings.
  for (size_t i = 0; i < a.size(); ++i) moved |= a[i].local != b[i].local;
  EXPECT_TRUE(moved) << "the walk cycle swings the limbs with time";
}

INSTANTIATE_TEST_SUITE_P(Render, FigureTest,
                         ::testing::Values("grandpa", "granny", "dog", "player", "someone"),
                         CaseName());

TEST(FigureLookTest, DogIsLowAndFiguresWearTheirColours) {
  auto top = [](const std::vector<FigurePart>& parts) {
    float y = -1e9f;
    for (const Vec3& c : PartCorners(parts)) y = std::max(y, c.y);
    return y;
  };
  EXPECT_LT(top(BuildFigure("dog", FigurePose::Idle, 0, Color{1})),
            top(BuildFigure("grandpa", FigurePose::Idle, 0, Color{1})) - 0.2f);
  auto colours = [](const std::vector<FigurePart>& parts) {
    std::vector<Color> c;
    for (const auto& p : parts) c.push_back(p.color);
    return c;
  };
  // The lists keep part order, so a single differently coloured part makes the two figures differ.
  EXPECT_NE(colours(BuildFigure("grandpa", FigurePose::Idle, 0, Color{1})),
            colours(BuildFigure("granny", FigurePose::Idle, 0, Color{1})));
  // An unknown figure is dressed in the renderer's colour.
  auto tinted = colours(BuildFigure("someone", FigurePose::Idle, 0, {0.1f, 0.9f, 0.1f, 1}));
  // The match is exact: at least one part must carry the given colour unshaded, while the others
  // may have their own.
  EXPECT_NE(std::find(tinted.begin(), tinted.end(), Color{0.1f, 0.9f, 0.1f, 1}), tinted.end());
}

TEST(TextureTest, NamedPatternsHaveDetailAndDifferFromEachOther) {
  std::vector<std::vector<uint8_t>> all;
  for (const char* name : kTextureNames) {
    auto px = TexturePixels(name);
    ASSERT_EQ(px.size(), static_cast<size_t>(kTextureSize * kTextureSize * 4)) << name;
    auto [lo, hi] = std::minmax_element(px.begin(), px.end());
    EXPECT_GT(*hi - *lo, 40) << name << " has visible contrast";
    EXPECT_GT(*lo, 60) << name << " stays light enough not to black out the colour";
    // Only earlier textures are in the list, so each pair is compared once and none meets itself;
    // that is why px is added last.
    for (const auto& other : all) EXPECT_NE(px, other) << name;
    all.push_back(std::move(px));
  }
}

TEST(TextureTest, PatternsTileWithoutASeam) {
  for (const char* name : kTextureNames) {
    auto px = TexturePixels(name);
    // Reads the first of the pixel's four bytes as its brightness.
    auto lum = [&](int x, int y) { return static_cast<int>(px[(y * kTextureSize + x) * 4]); };
    // The step across each wrap (last column to first, last row to first) is no bigger than the
    // biggest step between neighbours inside the texture.
    for (bool across : {true, false}) {
      // Swapping the coordinates lets the same step code compare columns in one pass and rows in
      // the other.
      auto at = [&](int i, int j) { return across ? lum(i, j) : lum(j, i); };
      auto step = [&](int i0, int i1) {
        // Differences are summed along the whole line, so one odd pixel weighs little but a
        // visible seam adds up.
        long sum = 0;
        for (int j = 0; j < kTextureSize; ++j) sum += std::abs(at(i1, j) - at(i0, j));
        return sum;
      };
      long biggest = 0;
      for (int i = 1; i < kTextureSize; ++i) biggest = std::max(biggest, step(i - 1, i));
      // If the largest inner step totals 300, the wrap may total at most 300. Measuring against
      // the pattern itself lets a strongly striped texture have a larger step than a soft one.
      EXPECT_LE(step(kTextureSize - 1, 0), biggest) << name << (across ? " across" : " down");
    }
  }
}

TEST(TextureTest, UnknownOrFlatNamesHaveNoPixels) {
  EXPECT_TRUE(TexturePixels("").empty());
  // A name without a pattern yields an empty vector, not a blank square, and so does a second
  // argument of 0.
  EXPECT_TRUE(TexturePixels("marble").empty());
  EXPECT_TRUE(TexturePixels("wood", 0).empty());
}

}  // namespace
}  // namespace hh::gl
