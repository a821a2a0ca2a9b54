// Where agents may walk: around walls, around the safe area, and as far as an island reaches.
#include "nav_fixture.h"

namespace hh::test {
namespace {

constexpr float kDt = 1.0f / 60.0f;

TEST(NavRoute, WalksAroundAWallThroughItsDoor) {
  TestWorld w;
  AddFloor(w.engine(), -8, -4, 8, 4);
  AddWall(w.engine(), -0.2f, -4, 0.2f, 1.5f);  // a door at 1.5 < z < 4
  ASSERT_TRUE(w->nav().BuildFromScene());
  NavAgent* a = AddAgent(w.engine(), "Walker", {-5, 0, -2});
  ASSERT_TRUE(a->SetDestination({5, 0, -2}));
  EXPECT_GT(a->remainingDistance(), 12.5f) << "the way round, not the straight line";
  const auto trail = WalkUntilArrived(w, *a, 20);
  EXPECT_FALSE(a->hasPath());
  EXPECT_LE(Flat(a->object().position(), {5, 0, -2}), a->stoppingDistance + 0.02f);
  float maxZ = -10;
  for (const Vec3& p : trail) {
    EXPECT_FALSE(InsideXZ(p, {-0.2f, 0, -4}, {0.2f, 0, 1.5f}, -0.3f)) << p.x << " " << p.z;
    maxZ = std::max(maxZ, p.z);
  }
  EXPECT_GT(maxZ, 1.5f) << "went through the door";
}

TEST(NavRoute, LeavesAHouseOneStepUpThroughADoorWithStoppingDistanceZero) {
  // The house floor lies 0.1 m up on the yard. Path corners at the door sit at poly heights a
  // few centimetres off the foot point and must still count as reached.
  TestWorld w;
  AddFloor(w.engine(), -8, -6, 8, 6, 0);
  AddFloor(w.engine(), -8, -6, 8, 0, 0.1f);
  AddStaticBox(w.engine(), "Wall", {-8, 0, -0.1f}, {2.2f, 2.8f, 0.1f}, NavUse::Obstacle);
  AddStaticBox(w.engine(), "Wall", {3.8f, 0, -0.1f}, {8, 2.8f, 0.1f}, NavUse::Obstacle);
  ASSERT_TRUE(w->nav().BuildFromScene());
  struct Case {
    Vec3 from, to;
    float speed;
  };
  for (const Case c :
       {Case{{-5, 0.1f, -3}, {5, 0, 3}, 3.5f}, Case{{6, 0, 4}, {-6, 0.1f, -4}, 3.5f},
        Case{{0, 0.1f, -1}, {6, 0, 1}, 1.0f}, Case{{-5, 0.1f, -3}, {5, 0, 3}, 0.5f}}) {
    SCOPED_TRACE(c.to.x);
    NavAgent* a = AddAgent(w.engine(), "Walker", c.from);
    a->stoppingDistance = 0;
    a->speed = c.speed;
    ASSERT_TRUE(a->SetDestination(c.to));
    WalkUntilArrived(w, *a, 40);
    EXPECT_FALSE(a->hasPath());
    EXPECT_LT(Flat(a->object().position(), c.to), 0.02f);
    w->DestroyNow(&a->object());
  }
}

// A 20 x 6 m room whose east end (4 < x < 8) is the safe area.
class NavSafeEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    AddFloor(w.engine(), -10, -3, 10, 3);
    AddSafeArea(w.engine(), kSafeMin, kSafeMax);
    ASSERT_TRUE(w->nav().BuildFromScene());
  }
  const Vec3 kSafeMin{4, -1, -3}, kSafeMax{8, 2, 3};
  TestWorld w;
};

