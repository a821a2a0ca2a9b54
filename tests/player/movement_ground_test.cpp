// The body on real ground: standing, walking off a ledge, landing, pushing loose things.
#include <gtest/gtest.h>

#include <algorithm>

#include "movement_rig.h"
#include "platform/physics/PhysicsWorld.h"

namespace hh::test {
namespace {

// The tests read the controller's own state after each frame, next to the body's position and the
// recorded sounds. LedgeWalk plays one whole fall in its constructor, and the Ledge tests only
// examine what it stored. One physics step per frame lets the difference between two frames be
// read as one step of gravity.
constexpr float kStep = 0.02f;  // one frame = one fixed physics step

TEST(Ground, StandsOnTheFloorHeldDownByTheStickForce) {
  TestWorld w;
  ASSERT_TRUE(w.LoadFixture("player_room"));
  const Rig rig = FindRig(w);
  w.Step(30, kStep);
  EXPECT_TRUE(rig.mover->isGrounded());
  EXPECT_NEAR(rig.body->position().y, 0.0f, 0.05f);
  // Equality shows that the downward speed is set to the stick force on the ground; gravity summed
  // over 30 frames would give another value.
  EXPECT_FLOAT_EQ(rig.fpc->m_MoveDir.y, -rig.fpc->m_StickToGroundForce);
  EXPECT_TRUE(rig.fpc->m_CollisionFlags & kMoverBelow);
}

TEST(Ground, StartingOnTheFloorIsNoLanding) {
  std::vector<std::string> played;
  TestWorld w;
  w->SetAudioBackend(std::make_unique<RecordingAudio>(played));
  ASSERT_TRUE(w.LoadFixture("player_room"));
  w.Step(30, kStep);
  // Covers "play:" and "shot:" entries alike. The message is built only on failure, so front() is
  // not called on an empty list.
  EXPECT_TRUE(played.empty()) << played.front();
}

// As in any constructor, gtest's ASSERT macros cannot be used here, so failures are reported with
// EXPECT and the run goes on.
struct LedgeWalk {
  std::vector<std::string> played;
  TestWorld w;
  Rig rig;
  std::vector<float> fallSpeeds;  // m_MoveDir.y of each frame in the air
  float landedStepCycle = -1, landedNextStep = -1;
  std::vector<float> cameraDrops;  // metres below the rest height, frames after landing

  LedgeWalk() {
    w->SetAudioBackend(std::make_unique<RecordingAudio>(played));
    EXPECT_TRUE(w.LoadFixture("player_ledge"));
    rig = FindRig(w);
    w.Step(20, kStep);  // settle on the ledge
    HoldStick(w, {0, 1});
    bool left = false, landed = false;
    // Landing is the first grounded frame after an airborne one, so the settled frames before the
    // edge do not count, and the landing frame adds no fall speed.
    for (int i = 0; i < 300 && !landed; ++i) {
      w.Step(1, kStep);
      if (!rig.mover->isGrounded()) {
        left = true;
        fallSpeeds.push_back(rig.fpc->m_MoveDir.y);
      } else if (left) {
        landed = true;
      }
    }
    EXPECT_TRUE(landed);
    // The landing frame: the next footstep waits half a step cycle.
    landedStepCycle = rig.fpc->m_StepCycle;
    landedNextStep = rig.fpc->m_NextStep;
    // The stick is let go before the camera is measured, so the walking bob does not mix with the
    // landing dip.
    HoldStick(w, {0, 0});
    for (int i = 0; i < 30; ++i) {
      w.Step(1, kStep);
      cameraDrops.push_back(rig.fpc->m_OriginalCameraPosition.y - rig.camera->localPosition().y);
    }
  }
};

TEST(Ledge, TheFallStartsFromRestAndGrowsWithGravity) {
  LedgeWalk l;
  ASSERT_GE(l.fallSpeeds.size(), 3u);
  // Gravity points down, so g is negative: the lower bound below limits how fast the fall may
  // begin, and the upper bound of 0 rules out rising.
  const float g = l.w->physics().gravity().y * l.rig.fpc->m_GravityMultiplier;  // m/s^2
  // The first airborne frame: the stick force is dropped, one step of gravity at most.
  EXPECT_GE(l.fallSpeeds[0], g * kStep * 2.0f - 1e-4f);
  EXPECT_LE(l.fallSpeeds[0], 0.0f);
  for (size_t i = 1; i < l.fallSpeeds.size(); ++i)
    EXPECT_NEAR(l.fallSpeeds[i] - l.fallSpeeds[i - 1], g * kStep, 1e-3f) << "frame " << i;
}

TEST(Ledge, LandingPlaysTheLandSoundOnce) {
  LedgeWalk l;
  // The land clip is started with Play, hence "play:" here, while footsteps are recorded as
  // "shot:".
  EXPECT_EQ(std::count(l.played.begin(), l.played.end(), "play:clips/land"), 1);
}

TEST(Ledge, AfterLandingTheNextFootstepWaitsHalfAStepCycle) {
  LedgeWalk l;
  // Measured in cycle units, not seconds. A walking frame adds about 6.8 * 0.02 = 0.14, so the
  // tolerance absorbs two frames of growth yet rejects a full interval of 5.
  EXPECT_NEAR(l.landedNextStep - l.landedStepCycle, 0.5f, 0.3f);
  EXPECT_GE(l.landedNextStep, l.landedStepCycle);
}

TEST(Ledge, LandingDipsTheCameraAndBringsItBack) {
  LedgeWalk l;
  const float deepest = *std::max_element(l.cameraDrops.begin(), l.cameraDrops.end());
  EXPECT_GT(deepest, 0.02f);
  EXPECT_LE(deepest, l.rig.fpc->m_JumpBob.amount + 1e-5f);
  // The last sample is 30 frames, or 0.6 s, after landing.
  EXPECT_NEAR(l.cameraDrops.back(), 0.0f, 1e-5f);
}

TEST(Push, WalkingIntoALooseBoxPushesItAndAKinematicOneStays) {
  for (bool kinematic : {false, true}) {
    TestWorld w;
    ASSERT_TRUE(w.LoadFixture("player_room"));
    SceneObject* box = w->CreateObject("Crate");
    // Half the 0.6 m size, so the box stands on the floor, straight ahead of the body.
    box->SetPosition({0, 0.3f, 1.2f});
    auto* col = box->Add<Collider>();
    col->size = Vec3{0.6f};
    auto* body = box->Add<RigidBody>();
    body->mass = 1.0f;
    body->kinematicAtLoad = kinematic;
    body->SetKinematic(kinematic);
    w.Step(20, kStep);
    // Read after settling, so any shift while the box comes to rest is not taken for a push.
    const Vec3 before = box->position();

    HoldStick(w, {0, 1});
    w.Step(60, kStep);
    const float pushed = box->position().z - before.z;
    if (kinematic)
      EXPECT_NEAR(pushed, 0.0f, 1e-4f) << "kinematic";
    else
      EXPECT_GT(pushed, 0.05f) << "loose";
  }
}

}  // namespace
}  // namespace hh::test
