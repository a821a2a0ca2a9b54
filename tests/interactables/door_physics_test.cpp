// Doors in the physics world: a pursuer's trigger volume reaching a door pushes it open.
#include <gtest/gtest.h>

#include "interactables/Door.h"
#include "interactables/DoorV2.h"
#include "interactables/InteractWorld.h"

namespace hh::test {
namespace {

// The trigger capsules GrandPA and Neighbour differ only in name and in the Bot tag, and both wait
// 5 m behind the door, so the tests can set one in the doorway and see what the tag decides.
constexpr const char* kScene = R"({"scene": "t", "objects": [
    {"name": "FPSController", "position": [0, 0, -6]},
    {"name": "doorKeyDark", "position": [0, 1, 0],
     "components": {"collider": {"shape": "box", "size": [1, 2, 0.1]}},
     "scripts": [{"type": "Door", "fields": {"Lock": true, "LockNameKey": "KeyDark", "Angle": 90}}]},
    {"name": "Hatch", "position": [10, 1, 0],
     "components": {"collider": {"shape": "box", "size": [1, 0.1, 1]}},
     "scripts": [{"type": "DoorV2", "fields": {"Angle": 60}}]},
    {"name": "GrandPA", "tag": "Bot", "position": [0, 1, 5],
     "components": {"collider": {"shape": "capsule", "radius": 0.4, "height": 1.8,
                                 "isTrigger": true}}},
    {"name": "Neighbour", "position": [0, 1, 5],
     "components": {"collider": {"shape": "capsule", "radius": 0.4, "height": 1.8,
                                 "isTrigger": true}}}]})";

TEST(DoorPhysics, APursuersVolumeReachingALockedDoorOpensItAndTheLockStays) {
  TestWorld w(InteractAssetsDir());
  ASSERT_TRUE(w.Load(kScene));
  w.Step(5);
  auto* door = w->FindAny("doorKeyDark")->Get<Door>();
  // At z = 0.2 the capsule of radius 0.4 spans z from -0.2 to 0.6 and so overlaps the door, whose
  // box is 0.1 thick. The steps that follow let the physics world report the overlap.
  w->FindAny("GrandPA")->SetPosition({0, 1, 0.2f});
  w.Step(5);
  EXPECT_TRUE(door->Open);
  EXPECT_TRUE(door->Lock);
}

TEST(DoorPhysics, AVolumeWithoutThePursuerTagLeavesTheDoorShut) {
  TestWorld w(InteractAssetsDir());
  ASSERT_TRUE(w.Load(kScene));
  w.Step(5);
  w->FindAny("Neighbour")->SetPosition({0, 1, 0.2f});
  w.Step(5);
  EXPECT_FALSE(w->FindAny("doorKeyDark")->Get<Door>()->Open);
}

// The volume lands right at the hatch's centre, so the overlap is certain and only DoorV2's lack
// of response keeps it shut.
TEST(DoorPhysics, AHatchHearsNoVolumes) {
  TestWorld w(InteractAssetsDir());
  ASSERT_TRUE(w.Load(kScene));
  w.Step(5);
  w->FindAny("GrandPA")->SetPosition({10, 1, 0});
  w.Step(5);
  EXPECT_FALSE(w->FindAny("Hatch")->Get<DoorV2>()->Open);
}

}  // namespace
}  // namespace hh::test
