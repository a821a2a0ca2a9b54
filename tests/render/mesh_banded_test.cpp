// Big boxes cut finely only round the lamps right by them, and only the faces of a box that
// face the camera sent to be drawn: the same surfaces, far fewer triangles.
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <tuple>

#include "platform/sdl/Meshes.h"
#include "render/RenderTestScene.h"
#include "support/CaseNames.h"
#include "support/TestWorld.h"

namespace hh::gl {
namespace {

using test::CaseName;

Vec3 Pos(const MeshVertex& v) {
  return {v.px, v.py, v.pz};
}

// The widest gap (metres) between neighbouring lines of one axis within [from, to] metres.
float WidestCell(const std::vector<float>& lines, float metres, float from, float to) {
  float widest = 0;
  for (size_t i = 0; i + 1 < lines.size(); ++i) {
    const float a = lines[i] * metres, b = lines[i + 1] * metres;
    if (b >= from && a <= to) widest = std::max(widest, b - a);
  }
  return widest;
}

TEST(BandedCutsTest, CellsAreSmallRoundALampAndAboutALightCellElsewhere) {
  // A ceiling 16 m by 12 m, a lamp just under it 4 m from its -X end.
  const Vec3 scale{16, 0.2f, 12};
  const NearLamp lamp{{-0.25f, -0.6f, 0.1f}, 0};
  const CutLines lines = BandedCutLines(scale, {lamp});
  for (int axis = 0; axis < 3; ++axis) {
    const auto& at = lines.at[axis];
    ASSERT_GE(at.size(), 2u) << "axis " << axis;
    EXPECT_FLOAT_EQ(at.front(), -0.5f);
    EXPECT_FLOAT_EQ(at.back(), 0.5f);
    EXPECT_TRUE(std::is_sorted(at.begin(), at.end()));
    EXPECT_EQ(std::adjacent_find(at.begin(), at.end()), at.end()) << "no line twice";
  }
  EXPECT_EQ(lines.at[1].size(), 2u) << "a thin slab is not cut through its thickness";
  // Along X the lamp sits at -4 m: within the band the cells are the near light cells.
  const float lampX = lamp.local.x * scale.x;
  EXPECT_LE(WidestCell(lines.at[0], scale.x, lampX - kNearLightBand, lampX + kNearLightBand),
            kNearLightCellSize + 1e-3f);
  EXPECT_LE(WidestCell(lines.at[0], scale.x, -8, 8), kLightCellSize + 1e-3f) << "never coarser";
  EXPECT_GT(WidestCell(lines.at[0], scale.x, 4, 8), kNearLightCellSize * 2)
      << "far from the lamp the cells are coarse";
  const Divisions even = DivisionsFor(MeshShape::Box, scale, kNearLightCellSize);
  EXPECT_LT((lines.at[0].size() - 1) * (lines.at[2].size() - 1),
            static_cast<size_t>(even.x * even.z) / 2)
      << "less than half the cells of cutting it all finely";
}

TEST(BandedCutsTest, AFarLampsPoolHasBiggerCellsAndAPoolNearerWins) {
  const Vec3 scale{20, 0.2f, 4};
  const NearLamp nearLamp{{0, 0.6f, 0}, 0}, farLamp{{0, 0.6f, 0}, 2};
  const CutLines nearCuts = BandedCutLines(scale, {nearLamp});
  const CutLines farCuts = BandedCutLines(scale, {farLamp});
  EXPECT_LT(farCuts.at[0].size(), nearCuts.at[0].size());
  EXPECT_LE(WidestCell(farCuts.at[0], scale.x, -1, 1), kLightCellSize + 1e-3f);
  // The same lamp twice, once seen near: the near one decides.
  EXPECT_EQ(BandedCutLines(scale, {farLamp, nearLamp}), nearCuts);
  EXPECT_EQ(FarStepsFor(0), 0);
  EXPECT_EQ(FarStepsFor(kFarStepDistance + 0.1f), 1);
  EXPECT_EQ(FarStepsFor(1000), 2);
}

TEST(BandedCutsTest, ALampBeyondTheBoxCutsItsNearEnd) {
  // A lamp past the box's end along X still lights the end nearest it.
  const Vec3 scale{16, 3, 0.2f};
  const CutLines lines = BandedCutLines(scale, {{{0.6f, 0, 0.8f}, 0}});
  EXPECT_LE(WidestCell(lines.at[0], scale.x, 8 - kNearLightBand, 8), kNearLightCellSize + 1e-3f);
  EXPECT_GT(WidestCell(lines.at[0], scale.x, -8, -4), kNearLightCellSize * 2);
}

TEST(BandedCutsTest, TheBoxIsClosedFacesOutwardsAndHasNoCracks) {
  const CutLines lines =
      BandedCutLines({17.9f, 0.3f, 16}, {{{-0.3f, -0.7f, 0.2f}, 0}, {{0.35f, -0.7f, -0.3f}, 1}});
  const MeshData m = BuildBox(lines);
  ASSERT_LT(m.vertices.size(), 65536u) << "16-bit indices";
  auto key = [&](uint16_t i) {
    Vec3 p = Pos(m.vertices[i]) * 4096.0f;
    return std::make_tuple(std::lround(p.x), std::lround(p.y), std::lround(p.z));
  };
  using Key = decltype(key(0));
  std::map<std::pair<Key, Key>, int> directed;
  for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
    const auto &a = m.vertices[m.indices[t]], &b = m.vertices[m.indices[t + 1]],
               &c = m.vertices[m.indices[t + 2]];
    const Vec3 face = glm::cross(Pos(b) - Pos(a), Pos(c) - Pos(a));
    ASSERT_GT(glm::dot(face, Vec3{a.nx, a.ny, a.nz}), 0.0f) << "triangle " << t / 3;
    for (int e = 0; e < 3; ++e)
      ++directed[{key(m.indices[t + e]), key(m.indices[t + (e + 1) % 3])}];
  }
  for (const auto& [edge, count] : directed) {
    EXPECT_EQ(count, 1) << "edge used twice the same way round";
    EXPECT_NE(directed.find({edge.second, edge.first}), directed.end())
        << "an edge with one triangle: a crack";
  }
}

// Which faces of the unit box a viewer sees, against the mesh itself: a face counts as seen
// when its triangles turn their front to the viewer.
struct FacesCase {
  const char* name;
  Vec3 eye;
  int seen;  // faces expected
};

class BoxFacesTest : public ::testing::TestWithParam<FacesCase> {};

TEST_P(BoxFacesTest, AreTheOnesWhoseTrianglesFaceTheViewer) {
  const FacesCase& c = GetParam();
  const MeshData m = BuildShape(MeshShape::Box, {3, 2, 4});
  ASSERT_TRUE(m.hasFaces);
  const unsigned faces = BoxFacesSeenFrom(c.eye);
  int seen = 0;
  for (int f = 0; f < kBoxFaces; ++f) {
    ASSERT_GT(m.faceCount[f], 0u);
    const auto& v = m.vertices[m.indices[m.faceFirst[f]]];
    const bool front = glm::dot(c.eye - Pos(v), Vec3{v.nx, v.ny, v.nz}) > 0;
    EXPECT_EQ(front, (faces & (1u << f)) != 0) << "face " << f;
    seen += front ? 1 : 0;
  }
  EXPECT_EQ(seen, c.seen);
}

INSTANTIATE_TEST_SUITE_P(Render, BoxFacesTest,
                         ::testing::Values(FacesCase{"AboveAFloor", {0.1f, 3, -0.2f}, 1},
                                           FacesCase{"BelowACeiling", {0, -2, 0}, 1},
                                           FacesCase{"BesideAndAbove", {2, 2, 0}, 2},
                                           FacesCase{"OffACorner", {-2, 2, 3}, 3},
                                           FacesCase{"Inside", {0.2f, -0.1f, 0.3f}, 0},
                                           FacesCase{"OnAFacePlane", {0.5f, 0, 0}, 0}),
                         CaseName());

TEST(BoxFacesTest, EveryFaceTogetherIsTheWholeBox) {
  const MeshData m = BuildShape(MeshShape::Box, {2, 1, 5});
  uint32_t total = 0;
  for (int f = 0; f < kBoxFaces; ++f) {
    EXPECT_EQ(m.faceFirst[f], total) << "faces follow each other";
    total += m.faceCount[f];
  }
  EXPECT_EQ(total, m.indices.size());
  EXPECT_FALSE(BuildShape(MeshShape::Wedge).hasFaces) << "only boxes are drawn by faces";
}

}  // namespace
}  // namespace hh::gl

