// Footsteps and the head bob while walking on real ground.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "core/VariblesGlobal.h"
#include "movement_rig.h"

namespace hh::test {
namespace {

// Tests drive the real controller through the stick and judge it by what the recording backend
// heard or where the camera ended up. Walk loads and settles the scene first, so a test counts
// from a body at rest. Because the step is fixed, frame counts convert directly to time: 50 frames
// are one second.
constexpr float kStep = 0.02f;  // one frame = one fixed physics step

// The backend keeps a reference to played, so played is declared before w and is destroyed after
// it.
struct Walk {
  std::vector<std::string> played;
  TestWorld w;
  Rig rig;

  explicit Walk(const char* fixture = "player_room") {
    // The backend goes in before the fixture loads, so sounds from loading and settling are
    // recorded too.
    w->SetAudioBackend(std::make_unique<RecordingAudio>(played));
    EXPECT_TRUE(w.LoadFixture(fixture));
    rig = FindRig(w);
    w.Step(20, kStep);  // settle on the floor
  }
  std::vector<std::string> Footsteps() const {
    std::vector<std::string> out;
    // Footsteps arrive as one-shots. The prefix test drops "play:" entries such as the landing
    // clip, and substr(5) cuts off "shot:".
    for (const auto& p : played)
      if (p.rfind("shot:", 0) == 0) out.push_back(p.substr(5));
    return out;
  }
};

TEST(Footsteps, StandingStillMakesNoSound) {
  Walk k;
  k.w.Step(100, kStep);
  EXPECT_TRUE(k.Footsteps().empty());
}

// Standing speed 4 m/s, step factor 0.7: the cycle grows 4 + 2.8 = 6.8 a second, so with an
// interval of 5 a footstep falls every 5 / 6.8 = 0.735 s (36.8 frames of 0.02 s).
TEST(Footsteps, OneFootstepPerStepInterval) {
  Walk k;
  ASSERT_FLOAT_EQ(k.rig.fpc->m_StepInterval, 5.0f);
  HoldStick(k.w, {0, 1});
  std::vector<int> frames;
  for (int i = 0; i < 250; ++i) {
    const size_t before = k.Footsteps().size();
    k.w.Step(1, kStep);
    if (k.Footsteps().size() > before) frames.push_back(i);
  }
  // Six gaps of 36.8 frames put the seventh step near frame 221 to 224; an eighth would need about
  // 257, beyond the 250 frames walked.
  ASSERT_EQ(frames.size(), 7u);
  EXPECT_LE(frames[0], 3);  // the first step sounds as soon as the body moves
  // Starts at 2, so the gap between the first two steps is not checked. Steps fall on whole
  // frames, hence 36 or 37 for 36.8.
  for (size_t i = 2; i < frames.size(); ++i) {
    EXPECT_GE(frames[i] - frames[i - 1], 36) << "step " << i;
    EXPECT_LE(frames[i] - frames[i - 1], 37) << "step " << i;
  }
}

TEST(Footsteps, FasterWalkingStepsMoreOften) {
  // By the sum above, 4 m/s gives 6.8 cycle units a second and 6 m/s gives 10.2, so four seconds
  // hold about 5 steps against 8.
  size_t slow = 0, fast = 0;
  for (float energy : {0.0f, 2.0f}) {
    Walk k;
    VariblesGlobal::EnergySpeed = energy;
    HoldStick(k.w, {0, 1});
    k.w.Step(200, kStep);
    (energy > 0 ? fast : slow) = k.Footsteps().size();
  }
  EXPECT_GT(fast, slow);
}

TEST(Footsteps, NoTwoFootstepsInARowUseTheSameClip) {
  Walk k;
  // Eight legs of 4 s make 32 s, or about 43 steps, just enough for the minimum of 40 below.
  for (int leg = 0; leg < 8; ++leg) {  // to and fro, so as to stay on the floor
    HoldStick(k.w, {0, leg % 2 == 0 ? 1.0f : -1.0f});
    k.w.Step(200, kStep);
  }
  const auto steps = k.Footsteps();
  ASSERT_GE(steps.size(), 40u);
  for (size_t i = 1; i < steps.size(); ++i) EXPECT_NE(steps[i], steps[i - 1]) << "step " << i;
  // Every clip is heard.
  EXPECT_EQ(std::set<std::string>(steps.begin(), steps.end()).size(), 4u);
  for (const auto& s : steps) EXPECT_EQ(s.rfind("clips/footstep", 0), 0u) << s;
}

TEST(Footsteps, WithTwoClipsTheyAlternate) {
  Walk k;
  // With two clips, the no-repeat rule leaves one choice per step, so the order is fully fixed; it
  // starts with the second entry.
  k.rig.fpc->m_FootstepSounds = {"clips/footstep1", "clips/footstep2"};
  HoldStick(k.w, {0, 1});
  k.w.Step(400, kStep);
  const auto steps = k.Footsteps();
  ASSERT_GE(steps.size(), 6u);
  for (size_t i = 0; i < steps.size(); ++i)
    EXPECT_EQ(steps[i], i % 2 == 0 ? "clips/footstep2" : "clips/footstep1") << "step " << i;
}

TEST(Footsteps, ASingleClipIsPlayedEveryStep) {
  Walk k;
  // With one clip the no-repeat rule cannot hold, and the clip must repeat instead of the step
  // going silent.
  k.rig.fpc->m_FootstepSounds = {"clips/footstep3"};
  HoldStick(k.w, {0, 1});
  k.w.Step(200, kStep);
  const auto steps = k.Footsteps();
  ASSERT_GE(steps.size(), 3u);
  for (const auto& s : steps) EXPECT_EQ(s, "clips/footstep3");
}

TEST(Footsteps, NoFootstepsWhileFalling) {
  Walk k("player_ledge");
  HoldStick(k.w, {0, 1});
  size_t atEdge = 0;
  bool falling = false;
  for (int i = 0; i < 300; ++i) {
    k.w.Step(1, kStep);
    if (!k.rig.mover->isGrounded()) {
      // The baseline is taken after the first airborne frame, so a step sounded within that frame
      // is accepted and any later one fails.
      if (!falling) atEdge = k.Footsteps().size();
      falling = true;
      EXPECT_EQ(k.Footsteps().size(), atEdge) << "frame " << i;
    } else if (falling) {
      break;
    }
  }
  // Without this the test would pass on a body that never left the ledge.
  EXPECT_TRUE(falling);
}

TEST(HeadBob, WalkingSwaysTheCameraWithinItsRange) {
  Walk k;
  const Vec3 rest = k.rig.fpc->m_OriginalCameraPosition;
  HoldStick(k.w, {0, 1});
  float maxX = 0, maxDy = 0;
  for (int i = 0; i < 150; ++i) {
    k.w.Step(1, kStep);
    const Vec3 p = k.rig.camera->localPosition();
    maxX = std::max(maxX, std::fabs(p.x - rest.x));
    maxDy = std::max(maxDy, std::fabs(p.y - rest.y));
    EXPECT_NEAR(p.z, rest.z, 1e-6f);
  }
  EXPECT_GT(maxX, 0.01f);
  EXPECT_GT(maxDy, 0.01f);
  EXPECT_LE(maxX, k.rig.fpc->m_HeadBob.horizontalRange + 1e-5f);
  EXPECT_LE(maxDy, k.rig.fpc->m_HeadBob.verticalRange + 1e-5f);
  // Stopped: the camera height returns to rest at once.
  HoldStick(k.w, {0, 0});
  k.w.Step(3, kStep);
  // Only the height is checked here; the sideways offset is not.
  EXPECT_NEAR(k.rig.camera->localPosition().y, rest.y, 1e-6f);
}

TEST(HeadBob, SwitchedOffTheCameraStaysPut) {
  Walk k;
  k.rig.fpc->m_UseHeadBob = false;
  const Vec3 rest = k.rig.camera->localPosition();
  HoldStick(k.w, {0, 1});
  for (int i = 0; i < 100; ++i) {
    k.w.Step(1, kStep);
    // Compared exactly, since with the bob off no rounding should creep in.
    ASSERT_EQ(k.rig.camera->localPosition(), rest) << "frame " << i;
  }
}

}  // namespace
}  // namespace hh::test
