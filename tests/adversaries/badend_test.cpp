// The bad ending's scene ("badend" as the level builder makes it): which version stays, the
// phase clock (one phase a frame at most, a long frame skips none), the landmarks of both
// timelines, the figures and dogs, and a second entry in the same run.
#include <gtest/gtest.h>

#include <vector>

#include "adversaries/BadEndFigures.h"
#include "adversaries/BadEndView.h"
#include "core/VariblesGlobal.h"
#include "platform/Engine.h"
#include "platform/navigation/NavAgent.h"
#include "support/CaseNames.h"
#include "support/TestWorld.h"

namespace hh::test {
namespace {

// Plays the "badend" scene from load to death panel and compares what happens with written times.
// The BadEnd fixture puts the version into VariblesGlobal::BadEndNumber, loads the scene and then
// steps the game clock; TimeWhen returns the game time at which a condition first holds, and
// ExpectAt checks that time against its landmark. The scripts and the tests share class-wide state
// (BadEndDog1 and the figures' Action), which outlives a scene, so the last test loads the scene
// again over used values.
constexpr float kFrame = 1.0f / 60.0f;

struct BadEnd {
  // The version number has to be set before the load, because the scene's scripts choose by it.
  // ASSERT macros cannot be used in a constructor, so a failed load is only recorded here and each
  // test asserts `loaded` itself.
  explicit BadEnd(int badEndNumber) {
    VariblesGlobal::BadEndNumber = badEndNumber;
    std::string error;
    loaded = w->LoadSceneNow("badend", &error);
    EXPECT_TRUE(loaded) << error;
  }
  // One name serves for both the object and its script, so this works only where the two are
  // called the same. The cast is unchecked: T must be the script's class or a base of it. The
  // result is null once the object is gone.
  template <class T>
  T* Script(const char* object) {
    SceneObject* o = w->FindAny(object);
    return o && !o->destroyed() ? static_cast<T*>(o->FindScript(object)) : nullptr;
  }
  bool Exists(const char* object) {
    SceneObject* o = w->FindAny(object);
    return o && !o->destroyed();
  }
  double now() { return w->time().time; }
  // Steps until `done` holds; the game time then, or -1 after `seconds`.
  template <class F>
  double TimeWhen(F done, float seconds, float dt = kFrame) {
    // The limit counts from the current game time, so successive calls continue one timeline and
    // must ask for their landmarks in order. A step always comes before the check, so a condition
    // that already holds is reported one frame later.
    const double end = now() + seconds;
    while (now() < end) {
      w.Step(1, dt);
      if (done()) return now();
    }
    // A timeout also fails ExpectAt, since -1 lies below the lower limit of every landmark used
    // here.
    return -1;
  }
  TestWorld w;
  bool loaded = false;
};

struct VersionCase {
  const char* name;
  int badEndNumber;
  std::vector<const char*> kept, gone;
};

class BadEndVersion : public ::testing::TestWithParam<VersionCase> {};

TEST_P(BadEndVersion, KeepsOnlyItsOwnViewAndFigure) {
  BadEnd b(GetParam().badEndNumber);
  ASSERT_TRUE(b.loaded);
  // The unwanted view and figure remove themselves from their own scripts, so frames must run
  // before anything is checked.
  b.w.Step(2);
  for (const char* o : GetParam().kept) EXPECT_TRUE(b.Exists(o)) << o;
  for (const char* o : GetParam().gone) EXPECT_FALSE(b.Exists(o)) << o << " removed itself";
}

// The dogs are listed only for the grandpa's version. They are in the scene in the granny's
// version too, where the next test checks that they stay still.
INSTANTIATE_TEST_SUITE_P(
    Versions, BadEndVersion,
    ::testing::Values(VersionCase{"grandpa",
                                  1,
                                  {"chapter1grandpa1", "chapter1grandpa1grandpa", "chapter1dog1",
                                   "chapter1dog2", "chapter1dog3"},
                                  {"chapter1granny1", "chapter1granny1granny"}},
                      VersionCase{"granny",
                                  0,
                                  {"chapter1granny1", "chapter1granny1granny"},
                                  {"chapter1grandpa1", "chapter1grandpa1grandpa"}}),
    CaseName());

TEST(BadEndGranny, TheDogsNeverMoveInTheGrannysVersion) {
  BadEnd b(0);
  ASSERT_TRUE(b.loaded);
  VariblesGlobal::BadEndDog1 = 0;
  const Vec3 at = b.w.Find("chapter1dog2")->position();
  // 25 s runs past this version's last landmark, the death panel at 22.34 s.
  b.w.StepSeconds(25.0f);
  EXPECT_EQ(VariblesGlobal::BadEndDog1, 0);
  EXPECT_LT(Distance(b.w.Find("chapter1dog2")->position(), at), 0.01f);
  EXPECT_EQ(b.Script<chapter1dog2>("chapter1dog2")->Action, BadEndDog::kWaiting);
}

struct ClockCase {
  const char* name;
  int badEndNumber;
  const char* view;
  float dt;
};

class BadEndPhaseClock : public ::testing::TestWithParam<ClockCase> {};

TEST_P(BadEndPhaseClock, AdvancesOnePhaseAFrameAtMostAndSkipsNone) {
  const ClockCase& c = GetParam();
  BadEnd b(c.badEndNumber);
  ASSERT_TRUE(b.loaded);
  b.w.Step(1, c.dt);
  BadEndView* view = b.Script<BadEndView>(c.view);
  ASSERT_NE(view, nullptr);
  // This is a copy, so later changes to the view's timers do not reach it. The phase already
  // running may have lost a frame by now, which does no harm: only phases entered later are
  // compared with it.
  const std::array<float, kLookPhases> full = view->TimerLook;
  int last = view->StateLook;
  std::vector<int> visited = {last};
  // The frame limit ends the loop if the clock hangs: 4000 frames are about 67 s at 60 fps.
  // kLookPhases is the state after the last phase and no valid index into TimerLook, hence the
  // second check of it below.
  for (int frame = 0; frame < 4000 && view->StateLook < kLookPhases; ++frame) {
    b.w.Step(1, c.dt);
    ASSERT_LE(view->StateLook - last, 1) << "one phase a frame at most";
    if (view->StateLook != last && view->StateLook < kLookPhases) {
      // Exact equality means that the overrun of one phase is not taken off the next. With frames
      // of a third of a second the lateness therefore adds up phase by phase.
      EXPECT_EQ(view->TimerLook[view->StateLook], full[view->StateLook])
          << "phase " << view->StateLook << " starts with its full time";
      visited.push_back(view->StateLook);
    }
    last = view->StateLook;
  }
  EXPECT_EQ(view->StateLook, kLookPhases);
  // The list starts with the phase seen after the first frame, so the count also fails if the
  // clock began beyond phase 0.
  EXPECT_EQ(visited.size(), static_cast<size_t>(kLookPhases)) << "every phase ran";
  b.w.Step(10, c.dt);
  EXPECT_EQ(view->StateLook, kLookPhases) << "the clock has stopped";
}

INSTANTIATE_TEST_SUITE_P(
    Clocks, BadEndPhaseClock,
    ::testing::Values(
        ClockCase{"grandpa at 60 fps", 1, "chapter1grandpa1", kFrame},
        ClockCase{"grandpa in third-second frames", 1, "chapter1grandpa1", 1.0f / 3.0f},
        ClockCase{"granny at 60 fps", 0, "chapter1granny1", kFrame},
        ClockCase{"granny in third-second frames", 0, "chapter1granny1", 1.0f / 3.0f}),
    CaseName());

// A landmark of a timeline: its time as written and how many phases (or timers) end before it;
// each may end one frame late.
void ExpectAt(double t, double written, int endsBefore, const char* what) {
  // For the throw, written as 12.0 with 6 ends before it, the accepted times run from 11.983 to
  // 12.117 s: one frame early, seven frames late.
  EXPECT_GE(t, written - kFrame) << what;
  EXPECT_LE(t, written + (endsBefore + 1) * kFrame) << what;
}

TEST(BadEndTimeline, TheGrandpasVersion) {
  BadEnd b(1);
  ASSERT_TRUE(b.loaded);
  SceneObject* view = b.w.Find("chapter1grandpa1");
  // Taken before the first step so that the whole drag is measured. At the throw the view should
  // have moved 9.6 + 0.04 = 9.64 m, give or take 0.053 m; the 0.04 m stands for three late frames,
  // the middle of none to six.
  const Vec3 start = view->position();
  auto* dog2 = b.Script<chapter1dog2>("chapter1dog2");
  ASSERT_TRUE(view && dog2);
  const double thrown = b.TimeWhen([] { return chapter1grandpa1grandpa::Action == 1; }, 13);
  ExpectAt(thrown, 12.0, 6, "the throw");
  // 0.8 m/s for 12 s, and on while the late frames of six phases run.
  EXPECT_NEAR(start.z - view->position().z, 9.6f + 0.8f * 3 * kFrame, 0.8f * 4 * kFrame)
      << "dragged along -z";
  EXPECT_NEAR(view->position().x, start.x, 1e-4f);
  // The search goes on from the throw at about 12 s, so 4 s reach to about 16 s and cover the
  // landmark at 15 s.
  const double whistle = b.TimeWhen([] { return VariblesGlobal::BadEndDog1 == 1; }, 4);
  ExpectAt(whistle, 15.0, 8, "the whistle");
  EXPECT_NE(b.w->FindAny("SoundSvist(Clone)"), nullptr);
  const double attack = b.TimeWhen([&] { return dog2->Action == BadEndDog::kAttacking; }, 6);
  ExpectAt(attack, 20.0, 9, "the second dog attacks");
  EXPECT_FLOAT_EQ(b.w.Find("chapter1dog2")->Get<NavAgent>()->speed, 11.0f);
  const double panel = b.TimeWhen([&] { return b.w.Find("mPanelDead") != nullptr; }, 2);
  ExpectAt(panel, 20.7, 10, "the death panel");
  EXPECT_EQ(b.w.Find("mPanelDead")->parent(), b.w.Find("Canvas"));
  EXPECT_NE(b.w->FindAny("SoundDeathMe(Clone)"), nullptr);
}

TEST(BadEndTimeline, TheGrannysVersion) {
  BadEnd b(0);
  ASSERT_TRUE(b.loaded);
  SceneObject* view = b.w.Find("chapter1granny1");
  ASSERT_NE(view, nullptr);
  const Vec3 start = view->position();
  auto* granny = b.Script<chapter1granny1granny>("chapter1granny1granny");
  ASSERT_NE(granny, nullptr);
  // 35 m in 17.5 s is 2 m/s, or 0.033 m a frame, so the tolerance of 0.1 m allows three frames.
  b.w.StepSeconds(17.5f + kFrame);
  EXPECT_NEAR(view->position().x - start.x, 35.0f, 0.1f) << "dragged along +x";
  const double strike = b.TimeWhen([] { return chapter1granny1granny::Action == 1; }, 3);
  ExpectAt(strike, 19.14, 9, "the granny strikes");
  // The strike is caught in the frame that sets Action; one more frame lets the figure answer it
  // with its animation.
  b.w.Step();
  EXPECT_EQ(granny->AnimT2.value_or(""), "attack");
  auto* v = b.Script<BadEndView>("chapter1granny1");
  const double knock = b.TimeWhen([&] { return v->StateAddForce == 1; }, 2);
  ExpectAt(knock, 20.14, 10, "the knock");
  const double panel = b.TimeWhen([&] { return b.w.Find("mPanelDead") != nullptr; }, 3);
  ExpectAt(panel, 22.34, 12, "the death panel");
  EXPECT_NE(b.w->FindAny("deadman(Clone)"), nullptr);
}

TEST(BadEndFigures, TheGrandpaWalksOffTwoSecondsSearchesTwoAndStandsIdle) {
  BadEnd b(1);
  ASSERT_TRUE(b.loaded);
  SceneObject* pa = b.w.Find("chapter1grandpa1grandpa");
  b.w.Step();
  const Vec3 home = pa->position();
  b.w.StepSeconds(5.0f);
  EXPECT_LT(Distance(pa->position(), home), 1e-4f) << "he waits for the throw";
  // The test gives the signal itself instead of waiting for the throw at 12 s. All its steps
  // together last a little over 9 s, so the scene's own signal cannot interfere.
  chapter1grandpa1grandpa::Action = 1;
  b.w.StepSeconds(1.0f);
  EXPECT_EQ(b.Script<chapter1grandpa1grandpa>("chapter1grandpa1grandpa")->AnimT2, "walk");
  // 2.1 s after the signal, just past the two-second walk. The 2 m covered make it 1 m/s, and two
  // frames of tolerance are 0.033 m.
  b.w.StepSeconds(1.1f);
  EXPECT_EQ(chapter1grandpa1grandpa::Action, 2);
  EXPECT_NEAR(home.z - pa->position().z, 2.0f, 2 * kFrame);
  b.w.StepSeconds(2.1f);
  EXPECT_EQ(chapter1grandpa1grandpa::Action, 3);
  EXPECT_EQ(b.Script<chapter1grandpa1grandpa>("chapter1grandpa1grandpa")->AnimT2, "idle");
}

TEST(BadEndRepeat, ASecondEntryInTheSameRunPlaysAgain) {
  BadEnd b(1);
  ASSERT_TRUE(b.loaded);
  // 17 s lie beyond the whistle at 15 s and the end of the grandpa's search at about 16 s, so the
  // class-wide values are used up before the scene is loaded again.
  b.w.StepSeconds(17.0f);
  ASSERT_EQ(VariblesGlobal::BadEndDog1, 1);
  ASSERT_EQ(chapter1grandpa1grandpa::Action, 3);
  // The order covers the same version again, a change to the other one and the change back.
  for (int again : {1, 0, 1}) {
    SCOPED_TRACE(again);
    VariblesGlobal::BadEndNumber = again;
    ASSERT_TRUE(b.w->LoadSceneNow("badend"));
    b.w.Step();
    EXPECT_EQ(chapter1grandpa1grandpa::Action, 0) << "the first frames reset the figures";
    EXPECT_EQ(VariblesGlobal::BadEndDog1, 0);
    EXPECT_EQ(b.w.Find("mPanelDead"), nullptr);
    // 24 s are enough for both versions, whose panels are due at 20.7 s and 22.34 s.
    const double panel = b.TimeWhen([&] { return b.w.Find("mPanelDead") != nullptr; }, 24);
    EXPECT_GT(panel, 0) << "the death panel opens again";
  }
}

}  // namespace
}  // namespace hh::test
