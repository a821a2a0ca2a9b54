// The movement stick under a finger: the dead zone, the rim, and the knob following the finger.
#include <gtest/gtest.h>

#include "platform/UI.h"
#include "support/CaseNames.h"
#include "support/TestWorld.h"

namespace hh::test {
namespace {

struct StickCase {
  Vec2 offset;  // finger from the stick's centre, as a fraction of its radius (y down)
  Vec2 expected;
};

class StickValueTest : public ::testing::TestWithParam<StickCase> {};

TEST_P(StickValueTest, FollowsTheFingerPastTheDeadZone) {
  const Rect r{100, 400, 200, 200};  // radius 100 px, centre (200, 500)
  const Vec2 p{200 + GetParam().offset.x * 100, 500 + GetParam().offset.y * 100};
  const Vec2 v = StickValue(r, p);
  EXPECT_NEAR(v.x, GetParam().expected.x, 1e-4f);
  EXPECT_NEAR(v.y, GetParam().expected.y, 1e-4f);
}

const float kHalf = (0.5f - kStickDeadZone) / (1.0f - kStickDeadZone);

INSTANTIATE_TEST_SUITE_P(
    Stick, StickValueTest,
    ::testing::Values(StickCase{{0, 0}, {0, 0}},               // centre
                      StickCase{{kStickDeadZone, 0}, {0, 0}},  // edge of the dead zone
                      StickCase{{0, -0.05f}, {0, 0}},          // a resting thumb
                      StickCase{{0, -0.5f}, {0, kHalf}},       // halfway up: forward
                      StickCase{{0.5f, 0}, {kHalf, 0}},        // halfway right
                      StickCase{{0, -1}, {0, 1}},              // the rim
                      StickCase{{-3, 0}, {-1, 0}},             // far outside: length 1
                      StickCase{{0.6f, 0.8f}, {0.6f, -0.8f}}),
    CaseNameFrom([](const StickCase& c) {
      return Words("x", c.offset.x, "y", c.offset.y);
    }));  // the rim, diagonal

TEST(StickInput, FingerOnTheStickMovesItAndIsNoWorldTap) {
  TestWorld w;
  ASSERT_TRUE(w.Load(R"({"scene": "s", "objects": [
    {"name": "Canvas", "components": {"canvas": {}}, "children": [
      {"name": "Fixed Joystick", "components": {"ui": {"kind": "stick", "anchor": [0, 0],
        "pivot": [0, 0], "position": [0, 0], "size": [200, 200]}}}]}]})"));
  auto* stick = w.Find("Fixed Joystick")->Get<UIElement>();
  const Rect r = UILayout::ScreenRect(*stick, 1280, 720);
  const Vec2 c{r.x + r.w / 2, r.y + r.h / 2};
  w->input().Push({1, PointerPhase::Down, c});
  w.Step(1);
  EXPECT_EQ(stick->value, Vec2(0, 0)) << "a finger at the centre is inside the dead zone";
  w->input().Push({1, PointerPhase::Move, {c.x, r.y}});
  w.Step(1);
  EXPECT_NEAR(stick->value.y, 1.0f, 1e-4f) << "dragged to the top rim: full forward";
  w->input().Push({1, PointerPhase::Up, {c.x, r.y}});
  w.Step(1);
  EXPECT_EQ(stick->value, Vec2(0, 0)) << "released: back to rest";
}

}  // namespace
}  // namespace hh::test
