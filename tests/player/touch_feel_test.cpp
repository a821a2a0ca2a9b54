// Touch feel on screens of every size: a look drag counts in the UI's reference units, so the same
// share of the screen turns the view alike on a phone and a desktop; a press that travels before
// its release is a look, and a swipe that starts on a door leaves it shut.
#include <gtest/gtest.h>

#include <cmath>

#include "core/VariblesGlobal.h"
#include "interactables/DoorBase.h"
#include "movement_rig.h"
#include "platform/UI.h"
#include "support/CaseNames.h"

namespace hh::test {
namespace {

// The player room with a plain door straight ahead, within reach, under the screen's centre.
constexpr const char* kRoomWithDoor = R"({"scene": "touch_feel", "objects": [
  {"name": "Canvas", "components": {"canvas": {}}, "children": [{"template": "Player/PlayerUI"}]},
  {"name": "Floor", "static": true, "position": [0, -0.5, 0], "scale": [60, 1, 60],
   "components": {"collider": {"shape": "box", "size": [1, 1, 1], "nav": "walkable"}}},
  {"template": "Player/FPSController", "position": [0, 0, 0]},
  {"name": "Door", "position": [0, 1.5, 1.2],
   "components": {"collider": {"shape": "box", "size": [1, 2, 0.1]}},
   "scripts": [{"type": "Door", "fields": {"Angle": 90}}]}]})";

// Signed yaw of the body in degrees, positive to the right.
float Yaw(const SceneObject& o) {
  const Vec3 f = o.forward();
  return std::atan2(f.x, f.z) * kRad2Deg;
}

struct Screen {
  int width, height;  // pixels
};

struct TouchWorld {
  TestWorld w;
  Rig rig;
  DoorBase* door = nullptr;
  float perUnit = 1;  // pixels per reference unit

  explicit TouchWorld(Screen s) {
    w->device().screenWidth = s.width;
    w->device().screenHeight = s.height;
    perUnit = UILayout::Scale(float(s.width), float(s.height));
    EXPECT_TRUE(w.Load(kRoomWithDoor));
    w.Step(5);
    rig = FindRig(w);
    if (SceneObject* d = w.Find("Door")) door = static_cast<DoorBase*>(d->scripts().front());
    VariblesGlobal::Sensitivity = 0.4f;
  }
  Vec2 Centre() {
    return Vec2{w.engine().device().screenWidth * 0.5f, w.engine().device().screenHeight * 0.5f};
  }
  // A finger pressed on the screen's centre, moved by `offset` reference units in `steps` frames,
  // then lifted there: well inside the release window of a tap.
  void Swipe(Vec2 offset, int steps = 4) {
    const Vec2 from = Centre();
    const Vec2 to = from + offset * perUnit;
    w->input().Push({1, PointerPhase::Down, from});
    w.Step(1);
    for (int i = 1; i <= steps; ++i) {
      w->input().Push({1, PointerPhase::Move, from + (to - from) * (float(i) / float(steps))});
      w.Step(1);
    }
    w->input().Push({1, PointerPhase::Up, to});
    w.Step(1);
  }
  bool doorOpen() const { return door && door->Open; }
};

class TouchFeel : public ::testing::TestWithParam<Screen> {};

TEST_P(TouchFeel, AQuarterOfTheScreenTurnsTheViewByTheSameAngle) {
  TouchWorld t(GetParam());
  ASSERT_NE(t.rig.body, nullptr);
  const float before = Yaw(*t.rig.body);
  t.Swipe({UILayout::kDesignHeight * 0.25f, 0});  // 180 units at 0.4 degrees each
  EXPECT_NEAR(Yaw(*t.rig.body) - before, 72.0f, 0.05f);
}

TEST_P(TouchFeel, AShortTapOnTheDoorStillOpensIt) {
  TouchWorld t(GetParam());
  ASSERT_NE(t.door, nullptr);
  t.Swipe({0, 0}, 1);
  EXPECT_TRUE(t.doorOpen());
}

TEST_P(TouchFeel, AFingerThatWobblesWithinTheTapTravelStillOpensTheDoor) {
  TouchWorld t(GetParam());
  ASSERT_NE(t.door, nullptr);
  t.Swipe({kTapTravel * 0.7f, 0}, 2);
  EXPECT_TRUE(t.doorOpen());
}

TEST_P(TouchFeel, ASwipeThatStartsOnTheDoorOpensNothing) {
  TouchWorld t(GetParam());
  ASSERT_NE(t.door, nullptr);
  t.Swipe({kTapTravel * 3, 0}, 2);
  EXPECT_FALSE(t.doorOpen());
}

TEST_P(TouchFeel, ASwipeThatEndsWhereItBeganIsStillALook) {
  TouchWorld t(GetParam());
  ASSERT_NE(t.door, nullptr);
  const Vec2 c = t.Centre();
  // Coming back to the press point does not make it a tap again.
  const Vec2 away = c + Vec2{kTapTravel * 3 * t.perUnit, 0};
  t.w->input().Push({1, PointerPhase::Down, c});
  t.w->input().Push({1, PointerPhase::Move, away});
  t.w->input().Push({1, PointerPhase::Move, c});
  t.w->input().Push({1, PointerPhase::Up, c});
  t.w.Step(1);
  EXPECT_FALSE(t.doorOpen());
}

TEST_P(TouchFeel, AReleaseFarFromThePressWithNoMoveBetweenIsALook) {
  TouchWorld t(GetParam());
  ASSERT_NE(t.door, nullptr);
  const Vec2 c = t.Centre();
  t.w->input().Push({1, PointerPhase::Down, c});
  t.w.Step(1);
  t.w->input().Push({1, PointerPhase::Up, c + Vec2{0, kTapTravel * 2 * t.perUnit}});
  t.w.Step(1);
  EXPECT_FALSE(t.doorOpen());
}

INSTANTIATE_TEST_SUITE_P(
    Screens, TouchFeel,
    ::testing::Values(Screen{1280, 720}, Screen{1920, 1080}, Screen{2400, 1080}, Screen{800, 480},
                      Screen{2732, 2048}, Screen{1080, 2340}),
    CaseNameFrom([](const Screen& s) { return Words(s.width, "by", s.height); }));

}  // namespace
}  // namespace hh::test
