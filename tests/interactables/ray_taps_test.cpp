// Taps through the real input path: a finger on the screen, a ray from the camera through it,
// the hit object's tap hooks, the UI under the finger.
#include <gtest/gtest.h>

#include <cmath>

#include "core/VariblesGlobal.h"
#include "interactables/DoorBase.h"
#include "interactables/InteractWorld.h"
#include "platform/Components.h"
#include "platform/physics/PhysicsComponents.h"

namespace hh::test {
namespace {

struct RayWorld : InteractWorld {
  RayWorld() : InteractWorld("interact_ray") { Step(40); }

  // The screen point (pixels) where a world point appears; the fixture's camera looks along +z.
  Vec2 ScreenPointOf(const std::string& name) {
    const Camera* cam = engine().ActiveCamera();
    const Vec3 local = Object(name).position() - cam->object().position();
    const float w = static_cast<float>(engine().device().screenWidth);
    const float h = static_cast<float>(engine().device().screenHeight);
    const float t = std::tan(cam->fieldOfView * 0.5f * kDeg2Rad);
    const float nx = local.x / (local.z * t * w / h);
    const float ny = local.y / (local.z * t);
    return {(nx + 1) * 0.5f * w, (1 - ny) * 0.5f * h};
  }
  // Finger down, `holdFrames` frames of 1/60 s, finger up at `upAt`.
  void Touch(const Vec2& downAt, int holdFrames, const Vec2& upAt) {
    engine().input().Push({0, PointerPhase::Down, downAt});
    Step(holdFrames);
    engine().input().Push({0, PointerPhase::Up, upAt});
    Step(1);
  }
};

TEST(RayTaps, AQuickTapOnAPickUpTakesIt) {
  RayWorld w;
  w.Tap(w.ScreenPointOf("gm_crowbar"));
  EXPECT_EQ(VariblesGlobal::SelectObject, "Crowbar");
  EXPECT_FALSE(w.Object("gm_crowbar").activeSelf());
}

TEST(RayTaps, AHalfSecondPressDoesNotTakeIt) {
  RayWorld w;
  w.Tap(w.ScreenPointOf("gm_crowbar"), 30);
  EXPECT_EQ(VariblesGlobal::SelectObject, "");
}

TEST(RayTaps, TheReleaseGoesToThePressedObjectWhereverTheFingerIsLiftedWithinATap) {
  RayWorld w;
  const Vec2 at = w.ScreenPointOf("gm_crowbar");
  w.Touch(at, 2, at + Vec2{15, 15});  // 21 px away: still a tap
  EXPECT_EQ(VariblesGlobal::SelectObject, "Crowbar");
}

TEST(RayTaps, AFingerLiftedFartherThanATapIsALookAndTakesNothing) {
  RayWorld w;
  w.Touch(w.ScreenPointOf("gm_crowbar"), 2, {30, 30});  // the screen's corner
  EXPECT_EQ(VariblesGlobal::SelectObject, "");
  EXPECT_TRUE(w.Object("gm_crowbar").activeSelf());
}

TEST(RayTaps, ATapOnTheDropIconDoesNotTakeAGuardedPickUpBehindIt) {
  RayWorld w;
  const Vec2 centre = w.ScreenPointOf("gm_KeyDark");
  ASSERT_EQ(w->UIElementAt(centre), w.Object("IcoDropDown").Get<UIElement>());
  w.Tap(centre);
  EXPECT_EQ(VariblesGlobal::SelectObject, "");
  EXPECT_TRUE(w.Object("gm_KeyDark").activeSelf());
  // The crowbar has no guard: behind the icon it is taken.
  w.Object("gm_KeyDark").SetPosition({0, 1.6f, 20});
  w.Object("gm_crowbar").SetPosition({0, 1.6f, 2.2f});
  w.Step(2);
  w.Tap(centre);
  EXPECT_EQ(VariblesGlobal::SelectObject, "Crowbar");
}

TEST(RayTaps, ATapOnADoorTurnsIt) {
  RayWorld w;
  w.Tap(w.ScreenPointOf("DoorPlain"));
  EXPECT_TRUE(static_cast<DoorBase&>(*w.Object("DoorPlain").scripts().front()).Open);
}

TEST(RayTaps, AnOpenedGrateCanNoLongerBeTapped) {
  RayWorld w;
  VariblesGlobal::SelectObject = "Crowbar";
  const Vec2 where = w.ScreenPointOf("Grate");
  w.Tap(where);
  ASSERT_TRUE(static_cast<DoorBase&>(*w.Object("Grate").scripts().front()).Open);
  ASSERT_EQ(w.Copies("Sound/OpenMetal"), 1);
  w.Step(30);
  w.Tap(where);
  w.Step(30);
  w.Tap(w.ScreenPointOf("Grate"));  // where it lies now
  EXPECT_EQ(w.Copies("Sound/OpenMetal"), 1);
}

}  // namespace
}  // namespace hh::test
