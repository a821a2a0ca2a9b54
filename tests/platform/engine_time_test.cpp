// Time: scaled and real time, the game-time scale, the frame-time cap, timed sequences and
// delayed calls, and the pause of a lost focus.
#include <gtest/gtest.h>

#include "engine_recorder.h"
#include "platform/Sequence.h"
#include "support/TestWorld.h"

namespace hh::test {
namespace {

// Notes "tick <n>" every `step` seconds, `count` times.
Sequence Ticks(Recorder* r, float step, int count) {
  // Waits before each note, so tick i is due i * step seconds after the start: with step 0.25 and
  // 0.125 s frames, ticks 1 and 2 land in frames 2 and 4. r is a plain pointer and must stay valid
  // while the sequence runs.
  for (int i = 1; i <= count; ++i) {
    co_await Seconds(step);
    r->Note("tick " + std::to_string(i));
  }
}

class Time : public ::testing::Test {
 protected:
  void SetUp() override {
    Recorder::Log().clear();
    ASSERT_TRUE(
        w.Load(R"({"scene": "t", "objects": [{"name": "A", "scripts": [{"type": "Recorder"}]}]})"));
    a = w.Find("A")->Get<Recorder>();
    // Runs frame 1, which takes A's OnFirstFrame out of the way before the log is cleared again.
    w.Step(1, kDt);
    Recorder::Log().clear();
  }
  // Frame index (1-based, counted from now) of every log entry `what`.
  std::vector<int> FramesOf(const std::string& what, int frames) {
    std::vector<int> out;
    for (int f = 1; f <= frames; ++f) {
      // Comparing counts around a single step ties an entry to its frame; several equal entries in
      // one frame give its index once. The world moves on by all `frames` steps, even after a
      // match.
      const int before = Recorder::Count(what);
      w.Step(1, kDt);
      if (Recorder::Count(what) > before) out.push_back(f);
    }
    return out;
  }
  static constexpr float kDt = 0.125f;  // exact in binary, so sums of frames are exact
  TestWorld w{FixturesDir() + "/assets"};
  Recorder* a = nullptr;
};

TEST_F(Time, SequenceWaitsScaledSecondsAndStartsRunningAtOnce) {
  Recorder* r = a;
  // r is passed as a parameter because a coroutine frame copies its parameters, while captures
  // stay in the lambda object and would dangle once that is gone.
  auto seq = [](Recorder* r) -> Sequence {
    r->Note("start");
    co_await Seconds(0.5f);
    r->Note("after wait");
  };
  a->StartSequence(seq(r));
  EXPECT_EQ(Recorder::Count("A:start"), 1);  // ran up to its first wait at once
  // 0.5 s / 0.125 s = 4 frames.
  EXPECT_EQ(FramesOf("A:after wait", 8), (std::vector<int>{4}));
}

TEST_F(Time, TimeScaleZeroHoldsSequencesDelayedCallsPhysicsAndScaledTime) {
  a->StartSequence(Ticks(a, 0.25f, 4));
  a->Invoke([this] { a->Note("delayed"); }, 0.25f);
  w.Step(1, kDt);  // halfway through both waits
  w->time().timeScale = 0;
  const double scaled = w->time().time;
  const double fixed = w->time().fixedTime;
  const double real = w->time().unscaledTime;
  Recorder::Log().clear();
  // 40 frames of 0.125 s are 5 s of real time, far past the 0.125 s left on both waits.
  w.Step(40, kDt);
  EXPECT_EQ(Recorder::Count("A:tick 1"), 0);
  EXPECT_EQ(Recorder::Count("A:delayed"), 0);
  EXPECT_EQ(Recorder::Count("A:OnPhysicsStep"), 0);
  EXPECT_EQ(Recorder::Count("A:OnFrame"), 40);  // frames go on
  EXPECT_EQ(w->time().time, scaled);
  EXPECT_EQ(w->time().fixedTime, fixed);
  EXPECT_DOUBLE_EQ(w->time().unscaledTime, real + 40 * kDt);
  EXPECT_EQ(w->time().deltaTime, 0.0f);
  EXPECT_EQ(w->time().unscaledDeltaTime, kDt);
  // Back to normal speed: the waits go on from where they stood.
  w->time().timeScale = 1;
  // Half of each 0.25 s wait was used before the stop, so one frame finishes both; waits started
  // afresh would need two.
  EXPECT_EQ(FramesOf("A:tick 1", 3), (std::vector<int>{1}));
  EXPECT_EQ(Recorder::Count("A:delayed"), 1);
  EXPECT_GT(Recorder::Count("A:OnPhysicsStep"), 0);
}

TEST_F(Time, HalfScaleStretchesWaits) {
  w->time().timeScale = 0.5f;
  a->StartSequence(Ticks(a, 0.25f, 1));
  // A frame adds 0.125 * 0.5 = 0.0625 scaled seconds, so 0.25 s takes 4 frames instead of 2.
  EXPECT_EQ(FramesOf("A:tick 1", 6), (std::vector<int>{4}));
  EXPECT_FLOAT_EQ(w->time().deltaTime, kDt * 0.5f);
}

TEST_F(Time, FrameTimeIsCappedAtOneThirdOfASecond) {
  // 0.34 lies just above the cap and 0.2 below it; a negative frame time counts as 0, so time does
  // not run backwards.
  const struct {
    float dt, expected;
  } cases[] = {{1.0f, 1.0f / 3.0f}, {0.34f, 1.0f / 3.0f}, {0.2f, 0.2f}, {-1.0f, 0.0f}};
  for (auto c : cases) {
    w.Step(1, c.dt);
    EXPECT_FLOAT_EQ(w->time().unscaledDeltaTime, c.expected) << c.dt;
    EXPECT_FLOAT_EQ(w->time().deltaTime, c.expected) << c.dt;
  }
}

TEST_F(Time, SequenceEndsForGoodWhenItsOwnerIsDestroyedOrSwitchedOff) {
  const struct {
    const char* what;
    std::function<void(TestWorld&, Recorder&)> end;
    bool comesBack;
    int lastTick;  // a deferred destroy lets the sequence run through the rest of that frame
  } cases[] = {
      {"switched off", [](TestWorld&, Recorder& r) { r.self().SetActive(false); }, true, 2},
      {"parent switched off", [](TestWorld&, Recorder& r) { r.self().parent()->SetActive(false); },
       true, 2},
      {"script disabled", [](TestWorld&, Recorder& r) { r.SetEnabled(false); }, false, 2},
      {"destroyed now", [](TestWorld& w, Recorder& r) { w->DestroyNow(&r.self()); }, false, 2},
      {"destroyed", [](TestWorld& w, Recorder& r) { w->Destroy(&r.self()); }, false, 3},
  };
  // Each case notes ticks 1 and 2, is ended, then runs one more frame in which tick 3 is due. Only
  // the deferred destroy still lets it through.
  for (auto& c : cases) {
    SceneObject* parent = w->CreateObject("Parent");
    SceneObject* o = w->CreateObject("Owner", parent);
    auto* r = o->Add<Recorder>();
    w.Step(1, kDt);
    r->StartSequence(Ticks(r, kDt, 100));
    w.Step(2, kDt);
    ASSERT_EQ(Recorder::Count("Owner:tick 2"), 1) << c.what;
    c.end(w, *r);
    w.Step(1, kDt);
    if (c.comesBack) {
      // Only cases that switched an object off come here; after a destroy, o would dangle. Tick 3
      // must stay absent even now, which shows that the sequence was ended and not paused.
      o->SetActive(true);
      parent->SetActive(true);
    }
    w.Step(5, kDt);
    EXPECT_EQ(Recorder::Count("Owner:tick " + std::to_string(c.lastTick)), 1) << c.what;
    EXPECT_EQ(Recorder::Count("Owner:tick " + std::to_string(c.lastTick + 1)), 0) << c.what;
    Recorder::Log().clear();
    w->DestroyNow(parent);
  }
}

TEST_F(Time, StopAllSequencesEndsOnlyThatScriptsSequences) {
  SceneObject* other = w->CreateObject("Other");
  auto* o = other->Add<Recorder>();
  a->StartSequence(Ticks(a, kDt, 10));
  o->StartSequence(Ticks(o, kDt, 10));
  w.Step(1, kDt);
  a->StopAllSequences();
  w.Step(3, kDt);
  EXPECT_EQ(Recorder::Count("A:tick 2"), 0);
  // One step before the stop and three after it make four ticks for Other.
  EXPECT_EQ(Recorder::Count("Other:tick 4"), 1);
}

TEST_F(Time, DelayedCallRunsOnceAfterItsTimeUnlessItsObjectIsGone) {
  int calls = 0;
  a->Invoke([&] { ++calls; }, 0.375f);
  w.Step(2, kDt);
  EXPECT_EQ(calls, 0);
  w.Step(1, kDt);
  EXPECT_EQ(calls, 1);
  w.Step(10, kDt);
  EXPECT_EQ(calls, 1);

  SceneObject* doomed = w->CreateObject("Doomed");
  auto* d = doomed->Add<Recorder>();
  int doomedCalls = 0;
  d->Invoke([&] { ++doomedCalls; }, 0.25f);
  w->DestroyNow(doomed);
  w.Step(10, kDt);
  EXPECT_EQ(doomedCalls, 0);
}

TEST_F(Time, DelayedCallWithZeroDelayRunsInTheNextFrame) {
  int calls = 0;
  a->onFrame = [&](Recorder& r) {
    // SetUp ran frame 1, so frame 3 is the second of the two steps below; testing for one frame
    // number makes the call once.
    if (r.time().frameCount == 3) r.Invoke([&] { ++calls; }, 0);
  };
  w.Step(2, kDt);  // frames 2 and 3: the call made in frame 3 waits for the next frame
  EXPECT_EQ(calls, 0);
  w.Step(1, kDt);
  EXPECT_EQ(calls, 1);
}

TEST_F(Time, UntilWaitsForACondition) {
  bool open = false;
  // The flag goes in by pointer so that the condition sees the change to open made after the
  // sequence has started.
  auto seq = [](Recorder* r, bool* flag) -> Sequence {
    co_await Until([flag] { return *flag; });
    r->Note("opened");
  };
  a->StartSequence(seq(a, &open));
  w.Step(5, kDt);
  EXPECT_EQ(Recorder::Count("A:opened"), 0);
  open = true;
  w.Step(1, kDt);
  EXPECT_EQ(Recorder::Count("A:opened"), 1);
}

TEST_F(Time, PausedWorldDoesNotStep) {
  const long frames = w->time().frameCount;
  w->SetPaused(true);
  w.Step(5, kDt);
  // Unlike a time scale of 0, where OnFrame goes on, a pause holds the frame count itself.
  EXPECT_EQ(w->time().frameCount, frames);
  EXPECT_EQ(Recorder::Count("A:OnFrame"), 0);
  w->SetPaused(false);
  w.Step(1, kDt);
  EXPECT_EQ(Recorder::Count("A:OnFrame"), 1);
}

}  // namespace
}  // namespace hh::test
