// Hidden-object culling behind several boxes together: what two walls, or a wall and a floor,
// hide between them goes; whatever shows even in part, or reaches the eye, stays.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/sdl/Meshes.h"
#include "platform/sdl/Occlusion.h"
#include "platform/sdl/OcclusionGrid.h"
#include "render/RenderTestScene.h"
#include "support/CaseNames.h"
#include "support/TestWorld.h"

namespace hh::gl {
namespace {

using test::CaseName;

Mat4 BoxAt(const Vec3& centre, const Vec3& size) {
  return glm::scale(glm::translate(Mat4{1}, centre), size);
}

// A camera at eye height looking along +Z, as the game's: a view matrix that mirrors Z.
Mat4 ViewProj(const Vec3& eye, float nearClip = 0.05f) {
  const Mat4 view = glm::scale(Mat4{1}, Vec3{1, 1, -1}) * glm::translate(Mat4{1}, -eye);
  return glm::perspective(glm::radians(60.0f), 16.0f / 9.0f, nearClip, 200.0f) * view;
}

struct Box {
  Vec3 centre, size;
};

struct GridCase {
  const char* name;
  std::vector<Box> occluders;
  Box box;
  bool hidden;
};

// Two walls side by side 4 m ahead, meeting at x = 0, 3 m high: together 8 m wide.
const Box kLeftWall{{-2, 1.5f, 4}, {4, 3, 0.2f}}, kRightWall{{2, 1.5f, 4}, {4, 3, 0.2f}};
// The floor the eye stands on and a wall ahead that reaches down to it.
const Box kFloor{{0, -0.1f, 5}, {20, 0.2f, 20}}, kWallAhead{{0, 1.5f, 4}, {20, 3, 0.2f}};
constexpr Vec3 kEye{0, 1.6f, 0};

class OcclusionGridCase : public ::testing::TestWithParam<GridCase> {};

TEST_P(OcclusionGridCase, HidesOnlyWhatIsBehindTheOccludersEverywhereItWouldShow) {
  const GridCase& c = GetParam();
  OcclusionGrid grid;
  grid.Begin(ViewProj(kEye), 0.05f);
  for (const Box& o : c.occluders) {
    const Mat4 m = BoxAt(o.centre, o.size);
    grid.AddOccluder(m, BoxFacesSeenFrom(Vec3(glm::inverse(m) * Vec4(kEye, 1))));
  }
  EXPECT_EQ(grid.Hidden(BoxAt(c.box.centre, c.box.size)), c.hidden);
}

INSTANTIATE_TEST_SUITE_P(
    Render, OcclusionGridCase,
    ::testing::Values(
        // Straddling the seam: neither wall alone hides it, both together do.
        GridCase{
            "BehindTheSeamOfTwoWalls", {kLeftWall, kRightWall}, {{0, 1.2f, 7}, {1, 1, 1}}, true},
        GridCase{"BehindOneOfTwoWallsOnly", {kLeftWall}, {{0, 1.2f, 7}, {1, 1, 1}}, false},
        GridCase{"InFrontOfTheWalls", {kLeftWall, kRightWall}, {{0, 1.2f, 2}, {1, 1, 1}}, false},
        GridCase{"TallerThanTheWallsSeenOverThem",
                 {kLeftWall, kRightWall},
                 {{0, 2, 7}, {1, 6, 1}},
                 false},
        GridCase{"PastTheWallsEnd", {kLeftWall, kRightWall}, {{9, 1.2f, 7}, {1, 1, 1}}, false},
        // Below the floor and behind the wall: the floor and the wall together hide a box that
        // reaches from under the floor up behind the wall.
        GridCase{
            "UnderTheFloorAndBehindTheWall", {kFloor, kWallAhead}, {{0, 0.5f, 6}, {2, 3, 1}}, true},
        GridCase{"OnTheFloorInFrontOfTheWall",
                 {kFloor, kWallAhead},
                 {{0, 0.3f, 3}, {0.6f, 0.6f, 0.6f}},
                 false},
        GridCase{"FlatOnTheFloor", {kFloor}, {{0, 0.01f, 3}, {1, 0.02f, 1}}, false},
        GridCase{"ReachingTheEye", {kLeftWall, kRightWall}, {{0, 1.6f, 3}, {1, 1, 7}}, false},
        GridCase{"NothingToHideBehind", {}, {{0, 1.2f, 7}, {1, 1, 1}}, false}),
    CaseName());

TEST(OcclusionGridTest, AWallNearerThanTheNearPlaneHidesNothing) {
  // The camera's near plane cuts away a wall that close, so it does not hide what is behind.
  const Box close{{0, 1.5f, 0.3f}, {4, 3, 0.1f}};
  for (float nearClip : {0.05f, 0.5f}) {
    OcclusionGrid grid;
    grid.Begin(ViewProj(kEye, nearClip), nearClip);
    const Mat4 m = BoxAt(close.centre, close.size);
    grid.AddOccluder(m, BoxFacesSeenFrom(Vec3(glm::inverse(m) * Vec4(kEye, 1))));
    EXPECT_EQ(grid.Hidden(BoxAt({0, 1.5f, 6}, {1, 1, 1})), nearClip < 0.25f) << nearClip;
  }
}

TEST(OcclusionGridTest, AFloorUnderTheEyeCoversTheLowerScreenOnly) {
  OcclusionGrid grid;
  grid.Begin(ViewProj(kEye), 0.05f);
  const Mat4 m = BoxAt(kFloor.centre, kFloor.size);
  grid.AddOccluder(m, BoxFacesSeenFrom(Vec3(glm::inverse(m) * Vec4(kEye, 1))));
  const int covered = grid.coveredCells();
  EXPECT_GT(covered, OcclusionGrid::kColumns * OcclusionGrid::kRows / 4);
  EXPECT_LT(covered, OcclusionGrid::kColumns * OcclusionGrid::kRows / 2) << "nothing above it";
  // Seen from under it, its underside hides what is well above it and nothing level with the
  // eye. (A box standing on it is not proven hidden from below: its nearest corner is nearer
  // than where the floor is behind its lowest edge, and the test keeps to what it can prove.)
  OcclusionGrid below;
  const Vec3 under{0, -2, 0};
  below.Begin(ViewProj(under), 0.05f);
  below.AddOccluder(m, BoxFacesSeenFrom(Vec3(glm::inverse(m) * Vec4(under, 1))));
  EXPECT_TRUE(below.Hidden(BoxAt({0, 3.5f, 12}, {1, 1, 1}))) << "above the floor";
  EXPECT_FALSE(below.Hidden(BoxAt({0, -2, 5}, {1, 1, 1}))) << "under the floor, level with it";
}

}  // namespace
}  // namespace hh::gl

