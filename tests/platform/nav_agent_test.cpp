// Agents walking on navmeshes of small worlds, driven by engine frames of 1/60 s.
#include <cmath>

#include "nav_fixture.h"

namespace hh::test {
namespace {

constexpr float kDt = 1.0f / 60.0f;

// A 40 x 6 m hall along X with its floor top at y = 0.
class NavAgentHall : public ::testing::Test {
 protected:
  // The floor has to exist before the build, which takes its geometry from the scene. A failed
  // assertion here keeps the test body from running.
  void SetUp() override {
    AddFloor(w.engine(), -20, -3, 20, 3);
    ASSERT_TRUE(w->nav().BuildFromScene());
  }
  // 60 frames are one second of game time, so the counts in the tests read as durations.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) w->Frame(kDt);
  }
  // Returns a copy, so a stored position keeps its old value while the agent walks on.
  Vec3 Pos(NavAgent& a) { return a.object().position(); }
  TestWorld w;
};

TEST_F(NavAgentHall, ReachesTheGoalAndStopsWithinStoppingDistance) {
  for (const float stop : {0.0f, 0.1f, 1.0f, 3.0f}) {
    SCOPED_TRACE(stop);
    NavAgent* a = AddAgent(w.engine(), "Walker", {-15, 0, 0});
    a->stoppingDistance = stop;
    const Vec3 goal{10, 0, 1};
    ASSERT_TRUE(a->SetDestination(goal));
    EXPECT_TRUE(a->hasPath());
    // The straight line is 25 m by 1 m, about 25.02 m, and nothing in the hall forces a detour.
    EXPECT_NEAR(a->remainingDistance(), Flat({-15, 0, 0}, goal), 0.2);
    WalkUntilArrived(w, *a, 20);
    EXPECT_FALSE(a->hasPath());
    EXPECT_EQ(a->remainingDistance(), 0);
    EXPECT_EQ(a->velocity(), Vec3{0});
    EXPECT_LE(Flat(Pos(*a), goal), stop + 0.02f);
    // Together with the line above this brackets the stop: for 3 m the agent must end between 2.9
    // and 3.02 m from the goal. For 0 and 0.1 the lower bound holds by itself.
    EXPECT_GE(Flat(Pos(*a), goal), stop - 0.1f) << "stops at the stopping distance, not beyond";
    EXPECT_NEAR(Pos(*a).y, 0, 0.15) << "the object stands on the floor";
    const Vec3 at = Pos(*a);
    Frames(30);
    EXPECT_EQ(Pos(*a), at) << "stays put after arriving";
    // The world is shared by all rounds of the loop, so the walker is removed before the next one
    // starts from the same place.
    w->DestroyNow(&a->object());
  }
}

TEST_F(NavAgentHall, WalksAtItsSpeedAfterRampingUp) {
  for (const float speed : {1.0f, 3.5f, 6.0f}) {
    SCOPED_TRACE(speed);
    NavAgent* a = AddAgent(w.engine(), "Walker", {-19, 0, 0});
    a->speed = speed;
    a->acceleration = 8;
    ASSERT_TRUE(a->SetDestination({19, 0, 0}));
    w->Frame(kDt);
    // First frame: the speed has only grown by acceleration * dt.
    EXPECT_NEAR(Pos(*a).x + 19, std::min(speed, 8 * kDt) * kDt, 1e-4);
    // The fastest walker needs 6 / 8 = 0.75 s to ramp up. Even it covers under 12 m in the two
    // seconds, far from the goal 38 m away, so no braking spoils the measurement.
    Frames(59);  // ramped up within a second at 8 m/s^2
    const float x0 = Pos(*a).x;
    Frames(60);
    EXPECT_NEAR(Pos(*a).x - x0, speed, speed * 0.01f) << "metres in one second";
    EXPECT_NEAR(glm::length(a->velocity()), speed, speed * 0.01f);
    EXPECT_GT(a->velocity().x, 0);
    w->DestroyNow(&a->object());
  }
}

TEST_F(NavAgentHall, SpeedCanChangeWhileWalking) {
  NavAgent* a = AddAgent(w.engine(), "Walker", {-19, 0, 0});
  a->speed = 4;
  ASSERT_TRUE(a->SetDestination({19, 0, 0}));
  Frames(60);
  a->speed = 1;
  const float x0 = Pos(*a).x;
  Frames(60);
  // The tolerance leaves no room for a gradual slowdown: easing from 4 to 1 m/s at 8 m/s^2 would
  // add about 0.56 m.
  EXPECT_NEAR(Pos(*a).x - x0, 1.0f, 0.01f);
}

TEST_F(NavAgentHall, StopHoldsThePlaceAndKeepsThePath) {
  NavAgent* a = AddAgent(w.engine(), "Walker", {-15, 0, 0});
  ASSERT_TRUE(a->SetDestination({5, 0, 0}));
  Frames(30);
  a->isStopped = true;
  // One frame lets the stop take effect before the place and the remaining distance are recorded.
  Frames(1);
  const Vec3 held = Pos(*a);
  const float left = a->remainingDistance();
  Frames(60);
  EXPECT_EQ(Pos(*a), held);
  EXPECT_TRUE(a->hasPath());
  EXPECT_EQ(a->remainingDistance(), left);
  EXPECT_EQ(a->velocity(), Vec3{0});
  // Resuming walks on to the same goal, from standstill.
  a->isStopped = false;
  Frames(1);
  EXPECT_GT(Pos(*a).x, held.x);
  // A frame at full speed would cover speed * dt. Less than half of that shows that the stop also
  // dropped the old speed.
  EXPECT_LT(Pos(*a).x - held.x, a->speed * kDt * 0.5f) << "speeds up again";
  WalkUntilArrived(w, *a, 10);
  EXPECT_LE(Flat(Pos(*a), {5, 0, 0}), a->stoppingDistance + 0.02f);
}

TEST_F(NavAgentHall, ANewDestinationEndsAStop) {
  // The pursuers' teleport: stop, clear the path, warp, then a destination walks again.
  NavAgent* a = AddAgent(w.engine(), "Walker", {-15, 0, 0});
  a->isStopped = true;
  a->ResetPath();
  ASSERT_TRUE(a->Warp({-10, 0, 0}));
  // The goal is the spot the agent already stands on. The call must still succeed, since it is
  // what lifts the stop.
  ASSERT_TRUE(a->SetDestination({-10, 0, 0}));
  a->object().SetPosition({-10, 0, 0});
  EXPECT_FALSE(a->isStopped);
  Frames(5);
  EXPECT_LT(Flat(Pos(*a), {-10, 0, 0}), 0.01f) << "a teleport to the own spot holds him there";
  ASSERT_TRUE(a->SetDestination({0, 0, 0}));
  WalkUntilArrived(w, *a, 10);
  EXPECT_LE(Flat(Pos(*a), {0, 0, 0}), a->stoppingDistance + 0.02f);
}

TEST_F(NavAgentHall, ResetPathStands) {
  NavAgent* a = AddAgent(w.engine(), "Walker", {-15, 0, 0});
  ASSERT_TRUE(a->SetDestination({5, 0, 0}));
  Frames(30);
  a->ResetPath();
  // Checked without a frame in between: clearing the path acts at once and also zeroes the
  // distance and the velocity, while isStopped keeps the path for later.
  EXPECT_FALSE(a->hasPath());
  EXPECT_EQ(a->remainingDistance(), 0);
  EXPECT_EQ(a->velocity(), Vec3{0});
  const Vec3 at = Pos(*a);
  Frames(60);
  EXPECT_EQ(Pos(*a), at);
}

TEST_F(NavAgentHall, WarpPutsAgentAndObjectAtThePointWithoutPath) {
  NavAgent* a = AddAgent(w.engine(), "Walker", {-15, 0, 0});
  ASSERT_TRUE(a->SetDestination({5, 0, 0}));
  Frames(30);
  ASSERT_TRUE(a->Warp({8, 0.6f, 2}));  // a marker above the floor: snapped down
  EXPECT_NEAR(Pos(*a).x, 8, 1e-3);
  EXPECT_NEAR(Pos(*a).z, 2, 1e-3);
  // Height gets a loose tolerance because the navmesh surface can lie slightly above the floor,
  // while x and z must match the requested point.
  EXPECT_NEAR(Pos(*a).y, 0, 0.15);
  EXPECT_FALSE(a->hasPath());
  EXPECT_EQ(a->velocity(), Vec3{0});
  const Vec3 at = Pos(*a);
  Frames(30);
  EXPECT_EQ(Pos(*a), at);
  // Off the navmesh: refused, the agent stays.
  EXPECT_FALSE(a->Warp({100, 0, 100}));
  EXPECT_EQ(Pos(*a), at);
  // Walking on from here shows that neither the accepted warp nor the refused one left the agent
  // unable to plan.
  ASSERT_TRUE(a->SetDestination({0, 0, 0}));
  WalkUntilArrived(w, *a, 10);
  EXPECT_LE(Flat(Pos(*a), {0, 0, 0}), a->stoppingDistance + 0.02f);
}

TEST_F(NavAgentHall, ZeroFrameTimeMovesNothing) {
  NavAgent* a = AddAgent(w.engine(), "Walker", {-15, 0, 0});
  ASSERT_TRUE(a->SetDestination({5, 0, 0}));
  Frames(30);
  const Vec3 at = Pos(*a);
  const float left = a->remainingDistance();
  // Time can stand still in two ways: a frame of zero length here, and normal frames scaled to
  // zero below. Both must leave the path intact so that walking resumes without a new destination.
  for (int i = 0; i < 10; ++i) w->Frame(0);
  EXPECT_EQ(Pos(*a), at);
  w->time().timeScale = 0;  // the game's pause
  Frames(30);
  EXPECT_EQ(Pos(*a), at);
  EXPECT_EQ(a->remainingDistance(), left);
  EXPECT_TRUE(a->hasPath());
  w->time().timeScale = 1;
  Frames(1);
  EXPECT_GT(Pos(*a).x, at.x);
}

TEST_F(NavAgentHall, TurnsTowardsTheWalkingDirectionAtItsAngularSpeed) {
  NavAgent* a = AddAgent(w.engine(), "Walker", {0, 0, 0});  // faces +Z
  a->angularSpeed = 90;
  ASSERT_TRUE(a->SetDestination({15, 0, 0}));  // walks along +X: yaw 90
  Frames(30);
  EXPECT_NEAR(a->object().eulerAngles().y, 45, 1.0) << "half a second at 90 degrees a second";
  Frames(60);
  // By now 1.5 s have passed, enough for 135 degrees, so the turn has to end at the walking
  // direction and not run past it.
  EXPECT_NEAR(a->object().eulerAngles().y, 90, 0.5);
  // Back towards -X turns through the shorter side.
  ASSERT_TRUE(a->SetDestination({-15, 0, 0}));
  a->angularSpeed = 720;
  // Half a second at 720 degrees a second allows a full circle, more than enough for the half turn
  // from 90 to 270.
  Frames(30);
  EXPECT_NEAR(a->object().eulerAngles().y, 270, 0.5);
}

TEST_F(NavAgentHall, AScriptMovingTheObjectMovesTheAgent) {
  NavAgent* a = AddAgent(w.engine(), "Walker", {-15, 0, 0});
  ASSERT_TRUE(a->SetDestination({15, 0, 0}));
  Frames(30);
  a->object().SetPosition({5, 0, 2});
  Frames(1);
  // One frame of walking is only a few centimetres. A larger gap would mean that the agent pulled
  // the object back to its own old position.
  EXPECT_LT(Flat(Pos(*a), {5, 0, 2}), 0.2f) << "walks on from where it was put";
  EXPECT_TRUE(a->hasPath());
  WalkUntilArrived(w, *a, 10);
  EXPECT_LE(Flat(Pos(*a), {15, 0, 0}), a->stoppingDistance + 0.02f);
}

TEST_F(NavAgentHall, AgentsComeAndGoWhileOthersWalk) {
  NavAgent* a = AddAgent(w.engine(), "A", {-15, 0, -2});
  NavAgent* b = AddAgent(w.engine(), "B", {-15, 0, 0});
  NavAgent* c = AddAgent(w.engine(), "C", {-15, 0, 2});
  // Each goal is 20 m ahead in the agent's own lane, so the three paths run side by side, 2 m
  // apart.
  for (NavAgent* x : {a, b, c}) ASSERT_TRUE(x->SetDestination(Pos(*x) + Vec3{20, 0, 0}));
  Frames(30);
  w->DestroyNow(&a->object());  // the last agent takes the freed slot
  Frames(1);
  const Vec3 cAt = Pos(*c);
  Frames(1);
  EXPECT_GT(Pos(*c).x, cAt.x);
  // c turns back while b keeps its goal at x = 5. Mixed-up agents would send one of them to the
  // other's goal.
  ASSERT_TRUE(c->SetDestination({-15, 0, 2}));  // still steers its own agent
  WalkUntilArrived(w, *c, 10);
  EXPECT_LE(Flat(Pos(*c), {-15, 0, 2}), c->stoppingDistance + 0.02f);
  WalkUntilArrived(w, *b, 10);
  EXPECT_LE(Flat(Pos(*b), {5, 0, 0}), b->stoppingDistance + 0.02f);
}

TEST_F(NavAgentHall, DisabledOrInactiveAgentsStand) {
  NavAgent* a = AddAgent(w.engine(), "Walker", {-15, 0, 0});
  ASSERT_TRUE(a->SetDestination({5, 0, 0}));
  Frames(10);
  a->SetEnabled(false);
  Vec3 at = Pos(*a);
  Frames(30);
  EXPECT_EQ(Pos(*a), at);
  // No frame runs between enabling the component and switching the object off, so the recorded
  // position is still valid for the second check.
  a->SetEnabled(true);
  a->object().SetActive(false);
  Frames(30);
  EXPECT_EQ(Pos(*a), at);
  a->object().SetActive(true);
  Frames(1);
  // No new destination was set, so the path must have outlived both switches.
  EXPECT_GT(Pos(*a).x, at.x);
}

TEST(NavAgentNoMesh, DestinationsFailAndNothingMoves) {
  TestWorld w;
  NavAgent* a = AddAgent(w.engine(), "Walker", {0, 0, 0});
  // Without a navmesh, planning and warping report failure through their return value, and frames
  // still run with the agent in the world.
  EXPECT_FALSE(a->SetDestination({5, 0, 0}));
  EXPECT_FALSE(a->hasPath());
  EXPECT_FALSE(a->Warp({1, 0, 0}));
  for (int i = 0; i < 10; ++i) w->Frame(kDt);
  EXPECT_EQ(a->object().position(), Vec3(0));
  // Built later: the agent is placed on the new mesh and can walk.
  AddFloor(w.engine(), -10, -3, 10, 3);
  ASSERT_TRUE(w->nav().BuildFromScene());
  // The agent was created before the mesh existed, and the same pointer must work after the build
  // without being added again.
  ASSERT_TRUE(a->SetDestination({5, 0, 0}));
  WalkUntilArrived(w, *a, 10);
  EXPECT_LE(Flat(a->object().position(), {5, 0, 0}), a->stoppingDistance + 0.02f);
}

TEST(NavAgentNoMesh, AnAgentOffTheMeshCannotPlanUntilPutOnIt) {
  TestWorld w;
  AddFloor(w.engine(), -10, -3, 10, 3);
  ASSERT_TRUE(w->nav().BuildFromScene());
  NavAgent* a = AddAgent(w.engine(), "Walker", {50, 0, 50});
  EXPECT_FALSE(a->SetDestination({5, 0, 0}));
  for (int i = 0; i < 10; ++i) w->Frame(kDt);
  // Being off the mesh does not snap the object to the nearest floor; it stays exactly where it
  // was placed.
  EXPECT_EQ(a->object().position(), Vec3(50, 0, 50));
  a->object().SetPosition({-5, 0, 0});
  // No frame runs after the move, so planning has to pick up the object's new position by itself.
  ASSERT_TRUE(a->SetDestination({5, 0, 0}));
  // A goal off the mesh has no path either.
  EXPECT_FALSE(a->SetDestination({5, 0, 40}));
  // The call before had set a valid path. A failed destination drops it, so the agent does not
  // keep walking to the old goal.
  EXPECT_FALSE(a->hasPath());
}

}  // namespace
}  // namespace hh::test
