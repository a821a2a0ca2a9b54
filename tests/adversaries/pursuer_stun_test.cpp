// The stun of the pursuers: a "bullet" entering the trigger volume, its length, its restart,
// and its absence during a catch.
#include "pursuer_world.h"

namespace hh::test {
namespace {

TEST(PursuerStun, ABulletStunsForTheOwnTimeAndASecondHitRestartsIt) {
  for (const Pursuer* who : {&kGrandpa, &kGranny, &kDog}) {
    SCOPED_TRACE(who->name);
    PursuerWorld pw(*who, 1);
    ASSERT_TRUE(pw.loaded());
    pw.Step();
    HumanPursuer& p = pw.pursuer();
    // Something else entering the volume does nothing.
    SceneObject* stone = pw.ShootAt(pw.body().position());
    stone->tag = "Untagged";
    pw.Step(3);
    EXPECT_NE(p.State, HumanPursuer::kStunned);
    pw.engine().DestroyNow(stone);

    SceneObject* bullet = pw.ShootAt(pw.body().position());
    pw.Step();
    ASSERT_EQ(p.State, HumanPursuer::kStunned);
    EXPECT_NEAR(p.TimerDie, who->stunSeconds, 2 * kFrame);
    EXPECT_EQ(TrueFlags(pw.body()), "die");
    pw.engine().DestroyNow(bullet);

    // Held in place while stunned, whatever the target.
    const Vec3 at = pw.body().position();
    *who->target = {10, 0, 10};
    pw.StepSeconds(who->stunSeconds / 2, 0.25f);
    EXPECT_EQ(p.State, HumanPursuer::kStunned);
    EXPECT_LT(Flat(pw.body().position(), at), 0.05f);

    // A second hit halfway restarts the whole stun.
    bullet = pw.ShootAt(pw.body().position());
    pw.Step();
    EXPECT_NEAR(p.TimerDie, who->stunSeconds, 2 * kFrame);
    pw.engine().DestroyNow(bullet);
    pw.StepSeconds(who->stunSeconds - 1.0f, 0.25f);
    EXPECT_EQ(p.State, HumanPursuer::kStunned);
    pw.StepSeconds(1.5f);
    EXPECT_EQ(p.State, HumanPursuer::kWalk) << "he gets up";
    pw.StepSeconds(1.0f);
    EXPECT_GT(Flat(pw.body().position(), at), 0.5f) << "and walks to his target";
  }
}

TEST(PursuerStun, TheStunGunsProjectileFlyingInStuns) {
  for (const Pursuer* who : {&kGrandpa, &kGranny, &kDog}) {
    SCOPED_TRACE(who->name);
    PursuerWorld pw(*who, 1);
    ASSERT_TRUE(pw.loaded());
    VariblesGlobal::PlayerHide = 1;
    pw.Step();
    // The game's own projectile (a trigger sphere on a body without gravity), 4 m in front.
    const Vec3 from = pw.body().position() + Vec3{0, 1.2f, 4};
    SceneObject* shot = pw.engine().Instantiate("bullet", from, Quat(1, 0, 0, 0));
    ASSERT_NE(shot, nullptr);
    shot->Get<RigidBody>()->SetVelocity({0, 0, -20});
    EXPECT_GT(pw.StepUntil([&] { return pw.pursuer().State == HumanPursuer::kStunned; }, 0.5f), 0);
    EXPECT_NEAR(pw.pursuer().TimerDie, who->stunSeconds, 2 * kFrame);
  }
}

TEST(PursuerStun, NoStunDuringTheAttackOrAfterTheStrike) {
  for (const Pursuer* who : {&kGrandpa, &kGranny, &kDog}) {
    SCOPED_TRACE(who->name);
    PursuerWorld pw(*who, 1);
    ASSERT_TRUE(pw.loaded());
    pw.Step();
    // The dog's bite restarts the chapter while the dark door is locked: open it, so the player
    // is carried off and the catch ends as the old people's does.
    if (who == &kDog) pw.Script<Door>("doorKeyDark", "Door").Lock = false;
    HumanPursuer& p = pw.pursuer();
    pw.PlacePlayer(pw.body().position() + Vec3{0, 0, 1.5f});
    pw.Step();
    ASSERT_EQ(p.State, HumanPursuer::kAttack);
    SceneObject* bullet = pw.ShootAt(pw.body().position());
    pw.Step(2);
    EXPECT_EQ(p.State, HumanPursuer::kAttack);
    EXPECT_EQ(p.TimerDie, 0.0f);
    pw.engine().DestroyNow(bullet);
    pw.StepUntil([&] { return p.State == HumanPursuer::kAfterStrike; }, 2);
    ASSERT_EQ(p.State, HumanPursuer::kAfterStrike);
    bullet = pw.ShootAt(pw.body().position());
    pw.Step(2);
    EXPECT_EQ(p.State, HumanPursuer::kAfterStrike);
    pw.engine().DestroyNow(bullet);
    pw.StepSeconds(4.0f);
    EXPECT_LE(p.State, HumanPursuer::kSearch) << "the catch ran to its end";
    EXPECT_EQ(VariblesGlobal::Death, 1);
  }
}

}  // namespace
}  // namespace hh::test
