// Hidden-object culling: what is entirely behind a wall is not drawn, and nothing that shows
// even in part is lost; the frame looks the same either way.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/sdl/Occlusion.h"
#include "render/RenderTestScene.h"
#include "support/CaseNames.h"
#include "support/TestWorld.h"

namespace hh::gl {
namespace {

using test::CaseName;

// Checks occlusion culling twice: directly on the culler with hand-placed boxes, then through
// whole rendered frames. The direct tests share one order of calls: Begin with the eye, Offer each
// candidate with its matrix and inverse, Choose, and only then ask Hidden or occluders. Boxes are
// passed as matrices that scale first, then yaw about y, then move, so a size is measured along
// the box's own axes even when it is turned. The frame tests read the renderer's occluded count
// and compare pictures, since culling must never change a pixel noticeably.
Mat4 BoxAt(const Vec3& centre, const Vec3& size, float yawDegrees = 0) {
  Mat4 m = glm::translate(Mat4{1}, centre);
  m = glm::rotate(m, yawDegrees * kDeg2Rad, Vec3{0, 1, 0});
  return glm::scale(m, size);
}

// Sizes are full extents in metres, not half extents, and the yaw is in degrees. Only the wall can
// be turned; the tested box stays aligned to the axes.
struct HideCase {
  const char* name;
  Vec3 eye;
  Vec3 wallCentre, wallSize;
  float wallYaw;
  Vec3 boxCentre, boxSize;
  bool hidden;
};

class BehindAWall : public ::testing::TestWithParam<HideCase> {};

// A wall 4 m wide and 3 m high, 0.2 m thick, 3 m in front of the eye (unless a case moves it).
constexpr Vec3 kWall{0, 1.5f, 3}, kWallSize{4, 3, 0.2f};

TEST_P(BehindAWall, HidesOnlyWhatIsEntirelyBehindIt) {
  const HideCase& c = GetParam();
  OcclusionCuller culler;
  culler.Begin(c.eye, 0.2f);
  const Mat4 wall = BoxAt(c.wallCentre, c.wallSize, c.wallYaw);
  // The wall's id is the case's address while the box is asked about with null, so the own-object
  // exemption can't decide the result.
  culler.Offer(wall, glm::inverse(wall), &c);
  culler.Choose();
  EXPECT_EQ(culler.Hidden(BoxAt(c.boxCentre, c.boxSize), nullptr), c.hidden);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BehindAWall,
    ::testing::Values(
        HideCase{
            "BoxRightBehindTheWall", {0, 1.5f, 0}, kWall, kWallSize, 0, {0, 1, 6}, {1, 1, 1}, true},
        HideCase{"BoxFarBehindTheWall",
                 {0, 1.5f, 0},
                 kWall,
                 kWallSize,
                 0,
                 {0, 1.5f, 30},
                 {4, 4, 4},
                 true},
        HideCase{"BoxInFrontOfTheWall",
                 {0, 1.5f, 0},
                 kWall,
                 kWallSize,
                 0,
                 {0, 1, 1.5f},
                 {1, 1, 1},
                 false},
        HideCase{"BoxPeekingPastTheWallsEdge",
                 {0, 1.5f, 0},
                 kWall,
                 kWallSize,
                 0,
                 {4, 1, 6},
                 {1, 1, 1},
                 false},
        HideCase{"BoxTallerThanTheWallSeenOverIt",
                 {0, 1.5f, 0},
                 kWall,
                 kWallSize,
                 0,
                 {0, 4, 6},
                 {1, 8, 1},
                 false},
        HideCase{
            "BoxBesideTheWall", {0, 1.5f, 0}, kWall, kWallSize, 0, {5, 1, 6}, {1, 1, 1}, false},
        HideCase{
            "BoxBehindTheEye", {0, 1.5f, 0}, kWall, kWallSize, 0, {0, 1, -6}, {1, 1, 1}, false},
        HideCase{"BoxCuttingThroughTheWall",
                 {0, 1.5f, 0},
                 kWall,
                 kWallSize,
                 0,
                 {0, 1.5f, 3},
                 {1, 1, 2},
                 false},
        HideCase{"BoxBehindATurnedWall",
                 {0, 1.5f, 0},
                 {3, 1.5f, 3},
                 kWallSize,
                 45,
                 {6, 1.5f, 6},
                 {1, 1, 1},
                 true},
        HideCase{"BoxBesideATurnedWall",
                 {0, 1.5f, 0},
                 {3, 1.5f, 3},
                 kWallSize,
                 45,
                 {0, 1, 6},
                 {1, 1, 1},
                 false},
        HideCase{"EyeAgainstTheWallHidesNothing",
                 {0, 1.5f, 2.85f},
                 kWall,
                 kWallSize,
                 0,
                 {0, 1, 6},
                 {1, 1, 1},
                 false},
        HideCase{"EyeInsideTheWallHidesNothing",
                 {0, 1.5f, 3},
                 kWall,
                 kWallSize,
                 0,
                 {0, 1, 6},
                 {1, 1, 1},
                 false},
        HideCase{"FloorHidesTheRoomBelow",
                 {0, 1.6f, 0},
                 {0, -0.1f, 0},
                 {10, 0.2f, 10},
                 0,
                 {1, -1.5f, 1},
                 {2, 2, 2},
                 true}),
    CaseName());

TEST(OcclusionCuller, ABoxDoesNotHideItself) {
  OcclusionCuller culler;
  culler.Begin({0, 1.5f, 0}, 0.2f);
  const Mat4 wall = BoxAt(kWall, kWallSize);
  int id = 0;
  culler.Offer(wall, glm::inverse(wall), &id);
  culler.Choose();
  // Same matrix and same id as the offer: without the id check, a chosen wall could be culled by
  // its own shape and leave a hole.
  EXPECT_FALSE(culler.Hidden(wall, &id));
}

TEST(OcclusionCuller, SmallBoxesAreNotOccluders) {
  OcclusionCuller culler;
  culler.Begin({0, 1, 0}, 0.2f);
  const Mat4 crate = BoxAt({0, 1, 2}, {0.6f, 0.6f, 0.6f});
  culler.Offer(crate, glm::inverse(crate), nullptr);
  culler.Choose();
  EXPECT_EQ(culler.occluders(), 0);
}

TEST(OcclusionCuller, KeepsTheOccludersThatCoverMostOfTheView) {
  // Many walls far away and one near: the near one is among those kept, and hides.
  OcclusionCuller culler;
  culler.Begin({0, 1.5f, 0}, 0.2f);
  for (int i = 0; i < 3 * OcclusionCuller::kMaxOccluders; ++i) {
    // These walls stand on the far side of the eye from the tested box, so none of them can be
    // what hides it.
    const Mat4 far = BoxAt({static_cast<float>(i) * 5, 1.5f, -80}, kWallSize);
    culler.Offer(far, glm::inverse(far), nullptr);
  }
  const Mat4 near = BoxAt(kWall, kWallSize);
  // Offered last, after three times the cap, so keeping the first comers would drop it.
  culler.Offer(near, glm::inverse(near), nullptr);
  culler.Choose();
  EXPECT_EQ(culler.occluders(), OcclusionCuller::kMaxOccluders);
  // Both ids are null here and the box must still be hidden, so null can't count as a match
  // between box and occluder.
  EXPECT_TRUE(culler.Hidden(BoxAt({0, 1, 6}, {1, 1, 1}), nullptr));
}

}  // namespace
}  // namespace hh::gl

