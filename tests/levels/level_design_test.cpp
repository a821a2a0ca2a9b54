// Level design that a new player can read and survive, as the chapter scenes are built:
//   - the first door out of the bedroom opens out of every pursuer's sight, even with every door
//     of the house standing open;
//   - each floor has a route, on the navmesh the player's capsule walks, that stays farther than
//     7 m (where a pursuer sees the player whatever way it faces) from every standing pursuer;
//   - a cabinet to hide in stands near every place a pursuer walks to.
// A standing pursuer is one at the place the level starts it (the grandpa on his post, the granny
// at her first place); the 7 m round each is cut out of the navmesh as a solid disc at knee
// height, so a route that exists passes outside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/Components.h"
#include "platform/Layers.h"
#include "platform/navigation/NavGeometry.h"
#include "platform/navigation/NavWorld.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/physics/PhysicsWorld.h"
#include "support/CaseNames.h"
#include "support/TestWorld.h"

namespace hh::test {
namespace {

constexpr float kCloseRange = 7.0f;  // metres: seen whatever the pursuer's facing
constexpr float kEye = 1.7f;         // metres above the feet, pursuers and player alike

NavBuildSettings PlayerCapsule(TestWorld& w) {
  NavBuildSettings s;
  if (SceneObject* rig = w->FindAny("FPSController"))
    if (auto* mover = rig->Get<CharacterMover>()) {
      s.agentRadius = mover->radius;
      s.agentHeight = mover->height;
      s.agentMaxClimb = mover->stepOffset;
    }
  return s;
}

// A flat 24-sided disc of obstacle triangles round `centre`, 1 m over its floor: the floor under
// it has no head room, so it leaves the navmesh. Its sides lie outside the circle of `radius`.
void AddDisc(const Vec3& centre, float radius, std::vector<Vec3>& out) {
  constexpr int kSides = 24;
  const float outer = radius / std::cos(3.14159265f / kSides);
  const Vec3 c{centre.x, centre.y + 1.0f, centre.z};
  for (int i = 0; i < kSides; ++i) {
    const float a0 = 2 * 3.14159265f * i / kSides, a1 = 2 * 3.14159265f * (i + 1) / kSides;
    const Vec3 p0{c.x + outer * std::cos(a0), c.y, c.z + outer * std::sin(a0)};
    const Vec3 p1{c.x + outer * std::cos(a1), c.y, c.z + outer * std::sin(a1)};
    out.insert(out.end(), {c, p1, p0});
  }
}

struct Route {
  const char* name;
  const char* scene;
  Vec3 from, to;
};

class StandingPursuers : public ::testing::TestWithParam<Route> {};

TEST_P(StandingPursuers, LeaveARouteOutsideTheirCloseRange) {
  const Route& r = GetParam();
  TestWorld w;
  ASSERT_TRUE(w->LoadSceneNow(r.scene));
  std::vector<Vec3> standing;
  for (const char* place : {"PosGrandPA", "GrandMA"}) {
    SceneObject* o = w->FindAny(place);
    ASSERT_NE(o, nullptr) << place;
    standing.push_back(o->position());
  }
  NavBuildInput input;
  for (SceneObject* o : w->AllObjects()) AppendNavInput(*o, input);
  NavBuildInput open = input;
  for (const Vec3& p : standing) AddDisc(p, kCloseRange, input.obstacleTriangles);
  const NavBuildSettings capsule = PlayerCapsule(w);

  // The route's ends are on the player's navmesh, and outside every close range.
  ASSERT_TRUE(w->nav().Build(open, capsule));
  Vec3 from, to;
  ASSERT_TRUE(w->nav().NearestPoint(r.from, from)) << "no floor at the route's start";
  ASSERT_TRUE(w->nav().NearestPoint(r.to, to)) << "no floor at the route's end";
  for (const Vec3& p : standing) {
    ASSERT_GT(Distance(from, p), kCloseRange) << "the start is in a pursuer's close range";
    ASSERT_GT(Distance(to, p), kCloseRange) << "the end is in a pursuer's close range";
  }
  ASSERT_TRUE(w->nav().Build(input, capsule));
  EXPECT_TRUE(w->nav().PathExists(from, to))
      << "every way passes within " << kCloseRange << " m of a standing pursuer";
}

INSTANTIATE_TEST_SUITE_P(
    Floors, StandingPursuers,
    ::testing::Values(
        // Chapter one: the ground floor from the bedroom door, the stairs, the yard from the
        // front door, the basement and the attic from their stairs.
        Route{"ground floor from the bedroom to the kitchen table",
              "game",
              {-1.5, 0, 1.2},
              {5.2, 0, -3.3}},
        Route{"ground floor from the bedroom to the front door",
              "game",
              {-1.5, 0, 1.2},
              {-0.2, 0, -7.2}},
        Route{"from the bedroom up to the upstairs hall", "game", {-1.5, 0, 1.2}, {6.0, 3.3, -3.0}},
        Route{
            "from the bedroom down to the cellar stair", "game", {-1.5, 0, 1.2}, {1.0, -3.3, 7.2}},
        Route{"the basement from its stair to the code room",
              "game",
              {1.0, -3.3, 7.2},
              {4.4, -3.3, -5.0}},
        Route{
            "the attic from its stair to its west end", "game", {8.9, 6.6, 7.2}, {-8.5, 6.6, 3.0}},
        Route{"the yard from the front door to the garage",
              "game",
              {-0.2, 0, -9.5},
              {14.0, 0, -24.0}},
        Route{"the yard from the front door to the woodshed",
              "game",
              {-0.2, 0, -9.5},
              {-19.5, 0, -26.0}},
        Route{"the story start from the bedroom to the front door",
              "gameplay",
              {-1.5, 0, 1.2},
              {-0.2, 0, -7.2}},
        // Chapter two: the yard from the lean-to to the barn, the shed and the gate; the river
        // bank from the gate to the boathouse and to the bridge; the loft from the ladder.
        Route{"the river yard from the spawn to the barn door",
              "game2",
              {-57.5, 0, -91.5},
              {-92.0, 0, -80.0}},
        Route{"the river yard from the spawn to the shed door",
              "game2",
              {-57.5, 0, -91.5},
              {-107.5, 0, -67.6}},
        Route{"the river yard from the spawn to the dark gate",
              "game2",
              {-57.5, 0, -91.5},
              {-90.4, 0, -41.5}},
        Route{"the river bank from the gate to the boathouse door",
              "game2",
              {-90.4, 0, -38.5},
              {-108.0, 0, -37.5}},
        Route{"the river bank from the gate to the footbridge",
              "game2",
              {-90.4, 0, -38.5},
              {-70.0, 0, -30.0}},
        Route{"the barn loft from the top of the ladder to the paddle",
              "game2",
              {-85.4, 4, -90.3},
              {-83.5, 4, -93.0}}),
    CaseName());

struct Chapter {
  const char* name;
  const char* scene;
};

class FirstDoor : public ::testing::TestWithParam<Chapter> {};

// Out of the bedroom door, at the player's eye height: a wall stands between the player and the
// eyes of each pursuer at every place the level starts it or sends it to, with every door open.
TEST_P(FirstDoor, OpensOutOfEveryPursuersSightWithEveryDoorOpen) {
  TestWorld w;
  ASSERT_TRUE(w->LoadSceneNow(GetParam().scene));
  w.Step(1);
  for (SceneObject* o : w->AllObjects())
    if (o->FindScript("Door") || o->FindScript("DoorV2")) o->SetActive(false);
  std::vector<std::pair<std::string, Vec3>> eyes;
  for (const char* pursuer : {"GrandPA", "GrandMA"}) {
    SceneObject* o = w->FindAny(pursuer);
    ASSERT_NE(o, nullptr) << pursuer;
    eyes.push_back({pursuer, o->position() + Vec3(0, kEye, 0)});
  }
  // The granny's places stand on the ground floor.
  for (const char* spot :
       {"table45", "ChairMainRoom", "pumpkin371", "kitchenFridge", "sideTable_4"})
    if (SceneObject* o = w->FindAny(spot))
      eyes.push_back({spot, {o->position().x, kEye, o->position().z}});
  w.Step(1);
  // Across the doorway (x -2.1 to -0.9 in the wall at z 2) and a step out of it.
  const Vec3 outside[] = {
      {-1.9f, kEye, 1.4f}, {-1.5f, kEye, 1.4f}, {-1.1f, kEye, 1.4f}, {-1.5f, kEye, 0.8f}};
  for (const Vec3& from : outside)
    for (const auto& [who, eye] : eyes) {
      const Vec3 d = eye - from;
      const float length = Distance(eye, from);
      RayHit hit;
      const bool blocked = w->physics().Raycast(from, d / length, hit, length - 0.5f) &&
                           hit.object && hit.object->tag != "Bot";
      EXPECT_TRUE(blocked) << who << " sees the doorway point " << from.x << " " << from.z;
    }
}

INSTANTIATE_TEST_SUITE_P(ChapterOne, FirstDoor,
                         ::testing::Values(Chapter{"story start", "gameplay"},
                                           Chapter{"night replay", "game"}),
                         CaseName());

struct HidingCase {
  const char* name;
  const char* scene;
  std::vector<const char*> places;  // where the pursuers stand or walk to
};

class Cabinets : public ::testing::TestWithParam<HidingCase> {};

constexpr float kCabinetNear = 12.0f;  // metres across the floor: a few seconds' run

TEST_P(Cabinets, StandNearEveryPlaceAPursuerWalksTo) {
  const HidingCase& c = GetParam();
  TestWorld w;
  ASSERT_TRUE(w->LoadSceneNow(c.scene));
  std::vector<Vec3> cabinets;
  for (SceneObject* o : w->AllObjects())
    if (o->FindScript("CameraHide")) cabinets.push_back(o->position());
  ASSERT_FALSE(cabinets.empty());
  for (const char* place : c.places) {
    SceneObject* o = w->FindAny(place);
    ASSERT_NE(o, nullptr) << place;
    const Vec3 p = o->position();
    float nearest = 1e9f;
    for (const Vec3& cab : cabinets)
      if (std::fabs(cab.y - p.y) < 2.0f)  // on the same floor
        nearest = std::min(nearest, std::hypot(cab.x - p.x, cab.z - p.z));
    EXPECT_LE(nearest, kCabinetNear)
        << "the nearest cabinet to " << place << " is " << nearest << " m away";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, Cabinets,
    ::testing::Values(HidingCase{"the house",
                                 "game",
                                 {"PosGrandPA", "GrandMA", "table45", "ChairMainRoom", "pumpkin371",
                                  "kitchenFridge", "sideTable_4"}},
                      HidingCase{
                          "the river yard",
                          "game2",
                          {"PosGrandPA", "GrandMA", "Stairs758", "campfireStones", "treeStump1",
                           "treeStump2", "DogPos0", "DogPos1", "DogPos2", "DogPos3"}}),
    CaseName());

}  // namespace
}  // namespace hh::test
