// The dog's own rules: trailing the grandpa, the patrol the dark door limits, the paddle and
// plank guards, its sight (12 m all round, the mode's angle), and its speeds (its 5 s stun is in
// pursuer_stun_test).
#include "pursuer_world.h"

namespace hh::test {
namespace {

// Steers the dog through shared state and reads its answer from State, its speed and the
// class-wide target PositionGo. PlayerHide = 1 keeps it from seeing the player, game2_PosGrandPA =
// 1 turns trailing into patrol, and the dark door's Lock together with SelectObject limits the
// points GeneratePosition may draw. The speed tells the gaits apart: 3.6 while it trails the
// grandpa, 9 on patrol or after a sighting. Each test or case builds its own PursuerWorld, because
// a sighting changes the dog's speed for good.
DogGrandpa& Dog(PursuerWorld& pw) {
  return pw.Script<DogGrandpa>("DogGrandPa", "DogGrandpa");
}
Door& DarkDoor(PursuerWorld& pw) {
  return pw.Script<Door>("doorKeyDark", "Door");
}
float Speed(PursuerWorld& pw) {
  return pw.body().Get<NavAgent>()->speed;
}

const Vec3 kGrandpaAt{0, 0, -12};
// The index is the number in the marker's name, DogPos0 to DogPos3, and the patrol cases below
// refer to points by it.
const Vec3 kDogPos[] = {{12, 0, 12}, {-6, 0, 12}, {12, 0, -12}, {-6, 0, -24}};

TEST(Dog, FirstFrameTakesTheMarkersTheGrandpaAndTheTrailingSpeed) {
  PursuerWorld pw(kDog, 1);
  ASSERT_TRUE(pw.loaded());
  VariblesGlobal::PlayerHide = 1;
  pw.Step();
  DogGrandpa& dog = Dog(pw);
  EXPECT_EQ(DogGrandpa::PositionGo, kGrandpaAt);
  EXPECT_EQ(dog.HumanMaPos, kPost);
  EXPECT_EQ(dog.DogPos0, kDogPos[0]);
  EXPECT_EQ(dog.DogPos3, kDogPos[3]);
  EXPECT_FLOAT_EQ(Speed(pw), 3.6f);
  EXPECT_FALSE(pw.catchCamera().activeSelf());
  // The markers are looked for one frame after the dog has copied their positions.
  pw.Step();
  for (const char* marker : {"DogPos0", "DogPos1", "DogPos2", "DogPos3"})
    EXPECT_EQ(pw.FindAny(marker), nullptr) << marker << " is removed";
  EXPECT_EQ(TrueFlags(pw.body()), "isWalking");
}

TEST(Dog, TrailsTheGrandpaTakingHisNewPositionOnArrival) {
  PursuerWorld pw(kDog, 1);
  ASSERT_TRUE(pw.loaded());
  VariblesGlobal::PlayerHide = 1;
  DogGrandpa& dog = Dog(pw);
  ASSERT_GT(pw.StepUntil([&] { return dog.State == HumanPursuer::kSearch; }, 10), 0);
  EXPECT_LE(Distance(pw.body().position(), kGrandpaAt), 2.5f + 0.1f);
  // The zero timer is what lets a single step below take it from kSearch back to kWalk with a new
  // target.
  EXPECT_EQ(dog.TimerSearch, 0.0f) << "no wait while trailing";
  const Vec3 moved{8, 0, -16};
  pw.FindAny("GrandPA")->SetPosition(moved);
  pw.Step();
  EXPECT_EQ(dog.State, HumanPursuer::kWalk);
  EXPECT_EQ(DogGrandpa::PositionGo, moved);
  EXPECT_FLOAT_EQ(Speed(pw), 3.6f) << "it trots while it trails him";
}

TEST(Dog, OnPatrolItWaitsFiveSecondsAtEachPointAndRuns) {
  PursuerWorld pw(kDog, 1);
  ASSERT_TRUE(pw.loaded());
  VariblesGlobal::PlayerHide = 1;
  VariblesGlobal::game2_PosGrandPA = 1;
  DogGrandpa& dog = Dog(pw);
  ASSERT_GT(pw.StepUntil([&] { return dog.State == HumanPursuer::kSearch; }, 10), 0);
  EXPECT_EQ(dog.TimerSearch, 5.0f);
  EXPECT_FLOAT_EQ(Speed(pw), 9.0f);
  const float waited = pw.StepUntil([&] { return dog.State == HumanPursuer::kWalk; }, 6);
  EXPECT_NEAR(waited, 5.0f, 1.5f * kFrame);
  EXPECT_TRUE(DogGrandpa::PositionGo == kDogPos[0] || DogGrandpa::PositionGo == kDogPos[1])
      << "the dark door is locked";
}

TEST(Dog, PatrolPointsByTheDarkDoorAndTheGuardedLoad) {
  struct Case {
    const char* what;
    bool locked;
    std::string held;
    std::set<int> points;  // indices into kDogPos that may come
  };
  // The load in the hand outranks the door: the paddle gives point 2 although the door is locked,
  // and a plank gives only point 3 although an open door would allow all four.
  const Case cases[] = {
      {"locked door", true, "", {0, 1}},
      {"open door", false, "", {0, 1, 2, 3}},
      {"open door, an axe in the hand", false, "Axe", {0, 1, 2, 3}},
      {"the paddle", true, "canoePaddle", {2}},
      {"a plank", false, "Wood", {3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PursuerWorld pw(kDog, 1);
    ASSERT_TRUE(pw.loaded());
    VariblesGlobal::PlayerHide = 1;
    pw.Step();
    VariblesGlobal::game2_PosGrandPA = 1;
    VariblesGlobal::SelectObject = c.held;
    DarkDoor(pw).Lock = c.locked;
    std::set<int> seen;
    // If the four points are equally likely, the chance that 60 draws miss one of them is about
    // one in eight million. GeneratePosition is called directly, so no walking time passes between
    // draws.
    for (int draw = 0; draw < 60; ++draw) {
      Dog(pw).GeneratePosition();
      // A target that is none of the four points stays at -1, enters the set and fails the
      // comparison.
      int index = -1;
      for (int i = 0; i < 4; ++i)
        if (DogGrandpa::PositionGo == kDogPos[i]) index = i;
      seen.insert(index);
    }
    EXPECT_EQ(seen, c.points);
  }
}

TEST(Dog, SightReachesTwelveMetresAllRoundAndTheModesAngleBeyond) {
  struct Case {
    int mode;
    float angle;     // degrees between its facing and the player
    float distance;  // metres
    bool seen;
  };
  // In mode 3 at 20 m the limit lies between 130 and 150 degrees, while at 11.5 m even a player
  // straight behind is seen. In mode 0 the dog misses a player 5 m ahead.
  const Case cases[] = {
      {1, 180, 30, true},  {2, 180, 45, true}, {1, 90, 51, false},    {3, 180, 30, false},
      {3, 150, 20, false}, {3, 130, 20, true}, {3, 180, 11.5f, true}, {0, 0, 5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "mode " << c.mode << ", " << c.angle << " degrees, " << c.distance << " m");
    PursuerWorld pw(kDog, c.mode);
    ASSERT_TRUE(pw.loaded());
    // Hidden during the first frame, the player cannot cause an early sighting, which would leave
    // the dog at 9 and spoil the check for 3.6.
    VariblesGlobal::PlayerHide = 1;
    pw.Step();
    VariblesGlobal::PlayerHide = 0;
    PursuerWorld::Face(pw.body(), 0);
    const Vec3 me = pw.body().position();
    const float a = c.angle * kDeg2Rad;
    // Facing 0 looks along +z, so the sine gives x and the cosine z: 90 degrees at 51 m puts the
    // player 51 m along +x.
    pw.PlacePlayer(me + Vec3{std::sin(a) * c.distance, 0, std::cos(a) * c.distance});
    pw.Step();
    EXPECT_EQ(VariblesGlobal::DogSee, c.seen ? 1 : 0);
    EXPECT_FLOAT_EQ(Speed(pw), c.seen ? 9.0f : 3.6f);
  }
}

TEST(Dog, AfterASightingItRunsForGoodAndLooksFourSecondsAfter) {
  PursuerWorld pw(kDog, 1);
  ASSERT_TRUE(pw.loaded());
  pw.Step();
  PursuerWorld::Face(pw.body(), 0);
  pw.PlacePlayer(pw.body().position() + Vec3{0, 0, 8});
  pw.Step();
  ASSERT_EQ(VariblesGlobal::DogSee, 1);
  VariblesGlobal::PlayerHide = 1;  // out of sight from now on
  const float lost = pw.StepUntil([] { return VariblesGlobal::DogSee == 0; }, 6);
  EXPECT_NEAR(lost, 4.0f, 1.5f * kFrame);
  // DogSee is already 0 here, so the speed of 9 comes from the past sighting; without one,
  // trailing would be at 3.6.
  pw.StepSeconds(5.0f);
  EXPECT_FLOAT_EQ(Speed(pw), 9.0f) << "also while it trails the grandpa again";
}

}  // namespace
}  // namespace hh::test