namespace hh::test {
namespace {

using OcclusionFrameTest = RenderTest;

// A wall across the room, the table and the granny behind it from the camera.
SceneObject* WallAcrossTheRoom(Engine& e) {
  return AddBox(e, "Wall", {0, 1.5f, 3.5f}, {10, 3, 0.2f}, Color{0.6f, 0.5f, 0.4f, 1}, "brick");
}

TEST_F(OcclusionFrameTest, WhatIsBehindAWallIsNotDrawnAndTheFrameIsTheSame) {
  TestWorld w;
  BuildRoom(w.engine());
  SceneObject* wall = WallAcrossTheRoom(w.engine());
  const Image culled = Render(w.engine());
  // Copied by value, so the second render below can't alter the numbers.
  const gl::RenderStats withWall = window_->renderer().stats();
  EXPECT_GT(withWall.occluded, 0) << "the table and the granny stand behind the wall";

  // The hidden things taken out of the scene by hand: the same picture.
  for (const char* name : {"Table", "Granny", "Barrel"})
    if (SceneObject* o = w.Find(name); o && o->position().z > wall->position().z + 0.2f)
      o->SetActive(false);
  // The wall stays in both frames. Only named objects whose centre lies beyond z = 3.7 (3.5 + 0.2)
  // were switched off.
  const Image without = Render(w.engine());
  EXPECT_EQ(DifferentPixels(culled, without, Whole(culled), 0.02f), 0);
}

TEST_F(OcclusionFrameTest, NothingIsCulledWhenTheWallIsSeeThrough) {
  TestWorld w;
  BuildRoom(w.engine());
  // Alpha is lowered before the first render, so the wall is never drawn opaque.
  WallAcrossTheRoom(w.engine())->Get<MeshRenderer>()->color.a = 0.5f;
  Render(w.engine());
  // The count covers the whole frame, so the room's own surfaces must hide nothing from this
  // camera either.
  EXPECT_EQ(window_->renderer().stats().occluded, 0);
}

}  // namespace
}  // namespace hh::test
