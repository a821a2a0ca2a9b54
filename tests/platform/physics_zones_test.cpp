// Zones: enters and exits heard by both sides, however an overlap ends.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "physics_test_support.h"
#include "support/CaseNames.h"

namespace hh::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Moves solids into and out of zones and checks the exact enter and exit lines their recording
// scripts log, in order. The fixture starts the pair apart, and EnterCrate brings them together
// and takes the enter lines, so what a test reads next is only what its own step caused.
// ZoneLeaving runs the same entry and then one way of ending the overlap per case. Other tests
// build their own scenes for static walls, paired zones, falling and walking bodies, and for
// scripts that destroy objects while an enter is being delivered.
class ZoneTest : public PhysicsWorldTest {
 protected:
  // A 2 m zone at the origin and a 1 m static crate 5 m away, both recording.
  void SetUp() override {
    zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
    crate = Box("Crate", {5, 0, 0}, {1, 1, 1});
    Record(zone);
    Record(crate);
    // Steps once with 3.5 m between the faces (zone to x = 1, crate from x = 4.5), so the pair is
    // known to the world as apart before a test moves anything.
    Frames(2);
  }
  // At x = 0.5 the crate fills x from 0 to 1, within the zone's -1 to 1. The ASSERT returns only
  // from this helper, so the calling test goes on even when it fails.
  void EnterCrate() {
    crate->SetPosition({0.5f, 0, 0});
    Frames(2);
    ASSERT_THAT(Take(), ElementsAre("Zone enter Crate", "Crate enter Zone"));
  }
  // Nothing here clears these pointers: a test that destroys one of the objects must look it up by
  // name afterwards.
  SceneObject* zone = nullptr;
  SceneObject* crate = nullptr;
};

TEST_F(ZoneTest, EnterReachesBothSidesOnceAndTeleportOutExits) {
  EXPECT_THAT(Take(), IsEmpty());
  EnterCrate();
  Frames(30);
  EXPECT_THAT(Take(), IsEmpty());  // staying inside says nothing more
  crate->SetPosition({5, 0, 0});
  Frames(2);
  EXPECT_THAT(Take(), ElementsAre("Zone exit Crate", "Crate exit Zone"));
}

// The broadphase boxes are padded and keep stale pairs: only a real overlap counts.
TEST_F(ZoneTest, NearMissIsNoEnterAndASmallStepOutExitsAtOnce) {
  crate->SetPosition({1.55f, 0, 0});  // 5 cm from the zone's face
  Frames(5);
  EXPECT_THAT(Take(), IsEmpty());
  // The crate's near face is now at x = 0.9, 10 cm inside the zone's face at x = 1.
  crate->SetPosition({1.4f, 0, 0});
  Frames(2);
  EXPECT_THAT(Take(), ElementsAre("Zone enter Crate", "Crate enter Zone"));
  // The same place that gave no enter above must now give an exit, although the pair was
  // overlapping a moment ago.
  crate->SetPosition({1.55f, 0, 0});
  Frames(2);
  EXPECT_THAT(Take(), ElementsAre("Zone exit Crate", "Crate exit Zone"));
}

// The way of leaving gets the engine and both objects; `heard` is the full list expected
// afterwards, in order.
struct LeaveCase {
  const char* name;
  std::function<void(Engine&, SceneObject* zone, SceneObject* crate)> leave;
  std::vector<std::string> heard;
};

// ZoneTest is already a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ZoneLeaving : public ZoneTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(ZoneLeaving, ExitIsDelivered) {
  EnterCrate();
  GetParam().leave(engine(), zone, crate);
  // The step also covers the case whose destruction waits for the end of the frame.
  Frames(2);
  EXPECT_EQ(Take(), GetParam().heard);
}

// Destroyed objects still hear their own exit, while inactive ones do not, so only the two
// inactive cases expect a single line.
INSTANTIATE_TEST_SUITE_P(
    Ways, ZoneLeaving,
    ::testing::Values(LeaveCase{"CrateColliderOff",
                                [](Engine&, SceneObject*, SceneObject* c) {
                                  // Only the collider goes off; the object stays active, so its
                                  // script still hears the exit.
                                  c->Get<Collider>()->SetEnabled(false);
                                },
                                {"Zone exit Crate", "Crate exit Zone"}},
                      LeaveCase{"ZoneColliderOff",
                                [](Engine&, SceneObject* z, SceneObject*) {
                                  z->Get<Collider>()->SetEnabled(false);
                                },
                                {"Zone exit Crate", "Crate exit Zone"}},
                      // An inactive object's scripts hear nothing; the other side still does.
                      LeaveCase{"CrateInactive",
                                [](Engine&, SceneObject*, SceneObject* c) { c->SetActive(false); },
                                {"Zone exit Crate"}},
                      LeaveCase{"ZoneInactive",
                                [](Engine&, SceneObject* z, SceneObject*) { z->SetActive(false); },
                                {"Crate exit Zone"}},
                      LeaveCase{"CrateDestroyedNow",
                                [](Engine& e, SceneObject*, SceneObject* c) { e.DestroyNow(c); },
                                {"Zone exit Crate", "Crate exit Zone"}},
                      LeaveCase{"CrateDestroyedAtFrameEnd",
                                [](Engine& e, SceneObject*, SceneObject* c) { e.Destroy(c); },
                                {"Zone exit Crate", "Crate exit Zone"}},
                      LeaveCase{"ZoneDestroyedNow",
                                [](Engine& e, SceneObject* z, SceneObject*) { e.DestroyNow(z); },
                                {"Zone exit Crate", "Crate exit Zone"}},
                      LeaveCase{"ZoneTurnedSolid",
                                [](Engine&, SceneObject* z, SceneObject*) {
                                  // The boxes still overlap here. The exit comes from the pair no
                                  // longer having a zone in it.
                                  z->Get<Collider>()->isTrigger = false;
                                },
                                {"Zone exit Crate", "Crate exit Zone"}}),
    CaseName());

