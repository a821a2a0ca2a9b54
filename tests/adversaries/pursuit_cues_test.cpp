// The cues that follow the pursuers: the chase music starts when a pursuer sees the player and
// ends when he has lost him; the heartbeat beats only while the player hides in a cabinet with a
// pursuer near. Real pursuers in their fixture worlds, real sight rays.
#include "adversaries/ChaseMusic.h"
#include "adversaries/HidingHeartbeat.h"
#include "player/CameraHide.h"
#include "player/ShowMe.h"
#include "pursuer_world.h"
#include "support/CaseNames.h"

namespace hh::test {
namespace {

// A cue object as the level builder makes it: a stopped, silent loop and its script.
template <class Cue>
Cue& AddCue(PursuerWorld& pw, const char* name, const char* clip) {
  SceneObject* o = pw.engine().CreateObject(name);
  auto* audio = o->Add<AudioSource>();
  audio->clip = clip;
  audio->loop = true;
  audio->volume = 0.0f;
  return *o->Add<Cue>();
}

AudioSource& Audio(PursuerWorld& pw, const char* name) {
  return *pw.FindAny(name)->Get<AudioSource>();
}

const Vec3 kInSight{-9, 0, 0};  // between the pursuer's post and the wall, in the open

class ChaseMusicTest : public ::testing::TestWithParam<const Pursuer*> {};

TEST_P(ChaseMusicTest, StartsWhenThePursuerSeesThePlayerAndEndsWhenHeHasLostHim) {
  const Pursuer& who = *GetParam();
  PursuerWorld pw(who, 2);  // "Hard": seen all round, only the wall hides him
  ASSERT_TRUE(pw.loaded());
  ChaseMusic& cue = AddCue<ChaseMusic>(pw, "ChaseMusic", "clips/chase");
  AudioSource& music = Audio(pw, "ChaseMusic");
  pw.Step(3);
  EXPECT_FALSE(music.isPlaying()) << "the player starts behind the wall";

  pw.PlacePlayer(kInSight);
  const float startedAfter = pw.StepUntil([&] { return music.isPlaying(); }, 0.5f);
  ASSERT_GE(startedAfter, 0.0f) << "no music after the sighting";
  EXPECT_LE(startedAfter, 2 * kFrame + 1e-4f) << "the music comes with the sighting";
  EXPECT_EQ(*who.seeFlag, 1);
  pw.StepSeconds(cue.FadeInSeconds + kFrame);
  EXPECT_FLOAT_EQ(music.volume, cue.Volume) << "faded in to its full volume";

  // Out of sight again (he slips into a cabinet, where nobody sees him, so the pursuer's hunt
  // for him cannot find him again): the music holds while the pursuer still knows where he
  // went, then fades and stops.
  VariblesGlobal::PlayerHide = 1;
  const float flagDown = pw.StepUntil([&] { return *who.seeFlag == 0; }, 5.0f);
  ASSERT_GE(flagDown, 0.0f) << "the pursuer never lost him";
  EXPECT_TRUE(music.isPlaying()) << "the end is a fade, not a cut";
  const float stoppedAfter = pw.StepUntil([&] { return !music.isPlaying(); }, 5.0f);
  ASSERT_GE(stoppedAfter, 0.0f) << "the music never ended";
  EXPECT_NEAR(stoppedAfter, cue.FadeOutSeconds, 2 * kFrame);
  EXPECT_EQ(music.volume, 0.0f);
}

TEST_P(ChaseMusicTest, ASightingDuringTheFadeRaisesTheMusicAgainWithoutRestartingIt) {
  const Pursuer& who = *GetParam();
  PursuerWorld pw(who, 2);
  ASSERT_TRUE(pw.loaded());
  ChaseMusic& cue = AddCue<ChaseMusic>(pw, "ChaseMusic", "clips/chase");
  AudioSource& music = Audio(pw, "ChaseMusic");
  pw.Step();
  pw.PlacePlayer(kInSight);
  pw.StepSeconds(0.5f);
  ASSERT_TRUE(music.isPlaying());
  const double startedAt = music.playStartTime_;
  VariblesGlobal::PlayerHide = 1;
  ASSERT_GE(pw.StepUntil([&] { return *who.seeFlag == 0; }, 5.0f), 0.0f);
  pw.StepSeconds(cue.FadeOutSeconds / 2);
  ASSERT_TRUE(music.isPlaying());
  EXPECT_LT(music.volume, cue.Volume);
  VariblesGlobal::PlayerHide = 0;
  pw.StepSeconds(cue.FadeInSeconds + 2 * kFrame);
  EXPECT_TRUE(music.isPlaying());
  EXPECT_FLOAT_EQ(music.volume, cue.Volume);
  EXPECT_EQ(music.playStartTime_, startedAt) << "a restart would jump back to the loop's start";
}

INSTANTIATE_TEST_SUITE_P(Pursuers, ChaseMusicTest, ::testing::Values(&kGrandpa, &kGranny, &kDog),
                         CaseNameFrom([](const Pursuer* p) { return p->name; }));

// --- the heartbeat

struct HeartbeatCase {
  const char* name;
  bool inCabinet;       // hidden through the cabinet, with its leave button up
  bool markedHidden;    // PlayerHide = 1 without a cabinet (what a catch does)
  float pursuerMetres;  // from the player's body
  bool beats;
};

class HidingHeartbeatTest : public ::testing::TestWithParam<HeartbeatCase> {};

TEST_P(HidingHeartbeatTest, BeatsOnlyWhileHidingWithAPursuerNear) {
  const HeartbeatCase& c = GetParam();
  PursuerWorld pw(kGrandpa, 0);  // "Ghost": he never sees the player, nothing moves him at us
  ASSERT_TRUE(pw.loaded());
  HidingHeartbeat& cue = AddCue<HidingHeartbeat>(pw, "HidingHeartbeat", "clips/heartbeat");
  AudioSource& heart = Audio(pw, "HidingHeartbeat");
  pw.Step();
  const Vec3 at = pw.body().position();
  pw.PlacePlayer({at.x - c.pursuerMetres, 0, at.z});
  if (c.inCabinet) {
    SceneObject* cabinet = pw.engine().CreateObject("Cabinet");
    auto* hide = cabinet->Add<CameraHide>();
    hide->CallGrandMA = false;
    hide->HideMe();
  }
  if (c.markedHidden) VariblesGlobal::PlayerHide = 1;
  pw.StepSeconds(cue.FadeInSeconds + 3 * kFrame);
  EXPECT_EQ(heart.isPlaying(), c.beats);
  if (c.beats) {
    EXPECT_FLOAT_EQ(heart.volume, cue.Volume);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HidingHeartbeatTest,
    ::testing::Values(HeartbeatCase{"HidingWithThePursuerFiveMetresAway", true, false, 5, true},
                      HeartbeatCase{"HidingWithThePursuerJustWithinReach", true, false, 9.5f, true},
                      HeartbeatCase{"HidingWithThePursuerFarAway", true, false, 15, false},
                      HeartbeatCase{"StandingInTheOpenBesideThePursuer", false, false, 3, false},
                      HeartbeatCase{"MarkedHiddenByACatchNotACabinet", false, true, 3, false}),
    CaseName());

TEST(HidingHeartbeat, FadesOutAndStopsWhenThePlayerLeavesTheCabinet) {
  PursuerWorld pw(kGrandpa, 0);
  ASSERT_TRUE(pw.loaded());
  HidingHeartbeat& cue = AddCue<HidingHeartbeat>(pw, "HidingHeartbeat", "clips/heartbeat");
  AudioSource& heart = Audio(pw, "HidingHeartbeat");
  pw.Step();
  const Vec3 at = pw.body().position();
  pw.PlacePlayer({at.x - 4, 0, at.z});
  SceneObject* cabinet = pw.engine().CreateObject("Cabinet");
  auto* hide = cabinet->Add<CameraHide>();
  hide->CallGrandMA = false;
  hide->HideMe();
  pw.StepSeconds(1.0f);
  ASSERT_TRUE(heart.isPlaying());

  pw.FindAny("icoShowMe")->Get<ShowMe>()->ShowMePls();
  pw.Step();
  EXPECT_TRUE(heart.isPlaying()) << "the beat fades, it does not stop dead";
  const float stoppedAfter = pw.StepUntil([&] { return !heart.isPlaying(); }, 3.0f);
  ASSERT_GE(stoppedAfter, 0.0f);
  EXPECT_NEAR(stoppedAfter, cue.FadeOutSeconds, 2 * kFrame);
}

}  // namespace
}  // namespace hh::test
