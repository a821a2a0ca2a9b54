// Math helpers: angle wrapping, angles between directions, facing rotations, step helpers.
#include <gtest/gtest.h>

#include "platform/Math.h"

namespace hh {
namespace {

TEST(MathWrapAngle, WrapsIntoZeroToThreeSixty) {
  // Several turns off must wrap as well: 725 - 2 * 360 = 5 and -720.5 + 3 * 360 = 359.5.
  const std::pair<float, float> cases[] = {{0, 0},   {359.5f, 359.5f}, {360, 0},         {-1, 359},
                                           {725, 5}, {-360, 0},        {-720.5f, 359.5f}};
  for (auto [in, out] : cases) {
    const float got = WrapAngle(in);
    EXPECT_NEAR(got, out, 1e-3f) << in;
    EXPECT_GE(got, 0.0f) << in;
    EXPECT_LT(got, 360.0f) << in;
  }
  // Adding 360 to -1e-7 rounds to exactly 360 in a float, so a single addition is not enough to
  // stay below the upper bound.
  EXPECT_LT(WrapAngle(-1e-7f), 360.0f);  // a tiny negative never reads back as 360
}

TEST(MathAngleBetween, DegreesFromZeroToOneEighty) {
  EXPECT_NEAR(AngleBetween({1, 0, 0}, {1, 0, 0}), 0, 1e-3f);
  EXPECT_NEAR(AngleBetween({1, 0, 0}, {0, 0, 5}), 90, 1e-3f);
  EXPECT_NEAR(AngleBetween({1, 0, 0}, {-2, 0, 0}), 180, 1e-3f);
  EXPECT_NEAR(AngleBetween({1, 0, 0}, {1, 1, 0}), 45, 1e-3f);
  // A zero vector has no direction; the result is defined as exactly 0 instead of the NaN that
  // normalizing it would bring.
  EXPECT_EQ(AngleBetween({0, 0, 0}, {1, 0, 0}), 0);
}

TEST(MathLookRotation, ForwardGoesWhereAskedEvenStraightUp) {
  // Straight up and down are parallel to the usual up vector, where a cross product with it
  // vanishes. The inputs need not have unit length.
  for (Vec3 dir : {Vec3{1, 0, 0}, Vec3{0, 0, -1}, Vec3{1, 1, 1}, Vec3{0, 1, 0}, Vec3{0, -3, 0}}) {
    const Vec3 f = LookRotation(dir) * kForward;
    const Vec3 want = glm::normalize(dir);
    EXPECT_NEAR(glm::length(f - want), 0, 1e-4f) << dir.x << " " << dir.y << " " << dir.z;
  }
  // No direction at all means no turn.
  EXPECT_NEAR(glm::length(LookRotation({0, 0, 0}) * kForward - kForward), 0, 1e-6f);
}

TEST(MathSteps, MoveTowardsPingPongClamp) {
  EXPECT_EQ(MoveTowards(0, 10, 3), 3);
  // The last step is cut short so that it lands on the target and does not overshoot to 12.
  EXPECT_EQ(MoveTowards(9, 10, 3), 10);
  EXPECT_EQ(MoveTowards(0, -10, 4), -4);
  EXPECT_NEAR(PingPong(0.5f, 1), 0.5f, 1e-6f);
  // On the way back the value is 2 * length - t: 2 - 1.5 = 0.5. At 2.25 a new round has begun,
  // giving 0.25; a length of 0 gives 0.
  EXPECT_NEAR(PingPong(1.5f, 1), 0.5f, 1e-6f);
  EXPECT_NEAR(PingPong(2.25f, 1), 0.25f, 1e-6f);
  EXPECT_EQ(PingPong(3, 0), 0);
  EXPECT_EQ(Clamp01(-1), 0);
  EXPECT_EQ(Clamp01(2), 1);
  EXPECT_EQ(Clamp01(0.25f), 0.25f);
  EXPECT_NEAR(Distance({0, 0, 0}, {3, 4, 0}), 5, 1e-6f);
}

}  // namespace
}  // namespace hh
