// Looking around: drag pixels turn the body (yaw) and tilt the camera (pitch), within limits.
#include <gtest/gtest.h>

#include <cmath>

#include "core/VariblesGlobal.h"
#include "movement_rig.h"
#include "support/CaseNames.h"

namespace hh::test {
namespace {

// Signed yaw of the body in degrees, -180..180, positive to the right (clockwise from above).
float Yaw(const SceneObject& o) {
  const Vec3 f = o.forward();
  return std::atan2(f.x, f.z) * kRad2Deg;
}

// Signed pitch of the camera in degrees, positive looking up.
float PitchUp(const SceneObject& camera) {
  return std::asin(std::clamp(camera.forward().y, -1.0f, 1.0f)) * kRad2Deg;
}

struct YawCase {
  float sensitivity;
  float dragX;       // screen pixels, positive to the right
  float yawDegrees;  // expected turn, positive to the right
};

class LookYaw : public ::testing::TestWithParam<YawCase> {};

TEST_P(LookYaw, DragTurnsTheBodyBySensitivityDegreesPerPixel) {
  const YawCase& c = GetParam();
  TestWorld w;
  ASSERT_TRUE(w.LoadFixture("player_room"));
  const Rig rig = FindRig(w);
  w.Step(1);
  VariblesGlobal::Sensitivity = c.sensitivity;
  Drag(w, {c.dragX, 0});
  EXPECT_NEAR(Yaw(*rig.body), c.yawDegrees, 1e-3f);
  // Yaw stays on the body; the camera keeps its level local rotation.
  EXPECT_NEAR(PitchUp(*rig.camera), 0.0f, 1e-3f);
  EXPECT_NEAR(rig.camera->localEulerAngles().y, 0.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Drags, LookYaw,
                         ::testing::Values(YawCase{0.4f, 100, 40}, YawCase{0.4f, -100, -40},
                                           YawCase{1.0f, 100, 100}, YawCase{0.4f, 0, 0},
                                           YawCase{0.1f, 300, 30}),
                         CaseNameFrom([](const YawCase& c) {
                           return Words("sensitivity", c.sensitivity, "drag", c.dragX);
                         }));

TEST(LookYaw, DragOverManyFramesAddsUp) {
  TestWorld w;
  ASSERT_TRUE(w.LoadFixture("player_room"));
  const Rig rig = FindRig(w);
  w.Step(1);
  for (int i = 0; i < 10; ++i) Drag(w, {10, 0});
  EXPECT_NEAR(Yaw(*rig.body), 40.0f, 1e-3f);
  w.Step(5);  // no drag: no drift
  EXPECT_NEAR(Yaw(*rig.body), 40.0f, 1e-3f);
}

TEST(LookPitch, DraggingUpLooksUpAndDownLooksDown) {
  TestWorld w;
  ASSERT_TRUE(w.LoadFixture("player_room"));
  const Rig rig = FindRig(w);
  w.Step(1);
  Drag(w, {0, -50});  // finger moves up the screen
  EXPECT_NEAR(PitchUp(*rig.camera), 20.0f, 1e-3f);
  Drag(w, {0, 100});
  EXPECT_NEAR(PitchUp(*rig.camera), -20.0f, 1e-3f);
  // Pitch stays on the camera; the body stays upright.
  EXPECT_NEAR(rig.body->up().y, 1.0f, 1e-5f);
}

struct ClampCase {
  float minimumX, maximumX;  // degrees, positive looks down
  float dragY;               // screen pixels per frame, positive down (25 px = 10 degrees)
  float pitchUp;             // where the pitch stops, positive up
};

class LookClamp : public ::testing::TestWithParam<ClampCase> {};

TEST_P(LookClamp, PitchStopsAtTheLimits) {
  const ClampCase& c = GetParam();
  TestWorld w;
  ASSERT_TRUE(w.LoadFixture("player_room"));
  const Rig rig = FindRig(w);
  w.Step(1);
  rig.fpc->m_MouseLook.MinimumX = c.minimumX;
  rig.fpc->m_MouseLook.MaximumX = c.maximumX;
  for (int i = 0; i < 30; ++i) {
    Drag(w, {0, c.dragY});
    ASSERT_LE(std::fabs(PitchUp(*rig.camera)), 90.0f + 1e-3f) << "frame " << i;
  }
  EXPECT_NEAR(PitchUp(*rig.camera), c.pitchUp, 1e-2f);
  // Dragging back frees it at once: 25 px the other way is 10 degrees off the limit.
  Drag(w, {0, c.dragY > 0 ? -25.0f : 25.0f});
  EXPECT_NEAR(PitchUp(*rig.camera), c.pitchUp + (c.dragY > 0 ? 10.0f : -10.0f), 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(Limits, LookClamp,
                         ::testing::Values(ClampCase{-90, 90, -100, 90},
                                           ClampCase{-90, 90, 100, -90},
                                           ClampCase{-30, 45, -50, 30},
                                           ClampCase{-30, 45, 50, -45}),
                         CaseNameFrom([](const ClampCase& c) {
                           return Words("limits", c.minimumX, c.maximumX, "drag", c.dragY);
                         }));

TEST(LookClamp, WithoutClampThePitchGoesOverTheTop) {
  TestWorld w;
  ASSERT_TRUE(w.LoadFixture("player_room"));
  const Rig rig = FindRig(w);
  w.Step(1);
  rig.fpc->m_MouseLook.clampVerticalRotation = false;
  Drag(w, {0, -250});  // 100 degrees up: past the zenith, the view is upside down
  EXPECT_LT(rig.camera->up().y, 0.0f);
}

TEST(LookControl, NoLookWhileMouseLookControllIsOff) {
  TestWorld w;
  ASSERT_TRUE(w.LoadFixture("player_room"));
  const Rig rig = FindRig(w);
  w.Step(1);
  VariblesGlobal::MouseLookControll = false;
  Drag(w, {100, -100});
  EXPECT_NEAR(Yaw(*rig.body), 0.0f, 1e-4f);
  EXPECT_NEAR(PitchUp(*rig.camera), 0.0f, 1e-4f);
  // Drags while off are lost, not stored up for later.
  VariblesGlobal::MouseLookControll = true;
  w.Step(1);
  EXPECT_NEAR(Yaw(*rig.body), 0.0f, 1e-4f);
}

TEST(LookSmooth, SmoothingEasesTowardsTheTarget) {
  TestWorld w;
  ASSERT_TRUE(w.LoadFixture("player_room"));
  const Rig rig = FindRig(w);
  w.Step(1);
  rig.fpc->m_MouseLook.smooth = true;
  Drag(w, {100, 0});  // target 40 degrees; one frame eases 5/60 of the way
  const float first = Yaw(*rig.body);
  EXPECT_GT(first, 0.0f);
  EXPECT_LT(first, 10.0f);
  w.Step(240);
  EXPECT_NEAR(Yaw(*rig.body), 40.0f, 0.05f);
}

TEST(LookField, TheRigsTouchFieldDrivesTheLook) {
  TestWorld w;
  ASSERT_TRUE(w.LoadFixture("player_room"));
  const Rig rig = FindRig(w);
  w.Step(1);
  // A finger that goes down on the right of the screen and moves 100 pixels to the right.
  w->input().Push({1, PointerPhase::Down, {900, 360}});
  w.Step(1);
  w->input().Push({1, PointerPhase::Move, {1000, 360}});
  w.Step(1);
  w->input().Push({1, PointerPhase::Up, {1000, 360}});
  w.Step(1);
  EXPECT_NEAR(Yaw(*rig.body), 40.0f, 1e-3f);
}

}  // namespace
}  // namespace hh::test
