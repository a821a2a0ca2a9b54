// The grandpa's own rules: the chase to the last seen point, the search and the way home, the
// camera alarms that only reach him at his post, and the stuck watch.
#include "pursuer_world.h"

namespace hh::test {
namespace {

size_t CountNamed(Engine& e, const std::string& name) {
  size_t n = 0;
  for (auto* o : e.AllObjects())
    if (!o->destroyed() && o->name() == name) ++n;
  return n;
}

class Grandpa : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(pw.loaded());
    pw.Step();
  }
  HumanPa& pa() { return pw.Script<HumanPa>("GrandPA", "HumanPa"); }
  SceneObject& body() { return pw.body(); }
  PursuerWorld pw{kGrandpa, 1};
};

TEST_F(Grandpa, StartsIdleAtHisPostWithTheMarkerGone) {
  EXPECT_EQ(TrueFlags(body()), "idle");
  EXPECT_EQ(body().Get<AudioSource>()->volume, 0.0f) << "no steps while he stands";
  EXPECT_EQ(pa().DefaultPosition, kPost);
  EXPECT_EQ(pa().HumanPAPos, kPost);
  EXPECT_EQ(HumanPa::PositionGo, kPost);
  EXPECT_EQ(pw.FindAny("PosGrandPA"), nullptr);
  EXPECT_TRUE(HumanPa::CameraPosition);
  pw.StepSeconds(2.0f);
  EXPECT_LT(Flat(body().position(), kPost), 0.05f) << "home, he stays";
}

TEST_F(Grandpa, HeadsForWherePlayerWasOneSecondAfterLosingSight) {
  PursuerWorld::Face(body(), 0);
  pw.PlacePlayer({0, 0, 12});
  pw.Step();
  ASSERT_EQ(VariblesGlobal::PaSee, 1);
  pw.StepSeconds(0.5f);
  EXPECT_EQ(TrueFlags(body()), "walk");
  EXPECT_EQ(body().Get<AudioSource>()->volume, 1.0f) << "his steps sound while he walks";
  EXPECT_GT(body().position().z, 0.5f) << "he walks towards the player";

  // The player slips behind the wall; the grandpa keeps the last seen point for one second.
  pw.PlacePlayer(kBehindWall);
  pw.Step();
  const double lost = pw.engine().time().time;
  EXPECT_EQ(HumanPa::PositionGo, (Vec3{0, 0, 12}));
  pw.StepSeconds(0.5f);
  const Vec3 sneaked{-20, 0, -1};
  pw.PlacePlayer(sneaked);
  EXPECT_EQ(VariblesGlobal::PaSee, 1);
  EXPECT_EQ(HumanPa::PositionGo, (Vec3{0, 0, 12}));
  const float gone = pw.StepUntil([] { return VariblesGlobal::PaSee == 0; }, 2);
  ASSERT_GT(gone, 0);
  EXPECT_NEAR(pw.engine().time().time - lost, 1.0, 2.5 * kFrame);
  EXPECT_EQ(HumanPa::PositionGo, sneaked) << "where the player is when the last look ends";
  // He walks round the wall, sees the player again and catches him.
  EXPECT_GT(pw.StepUntil([&] { return pa().State == HumanPursuer::kAttack; }, 20), 0);
}

TEST_F(Grandpa, SearchesFiveSecondsAwayFromHomeThenGoesBack) {
  VariblesGlobal::PlayerHide = 1;  // not seen: only the alarm moves him
  const Vec3 target{8, 0, 10};
  pw.PlacePlayer(target);
  HumanPa::State2 = 1;
  pw.Step();
  EXPECT_EQ(HumanPa::State2, 0) << "the alarm is consumed";
  EXPECT_EQ(HumanPa::PositionGo, target);
  EXPECT_EQ(pa().State, HumanPursuer::kWalk) << "the alarm does not change the state";
  pw.PlacePlayer(kBehindWall);  // later moves of the player do not matter
  const float walked = pw.StepUntil([&] { return pa().State == HumanPursuer::kSearch; }, 20);
  ASSERT_GT(walked, 0);
  EXPECT_FALSE(HumanPa::CameraPosition);
  EXPECT_LE(Distance(body().position(), target), 2.0f);
  EXPECT_NEAR(pa().TimerSearch, 5.0f, 2 * kFrame);
  pw.Step();
  EXPECT_EQ(TrueFlags(body()), "search");
  const float searched = pw.StepUntil([&] { return pa().State == HumanPursuer::kWalk; }, 8);
  EXPECT_NEAR(searched, 5.0f, 2.5f * kFrame);
  EXPECT_EQ(HumanPa::PositionGo, kPost);
  ASSERT_GT(pw.StepUntil([] { return HumanPa::CameraPosition; }, 20), 0) << "home again";
  EXPECT_LE(Flat(body().position(), kPost), 1.0f);
  pw.StepSeconds(2.0f);
  EXPECT_EQ(pa().State, HumanPursuer::kWalk) << "no search at home";
  EXPECT_EQ(TrueFlags(body()), "idle");
}

