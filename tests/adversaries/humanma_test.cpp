// The granny's own rules: her first target by scene, her spots, the noise calls (heard while
// she walks, kept through a stun, lost in a search), and the stuck watch that picks a new spot.
#include "pursuer_world.h"

namespace hh::test {
namespace {

// The spots of the fixture, named as in the scene "game".
const std::vector<std::pair<std::string, Vec3>> kSpots = {
    {"table45", {8, 0.4f, 8}},        {"ChairMainRoom", {-8, 0.45f, 8}},
    {"pumpkin371", {8, 0.25f, -8}},   {"kitchenFridge", {-4, 0.95f, -10}},
    {"sideTable_4", {12, 0.35f, 14}},
};

bool IsGameSpot(const Vec3& p) {
  for (auto& [name, at] : kSpots)
    if (Distance(p, at) < 1e-4f) return true;
  return false;
}

HumanMa& Ma(PursuerWorld& pw) {
  return pw.Script<HumanMa>("GrandMA", "HumanMa");
}

TEST(Granny, FirstTargetBySceneName) {
  struct Case {
    const char* scene;
    Vec3 first;
  };
  const Vec3 earlier{5, 0, -5};  // the class-wide target left by an earlier scene
  const Case cases[] = {
      {"gameplay", {8, 0.4f, 8}},  // "table45"
      {"game2", {-6, 0, 14}},      // "Stairs758"
      {"game", earlier},           // keeps the class-wide value
      {"pursuer_granny", earlier},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    PursuerWorld pw(kGranny, c.scene, 1);
    ASSERT_TRUE(pw.loaded());
    VariblesGlobal::PlayerHide = 1;
    HumanMa::PositionGo = earlier;
    pw.Step();
    EXPECT_EQ(Ma(pw).sceneName, c.scene);
    EXPECT_EQ(HumanMa::PositionGo, c.first);
    EXPECT_EQ(Ma(pw).HumanMaPos, kPost) << "where the scene placed her";
    EXPECT_FALSE(pw.catchCamera().activeSelf());
  }
}

TEST(Granny, SearchesFiveSecondsThenWalksToARandomSpot) {
  std::set<std::string> picked;
  for (uint64_t seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE(seed);
    PursuerWorld pw(kGranny, 1, seed);
    ASSERT_TRUE(pw.loaded());
    VariblesGlobal::PlayerHide = 1;
    pw.Step();
    // In "game" the first target is the origin, where she stands: she searches at once.
    HumanMa& ma = Ma(pw);
    ASSERT_EQ(ma.State, HumanPursuer::kSearch);
    pw.Step();
    EXPECT_EQ(TrueFlags(pw.body()), "search");
    const float searched = pw.StepUntil([&] { return ma.State == HumanPursuer::kWalk; }, 6);
    EXPECT_NEAR(searched, 5.0f - kFrame, 2.5f * kFrame);
    ASSERT_TRUE(IsGameSpot(HumanMa::PositionGo));
    for (auto& [name, at] : kSpots)
      if (Distance(HumanMa::PositionGo, at) < 1e-4f) picked.insert(name);
    const Vec3 spot = HumanMa::PositionGo;
    // She walks there and searches again.
    ASSERT_GT(pw.StepUntil([&] { return ma.State == HumanPursuer::kSearch; }, 20), 0);
    EXPECT_LE(Distance(pw.body().position(), spot), 2.0f);
  }
  EXPECT_GT(picked.size(), 1u) << "the spot is drawn at random";
}

TEST(Granny, Game2PicksAmongItsFourSpots) {
  PursuerWorld pw(kGranny, "game2", 1);
  ASSERT_TRUE(pw.loaded());
  VariblesGlobal::PlayerHide = 1;
  pw.Step();
  // Only "Stairs758" of the four stands in the fixture; the others are missing, so a draw of
  // them leaves the target as it was.
  HumanMa& ma = Ma(pw);
  HumanMa::PositionGo = ma.HumanMaPos;
  ma.State = HumanPursuer::kSearch;
  ma.TimerSearch = 0.01f;
  for (int i = 0; i < 20; ++i) {
    ma.GeneratePosition();
    EXPECT_TRUE(HumanMa::PositionGo == ma.HumanMaPos || HumanMa::PositionGo == Vec3(-6, 0, 14));
  }
}

TEST(Granny, ElsewhereSheSearchesAgainAndAgainAtTheSamePlace) {
  PursuerWorld pw(kGranny, "pursuer_granny", 1);
  ASSERT_TRUE(pw.loaded());
  VariblesGlobal::PlayerHide = 1;
  pw.Step();
  HumanMa& ma = Ma(pw);
  EXPECT_EQ(ma.State, HumanPursuer::kSearch);
  pw.StepSeconds(16.0f);
  EXPECT_EQ(HumanMa::PositionGo, Vec3(0));
  EXPECT_LT(Flat(pw.body().position(), kPost), 0.05f);
  EXPECT_EQ(ma.State, HumanPursuer::kSearch) << "each search ends where the next begins";
  // A noise call moves her.
  HumanMa::PositionGo = {10, 0, 0};
  pw.StepUntil([&] { return ma.State == HumanPursuer::kWalk; }, 6);
  pw.StepSeconds(1.0f);
  EXPECT_GT(pw.body().position().x, 1.0f);
}

TEST(Granny, NoiseWhileWalkingRedirectsHerAtOnce) {
  PursuerWorld pw(kGranny, 1);
  ASSERT_TRUE(pw.loaded());
  VariblesGlobal::PlayerHide = 1;
  pw.Step();
  HumanMa& ma = Ma(pw);
  pw.StepUntil([&] { return ma.State == HumanPursuer::kWalk; }, 6);
  pw.StepSeconds(1.0f);
  const Vec3 noise{-6, 0, -14};
  HumanMa::PositionGo = noise;  // a barrel breaks
  pw.Step();
  EXPECT_EQ(pw.body().Get<NavAgent>()->destination(), noise) << "in the same frame";
  EXPECT_EQ(ma.State, HumanPursuer::kWalk) << "a noise never changes the state";
  ASSERT_GT(pw.StepUntil([&] { return ma.State == HumanPursuer::kSearch; }, 20), 0);
  EXPECT_LE(Distance(pw.body().position(), noise), 2.0f);
}

TEST(Granny, NoiseDuringASearchIsForgotten) {
  PursuerWorld pw(kGranny, 1);
  ASSERT_TRUE(pw.loaded());
  VariblesGlobal::PlayerHide = 1;
  pw.Step();
  HumanMa& ma = Ma(pw);
  ASSERT_EQ(ma.State, HumanPursuer::kSearch);
  pw.StepSeconds(2.0f);
  const Vec3 noise{-6, 0, -14};
  HumanMa::PositionGo = noise;
  pw.StepUntil([&] { return ma.State == HumanPursuer::kWalk; }, 4);
  EXPECT_NE(HumanMa::PositionGo, noise);
  EXPECT_TRUE(IsGameSpot(HumanMa::PositionGo)) << "the end of the search picked a spot";
}

TEST(Granny, NoiseDuringAStunSendsHerThereWhenSheGetsUp) {
  PursuerWorld pw(kGranny, 1);
  ASSERT_TRUE(pw.loaded());
  VariblesGlobal::PlayerHide = 1;
  pw.Step();
  HumanMa& ma = Ma(pw);
  SceneObject* bullet = pw.ShootAt(pw.body().position());
  pw.Step();
  ASSERT_EQ(ma.State, HumanPursuer::kStunned);
  pw.engine().DestroyNow(bullet);
  const Vec3 noise{-6, 0, -14};
  HumanMa::PositionGo = noise;
  pw.StepSeconds(119.0f, 0.25f);
  EXPECT_EQ(ma.State, HumanPursuer::kStunned);
  EXPECT_EQ(HumanMa::PositionGo, noise);
  pw.StepSeconds(1.5f);
  EXPECT_EQ(ma.State, HumanPursuer::kWalk);
  ASSERT_GT(pw.StepUntil([&] { return ma.State == HumanPursuer::kSearch; }, 20), 0);
  EXPECT_LE(Distance(pw.body().position(), noise), 2.0f) << "she went to the noise";
}

TEST(Granny, StuckOnAnUnreachableSpotSheDrawsAnother) {
  PursuerWorld pw(kGranny, 1);
  ASSERT_TRUE(pw.loaded());
  VariblesGlobal::PlayerHide = 1;
  pw.Step();
  HumanMa& ma = Ma(pw);
  ma.State = HumanPursuer::kWalk;
  HumanMa::PositionGo = kInSafeArea;  // no way in
  pw.Step();
  const float stuck = pw.StepUntil([] { return HumanMa::PositionGo != kInSafeArea; }, 10);
  EXPECT_NEAR(stuck, 6.0f, 3 * kFrame);
  EXPECT_TRUE(IsGameSpot(HumanMa::PositionGo));
  EXPECT_EQ(ma.TimerZastryala, 0.0f);
  EXPECT_EQ(TrueFlags(pw.body()), "walk") << "the draw starts her walking";
}

}  // namespace
}  // namespace hh::test
