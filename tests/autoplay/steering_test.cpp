// The steering's angles and drags: the shortest turn, the drag that makes it at the look
// sensitivity (right is +x, up is -y on screen), whole pixels, a flick at most per frame.
#include <gtest/gtest.h>

#include "app/autoplay/Steering.h"
#include "support/CaseNames.h"

namespace hh::test {
namespace {

struct TurnCase {
  const char* name;
  float from, to, turn;
};

class ShortestTurn : public ::testing::TestWithParam<TurnCase> {};

TEST_P(ShortestTurn, GoesTheShortWayRound) {
  EXPECT_NEAR(TurnBetween(GetParam().from, GetParam().to), GetParam().turn, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Angles, ShortestTurn,
                         ::testing::Values(TurnCase{"right a little", 10, 30, 20},
                                           TurnCase{"left a little", 30, 10, -20},
                                           TurnCase{"right over north", 350, 10, 20},
                                           TurnCase{"left over north", 10, 350, -20},
                                           TurnCase{"negative angles", -170, 170, -20},
                                           TurnCase{"none", 90, 450, 0}),
                         CaseName());

TEST(Steering, YawAndPitchFollowTheGamesAxes) {
  EXPECT_NEAR(YawTowards({0, 0, 0}, {0, 0, 5}), 0, 1e-4f);   // +Z ahead
  EXPECT_NEAR(YawTowards({0, 0, 0}, {5, 0, 0}), 90, 1e-4f);  // +X to the right
  EXPECT_NEAR(YawTowards({0, 0, 0}, {-5, 0, 0}), -90, 1e-4f);
  EXPECT_NEAR(PitchTowards({0, 0, 0}, {0, 1, 1}), 45, 1e-3f);  // up is positive
  EXPECT_NEAR(PitchTowards({0, 0, 0}, {0, -1, 1}), -45, 1e-3f);
}

TEST(Steering, ADragTurnsByTheSensitivityInWholePixelsAndAtMostAFlick) {
  const Vec2 right = DragFor(10, 0, 0.4f);
  EXPECT_EQ(right, Vec2(25, 0));
  const Vec2 up = DragFor(0, 4, 0.4f);
  EXPECT_EQ(up, Vec2(0, -10));                        // a drag up the screen looks up
  EXPECT_EQ(DragFor(0.1f, 0, 0.4f), Vec2(0, 0));      // less than half a pixel: no drag
  EXPECT_EQ(DragFor(170, -170, 0.4f), Vec2(75, 75));  // 30 degrees a frame at most
}

TEST(Steering, FollowingAPathTurnsFirstThenWalksAndStopsAtTheEnd) {
  const std::vector<Vec3> path{{0, 0, 0}, {0, 0, 5}, {5, 0, 5}};
  Pose pose;
  pose.yaw = 90;  // facing +X, the path goes +Z first
  size_t next = 1;
  bool arrived = true;
  DriveInput in = FollowPath(pose, path, next, 0.4f, 0.3f, arrived);
  EXPECT_FALSE(arrived);
  EXPECT_EQ(next, 1u);
  EXPECT_LT(in.look.x, 0);          // turn left towards +Z
  EXPECT_EQ(in.stick, Vec2(0, 0));  // not yet facing the way
  pose.yaw = 1;
  in = FollowPath(pose, path, next, 0.4f, 0.3f, arrived);
  EXPECT_EQ(in.stick, Vec2(0, 1));
  pose.feet = {0.05f, 0, 5.1f};  // at the corner: on to the next one, to the right
  in = FollowPath(pose, path, next, 0.4f, 0.3f, arrived);
  EXPECT_EQ(next, 2u);
  EXPECT_GT(in.look.x, 0);
  pose.feet = {4.9f, 0, 5};
  in = FollowPath(pose, path, next, 0.4f, 0.3f, arrived);
  EXPECT_TRUE(arrived);
  EXPECT_EQ(in.stick, Vec2(0, 0));
}

}  // namespace
}  // namespace hh::test