namespace hh::test {
namespace {

using BandedFrameTest = RenderTest;

TEST_F(BandedFrameTest, AFloorSeenFromAboveSendsItsTopAndNotItsUnderside) {
  // Only a big slab with a lamp just above it, and a camera looking down at it.
  TestWorld w;
  Engine& e = w.engine();
  const Vec3 size{16, 0.2f, 16};
  AddBox(e, "Slab", {0, -0.1f, 4}, size, Color{0.5f, 0.4f, 0.3f, 1}, "wood");
  SceneObject* lamp = e.CreateObject("Lamp");
  lamp->SetPosition({2, 0.5f, 5});
  auto* light = lamp->Add<Light>();
  light->type = LightType::Point;
  light->range = 5;
  SceneObject* camera = e.CreateObject("Camera");
  camera->SetPosition({0, 3, -3});
  camera->LookAt({0, 0, 4});
  camera->Add<Camera>();
  const Image img = Render(e);
  const int sent = window_->renderer().stats().triangles;
  EXPECT_GT(MeanLuma(img, {0, kHeight / 2, kWidth, kHeight}), 0.01f) << "the slab is drawn";
  const Mat4 slab = glm::scale(glm::translate(Mat4{1}, Vec3{0, -0.1f, 4}), size);
  const Vec3 local{glm::inverse(slab) * Vec4(lamp->position(), 1)};
  const gl::MeshData all = gl::BuildBox(gl::BandedCutLines(size, {{local, 0}}));
  const int top = static_cast<int>(all.faceCount[3] / 3);
  EXPECT_GE(sent, top) << "the top, cut round the lamp";
  EXPECT_LT(sent, static_cast<int>(all.indices.size() / 3) * 6 / 10) << "not the underside";
}

TEST_F(BandedFrameTest, BoxesCutRoundALampAreDroppedOnceNoLongerDrawn) {
  // A big box moving past a lamp makes a new mesh as the lamp crosses its cells; the old ones
  // must not pile up.
  gl::MeshCache cache;
  const Vec3 scale{12, 0.2f, 12};
  for (int i = 0; i < 20; ++i)
    cache.Get(gl::BandedCutLines(scale, {{{-0.45f + 0.045f * i, 0.6f, 0}, 0}}), i);
  const size_t made = cache.size();
  EXPECT_GT(made, 5u);
  const gl::CutLines still = gl::BandedCutLines(scale, {{{0, 0.6f, 0}, 0}});
  cache.Get(still, gl::MeshCache::kBandedKeepFrames + 100);
  cache.Sweep(gl::MeshCache::kBandedKeepFrames + 100);
  EXPECT_EQ(cache.size(), 1u) << "only the one drawn lately is kept";
  cache.Clear();
  EXPECT_EQ(cache.size(), 0u);
}

}  // namespace
}  // namespace hh::test
