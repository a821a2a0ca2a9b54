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

namespace hh::gl {
namespace {

TEST(ResolutionGovernorTest, SoftwareRungsJumpBetweenFullAndHalf) {
  ResolutionGovernor g(16.7, ResolutionGovernor::SoftwareRungs());
  EXPECT_EQ(FeedWindow(g, 30), 0.5f) << "no stop at three quarters";
  EXPECT_EQ(FeedWindow(g, 30), 0.5f) << "never below the lowest rung";
  EXPECT_EQ(FeedWindow(g, 5), 1.0f);
}

TEST(ResolutionGovernorTest, StartsAtTheNearestRung) {
  struct Case {
    float start, expected;
  };
  for (Case c : {Case{0.0f, 0.5f}, Case{0.8f, 1.0f}, Case{0.7f, 0.5f}, Case{2.0f, 1.0f}}) {
    ResolutionGovernor g(16.7, ResolutionGovernor::SoftwareRungs(), c.start);
    EXPECT_EQ(g.scale(), c.expected) << "start " << c.start;
  }
  ResolutionGovernor fine(16.7, ResolutionGovernor::FineRungs(), 0.6f);
  EXPECT_EQ(fine.scale(), 0.625f);
}

TEST(ResolutionGovernorTest, AScaleThatIsLateRightAfterTheClimbWaitsLongerEachTime) {
  // Half size takes 10 ms, full size 25 ms: without a wait the scale would flip every window.
  ResolutionGovernor g(16.7, ResolutionGovernor::SoftwareRungs(), 0.5f);
  auto frame = [&] { return g.scale() > 0.75f ? 25.0 : 10.0; };
  std::vector<int> windowsAtHalf;  // between the failed climbs
  int run = 0;
  for (int w = 0; w < 80; ++w) {
    float before = g.scale();
    for (int i = 0; i < ResolutionGovernor::kWindow; ++i) g.Feed(frame());
    if (before < 0.75f) ++run;
    if (before < 0.75f && g.scale() > 0.75f) {
      windowsAtHalf.push_back(run);
      run = 0;
    }
  }
  ASSERT_GE(windowsAtHalf.size(), 4u);
  EXPECT_EQ(windowsAtHalf[0], 1) << "the first climb comes at once";
  for (size_t i = 2; i < windowsAtHalf.size(); ++i)
    EXPECT_GT(windowsAtHalf[i], windowsAtHalf[i - 1]) << "climb " << i;
  EXPECT_LE(windowsAtHalf.back(), ResolutionGovernor::kMaxHold + 1) << "the wait has a ceiling";
}

TEST(ResolutionGovernorTest, AScaleLeftAfterHoldingWellCanBeClimbedBackAtOnce) {
  // Full size fitted for a while, then a heavy moment made it late: once the moment passes,
  // full size is tried again at the next quick window.
  ResolutionGovernor g(16.7, ResolutionGovernor::SoftwareRungs());
  for (int w = 0; w < 5; ++w) FeedWindow(g, 15);
  EXPECT_EQ(FeedWindow(g, 30), 0.5f);
  EXPECT_EQ(FeedWindow(g, 8), 1.0f);
}

TEST(ResolutionGovernorTest, NoRungsMeansFullSize) {
  ResolutionGovernor g(16.7, {});
  EXPECT_EQ(FeedWindow(g, 100), 1.0f);
}

}  // namespace
}  // namespace hh::gl
