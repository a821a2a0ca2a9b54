// The order of one frame: input and button clicks, fixed physics steps, first frames, frames,
// sequences and delayed calls, the overlay pass, deferred destruction, then a requested load.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine_recorder.h"
#include "platform/Sequence.h"
#include "platform/physics/PhysicsWorld.h"
#include "support/CaseNames.h"
#include "support/TestWorld.h"

namespace hh::test {
namespace {

using Log = std::vector<std::string>;

// Pins down the order of one frame by loading small scenes whose Recorder scripts append their
// hook calls to a log, stepping the world and comparing the log with an expected list. The log is
// static and shared by the recorders, so tests clear it right before the part they measure.
// Lambdas assigned to a recorder inject an action, such as a destroy or a scene load, at a chosen
// hook. FixedSteps counts 0.02 s physics steps through the engine clock instead. This coroutine
// supplies the note that shows when sequences resume.
Sequence NoteAfter(Recorder* r, std::string what, float seconds) {
  co_await Seconds(seconds);
  r->Note(what);
}

// A button "Btn" in the middle of the screen that calls A.Click, and two recorders A and B.
constexpr const char* kOrderScene = R"({"scene": "order", "objects": [
  {"name": "Canvas", "components": {"canvas": {}}, "children": [
    {"name": "Btn", "components": {"ui": {"kind": "button", "size": [200, 100],
                                          "onClick": [{"target": "A", "op": "Click"}]}}}]},
  {"name": "A", "scripts": [{"type": "Recorder"}]},
  {"name": "B", "scripts": [{"type": "Recorder"}]}
]})";

// Loads the scene before each test, so a test starts with the created and enabled entries in the
// log and the first frame still to come.
class FrameOrder : public ::testing::Test {
 protected:
  void SetUp() override {
    Recorder::Log().clear();
    ASSERT_TRUE(w.Load(kOrderScene));
    a = w.Find("A")->Get<Recorder>();
    b = w.Find("B")->Get<Recorder>();
    // Overlay hooks run when something calls DrawOverlays; the fixture plays the renderer by
    // calling it once in each stepped frame.
    w.draw = [this] { w->DrawOverlays(); };
  }
  TestWorld w{FixturesDir() + "/assets"};
  // Borrowed from the loaded scene, so neither pointer may be used once its object is destroyed or
  // the scene replaced.
  Recorder* a = nullptr;
  Recorder* b = nullptr;
};

TEST_F(FrameOrder, LoadGivesOnCreatedThenOnEnabledPerScriptAndNoFrameHooks) {
  EXPECT_EQ(Recorder::Log(), (Log{"A:OnCreated", "A:OnEnabled", "B:OnCreated", "B:OnEnabled"}));
}

TEST_F(FrameOrder, EveryFirstFrameRunsBeforeAnyFrameAndNoPhysicsStepBeforeTheFirstFrame) {
  Recorder::Log().clear();
  // The frame is long enough for one 0.02 s step, and the clock does take it (FixedSteps counts
  // it), but scripts hear no physics hook before their first frame.
  w.Step(1, 0.02f);
  EXPECT_EQ(Recorder::Log(), (Log{"A:OnFirstFrame", "B:OnFirstFrame", "A:OnFrame", "B:OnFrame",
                                  "A:OnOverlayDraw", "B:OnOverlayDraw"}));
  Recorder::Log().clear();
  w.Step(1, 0.02f);
  EXPECT_EQ(Recorder::Log(), (Log{"A:OnPhysicsStep", "B:OnPhysicsStep", "A:OnFrame", "B:OnFrame",
                                  "A:OnOverlayDraw", "B:OnOverlayDraw"}));
}

TEST_F(FrameOrder, OneFrameRunsInTheDocumentedOrder) {
  // Both are started with zero delay in frame 1 yet appear in the log of frame 2, which is cleared
  // in between: a zero delay means the next frame, not the current one.
  a->onFirstFrame = [](Recorder& r) {
    r.StartSequence(NoteAfter(&r, "sequence", 0));
    r.Invoke([&r] { r.Note("delayed"); }, 0);
  };
  w.Step(1, 0.02f);
  // Frame 2: a click, then A destroys B (deferred) and asks for another scene.
  a->onFrame = [](Recorder& r) {
    r.Destroy(r.engine().Find("B"));
    r.engine().LoadScene("second");
  };
  // Press and release both arrive before the same frame and still count as one click. The point is
  // the middle of the screen, where the button sits.
  w->input().Push({0, PointerPhase::Down, {640, 360}});
  w->input().Push({0, PointerPhase::Up, {640, 360}});
  Recorder::Log().clear();
  w.Step(1, 0.02f);
  // B's OnDisabled comes before A's because the deferred destruction is carried out first. The
  // load then tears down what is left of the old scene, and S of the new one is created last.
  EXPECT_EQ(Recorder::Log(),
            (Log{"A:Click", "A:OnPhysicsStep", "B:OnPhysicsStep", "A:OnFrame", "B:OnFrame",
                 "A:sequence", "A:delayed", "A:OnOverlayDraw", "B:OnOverlayDraw", "B:OnDisabled",
                 "A:OnDisabled", "S:OnCreated", "S:OnEnabled"}));
  EXPECT_EQ(w->activeSceneName(), "second");
}