TEST_F(Grandpa, CameraZoneAlarmsOnlyWhileHeIsAtHisPostAndShowsOneIcon) {
  VariblesGlobal::PlayerHide = 1;
  pw.PlacePlayer(kAlarmZone);
  pw.Step(2);
  EXPECT_EQ(HumanPa::PositionGo, kAlarmZone) << "the zone's alarm sends him to the player";
  ASSERT_NE(pw.engine().Find("IcoCamera"), nullptr);
  EXPECT_EQ(pw.engine().Find("IcoCamera")->parent(), pw.engine().Find("Canvas"));
  // Out and in again: still one icon, and he is still at his post, so the alarm repeats.
  pw.PlacePlayer(kBehindWall);
  pw.Step(3);
  HumanPa::PositionGo = kPost;
  pw.PlacePlayer(kAlarmZone);
  pw.Step(2);
  EXPECT_EQ(CountNamed(pw.engine(), "IcoCamera"), 1u);
  EXPECT_EQ(HumanPa::PositionGo, kAlarmZone);

  // Once he has left his post the zone is silent.
  pw.PlacePlayer(kBehindWall);
  pw.Step(3);
  HumanPa::PositionGo = {10, 0, 10};
  ASSERT_GT(pw.StepUntil([] { return !HumanPa::CameraPosition; }, 5), 0);
  pw.PlacePlayer(kAlarmZone);
  pw.Step(2);
  EXPECT_EQ(HumanPa::State2, 0);
  EXPECT_EQ(HumanPa::PositionGo, (Vec3{10, 0, 10})) << "no alarm away from the post";
}

TEST_F(Grandpa, StuckOnAnUnreachableTargetHeGivesUpAfterSixSeconds) {
  VariblesGlobal::PlayerHide = 1;
  pw.PlacePlayer(kInSafeArea);
  HumanPa::State2 = 1;
  pw.Step();
  ASSERT_EQ(HumanPa::PositionGo, kInSafeArea);
  // He walks to the edge of the safe area and stands there; the watch counts.
  ASSERT_GT(pw.StepUntil([&] { return pa().TimerZastryala > 0.5f; }, 20), 0);
  EXPECT_EQ(pa().State, HumanPursuer::kWalk);
  EXPECT_EQ(TrueFlags(body()), "idle");
  EXPECT_EQ(HumanPa::PositionGo, kInSafeArea);
  const float gaveUp = pw.StepUntil([] { return HumanPa::PositionGo == kPost; }, 8);
  EXPECT_NEAR(gaveUp, 5.5f, 3 * kFrame) << "more than 6 s standing in all";
  EXPECT_EQ(pa().TimerZastryala, 0.0f);
  EXPECT_GT(pw.StepUntil([] { return HumanPa::CameraPosition; }, 20), 0) << "he walks home";
}

TEST_F(Grandpa, GhostModeAlarmsStillSendHim) {
  PursuerWorld ghost(kGrandpa, 0);
  ASSERT_TRUE(ghost.loaded());
  ghost.Step();
  ghost.PlacePlayer({4, 0, 4});
  HumanPa::State2 = 1;
  ghost.Step();
  EXPECT_EQ(VariblesGlobal::PaSee, 0);
  EXPECT_EQ(HumanPa::PositionGo, (Vec3{4, 0, 4}));
  ghost.StepSeconds(4.0f);
  EXPECT_EQ(ghost.Script<HumanPa>("GrandPA", "HumanPa").State, HumanPursuer::kSearch)
      << "he walks up to the player, does not see him, and searches";
  EXPECT_EQ(VariblesGlobal::PlayerHide, 0);
}

}  // namespace
}  // namespace hh::test
