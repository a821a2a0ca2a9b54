// The client loop's scripted modes: a screenshot after some frames, a bench, a frame limit.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/sdl/Client.h"
#include "render/RenderTestScene.h"
#include "support/TestWorld.h"

namespace hh::test {
namespace {

// Runs the whole client loop on a small room and judges it by its return code, the engine's frame
// count and clock, and the files or text it leaves behind. RunClient gives 0 for success, 1 when a
// screenshot cannot be written and 2, named here, when there is no usable display. Each test
// therefore checks for 2 first and skips, before any other result is looked at.
constexpr int kNoDisplay = 2;

ClientOptions Small() {
  ClientOptions o;
  o.width = 320;
  o.height = 180;
  o.vsync = false;
  return o;
}

TEST(ClientRunTest, ScreenshotModeWritesTheLastFrameAfterItsFrames) {
  TestWorld w;
  BuildRoom(w.engine());
  ClientOptions o = Small();
  o.screenshotPath = w.dataDir() + "/shot.png";
  o.frames = 3;
  int rc = RunClient(w.engine(), o);
  if (rc == kNoDisplay) GTEST_SKIP() << "no OpenGL 3.3 context can be made here";
  ASSERT_EQ(rc, 0);
  EXPECT_EQ(w->time().frameCount, 3);
  // No step is set in the options, yet three frames make exactly 3 / 60 = 0.05 s, so the result
  // does not depend on the machine's speed.
  EXPECT_NEAR(w->time().time, 3.0 / 60, 1e-4) << "fixed 1/60 s frames";
  ASSERT_TRUE(std::filesystem::exists(o.screenshotPath));
  EXPECT_GT(std::filesystem::file_size(o.screenshotPath), 1000u);
  // The engine keeps no hook into the window that is gone: it runs on without it.
  w.Step(1);
  EXPECT_EQ(w->time().frameCount, 4);
}

TEST(ClientRunTest, ScreenshotThatCannotBeWrittenFails) {
  TestWorld w;
  BuildRoom(w.engine());
  ClientOptions o = Small();
  // The folder does not exist, and the client is expected to fail rather than create it.
  o.screenshotPath = w.dataDir() + "/missing-folder/shot.png";
  o.frames = 1;
  int rc = RunClient(w.engine(), o);
  if (rc == kNoDisplay) GTEST_SKIP() << "no OpenGL 3.3 context can be made here";
  EXPECT_EQ(rc, 1);
}

TEST(ClientRunTest, ShotsAlongTheRunWriteEachFrameAndTheRunLastsToTheLastOne) {
  TestWorld w;
  BuildRoom(w.engine());
  ClientOptions o = Small();
  const std::string dir = w.dataDir();
  // Given out of order on purpose, and without a frame limit: the highest number, 4, sets the
  // length of the run. Shots count finished frames from 1, while beforeUpdate counts from 0, so
  // shot 4 follows hook call 3.
  o.shots = {{4, dir + "/late.png"}, {1, dir + "/first.png"}, {2, dir + "/early.png"}};
  std::vector<long> framesSeen;
  o.beforeUpdate = [&](long frame) { framesSeen.push_back(frame); };
  int rc = RunClient(w.engine(), o);
  if (rc == kNoDisplay) GTEST_SKIP() << "no OpenGL 3.3 context can be made here";
  ASSERT_EQ(rc, 0);
  EXPECT_EQ(w->time().frameCount, 4);
  for (const char* name : {"/first.png", "/early.png", "/late.png"}) {
    ASSERT_TRUE(std::filesystem::exists(dir + name)) << name;
    EXPECT_GT(std::filesystem::file_size(dir + name), 1000u) << name;
  }
  // The run's frames each reach the update hook, where an input file is fed.
  EXPECT_EQ(framesSeen, (std::vector<long>{0, 1, 2, 3}));
}

TEST(ClientRunTest, AShotTogetherWithAScreenshotRunsToTheLaterOfThem) {
  TestWorld w;
  BuildRoom(w.engine());
  ClientOptions o = Small();
  o.screenshotPath = w.dataDir() + "/end.png";
  o.frames = 2;
  // The screenshot alone would end the run at frame 2; the shot at 5 extends it, and both files
  // must still be written.
  o.shots = {{5, w.dataDir() + "/later.png"}};
  int rc = RunClient(w.engine(), o);
  if (rc == kNoDisplay) GTEST_SKIP() << "no OpenGL 3.3 context can be made here";
  ASSERT_EQ(rc, 0);
  EXPECT_EQ(w->time().frameCount, 5);
  EXPECT_TRUE(std::filesystem::exists(o.screenshotPath));
  EXPECT_TRUE(std::filesystem::exists(w.dataDir() + "/later.png"));
}

TEST(ClientRunTest, FrameLimitAndFixedStepEndTheRun) {
  TestWorld w;
  BuildRoom(w.engine());
  ClientOptions o = Small();
  o.frames = 5;
  o.fixedDt = 0.05f;
  o.fps = 0;
  int rc = RunClient(w.engine(), o);
  if (rc == kNoDisplay) GTEST_SKIP() << "no OpenGL 3.3 context can be made here";
  ASSERT_EQ(rc, 0);
  EXPECT_EQ(w->time().frameCount, 5);
  // 5 frames of 0.05 s each.
  EXPECT_NEAR(w->time().time, 0.25, 1e-4);
  EXPECT_EQ(w->device().screenWidth, 320);
}

TEST(ClientRunTest, QuitRequestEndsTheRun) {
  TestWorld w;
  BuildRoom(w.engine());
  // Asked for before the loop starts; the first frame still runs in full, and the limit of 100 is
  // never reached.
  w->device().Quit();
  ClientOptions o = Small();
  o.frames = 100;
  o.fixedDt = 0.02f;
  int rc = RunClient(w.engine(), o);
  if (rc == kNoDisplay) GTEST_SKIP() << "no OpenGL 3.3 context can be made here";
  EXPECT_EQ(rc, 0);
  EXPECT_EQ(w->time().frameCount, 1) << "it stops after the frame that asked";
}

TEST(ClientRunTest, BenchPrintsTheMedianSplitAtTheBenchSize) {
  TestWorld w;
  BuildRoom(w.engine());
  ClientOptions o = Small();
  o.benchFrames = 4;
  ::testing::internal::CaptureStdout();
  int rc = RunClient(w.engine(), o);
  // The capture is ended before the skip below, so stdout is restored on that path too.
  std::string out = ::testing::internal::GetCapturedStdout();
  if (rc == kNoDisplay) GTEST_SKIP() << "no OpenGL 3.3 context can be made here";
  ASSERT_EQ(rc, 0);
  EXPECT_EQ(w->time().frameCount, 4);
  // The bench draws at its own size and not at the 320x180 asked for in Small().
  EXPECT_NE(out.find("4 frames at 1280x720"), std::string::npos) << out;
  EXPECT_NE(out.find("simulation"), std::string::npos) << out;
  EXPECT_NE(out.find("drawing"), std::string::npos) << out;
}

}  // namespace
}  // namespace hh::test
