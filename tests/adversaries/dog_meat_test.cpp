// The meat lure: meat within 7 m draws the dog for 60 s (slowly, blind while it eats), taking
// the meat away ends the meal in the next frame and puts it back at its start, a stunned dog
// gets up to eat, and the info box tells a player within 10 m.
#include "pursuer_world.h"

namespace hh::test {
namespace {

const Vec3 kMeatStart{30, 0.1f, 30};  // "gm_meat" in the fixture, also game2_meatCoor

struct MeatWorld {
  PursuerWorld pw{kDog, 1};
  DogGrandpa& dog() { return pw.Script<DogGrandpa>("DogGrandPa", "DogGrandpa"); }
  SceneObject& meat() { return *pw.FindAny("gm_meat"); }
  float speed() { return pw.body().Get<NavAgent>()->speed; }
  MeatWorld() {
    VariblesGlobal::game2_meatCoor = kMeatStart;
    VariblesGlobal::PlayerHide = 1;
    pw.Step();
  }
  // The meat put down `metres` in front of the dog (+x).
  void Bait(float metres) { meat().SetPosition(pw.body().position() + Vec3{metres, 0.1f, 0}); }
};

TEST(DogMeat, MeatWithinSevenMetresLuresItToEatForAMinute) {
  MeatWorld m;
  m.Bait(6.5f);
  m.pw.Step();
  EXPECT_EQ(m.dog().State, DogGrandpa::kEat);
  EXPECT_FLOAT_EQ(m.speed(), 3.0f);
  EXPECT_NEAR(m.dog().TimerEat, 60.0f, 1e-4f);
  ASSERT_GT(m.pw.StepUntil([&] { return TrueFlags(m.pw.body()) == "isEat"; }, 5), 0);
  EXPECT_LE(Distance(m.pw.body().position(), m.meat().position()), 2.0f + 0.05f);

  // Blind while eating: a player right in front is not seen.
  VariblesGlobal::PlayerHide = 0;
  m.pw.PlacePlayer(m.pw.body().position() + m.pw.body().forward() * 3.0f);
  m.pw.Step(5);
  EXPECT_EQ(VariblesGlobal::DogSee, 0);
  EXPECT_EQ(m.dog().State, DogGrandpa::kEat);
  VariblesGlobal::PlayerHide = 1;

  const float left = m.dog().TimerEat;
  EXPECT_LT(left, 59.0f);
  const float ate = m.pw.StepUntil([&] { return m.dog().State != DogGrandpa::kEat; }, 61);
  EXPECT_NEAR(ate, left, 1.5f * kFrame) << "the minute counts on to its end";
  EXPECT_FLOAT_EQ(m.speed(), 9.0f);
  EXPECT_EQ(m.meat().position(), kMeatStart) << "the meat is back at its start";
}

TEST(DogMeat, TakingTheMeatAwayEndsTheMealInTheNextFrame) {
  MeatWorld m;
  m.Bait(3.0f);
  m.pw.StepSeconds(1.0f);
  ASSERT_EQ(m.dog().State, DogGrandpa::kEat);
  m.meat().SetPosition({-30, 1.5f, 30});  // carried off
  m.pw.Step();
  EXPECT_EQ(m.dog().State, DogGrandpa::kEat) << "this frame only notices it";
  EXPECT_EQ(m.dog().TimerEat, 0.0f);
  m.pw.Step();
  EXPECT_EQ(m.dog().State, HumanPursuer::kWalk);
  EXPECT_EQ(m.meat().position(), kMeatStart);
  EXPECT_FLOAT_EQ(m.speed(), 9.0f);
}

TEST(DogMeat, AStunnedDogNearMeatGetsUpToEat) {
  MeatWorld m;
  m.pw.ShootAt(m.pw.body().position());
  ASSERT_GT(m.pw.StepUntil([&] { return m.dog().State == HumanPursuer::kStunned; }, 1), 0);
  m.Bait(5.0f);
  m.pw.Step();
  EXPECT_EQ(m.dog().State, DogGrandpa::kEat);
}

TEST(DogMeat, NoLureDuringACatch) {
  MeatWorld m;
  VariblesGlobal::PlayerHide = 0;
  PursuerWorld::Face(m.pw.body(), 0);
  m.pw.PlacePlayer(m.pw.body().position() + Vec3{0, 0, 1.5f});
  m.pw.Step();
  ASSERT_EQ(m.dog().State, HumanPursuer::kAttack);
  m.Bait(2.0f);
  m.pw.Step(10);
  EXPECT_EQ(m.dog().State, HumanPursuer::kAttack);
}

TEST(DogMeat, TheInfoBoxTellsOnlyAPlayerWithinTenMetres) {
  struct Case {
    float playerDistance;
    bool told;
  };
  for (const Case c : {Case{8.0f, true}, Case{14.0f, false}}) {
    SCOPED_TRACE(testing::Message() << "player at " << c.playerDistance << " m");
    MeatWorld m;
    VariblesGlobalText::Text51 = "I have some time\n while the dog is eating meat.";
    m.pw.PlacePlayer(m.pw.body().position() + Vec3{0, 0, c.playerDistance});
    m.Bait(4.0f);
    m.pw.Step(2);
    SceneObject* box = m.pw.FindAny("infobox");
    EXPECT_EQ(box != nullptr, c.told);
    if (box) {
      EXPECT_EQ(VariblesGlobal::infoboxText, VariblesGlobalText::Text51);
    }
  }
}

TEST(DogMeat, MeatLeftAtItsStartNearTheDogIsEatenAgainAtOnce) {
  MeatWorld m;
  VariblesGlobal::game2_meatCoor = m.pw.body().position() + Vec3{4, 0.1f, 0};
  m.Bait(4.0f);
  m.pw.Step();
  ASSERT_EQ(m.dog().State, DogGrandpa::kEat);
  m.pw.StepSeconds(60.0f - 0.5f);
  ASSERT_EQ(m.dog().State, DogGrandpa::kEat);
  m.pw.StepUntil([&] { return m.dog().TimerEat > 59.0f; }, 1.0f);
  EXPECT_EQ(m.dog().State, DogGrandpa::kEat) << "a new minute began in the same frame";
  EXPECT_FLOAT_EQ(m.speed(), 3.0f);
}

}  // namespace
}  // namespace hh::test
