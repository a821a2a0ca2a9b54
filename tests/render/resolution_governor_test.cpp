// Dynamic resolution: late frames lower the world's pixel count, spare time raises it again.
#include <gtest/gtest.h>

#include "platform/sdl/ResolutionGovernor.h"

namespace hh::gl {
namespace {

float FeedWindow(ResolutionGovernor& g, double ms) {
  float s = g.scale();
  for (int i = 0; i < ResolutionGovernor::kWindow; ++i) s = g.Feed(ms);
  return s;
}

TEST(ResolutionGovernorTest, LateFramesStepDownToTheFloorAndFastOnesStepBack) {
  ResolutionGovernor g(16.7);
  EXPECT_EQ(FeedWindow(g, 30), 1.0f - ResolutionGovernor::kStep);
  for (int i = 0; i < 10; ++i) FeedWindow(g, 30);
  EXPECT_EQ(g.scale(), ResolutionGovernor::kMinScale) << "never below the floor";
  FeedWindow(g, 5);
  EXPECT_EQ(g.scale(), ResolutionGovernor::kMinScale + ResolutionGovernor::kStep);
  for (int i = 0; i < 10; ++i) FeedWindow(g, 5);
  EXPECT_EQ(g.scale(), 1.0f) << "never above full size";
}

TEST(ResolutionGovernorTest, FramesNearTheBudgetKeepTheScale) {
  ResolutionGovernor g(16.7);
  FeedWindow(g, 30);
  const float s = g.scale();
  FeedWindow(g, 16.7);  // vsync-paced frames: neither late nor with time to spare
  FeedWindow(g, 14);
  EXPECT_EQ(g.scale(), s);
}

TEST(ResolutionGovernorTest, ASingleSpikeDoesNotChangeTheScale) {
  ResolutionGovernor g(16.7);
  for (int i = 0; i < ResolutionGovernor::kWindow; ++i) g.Feed(i == 3 ? 200 : 10);
  EXPECT_EQ(g.scale(), 1.0f) << "the median of the window decides";
}

}  // namespace
}  // namespace hh::gl
