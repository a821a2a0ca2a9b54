// How both pursuers walk: the speed of each mode, the animation switch, the teleport that
// holds them, the hold during the chapter-two introduction, and the safe area they never enter.
#include "pursuer_world.h"

namespace hh::test {
namespace {

TEST(PursuerWalk, ModesSetTheViewAngleAndSpeed) {
  struct Case {
    const Pursuer* who;
    int mode;
    float angle, speed;
  };
  // Modes 0 and 1 keep the template's speed (grandpa 2.6, granny 2.4 m/s).
  const Case cases[] = {
      {&kGrandpa, 0, 150, 2.6f}, {&kGrandpa, 1, 150, 2.6f}, {&kGrandpa, 2, 180, 3.8f},
      {&kGrandpa, 3, 100, 2.0f}, {&kGranny, 0, 130, 2.4f},  {&kGranny, 1, 130, 2.4f},
      {&kGranny, 2, 160, 3.5f},  {&kGranny, 3, 90, 1.8f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.who->name << " mode " << c.mode);
    PursuerWorld pw(*c.who, c.mode);
    ASSERT_TRUE(pw.loaded());
    EXPECT_EQ(pw.pursuer().AngleSee, c.who == &kGrandpa ? 150.0f : 130.0f) << "the default";
    pw.Step();
    EXPECT_EQ(pw.pursuer().AngleSee, c.angle);
    EXPECT_FLOAT_EQ(pw.body().Get<NavAgent>()->speed, c.speed);
  }
}

TEST(PursuerWalk, SetAnimateRaisesExactlyOneFlagAndTheStepsFollowTheWalk) {
  for (const Pursuer* who : {&kGrandpa, &kGranny}) {
    SCOPED_TRACE(who->name);
    PursuerWorld pw(*who, 1);
    ASSERT_TRUE(pw.loaded());
    pw.Step();
    HumanPursuer& p = pw.pursuer();
    AudioSource& steps = *pw.body().Get<AudioSource>();
    EXPECT_TRUE(steps.loop);
    EXPECT_EQ(steps.clip, who == &kGrandpa ? "clips/grandpaSteps" : "clips/grannySteps");
    for (const char* name : {"die", "search", "idle", "attack", "walk", "idle"}) {
      p.SetAnimate(name);
      EXPECT_EQ(TrueFlags(pw.body()), name);
      EXPECT_EQ(steps.volume, std::string(name) == "walk" ? 1.0f : 0.0f) << name;
    }
    // The same name again changes nothing, not even a flag set by someone else.
    pw.body().Get<Animator>()->SetBool("walk", true);
    steps.volume = 0.5f;
    p.SetAnimate("idle");
    EXPECT_EQ(TrueFlags(pw.body()), "idle walk");
    EXPECT_EQ(steps.volume, 0.5f);
  }
}

TEST(PursuerWalk, TeleportHoldsHimUntilTheNextDestination) {
  for (const Pursuer* who : {&kGrandpa, &kGranny, &kDog}) {
    SCOPED_TRACE(who->name);
    PursuerWorld pw(*who, 1);
    ASSERT_TRUE(pw.loaded());
    VariblesGlobal::PlayerHide = 1;
    pw.Step();
    *who->target = {10, 0, 10};
    pw.pursuer().State = HumanPursuer::kWalk;
    pw.StepSeconds(1.0f);
    NavAgent& agent = *pw.body().Get<NavAgent>();
    ASSERT_TRUE(agent.hasPath());
    const Vec3 there{-5, 0, 12};
    pw.pursuer().TeleporteT(there);
    EXPECT_EQ(pw.body().position(), there);
    EXPECT_FALSE(agent.isStopped) << "the destination after the stop lets him walk again";
    EXPECT_LT(agent.remainingDistance(), 0.2f) << "the destination is where he stands";
    EXPECT_LT(Distance(agent.destination(), there), 1e-5f);
    // His next frame aims at the target again and he walks from the new place.
    pw.StepSeconds(1.0f);
    EXPECT_GT(Flat(pw.body().position(), there), 1.0f);
    EXPECT_LT(Flat(pw.body().position(), {10, 0, 10}), Flat(there, {10, 0, 10}));
  }
}

TEST(PursuerWalk, HeldInPlaceWhileTheGameIsPaused) {
  for (const Pursuer* who : {&kGrandpa, &kGranny, &kDog}) {
    SCOPED_TRACE(who->name);
    PursuerWorld pw(*who, 1);
    ASSERT_TRUE(pw.loaded());
    VariblesGlobal::PlayerHide = 1;
    pw.Step();
    *who->target = {10, 0, 10};
    pw.pursuer().State = HumanPursuer::kWalk;
    VariblesGlobal::PauseGame = true;
    const Vec3 at = pw.body().position();
    pw.StepSeconds(2.0f);
    EXPECT_LT(Flat(pw.body().position(), at), 0.05f);
    VariblesGlobal::PauseGame = false;
    pw.StepSeconds(1.0f);
    EXPECT_GT(Flat(pw.body().position(), at), 1.0f) << "he walks once the hold ends";
  }
}

TEST(PursuerWalk, NeverEntersTheSafeArea) {
  struct Case {
    const Pursuer* who;
    float targetX;  // the target inside the safe area, which spans x 19 to 25
    bool reachesEdge;
  };
  // A target near the edge brings him up to it; one deep inside has no way in at all.
  const Case cases[] = {{&kGrandpa, 20.0f, true}, {&kGrandpa, 22.0f, false},
                        {&kGranny, 20.0f, true},  {&kGranny, 22.0f, false},
                        {&kDog, 20.0f, true},     {&kDog, 22.0f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.who->name << " to x " << c.targetX);
    PursuerWorld pw(*c.who, 2);
    ASSERT_TRUE(pw.loaded());
    VariblesGlobal::PlayerHide = 1;
    pw.Step();
    pw.PlacePlayer({c.targetX, 0, 0});
    *c.who->target = {c.targetX, 0, 0};
    pw.pursuer().State = HumanPursuer::kWalk;
    float nearestX = -1e9f;
    for (int i = 0; i < 15 * 60; ++i) {
      pw.Step();
      const Vec3 p = pw.body().position();
      ASSERT_FALSE(InsideXZ(p, kSafeMin, kSafeMax)) << "at " << p.x << ", " << p.z;
      nearestX = std::max(nearestX, p.x);
    }
    if (c.reachesEdge) {
      EXPECT_GT(nearestX, 17.5f) << "he came up to the edge";
    }
  }
  // Seen all round from the middle of the area, the player is safe too.
  for (const Pursuer* who : {&kGrandpa, &kGranny, &kDog}) {
    SCOPED_TRACE(who->name);
    PursuerWorld pw(*who, 2);
    ASSERT_TRUE(pw.loaded());
    pw.Step();
    pw.PlacePlayer(kInSafeArea);
    pw.StepSeconds(15.0f);
    EXPECT_EQ(*who->seeFlag, 1);
    EXPECT_FALSE(InsideXZ(pw.body().position(), kSafeMin, kSafeMax));
    EXPECT_EQ(VariblesGlobal::Death, 0);
  }
}

}  // namespace
}  // namespace hh::test
