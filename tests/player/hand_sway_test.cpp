// The hand's sway: standing, the hand drifts a few millimetres with the breath and starts still;
// walking, it swings wider, and it always comes back about its place in front of the camera.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/VariblesGlobal.h"
#include "player/movement_rig.h"
#include "support/CaseNames.h"
#include "support/TestWorld.h"

namespace hh::test {
namespace {

struct SwayCase {
  const char* name;
  Vec2 stick;
  float least, most;  // metres the hand strays from its place at the farthest, over 4 s
};

void PrintTo(const SwayCase& c, std::ostream* os) {
  *os << c.name;
}

class HandSwayTest : public ::testing::TestWithParam<SwayCase> {};

TEST_P(HandSwayTest, TheHandStraysWithinItsRange) {
  const SwayCase& c = GetParam();
  TestWorld w;
  ASSERT_TRUE(w.LoadFixture("player_room"));
  VariblesGlobal::SelectObject = "Axe";  // the hand shows (and sways) while it holds something
  w.Step(3);
  SceneObject* hand = w.Find("FPSHand2");
  ASSERT_NE(hand, nullptr) << "the hand is out";
  const Vec3 rest = hand->localPosition();
  EXPECT_LT(glm::length(rest), 1e-4f) << "the first frames are still";
  HoldStick(w, c.stick);
  float farthest = 0;
  for (int i = 0; i < 240; ++i) {
    w.Step(1);
    farthest = std::max(farthest, glm::length(hand->localPosition() - rest));
  }
  EXPECT_GT(farthest, c.least);
  EXPECT_LT(farthest, c.most);
}

INSTANTIATE_TEST_SUITE_P(
    Paces, HandSwayTest,
    ::testing::Values(SwayCase{"StandingItDriftsWithTheBreath", {0, 0}, 0.0005f, 0.004f},
                      SwayCase{"WalkingItSwingsWider", {0, 1}, 0.006f, 0.015f}),
    CaseName());

}  // namespace
}  // namespace hh::test
