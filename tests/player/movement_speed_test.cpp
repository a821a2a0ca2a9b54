// Walking speed of the player body: stance, energy drink, full-tilt diagonals, the hidden player.
#include <gtest/gtest.h>

#include "core/VariblesGlobal.h"
#include "movement_rig.h"
#include "support/CaseNames.h"

namespace hh::test {
namespace {

constexpr float kStep = 0.02f;  // one frame = one fixed physics step

// Metres walked over the ground in one second with the stick held at `stick`.
float DistanceInOneSecond(TestWorld& w, const Rig& rig, Vec2 stick) {
  HoldStick(w, stick);
  w.Step(2, kStep);  // the stick reaches the controller
  const Vec3 start = rig.body->position();
  w.Step(50, kStep);
  return glm::length(Horizontal(rig.body->position() - start));
}

struct SpeedCase {
  const char* name;
  bool standing;
  float energySpeed;
  float metres;  // walked in one second
};

class StanceSpeed : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(StanceSpeed, WalksTheStanceAndEnergySpeed) {
  const SpeedCase& c = GetParam();
  TestWorld w;
  ASSERT_TRUE(w.LoadFixture("player_room"));
  const Rig rig = FindRig(w);
  ASSERT_NE(rig.fpc, nullptr);
  w.Step(1, kStep);
  VariblesGlobal::PositionUP = c.standing;
  VariblesGlobal::EnergySpeed = c.energySpeed;
  EXPECT_NEAR(DistanceInOneSecond(w, rig, {0, 1}), c.metres, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Speeds, StanceSpeed,
                         ::testing::Values(SpeedCase{"Standing", true, 0.0f, 4.0f},
                                           SpeedCase{"StandingOnEnergy", true, 2.0f, 6.0f},
                                           SpeedCase{"Crouched", false, 0.0f, 2.0f},
                                           SpeedCase{"CrouchedOnEnergy", false, 2.0f, 3.0f}),
                         CaseName());

TEST(StanceSpeed, RunSpeedFollowsStanceAndEnergyInTheFrameTheyChange) {
  TestWorld w;
  ASSERT_TRUE(w.LoadFixture("player_room"));
  const Rig rig = FindRig(w);
  VariblesGlobal::PositionUP = true;
  w.Step(1, kStep);
  EXPECT_FLOAT_EQ(rig.fpc->m_RunSpeed, 4.0f);
  VariblesGlobal::EnergySpeed = 2.0f;
  w.Step(1, kStep);
  EXPECT_FLOAT_EQ(rig.fpc->m_RunSpeed, 6.0f);
  VariblesGlobal::PositionUP = false;
  w.Step(1, kStep);
  EXPECT_FLOAT_EQ(rig.fpc->m_RunSpeed, 3.0f);
  VariblesGlobal::EnergySpeed = 0.0f;
  w.Step(1, kStep);
  EXPECT_FLOAT_EQ(rig.fpc->m_RunSpeed, 2.0f);
}

TEST(StanceSpeed, WalkingModeIgnoresStanceAndEnergy) {
  TestWorld w;
  ASSERT_TRUE(w.LoadFixture("player_room"));
  const Rig rig = FindRig(w);
  rig.fpc->m_IsWalking = true;
  rig.fpc->m_WalkSpeed = 1.5f;
  VariblesGlobal::PositionUP = false;
  VariblesGlobal::EnergySpeed = 2.0f;
  w.Step(1, kStep);
  EXPECT_NEAR(DistanceInOneSecond(w, rig, {0, 1}), 1.5f, 1e-3f);
}

struct StickCase {
  Vec2 stick;
  float metres;  // walked in one second, standing, no drink
};

class StickInput : public ::testing::TestWithParam<StickCase> {};

// Input longer than 1 is cut to length 1, and only the stick's direction counts: any tilt walks
// at the full speed, a diagonal no faster than a straight push.
TEST_P(StickInput, FullTiltIsNeverFasterThanStraight) {
  TestWorld w;
  ASSERT_TRUE(w.LoadFixture("player_room"));
  const Rig rig = FindRig(w);
  VariblesGlobal::PositionUP = true;
  w.Step(1, kStep);
  EXPECT_NEAR(DistanceInOneSecond(w, rig, GetParam().stick), GetParam().metres, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Sticks, StickInput,
    ::testing::Values(StickCase{{0, 1}, 4.0f}, StickCase{{1, 1}, 4.0f}, StickCase{{-1, 1}, 4.0f},
                      StickCase{{3, -4}, 4.0f}, StickCase{{0.6f, 0.8f}, 4.0f},
                      StickCase{{0.3f, 0.4f}, 4.0f}, StickCase{{0, 0}, 0.0f}),
    CaseNameFrom([](const StickCase& c) { return Words("stick x", c.stick.x, "y", c.stick.y); }));

TEST(StickInput, MovesAlongTheBodysHeading) {
  TestWorld w;
  ASSERT_TRUE(w.LoadFixture("player_room"));
  const Rig rig = FindRig(w);
  VariblesGlobal::PositionUP = true;
  w.Step(1, kStep);
  rig.body->SetEulerAngles({0, 90, 0});  // facing +X
  rig.fpc->m_MouseLook.Init(*rig.body, *rig.camera);
  HoldStick(w, {0, 1});
  w.Step(2, kStep);
  const Vec3 start = rig.body->position();
  w.Step(50, kStep);
  const Vec3 moved = rig.body->position() - start;
  EXPECT_NEAR(moved.x, 4.0f, 1e-3f);
  EXPECT_NEAR(moved.z, 0.0f, 1e-3f);
  HoldStick(w, {-1, 0});  // strafe left of +X is +Z
  w.Step(2, kStep);
  const Vec3 start2 = rig.body->position();
  w.Step(50, kStep);
  EXPECT_NEAR(rig.body->position().z - start2.z, 4.0f, 1e-3f);
}

TEST(HiddenPlayer, StickIsBlankedButLookStillTurns) {
  TestWorld w;
  ASSERT_TRUE(w.LoadFixture("player_room"));
  const Rig rig = FindRig(w);
  w.Step(1, kStep);
  VariblesGlobal::PlayerHide = 1;
  EXPECT_NEAR(DistanceInOneSecond(w, rig, {0, 1}), 0.0f, 1e-6f);
  EXPECT_EQ(rig.fpc->RunAxis, Vec2(0, 0));
  Drag(w, {50, 0});
  EXPECT_NEAR(rig.body->eulerAngles().y, 20.0f, 1e-3f);

  VariblesGlobal::PlayerHide = 0;  // out again: the stick works from the next frame
  EXPECT_NEAR(DistanceInOneSecond(w, rig, {0, 1}), 4.0f, 1e-3f);
}

}  // namespace
}  // namespace hh::test