TEST_F(FrameOrder, OverlayDrawRunsOnlyThroughTheRenderer) {
  w.draw = nullptr;
  Recorder::Log().clear();
  w.Step(3);
  EXPECT_EQ(Recorder::Count("A:OnOverlayDraw"), 0);
  w.draw = [this] { w->DrawOverlays(); };
  w.Step(3);
  EXPECT_EQ(Recorder::Count("A:OnOverlayDraw"), 3);
  EXPECT_EQ(Recorder::Count("B:OnOverlayDraw"), 3);
}

TEST_F(FrameOrder, DeferredDestroyKeepsTheObjectUntilTheEndOfTheFrame) {
  w.Step(1);
  ObjectRef ref = b->self().ref();
  bool seenDuringFrame = false;
  a->onFrame = [&](Recorder& r) {
    r.Destroy(&b->self());
    // Still there for the rest of the frame: found by name and through refs.
    seenDuringFrame = r.Find("B") != nullptr && static_cast<bool>(ref);
    // The hook removes itself so that the later frames do not touch b, whose object is gone by
    // then.
    r.onFrame = nullptr;
  };
  Recorder::Log().clear();
  w.Step(1);
  EXPECT_TRUE(seenDuringFrame);
  EXPECT_FALSE(ref);
  EXPECT_EQ(w.Find("B"), nullptr);
  EXPECT_EQ(Recorder::Only("B"),
            (Log{"B:OnPhysicsStep", "B:OnFrame", "B:OnOverlayDraw", "B:OnDisabled"}));
  // Two further frames must leave B's count at the one OnFrame it got in the frame of its
  // destruction.
  w.Step(2);
  EXPECT_EQ(Recorder::Count("B:OnFrame"), 1);
}

TEST_F(FrameOrder, TheClientDrawsBetweenUpdateAndEndFrameWhileTheDestroyedObjectStillStands) {
  w.Step(1, 0.02f);
  a->onFrame = [](Recorder& r) {
    r.Destroy(r.engine().Find("B"));
    r.engine().LoadScene("second");
    r.onFrame = nullptr;
  };
  Recorder::Log().clear();
  // The frame is driven by hand here. Update runs the steps and frames but applies neither the
  // destroy nor the load; EndFrame does both, in that order.
  ASSERT_TRUE(w->Update(0.02f));
  EXPECT_NE(w.Find("B"), nullptr) << "what the client draws still exists";
  EXPECT_EQ(w->activeSceneName(), "order");
  w->DrawOverlays();
  w->EndFrame();
  EXPECT_EQ(w->activeSceneName(), "second");
  EXPECT_EQ(Recorder::Log(),
            (Log{"A:OnPhysicsStep", "B:OnPhysicsStep", "A:OnFrame", "B:OnFrame", "A:OnOverlayDraw",
                 "B:OnOverlayDraw", "B:OnDisabled", "A:OnDisabled", "S:OnCreated", "S:OnEnabled"}));
}

TEST_F(FrameOrder, EndFrameWithoutAnOpenFrameDoesNothing) {
  w.Step(1);
  // Both requests are made between frames and stay pending. Neither a lone EndFrame nor one after
  // a refused Update may carry them out, and the first full frame after the pause does.
  a->Destroy(&b->self());
  w->LoadScene("second");
  w->EndFrame();  // no Update before it
  EXPECT_NE(w.Find("B"), nullptr);
  EXPECT_EQ(w->activeSceneName(), "order");
  w->SetPaused(true);
  EXPECT_FALSE(w->Update(1.0f / 60)) << "a paused world runs no frame";
  w->EndFrame();
  EXPECT_EQ(w->activeSceneName(), "order");
  w->SetPaused(false);
  w.Step(1);
  EXPECT_EQ(w.Find("B"), nullptr);
  EXPECT_EQ(w->activeSceneName(), "second");
}

