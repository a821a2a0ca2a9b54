// The catch of both pursuers: the attack range, the strike after 1 s, the respawn 4 s later,
// every shared field they write, and the bad ending of "Hard".
#include "pursuer_world.h"

namespace hh::test {
namespace {

// Counts live objects whose name matches exactly. Objects already marked destroyed are skipped,
// because the engine's list may still hold them. Spawned copies must be asked for with their
// "(Clone)" suffix.
size_t CountNamed(Engine& e, const std::string& name) {
  size_t n = 0;
  for (auto* o : e.AllObjects())
    if (!o->destroyed() && o->name() == name) ++n;
  return n;
}

// Each case gets a fresh world. The pursuer is turned to face +Z and the player put straight
// ahead, so the view angle is zero and distance alone decides: 1.9 m must attack, 2.1 m must not.
TEST(PursuerCatch, OnlyASightingWithinTwoMetresStartsTheAttack) {
  struct Case {
    const Pursuer* who;
    float distance;
    bool attack;
  };
  const Case cases[] = {{&kGrandpa, 1.9f, true},
                        {&kGrandpa, 2.1f, false},
                        {&kGranny, 1.9f, true},
                        {&kGranny, 2.1f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.who->name << " at " << c.distance << " m");
    PursuerWorld pw(*c.who, 1);
    ASSERT_TRUE(pw.loaded());
    // One frame runs first so that the pursuer has started up before his pose is read and
    // overwritten.
    pw.Step();
    PursuerWorld::Face(pw.body(), 0);
    const Vec3 me = pw.body().position();
    pw.PlacePlayer({me.x, 0, me.z + c.distance});
    pw.Step();
    // Comparing against c.attack checks both outcomes: at 2.1 m the state, the hiding flag and the
    // camera must all stay untouched.
    EXPECT_EQ(pw.pursuer().State == HumanPursuer::kAttack, c.attack);
    EXPECT_EQ(VariblesGlobal::PlayerHide, c.attack ? 1 : 0);
    EXPECT_EQ(pw.catchCamera().activeSelf(), c.attack);
  }
}

TEST(PursuerCatch, StrikeAfterOneSecondAndRespawnFourSecondsLater) {
  for (const Pursuer* who : {&kGrandpa, &kGranny}) {
    SCOPED_TRACE(who->name);
    PursuerWorld pw(*who, 1);
    ASSERT_TRUE(pw.loaded());
    pw.Step();
    HumanPursuer& p = pw.pursuer();
    SceneObject& cam = pw.catchCamera();
    EXPECT_FALSE(cam.activeSelf()) << "the catch camera is off until a catch";
    // The pose is recorded before the catch because the strike lets physics move the camera; the
    // respawn has to restore exactly these local values.
    const Vec3 camLocal = cam.localPosition();
    const Vec3 camAngles = cam.localEulerAngles();
    const Vec3 home = pw.body().position();

    // These shared fields start away from their reset values, so each later write shows: the
    // energy time drops from 12 to 0, tCanvasUpDown goes from 1 to 0 and Death rises from 2 to 3.
    VariblesGlobal::SelectObject = "Axe";
    VariblesGlobal::BankaEnergyTime = 12.0f;
    VariblesGlobal::tCanvasUpDown = 1;
    VariblesGlobal::Death = 2;
    PursuerWorld::Face(pw.body(), 0);
    const Vec3 caughtAt{home.x, 0, home.z + 1.5f};
    pw.PlacePlayer(caughtAt);
    pw.Step();

    // The attack: the player is out of every pursuer's sight, the view goes to the catch camera.
    ASSERT_EQ(p.State, HumanPursuer::kAttack);
    EXPECT_EQ(VariblesGlobal::PlayerHide, 1);
    EXPECT_EQ(VariblesGlobal::BankaEnergyTime, 0.0f) << "an energy drink ends";
    EXPECT_TRUE(cam.activeInHierarchy());
    EXPECT_EQ(pw.engine().ActiveCamera(), cam.Get<Camera>()) << "drawn over the player's view";
    // TrueFlags joins every raised flag, so equality also proves that no second animation flag is
    // on.
    EXPECT_EQ(TrueFlags(pw.body()), "attack");
    EXPECT_EQ(VariblesGlobal::SelectObject, "Axe") << "nothing drops before the strike";
    EXPECT_TRUE(cam.Get<RigidBody>()->isKinematic());
    VariblesGlobal::BankaEnergyTime = 5.0f;  // a drink during the attack ends too
    pw.Step();
    EXPECT_EQ(VariblesGlobal::BankaEnergyTime, 0.0f);

    // The strike, 1.0 s after the attack began (counted from the attack frame).
    const float toStrike = pw.StepUntil([&] { return p.State == HumanPursuer::kAfterStrike; }, 3);
    // The attack frame and the drink frame passed before StepUntil began counting, so two frames
    // are added: about 0.967 s measured plus 0.033 s gives 1 s. A timeout returns -1 and fails
    // here.
    EXPECT_NEAR(toStrike + 2 * kFrame, 1.0f, 1.5f * kFrame);
    EXPECT_EQ(VariblesGlobal::SelectObject, "");
    EXPECT_EQ(VariblesGlobal::ActionDropDown, 1) << "the hand puts the axe down";
    EXPECT_EQ(VariblesGlobal::tCanvasBlood, 1);
    EXPECT_EQ(p.TimerAttack, 1.0f) << "ready for the next catch";
    EXPECT_FALSE(cam.Get<RigidBody>()->isKinematic()) << "knocked over";
    // A roll of -45 degrees reads as 315.
    EXPECT_NEAR(cam.eulerAngles().z, 315.0f, 0.5f) << "rolled by 45 degrees";
    EXPECT_EQ(CountNamed(pw.engine(), "kickSound(Clone)"), 1u);
    EXPECT_EQ(CountNamed(pw.engine(), "deadman(Clone)"), 1u);
    const Vec3 struckAt = cam.position();
    pw.StepSeconds(1.0f);
    EXPECT_GT(Distance(cam.position(), struckAt), 0.2f) << "the camera falls and is pushed";
    EXPECT_EQ(p.State, HumanPursuer::kAfterStrike);
    EXPECT_EQ(TrueFlags(pw.body()), "attack") << "kept until the respawn";
    EXPECT_NEAR(Flat(pw.body().position(), home), 0.0f, 0.05f) << "he does not move";

    // The respawn, 4.0 s after the strike.
    const float toRespawn = pw.StepUntil([&] { return p.State == HumanPursuer::kWalk; }, 5) + 1.0f;
    EXPECT_NEAR(toRespawn, 4.0f, 1.5f * kFrame);
    EXPECT_EQ(VariblesGlobal::Death, 3);
    EXPECT_EQ(pw.FindAny("IcoSkullText")->Get<UIElement>()->text, "3");
    EXPECT_EQ(VariblesGlobal::tCanvasUpDown, 0);
    EXPECT_EQ(VariblesGlobal::PlayerHide, 0);
    EXPECT_EQ(VariblesGlobal::tCanvasBlood, 0);
    EXPECT_EQ(p.TimerAttackOfftime, 4.0f);
    EXPECT_FALSE(cam.activeSelf());
    EXPECT_TRUE(cam.Get<RigidBody>()->isKinematic());
    EXPECT_LT(Distance(cam.localPosition(), camLocal), 1e-4f);
    EXPECT_LT(Distance(cam.localEulerAngles(), camAngles), 1e-3f);
    EXPECT_LT(Distance(pw.player().position(), kSpawn), 1e-4f) << "the player at SpawnPoint";
    EXPECT_TRUE(pw.player().Get<CharacterMover>()->enabled());
    EXPECT_LT(Flat(pw.body().position(), home), 0.05f) << "the pursuer back home";
    // The granny's fixture loads under the scene name "game". The fixture is a C string, so one
    // side is wrapped in std::string to compare text instead of pointers.
    EXPECT_EQ(pw.engine().activeSceneName(),
              who->fixture == std::string("pursuer_granny") ? "game" : "pursuer_grandpa");

    // Caught within 2 m of home: the last look's target is home, so he stays or searches there.
    EXPECT_LT(Distance(*who->target, caughtAt), 0.01f) << "the last look fell during the catch";
    pw.StepSeconds(0.5f);
    // At his walking speed of at least 2.4 m/s he would cover 1.2 m in this half second, so 0.3 m
    // shows that he did not set off.
    EXPECT_LT(Flat(pw.body().position(), home), 0.3f);
  }
}

TEST(PursuerCatch, AfterACatchAwayFromHomeHeWalksBackToThePlace) {
  for (const Pursuer* who : {&kGrandpa, &kGranny}) {
    SCOPED_TRACE(who->name);
    PursuerWorld pw(*who, 1);
    ASSERT_TRUE(pw.loaded());
    pw.Step();
    HumanPursuer& p = pw.pursuer();
    const Vec3 home = pw.body().position();
    // About 11.7 m from his post, so he has to walk nearly 10 m before the attack range is
    // reached, roughly 4 s at 2.4 m/s.
    pw.PlacePlayer({10, 0, 6});
    const float toAttack = pw.StepUntil([&] { return p.State == HumanPursuer::kAttack; }, 15);
    ASSERT_GT(toAttack, 0) << "he walks up to the player and attacks";
    // Read now, since the respawn moves the player away and the pursuer's target must still be
    // this place.
    const Vec3 caughtAt = pw.player().position();
    EXPECT_LE(Distance(pw.body().position(), caughtAt), 2.0f);
    // Strike and respawn take 1 s + 4 s after the attack, so 6 s leaves a margin.
    ASSERT_GT(pw.StepUntil([&] { return p.State == HumanPursuer::kWalk; }, 6), 0);
    EXPECT_LT(Flat(pw.body().position(), home), 0.05f);
    EXPECT_LT(Distance(*who->target, caughtAt), 0.01f);
    // He heads for the place of the catch and searches there.
    ASSERT_GT(pw.StepUntil([&] { return p.State == HumanPursuer::kSearch; }, 15), 0);
    EXPECT_LE(Distance(pw.body().position(), caughtAt), 2.05f);
  }
}

TEST(PursuerCatch, HardModeEndsTheRunInTheBadEndAfterTheRespawn) {
  for (const Pursuer* who : {&kGrandpa, &kGranny}) {
    SCOPED_TRACE(who->name);
    PursuerWorld pw(*who, 2);
    ASSERT_TRUE(pw.loaded());
    // Neither pursuer's ending uses 7, so an early write would be noticed, even the granny's 0.
    VariblesGlobal::BadEndNumber = 7;
    pw.Step();
    pw.PlacePlayer(pw.body().position() + Vec3{0, 0, 1.5f});
    // The respawn falls 5 s after the attack begins. Stopping at 4.9 s proves nothing ends early,
    // and the 0.2 s below crosses that moment.
    pw.StepSeconds(4.9f);
    EXPECT_EQ(pw.engine().activeSceneName(),
              who->fixture == std::string("pursuer_granny") ? "game" : "pursuer_grandpa");
    EXPECT_EQ(VariblesGlobal::BadEndNumber, 7);
    pw.StepSeconds(0.2f);
    EXPECT_EQ(pw.engine().activeSceneName(), "badend");
    EXPECT_EQ(VariblesGlobal::BadEndNumber, who->badEndNumber);
    EXPECT_EQ(VariblesGlobal::Death, 1) << "the respawn steps ran first";
    EXPECT_EQ(VariblesGlobal::PlayerHide, 0);
    EXPECT_EQ(VariblesGlobal::tCanvasBlood, 0);
  }
}

TEST(PursuerCatch, TheLaughAtTheStrikeIsOneOfTheirOwn) {
  // Over many strikes: the grandpa laughs his or the granny's laugh, the granny only her second.
  struct Case {
    const Pursuer* who;
    std::vector<std::string> allowed;
  };
  const Case cases[] = {
      {&kGrandpa, {"SoundGrandpaLaught1(Clone)", "SoundGrannyLaught1(Clone)"}},
      {&kGranny, {"SoundGrannyLaught2(Clone)"}},
  };
  // Lists the laughs of both pursuers, so one borrowed from the wrong list is counted and then
  // rejected below.
  const std::vector<std::string> all = {"SoundGrandpaLaught1(Clone)", "SoundGrannyLaught1(Clone)",
                                        "SoundGrannyLaught2(Clone)"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.who->name);
    std::set<std::string> heard;
    int silent = 0;
    // The laugh is drawn at random, and a new seed per world varies the draw while keeping the
    // test repeatable. Changing how many random numbers are drawn before the strike can change
    // which seeds are silent.
    for (uint64_t seed = 1; seed <= 12; ++seed) {
      PursuerWorld pw(*c.who, 1, seed);
      ASSERT_TRUE(pw.loaded());
      pw.Step();
      pw.PlacePlayer(pw.body().position() + Vec3{0, 0, 1.5f});
      pw.StepUntil([&] { return pw.pursuer().State == HumanPursuer::kAfterStrike; }, 3);
      int laughs = 0;
      for (auto& name : all)
        if (size_t n = CountNamed(pw.engine(), name)) {
          laughs += static_cast<int>(n);
          heard.insert(name);
        }
      EXPECT_LE(laughs, 1);
      silent += laughs == 0;
    }
    // Checks only that nothing outside the allowed list was heard; an allowed laugh that never
    // came up in twelve strikes does not fail.
    for (auto& name : heard)
      EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), name), c.allowed.end()) << name;
    EXPECT_GT(silent, 0) << "some strikes are silent";
    EXPECT_FALSE(heard.empty()) << "and some are not";
  }
}

}  // namespace
}  // namespace hh::test