namespace hh::test {
namespace {

using OcclusionGridFrameTest = RenderTest;

TEST_F(OcclusionGridFrameTest, WhatTwoWallsHideTogetherIsNotDrawnAndTheFrameIsTheSame) {
  TestWorld w;
  Room room = BuildRoom(w.engine());
  // Two walls across the room meeting in the middle, and a crate behind their seam.
  AddBox(w.engine(), "WallLeft", {-2.5f, 1.5f, 3.5f}, {5, 3, 0.2f}, Color{0.6f, 0.5f, 0.4f, 1},
         "brick");
  AddBox(w.engine(), "WallRight", {2.5f, 1.5f, 3.5f}, {5, 3, 0.2f}, Color{0.6f, 0.5f, 0.4f, 1},
         "brick");
  SceneObject* crate =
      AddBox(w.engine(), "Crate", {0, 0.5f, 5.5f}, {1, 1, 1}, Color{0.8f, 0.2f, 0.2f, 1}, "wood");
  const Image culled = Render(w.engine());
  const int drawn = window_->renderer().stats().drawCalls;
  crate->SetActive(false);
  const Image without = Render(w.engine());
  EXPECT_EQ(window_->renderer().stats().drawCalls, drawn) << "the crate was not drawn";
  EXPECT_EQ(DifferentPixels(culled, without, Whole(culled), 0.02f), 0);
  (void)room;
}

}  // namespace
}  // namespace hh::test