// The crate never moves: switching its collider off must forget the overlap, or switching it on
// again would give no second enter.
TEST_F(ZoneTest, SwitchedBackOnEntersAgain) {
  EnterCrate();
  crate->Get<Collider>()->SetEnabled(false);
  Frames(2);
  Take();
  crate->Get<Collider>()->SetEnabled(true);
  Frames(2);
  EXPECT_THAT(Take(), ElementsAre("Zone enter Crate", "Crate enter Zone"));
}

// Neither object moves or has a body added, and the overlap exists from the first step, so no
// motion is there to trigger the enter.
TEST_F(PhysicsWorldTest, ZoneBuiltOverAStaticWallHearsIt) {
  Record(Box("Wall", {0, 0, 0}, {4, 3, 0.2f}));
  Record(Box("Zone", {0, 0, 0}, {1, 1, 1}, true));
  Frames(2);
  EXPECT_THAT(Take(), ElementsAre("Wall enter Zone", "Zone enter Wall"));
}

// The boxes share x from 0 to 1. Both sides are zones, yet the pair must be told once, not once
// for each zone.
TEST_F(PhysicsWorldTest, TwoZonesHearEachOtherOnce) {
  Record(Box("A", {0, 0, 0}, {2, 2, 2}, true));
  Record(Box("B", {1, 0, 0}, {2, 2, 2}, true));
  Frames(3);
  EXPECT_THAT(Take(), ElementsAre("A enter B", "B enter A"));
}

TEST_F(PhysicsWorldTest, SolidsWithoutAZoneHearNothing) {
  Record(Box("A", {0, 0, 0}, {2, 2, 2}));
  Record(Box("B", {1, 0, 0}, {2, 2, 2}));
  Frames(3);
  EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(PhysicsWorldTest, ZoneHearsTheFallingBodyAndThePlayersCapsule) {
  Floor();
  Record(Box("Zone", {0, 1, 4}, {2, 2, 2}, true));
  SceneObject* ball = Make("Ball", {0, 4, 4}, [](Collider& c) {
    c.shape = ColliderShape::Sphere;
    c.radius = 0.2f;
  });
  ball->Add<RigidBody>();
  SceneObject* player = Player({0, 0, 0});
  auto* walk = player->Add<WalkScript>();
  // The player stands still at z = 0, short of the zone's near face at z = 3, so only the ball is
  // heard.
  Frames(60);
  EXPECT_THAT(Take(), ElementsAre("Zone enter Ball"));
  walk->velocity = {0, 0, 4};
  Frames(60);
  // The head sphere (default layer) passes through the zone too.
  EXPECT_THAT(Take(), ElementsAre("Zone enter FPSController", "Zone enter PlayerHead"));
}

// Destroys the other side's object when the zone hears it.
class DestroyOnEnter : public GameScript {
 public:
  void OnZoneEnter(Collider& other) override { DestroyNow(&other.object()); }
};

// Both crates are inside before the step, so the zone's script destroys one while the other's
// enter is still due. Delivery must not use an object after a callback has destroyed it.
TEST_F(ZoneTest, ScriptDestroyingTheOtherSideInTheCallbackIsSafe) {
  zone->Add<DestroyOnEnter>();
  SceneObject* second = Box("Second", {0, 0.5f, 0}, {0.5f, 0.5f, 0.5f});
  Record(second);
  crate->SetPosition({0.5f, 0, 0});
  Frames(2);
  // Each crate heard nothing: it was gone before its turn; the zone heard each leave at once.
  EXPECT_THAT(Take(), ElementsAre("Zone enter Crate", "Zone exit Crate", "Zone enter Second",
                                  "Zone exit Second"));
  EXPECT_EQ(engine().Find("Crate"), nullptr);
  EXPECT_EQ(engine().Find("Second"), nullptr);
  Frames(5);
  EXPECT_THAT(Take(), IsEmpty());
}

// Destroys the zone when it hears anything.
class DestroyZoneOnEnter : public GameScript {
 public:
  void OnZoneEnter(Collider& other) override {
    // The script sits on the crate, so the trigger check makes sure that it is a zone that gets
    // destroyed.
    if (other.isTrigger) DestroyNow(&other.object());
  }
};

// Second is inside the zone too, but the zone dies while the crate's pair is being told. Second
// must then hear neither an enter nor an exit.
TEST_F(ZoneTest, ScriptDestroyingTheZoneDropsItsOtherEnters) {
  crate->Add<DestroyZoneOnEnter>();
  SceneObject* second = Box("Second", {0, 0.5f, 0}, {0.5f, 0.5f, 0.5f});
  Record(second);
  crate->SetPosition({0.5f, 0, 0});
  Frames(3);
  EXPECT_THAT(Take(), ElementsAre("Zone enter Crate", "Crate enter Zone", "Zone exit Crate",
                                  "Crate exit Zone"));
  EXPECT_EQ(engine().Find("Zone"), nullptr);
}

}  // namespace
}  // namespace hh::test