TEST_F(NavSafeEnd, AGoalInsideIsNeverEnteredByAnExcludingAgent) {
  NavAgent* pursuer = AddAgent(w.engine(), "Pursuer", {-8, 0, 0}, kNavExcludeSafe);
  NavAgent* player = AddAgent(w.engine(), "Other", {-8, 0, 1});
  const Vec3 goal{6, 0, 0};
  EXPECT_TRUE(pursuer->SetDestination(goal));
  ASSERT_TRUE(player->SetDestination(goal));
  for (int i = 0; i < 60 * 10; ++i) {
    w->Frame(kDt);
    // Keep asking every frame, as the pursuers do.
    pursuer->SetDestination(goal);
    ASSERT_FALSE(InsideXZ(pursuer->object().position(), kSafeMin, kSafeMax, 0.01f))
        << "frame " << i << " x " << pursuer->object().position().x;
  }
  EXPECT_GT(pursuer->object().position().x, 3.5f) << "waits at the edge";
  EXPECT_LE(Flat(player->object().position(), goal), player->stoppingDistance + 0.02f);
  // Warping into the area snaps the excluding agent outside it.
  ASSERT_TRUE(pursuer->Warp(goal));
  EXPECT_FALSE(InsideXZ(pursuer->object().position(), kSafeMin, kSafeMax, 0.01f))
      << pursuer->object().position().x << " " << pursuer->object().position().z;
}

TEST(NavRoute, APathThroughTheSafeAreaGoesAroundItWhenItCan) {
  TestWorld w;
  AddFloor(w.engine(), -10, -5, 10, 5);
  const Vec3 safeMin{-2, -1, -5}, safeMax{2, 2, 2};  // leaves a 3 m lane at z > 2
  AddSafeArea(w.engine(), safeMin, safeMax);
  ASSERT_TRUE(w->nav().BuildFromScene());
  const Vec3 from{-6, 0, -3}, to{6, 0, -3};
  EXPECT_TRUE(w->nav().PathExists(from, to, kNavExcludeSafe));

  NavAgent* pursuer = AddAgent(w.engine(), "Pursuer", from, kNavExcludeSafe);
  NavAgent* other = AddAgent(w.engine(), "Other", from + Vec3{0, 0, 0.5f});
  ASSERT_TRUE(pursuer->SetDestination(to));
  ASSERT_TRUE(other->SetDestination(to + Vec3{0, 0, 0.5f}));
  EXPECT_FALSE(pursuer->pathPartial());
  bool otherCrossed = false;
  for (int i = 0; i < 60 * 15 && (pursuer->hasPath() || other->hasPath()); ++i) {
    w->Frame(kDt);
    ASSERT_FALSE(InsideXZ(pursuer->object().position(), safeMin, safeMax, 0.01f)) << i;
    otherCrossed |= InsideXZ(other->object().position(), safeMin, safeMax, 0.5f);
  }
  EXPECT_LE(Flat(pursuer->object().position(), to), pursuer->stoppingDistance + 0.02f);
  EXPECT_TRUE(otherCrossed) << "the straight way is open to agents that do not exclude it";
}

TEST(NavRoute, AGoalOnAnIslandWalksToTheClosestReachablePoint) {
  TestWorld w;
  AddFloor(w.engine(), -10, -3, -1, 3);
  AddFloor(w.engine(), 1, -3, 10, 3);  // 2 m of nothing between them
  ASSERT_TRUE(w->nav().BuildFromScene());
  NavAgent* a = AddAgent(w.engine(), "Walker", {-8, 0, 0});
  ASSERT_TRUE(a->SetDestination({6, 0, 0})) << "a partial path is still a path";
  EXPECT_TRUE(a->pathPartial());
  EXPECT_TRUE(a->hasPath());
  WalkUntilArrived(w, *a, 15);
  EXPECT_FALSE(a->hasPath());
  EXPECT_TRUE(a->pathPartial()) << "still tells the goal was out of reach";
  const Vec3 p = a->object().position();
  EXPECT_GT(p.x, -1.8f);  // at the island's eroded edge (-1.4) facing the goal
  EXPECT_LT(p.x, -1.0f);
  EXPECT_NEAR(p.z, 0, 0.3f);
  EXPECT_FALSE(w->nav().PathExists({-8, 0, 0}, {6, 0, 0}));
  // A reachable goal afterwards plans a full path again.
  ASSERT_TRUE(a->SetDestination({-6, 0, 0}));
  EXPECT_FALSE(a->pathPartial());
  a->ResetPath();
  EXPECT_FALSE(a->pathPartial());
}

}  // namespace
}  // namespace hh::test
