// Hiding in a cabinet: the short tap within reach, the refusal while seen, the cabinet camera,
// the leave button and the granny's noise call.
#include <gtest/gtest.h>

#include <vector>

#include "adversaries/HumanMa.h"
#include "core/VariblesGlobal.h"
#include "core/VariblesGlobalText.h"
#include "movement_rig.h"
#include "platform/Components.h"
#include "player/CameraHide.h"
#include "support/CaseNames.h"

namespace hh::test {
namespace {

constexpr const char* kRefusal = "You can not hide when you are within the olds' eyesight.";

struct HideWorld {
  TestWorld w;
  Rig rig;
  SceneObject* cabinet = nullptr;
  CameraHide* hide = nullptr;
  Camera* cabinetCam = nullptr;
  Camera* mainCam = nullptr;

  explicit HideWorld(const char* cabinetName = "Cabinet1") {
    VariblesGlobalText::Text4 = kRefusal;
    EXPECT_TRUE(w.LoadFixture("player_cabinet"));
    w.Step(1);
    rig = FindRig(w);
    cabinet = w.Find(cabinetName);
    if (cabinet) {
      hide = cabinet->Get<CameraHide>();
      cabinetCam = cabinet->GetInChildren<Camera>();
    }
    mainCam = rig.camera->Get<Camera>();
  }
  // Puts the player `metres` in front of the cabinet (straight-line distance between origins).
  void StandAt(float metres) { rig.body->SetPosition(cabinet->position() - Vec3{0, 0, metres}); }
  // A press on the cabinet held for `seconds`, then the release.
  void TapCabinet(float seconds = 0.1f) {
    hide->OnTapDown();
    w.StepSeconds(seconds);
    hide->OnTapUp();
  }
  bool hidden() const { return VariblesGlobal::PlayerHide == 1; }
};

TEST(Hide, CabinetCameraIsOffUntilSomeoneHides) {
  HideWorld h;
  ASSERT_NE(h.cabinetCam, nullptr);
  EXPECT_FALSE(h.cabinetCam->enabled);
  EXPECT_EQ(h.w->ActiveCamera(), h.mainCam);
}

struct ReachCase {
  float metres;
  int paSee, maSee, dogSee;
  bool hides;
  bool refused;  // the info box shows the refusal
};

class HideReach : public ::testing::TestWithParam<ReachCase> {};

TEST_P(HideReach, ShortTapWithinReachWhileUnseenHides) {
  const ReachCase& c = GetParam();
  HideWorld h;
  h.StandAt(c.metres);
  VariblesGlobal::PaSee = c.paSee;
  VariblesGlobal::MaSee = c.maSee;
  VariblesGlobal::DogSee = c.dogSee;
  h.TapCabinet();
  EXPECT_EQ(h.hidden(), c.hides);
  EXPECT_EQ(h.cabinetCam->enabled, c.hides);
  EXPECT_EQ(h.w->Find("icoShowMe") != nullptr, c.hides);
  h.w.Step(1);
  SceneObject* box = h.w.Find("infobox");
  EXPECT_EQ(box != nullptr, c.refused);
  if (c.refused) {
    EXPECT_EQ(VariblesGlobal::infoboxText, kRefusal);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HideReach,
    ::testing::Values(ReachCase{3.9f, 0, 0, 0, true, false},   // within reach, unseen
                      ReachCase{3.99f, 0, 0, 0, true, false},  // just inside the reach
                      ReachCase{4.1f, 0, 0, 0, false, false},  // too far: nothing at all
                      ReachCase{3.9f, 1, 0, 0, false, true},   // the grandpa sees
                      ReachCase{3.9f, 0, 1, 0, false, true},   // the granny sees
                      ReachCase{3.9f, 1, 1, 0, false, true},
                      ReachCase{3.9f, 0, 0, 1, true, false},  // the dog alone does not stop it
                      ReachCase{4.1f, 1, 0, 0, false, false}),
    CaseNameFrom([](const ReachCase& c) {
      return Words("at", c.metres, c.paSee ? "grandpa sees" : "", c.maSee ? "granny sees" : "",
                   c.dogSee ? "dog sees" : "", c.paSee + c.maSee + c.dogSee ? "" : "unseen");
    }));  // too far to be refused

TEST(Hide, HidingSwitchesTheViewToTheCabinetCamera) {
  HideWorld h;
  h.StandAt(2.0f);
  const Vec3 bodyBefore = h.rig.body->position();
  h.TapCabinet();
  ASSERT_TRUE(h.hidden());
  EXPECT_EQ(h.w->ActiveCamera(), h.cabinetCam);
  SceneObject* leave = h.w.Find("icoShowMe");
  ASSERT_NE(leave, nullptr);
  EXPECT_EQ(leave->parent(), h.w.Find("Canvas"));
  int doorSounds = 0;
  for (SceneObject* o : h.w->AllObjects())
    if (o->name() == "SoundCabinet(Clone)") ++doorSounds;
  EXPECT_EQ(doorSounds, 1);
  // The body stays where it stood; only the view changes.
  EXPECT_NEAR(glm::length(Horizontal(h.rig.body->position() - bodyBefore)), 0.0f, 1e-6f);
}

TEST(Hide, AFingerTapOnTheCabinetDoorHides) {
  HideWorld h;
  h.StandAt(3.0f);  // facing the cabinet
  h.w.Step(5);
  h.w.Tap({640, 360});  // the middle of the screen, over the look field
  EXPECT_TRUE(h.hidden());
  EXPECT_EQ(h.w->ActiveCamera(), h.cabinetCam);
}

TEST(Hide, AFingerHeldOnTheCabinetDoorDoesNotHide) {
  HideWorld h;
  h.StandAt(3.0f);
  h.w.Step(5);
  h.w.Tap({640, 360}, 30);  // half a second
  EXPECT_FALSE(h.hidden());
}

TEST(Hide, ALongPressDoesNotHide) {
  HideWorld h;
  h.StandAt(2.0f);
  h.TapCabinet(0.5f);
  EXPECT_FALSE(h.hidden());
  EXPECT_EQ(h.w.Find("icoShowMe"), nullptr);
}

TEST(Hide, WalkingOutOfReachBeforeTheReleaseDoesNotHide) {
  HideWorld h;
  h.StandAt(3.9f);
  h.hide->OnTapDown();
  h.w.Step(2);
  h.StandAt(4.5f);
  h.hide->OnTapUp();
  EXPECT_FALSE(h.hidden());
}

TEST(Hide, AReleaseWithoutAnAcceptedPressDoesNotHide) {
  HideWorld h;
  h.StandAt(2.0f);
  VariblesGlobal::PaSee = 1;
  h.hide->OnTapDown();  // refused: seen
  VariblesGlobal::PaSee = 0;
  h.hide->OnTapUp();
  EXPECT_FALSE(h.hidden());
}

TEST(Hide, LeaveButtonEndsHidingAndReturnsTheView) {
  HideWorld h;
  h.StandAt(2.0f);
  h.TapCabinet();
  ASSERT_TRUE(h.hidden());
  ASSERT_TRUE(h.w.Press("icoShowMe"));
  EXPECT_EQ(VariblesGlobal::PlayerHide, 0);
  EXPECT_FALSE(h.cabinetCam->enabled);
  h.w.Step(1);
  EXPECT_EQ(h.w.Find("icoShowMe"), nullptr);
  EXPECT_EQ(h.w->ActiveCamera(), h.mainCam);
}

TEST(Hide, TheStickDoesNothingWhileHidden) {
  HideWorld h;
  h.StandAt(2.0f);
  h.TapCabinet();
  HoldStick(h.w, {0, 1});
  const Vec3 start = h.rig.body->position();
  h.w.Step(30);
  EXPECT_NEAR(glm::length(Horizontal(h.rig.body->position() - start)), 0.0f, 1e-6f);
}

TEST(Hide, CabinetWithoutAStoredCameraUsesItsOwnChildCamera) {
  HideWorld h("Cabinet2");
  ASSERT_NE(h.cabinetCam, nullptr);
  EXPECT_FALSE(h.cabinetCam->enabled);
  h.StandAt(1.0f);
  h.TapCabinet();
  EXPECT_TRUE(h.cabinetCam->enabled);
}

// The noise call: a draw of 0 out of {0, 1, 2} sends the granny to where the player stands.
TEST(HideNoise, AboutOneHideInThreeCallsTheGranny) {
  HideWorld h;
  h.StandAt(3.0f);
  const Vec3 marker{-100, -100, -100};
  int calls = 0;
  const int hides = 90;
  for (int i = 0; i < hides; ++i) {
    HumanMa::PositionGo = marker;
    h.TapCabinet();
    ASSERT_TRUE(h.hidden());
    if (HumanMa::PositionGo != marker) {
      ++calls;
      EXPECT_NEAR(Distance(HumanMa::PositionGo, h.rig.body->position()), 0.0f, 1e-5f);
    }
    ASSERT_TRUE(h.w.Press("icoShowMe")) << "hide " << i;
    h.w.Step(1);
  }
  EXPECT_GT(calls, 15);
  EXPECT_LT(calls, 45);
}

TEST(HideNoise, ACabinetThatMayNotCallNeverCalls) {
  HideWorld h("Cabinet2");
  h.StandAt(1.0f);
  const Vec3 marker{-100, -100, -100};
  HumanMa::PositionGo = marker;
  for (int i = 0; i < 30; ++i) {
    h.TapCabinet();
    ASSERT_TRUE(h.w.Press("icoShowMe")) << "hide " << i;
    h.w.Step(1);
  }
  EXPECT_EQ(HumanMa::PositionGo, marker);
}

// The cabinet follows the shared tap rule: 18 frames of 1/60 s are 0.3 s, however long the scene
// has run before the press (the time since start is a sum of binary fractions).
TEST(HideTapWindow, AReleaseEighteenFramesAfterThePressHidesWhateverTheStartFrame) {
  std::vector<int> refused;
  for (int startFrame = 0; startFrame < 60; ++startFrame) {
    HideWorld h;
    h.StandAt(2.0f);
    h.w.Step(startFrame);
    h.hide->OnTapDown();
    h.w.Step(18);
    h.hide->OnTapUp();
    if (!h.hidden()) refused.push_back(startFrame);
  }
  EXPECT_TRUE(refused.empty()) << refused.size() << " start frames refused, the first "
                               << refused.front();
}

TEST(HideTapWindow, AReleaseNineteenFramesAfterThePressDoesNotHide) {
  for (int startFrame : {0, 7, 59}) {
    HideWorld h;
    h.StandAt(2.0f);
    h.w.Step(startFrame);
    h.hide->OnTapDown();
    h.w.Step(19);
    h.hide->OnTapUp();
    EXPECT_FALSE(h.hidden()) << "start frame " << startFrame;
  }
}

}  // namespace
}  // namespace hh::test
