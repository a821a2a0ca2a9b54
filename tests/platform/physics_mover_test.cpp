// The player's mover inside the engine: flags, velocity, hits, its own rig, switching off.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "physics_test_support.h"
#include "support/CaseNames.h"

namespace hh::test {
namespace {

// Runs the player rig inside a full engine: SetUp builds a floor and the player, adds a WalkScript
// and lets it settle. A test then puts obstacles in the way, sets the script's velocity and steps
// frames; the script moves the mover once per physics step, so results come from that path unless
// a test calls Move itself. The parameterised fixtures reuse the same SetUp. Box takes full sizes
// here, and its position is the box's centre.
class MoverTest : public PhysicsWorldTest {
 protected:
  void SetUp() override {
    Floor();
    player = Player({0, 0, 0});
    mover = player->Get<CharacterMover>();
    walk = player->Add<WalkScript>();
    Frames(10);  // settle on the floor
  }
  SceneObject* player = nullptr;
  CharacterMover* mover = nullptr;
  WalkScript* walk = nullptr;
};

TEST_F(MoverTest, GroundedWithVelocityOfItsActualMotion) {
  EXPECT_TRUE(mover->isGrounded());
  EXPECT_EQ(mover->collisionFlags(), uint32_t(kMoverBelow));
  EXPECT_NEAR(player->position().y, 0.02f, 0.01f);
  walk->velocity = {0, 0, 4};
  Frames(30);
  EXPECT_NEAR(mover->velocity().z, 4, 1e-3f);
  EXPECT_NEAR(mover->velocity().y, 0, 1e-3f);
  // Against a wall the velocity is what it really moved.
  Box("Wall", {0, 1.5f, player->position().z + 1.5f}, {10, 3, 0.2f});
  // The wall's face is 1.4 m ahead of the centre, so after 1 m, or 15 frames, the mover is held,
  // and its velocity must read zero although the script still asks for 4 m/s.
  Frames(30);
  EXPECT_NEAR(mover->velocity().z, 0, 1e-3f);
  EXPECT_TRUE(walk->lastFlags & kMoverSides);
}

TEST_F(MoverTest, WalkingOffALedgeLeavesTheGround) {
  engine().DestroyNow(engine().Find("Floor"));
  Box("Ledge", {0, -0.5f, 0}, {2, 1, 2});
  walk->velocity = {0, 0, 4};
  // The ledge ends at z = 1 and 30 frames ask for 2 m. The fall starts from the 2 m/s the script
  // uses on the ground, so the remaining time is enough for the 0.2 m checked below.
  Frames(30);
  EXPECT_FALSE(mover->isGrounded());
  EXPECT_LT(player->position().y, -0.2f);
}

TEST_F(MoverTest, HitsAreReportedOncePerColliderAndMove) {
  EventRecorder* rec = Record(player);
  SceneObject* wall = Box("Wall", {0, 1.5f, 2}, {10, 3, 0.2f});
  walk->velocity = {0, 0, 4};
  Frames(40);
  ASSERT_FALSE(rec->hits.empty());
  const MoverHit* onWall = nullptr;
  for (const auto& h : rec->hits)
    if (h.collider == wall->Get<Collider>()) onWall = &h;
  ASSERT_NE(onWall, nullptr);
  EXPECT_NEAR(onWall->normal.z, -1, 1e-3f);
  EXPECT_NEAR(onWall->point.z, 1.9f, 0.02f);
  EXPECT_NEAR(onWall->moveDirection.z, 1, 1e-3f);
  // The floor is hit every step too; never twice in one step.
  int steps = 0, floorHits = 0;
  for (const auto& h : rec->hits) floorHits += h.collider->object().name() == "Floor";
  // 40 frames hold 33 whole steps of 0.02 s; the check allows one more because time left over from
  // earlier frames can complete a step.
  steps = static_cast<int>(40 / 60.0f / 0.02f);
  EXPECT_LE(floorHits, steps + 1);
}

TEST_F(MoverTest, ItsOwnHeadAndZonesDoNotBlockIt) {
  Box("Zone", {0, 1, 2}, {4, 2, 0.5f}, true);
  walk->velocity = {0, 0, 4};
  Frames(60);
  EXPECT_GT(player->position().z, 3.5f);
  // The head came along and casts find it there.
  RayHit hit;
  // The cast starts 3 m behind the player, near z = 1, and so crosses the trigger box at 1.75 to
  // 2.25 first; the zone must not be the answer.
  ASSERT_TRUE(physics().Raycast(player->position() + Vec3(0, 1.6f, -3), {0, 0, 1}, hit));
  EXPECT_EQ(hit.object->name(), "PlayerHead");
}

// Colliders anywhere below the body follow each move at once, also below objects that have
// none: a cast right after the move finds them where they are now, before any physics step.
TEST_F(MoverTest, CollidersDeepInItsRigFollowEachMoveAtOnce) {
  SceneObject* arm = engine().CreateObject("Arm", player);
  arm->SetLocalPosition({0, 1, 0});
  SceneObject* fist = engine().CreateObject("Fist", arm);
  fist->SetLocalPosition({0, 0, 0.6f});
  auto* c = fist->Add<Collider>();
  c->shape = ColliderShape::Sphere;
  c->radius = 0.1f;
  Frames(3);
  // Moves by hand with no frame afterwards, so only the move itself can have carried the collider
  // along. If it were left 1 m behind, the ray would miss a sphere of radius 0.1.
  mover->Move({0, 0, 1.0f});
  const Vec3 at = fist->position();
  RayHit hit;
  ASSERT_TRUE(physics().Raycast(at + Vec3(3, 0, 0), {-1, 0, 0}, hit, 5));
  EXPECT_EQ(hit.object, fist);
  EXPECT_NEAR(hit.point.x, at.x + 0.1f, 2e-3f);
}

TEST_F(MoverTest, SwitchedOffItDoesNotMoveAndComesBackWhereItWasPut) {
  mover->SetEnabled(false);
  Vec3 before = player->position();
  EXPECT_EQ(mover->Move({0, 0, 1}), uint32_t(kMoverNone));
  EXPECT_EQ(player->position(), before);
  player->SetPosition({5, 1, 5});  // standing up: off, raise, on
  mover->SetEnabled(true);
  // A free fall of 1 m takes about 0.45 s, so half a second is just enough to land.
  Frames(30);
  EXPECT_NEAR(player->position().x, 5, 1e-3f);
  EXPECT_NEAR(player->position().y, 0.02f, 0.01f);
  EXPECT_TRUE(mover->isGrounded());
  // An inactive body is out of the world too: zones stop hearing it.
  SceneObject* zone = Box("Zone", {5, 1, 5}, {2, 2, 2}, true);
  Record(zone);
  Frames(2);
  // Take empties the log, so the exit line below can only come from the frames after SetActive.
  // Contains allows for further lines, since the head is in the zone as well.
  EXPECT_THAT(Take(), ::testing::Contains("Zone enter FPSController"));
  player->SetActive(false);
  Frames(2);
  EXPECT_THAT(Take(), ::testing::Contains("Zone exit FPSController"));
}

struct StanceCase {
  const char* name;
  float height;
  bool passes;
};

class MoverStance : public MoverTest, public ::testing::WithParamInterface<StanceCase> {};

// A bar 1.0 m above the floor across the way; the height is changed while standing.
TEST_P(MoverStance, OnlyTheCrouchedBodyPassesUnderABar) {
  Box("Bar", {0, 1.1f, 2}, {10, 0.2f, 0.2f});
  mover->height = GetParam().height;
  Frames(30);
  walk->velocity = {0, 0, 3};
  Frames(90);
  if (GetParam().passes)
    EXPECT_GT(player->position().z, 3) << GetParam().name;
  else
    EXPECT_LT(player->position().z, 1.9f - 0.4f + 0.01f) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Heights, MoverStance,
                         ::testing::Values(StanceCase{"crouched", 0.2f, true},
                                           StanceCase{"standing", 1.8f, false}),
                         CaseName());

struct CourseCase {
  const char* name;
  // Takes the base fixture, whose Box is public. It runs after SetUp, so the player already stands
  // at the origin when the course appears.
  std::function<void(PhysicsWorldTest&)> build;
  bool passes;  // reaches z > 3 within 1.5 s at 4 m/s
};

class MoverCourse : public MoverTest, public ::testing::WithParamInterface<CourseCase> {};

TEST_P(MoverCourse, WalksThroughOrIsStopped) {
  GetParam().build(*this);
  walk->velocity = {0, 0, 4};
  Frames(90);
  // One comparison covers both outcomes: 90 frames would carry a free mover 6 m, while one stopped
  // at an obstacle near z = 2 stays below 3.
  EXPECT_EQ(player->position().z > 3, GetParam().passes) << player->position().z;
}

INSTANTIATE_TEST_SUITE_P(
    Courses, MoverCourse,
    ::testing::Values(CourseCase{"DoorGapOneMetre",
                                 [](PhysicsWorldTest& t) {
                                   t.Box("Left", {-2.5f, 1.5f, 2}, {4, 3, 0.2f});
                                   t.Box("Right", {2.5f, 1.5f, 2}, {4, 3, 0.2f});
                                 },
                                 true},
                      CourseCase{"DoorGapTooNarrow",
                                 [](PhysicsWorldTest& t) {
                                   // Inner edges at -0.35 and 0.35 leave 0.7 m for a body 0.8 m
                                   // wide; the case above leaves 1 m.
                                   t.Box("Left", {-2.35f, 1.5f, 2}, {4, 3, 0.2f});
                                   t.Box("Right", {2.35f, 1.5f, 2}, {4, 3, 0.2f});
                                 },
                                 false},
                      CourseCase{"StepOfThirtyCentimetres",
                                 [](PhysicsWorldTest& t) {
                                   t.Box("Step", {0, 0.15f, 6}, {4, 0.3f, 8});
                                 },
                                 true},
                      CourseCase{"StepOfFiftyCentimetres",
                                 [](PhysicsWorldTest& t) {
                                   t.Box("Step", {0, 0.25f, 6}, {4, 0.5f, 8});
                                 },
                                 false},
                      CourseCase{"ThinWallAtRunSpeed",
                                 [](PhysicsWorldTest& t) {
                                   t.Box("Wall", {0, 1.5f, 2}, {10, 3, 0.1f});
                                 },
                                 false}),
    CaseName());

}  // namespace
}  // namespace hh::test