TEST(FrameOrderTaps, TapDownAndUpArriveInTheInputPassBeforePhysicsAndFrames) {
  TestWorld w(FixturesDir() + "/assets");
  Recorder::Log().clear();
  ASSERT_TRUE(w.Load(R"({"scene": "tap", "objects": [
    {"name": "Eye", "position": [0, 0, -5], "components": {"camera": {}}},
    {"name": "Target", "components": {"collider": {"shape": "box", "size": [2, 2, 2]}},
     "scripts": [{"type": "Recorder"}]}]})"));
  RayHit hit;
  // Taps find their target through a physics ray, so the test is skipped when a ray from the
  // camera's position straight ahead does not hit the box.
  if (!w->physics().Raycast({0, 0, -5}, {0, 0, 1}, hit))
    GTEST_SKIP() << "the physics world does not hit colliders yet";
  // Gets the first frame over with, because physics hooks are not heard before it and the order
  // check below needs one.
  w.Step(1, 0.02f);
  Recorder::Log().clear();
  w->input().Push({0, PointerPhase::Down, {640, 360}});
  w->input().Push({0, PointerPhase::Up, {640, 360}});
  w.Step(1, 0.02f);
  // Guards the indexing below; the order is fixed up to the physics step and left open after it.
  ASSERT_GE(Recorder::Log().size(), 4u);
  EXPECT_EQ(Recorder::Log()[0], "Target:OnTapDown");
  EXPECT_EQ(Recorder::Log()[1], "Target:OnTapUp");
  EXPECT_EQ(Recorder::Log()[2], "Target:OnPhysicsStep");
}

// Fixed 0.02 s steps with an accumulator: a frame runs as many whole steps as its time holds.
struct StepCase {
  float dt;
  int frames;
  // Fewest and most steps seen in a single frame. Both must really occur, since they are compared
  // with the ends of the collected set.
  int minPerFrame, maxPerFrame;
  int totalSteps;
};

class FixedSteps : public ::testing::TestWithParam<StepCase> {};

TEST_P(FixedSteps, StepsPerFrameFollowTheAccumulator) {
  const StepCase c = GetParam();
  TestWorld w(FixturesDir() + "/assets");
  Recorder::Log().clear();
  ASSERT_TRUE(
      w.Load(R"({"scene": "s", "objects": [{"name": "A", "scripts": [{"type": "Recorder"}]}]})"));
  std::set<int> perFrame;
  int total = 0;
  for (int i = 0; i < c.frames; ++i) {
    const double before = w->time().fixedTime;
    w.Step(1, c.dt);
    // Steps are derived from how far the fixed clock moved; rounding absorbs the floating-point
    // error of the division.
    const int steps = static_cast<int>(std::lround((w->time().fixedTime - before) / 0.02));
    perFrame.insert(steps);
    total += steps;
  }
  EXPECT_EQ(total, c.totalSteps);
  EXPECT_EQ(*perFrame.begin(), c.minPerFrame);
  EXPECT_EQ(*perFrame.rbegin(), c.maxPerFrame);
  // The script hears every step after its first frame.
  Recorder::Log().clear();
  w.Step(1, 0.02f);
  EXPECT_EQ(Recorder::Count("A:OnPhysicsStep"), 1);
}

INSTANTIATE_TEST_SUITE_P(Frames, FixedSteps,
                         ::testing::Values(StepCase{1.0f / 60, 60, 0, 1, 50},
                                           StepCase{1.0f / 30, 30, 1, 2, 50},
                                           StepCase{0.02f, 50, 1, 1, 50},
                                           StepCase{0.05f, 20, 2, 3, 50},
                                           // capped at 1/3 s: 16 or 17 steps a frame
                                           StepCase{1.0f, 3, 16, 17, 50}),
                         CaseNameFrom([](const StepCase& c) {
                           return Words(c.frames, "frames at", std::lround(1 / c.dt), "a second");
                         }));

TEST(FixedStepsHook, DeltaTimeReadsTheFixedStepInsidePhysicsSteps) {
  TestWorld w(FixturesDir() + "/assets");
  ASSERT_TRUE(
      w.Load(R"({"scene": "s", "objects": [{"name": "A", "scripts": [{"type": "Recorder"}]}]})"));
  auto* a = w.Find("A")->Get<Recorder>();
  std::vector<float> inStep, inFrame;
  a->onPhysicsStep = [&](Recorder& r) { inStep.push_back(r.deltaTime()); };
  a->onFrame = [&](Recorder& r) { inFrame.push_back(r.deltaTime()); };
  // Frames of 1/30 s differ from the 0.02 s step, so a hook that read the wrong clock would show.
  w.Step(5, 1.0f / 30);
  ASSERT_FALSE(inStep.empty());
  for (float d : inStep) EXPECT_FLOAT_EQ(d, 0.02f);
  for (float d : inFrame) EXPECT_FLOAT_EQ(d, 1.0f / 30);
}

}  // namespace
}  // namespace hh::test
