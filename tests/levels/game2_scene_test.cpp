// The river yard ("game2") as the level builder writes it: it loads and validates, its pursuers
// run without anything falling through the ground, every item and marker can be walked to from
// the spawn, each lock's key or tool is in the scene outside what it locks, and the grandpa's
// arrival (not the dog's) sends the dog on its own patrol.
#include <gtest/gtest.h>

#include <algorithm>

#include "adversaries/HumanPa.h"
#include "core/VariblesGlobal.h"
#include "core/VariblesGlobalText.h"
#include "interactables/Door.h"
#include "platform/Components.h"
#include "platform/SceneLoader.h"
#include "platform/navigation/NavWorld.h"
#include "platform/physics/PhysicsComponents.h"
#include "player/HeldObjects.h"
#include "support/CaseNames.h"
#include "support/TestWorld.h"

namespace hh::test {
namespace {

using V = VariblesGlobal;

constexpr float kIntroSeconds = 17.5f;  // the fly-over at the start, and a little more

class Game2Scene : public ::testing::Test {
 protected:
  void SetUp() override {
    VariblesGlobalText::Fill("English", "English");
    V::GameMode = 1;
    std::string err;
    ASSERT_TRUE(w->LoadSceneNow("game2", &err)) << err;
  }
  SceneObject& Object(const std::string& name) {
    SceneObject* o = w->FindAny(name);
    EXPECT_NE(o, nullptr) << name;
    static SceneObject* none = nullptr;
    return o ? *o : *none;
  }
  // The player can stand within `reach` of `p`, on a path from the spawn (or from `from`).
  ::testing::AssertionResult Reachable(const Vec3& p, float reach, const Vec3& from) {
    Vec3 onMesh;
    if (!w->nav().NearestPoint(p, onMesh))
      return ::testing::AssertionFailure() << "no navmesh near " << p.x << " " << p.y << " " << p.z;
    const float flat = std::hypot(onMesh.x - p.x, onMesh.z - p.z);
    if (flat > reach)
      return ::testing::AssertionFailure() << "nearest walkable point " << flat << " m away";
    if (!w->nav().PathExists(from, onMesh)) return ::testing::AssertionFailure() << "no path";
    return ::testing::AssertionSuccess();
  }
  TestWorld w;
};

TEST_F(Game2Scene, PassesTheSceneValidator) {
  const auto problems = w->loader().ValidateScene("game2");
  EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

TEST_F(Game2Scene, TheFlyOverHoldsThePursuersAndCoversTheControlsUntilItEnds) {
  w.Step(1);
  const Vec3 grandpa = Object("GrandPA").position();
  w.StepSeconds(10);
  EXPECT_TRUE(V::PauseGame);
  EXPECT_LT(Distance(Object("GrandPA").position(), grandpa), 0.1f) << "he holds still";
  EXPECT_NE(w->Find("PanelBlock"), nullptr);
  w.StepSeconds(8);
  EXPECT_FALSE(V::PauseGame);
  EXPECT_EQ(w->Find("PanelBlock"), nullptr) << "the controls are free";
  EXPECT_EQ(w->Find("PromoGame2"), nullptr) << "the fly-over camera is gone";
}

TEST_F(Game2Scene, RunsTenSecondsWithThePursuersActiveAndNothingFallsThroughTheGround) {
  w.StepSeconds(kIntroSeconds);
  ASSERT_FALSE(V::PauseGame);
  const Vec3 grandpa = Object("GrandPA").position();
  const Vec3 dog = Object("DogGrandPa").position();
  w.Step(600);
  EXPECT_EQ(w->activeSceneName(), "game2");
  EXPECT_GT(Distance(Object("GrandPA").position(), grandpa), 1.0f) << "he walks his round";
  EXPECT_GT(Distance(Object("DogGrandPa").position(), dog), 1.0f) << "the dog trails him";
  for (const char* name : {"FPSController", "GrandPA", "GrandMA", "DogGrandPa"})
    EXPECT_GT(Object(name).position().y, -0.5f) << name;
  for (SceneObject* o : w->AllObjects()) {
    if (!o->activeInHierarchy() || !o->Get<RigidBody>()) continue;
    EXPECT_GT(o->position().y, -1.0f) << o->name();
  }
}

// Item places and markers as the level holds them before its first frame scatters them.
TEST_F(Game2Scene, EveryItemAndMarkerCanBeWalkedToFromTheSpawn) {
  const Vec3 spawn = Object("SpawnPoint").position();
  const Vec3 loft = Object("tp_ladder").position();
  const Vec3 ladderFoot = Object("ladderBroken").position();
  ASSERT_TRUE(Reachable(ladderFoot, 1.5f, spawn)) << "the foot of the ladder";
  constexpr float kReach = 2.5f;  // metres: inside every pick-up's tap reach
  int checked = 0;
  for (SceneObject* o : w->AllObjects()) {
    if (o->parent()) continue;
    const Vec3 p = o->position();
    const bool item = FindHeldObjectByWorldModel(o->name()) != nullptr && p.y > -1.0f;
    const bool marker = !o->tag.empty() && o->tag != "Untagged" && !o->Get<Collider>();
    const bool counter =
        o->FindScript("BankaEnergy") || o->FindScript("Battery") || o->FindScript("Gvozi");
    if (!item && !marker && !counter) continue;
    if (o->name() == "gm_meat" || o->name() == "gm_wood") continue;  // appear where they are made
    // Up in the loft the ladder's arrival point is the start.
    const Vec3 from = p.y > 3.0f ? loft : spawn;
    EXPECT_TRUE(Reachable(p, kReach, from)) << o->name();
    ++checked;
  }
  EXPECT_GE(checked, 25);
}

TEST_F(Game2Scene, TheMeatAndTheBoardAppearWithinReachOfTheWalkableGround) {
  const Vec3 spawn = Object("SpawnPoint").position();
  // The meat's cut piece lands a metre under the big piece; the board where it is sawn off.
  EXPECT_TRUE(Reachable(Object("meatbig").position() - Vec3(0, 1, 0), 2.5f, spawn));
  EXPECT_TRUE(Reachable(Object("gm_wood").position(), 2.5f, spawn));
  EXPECT_TRUE(Reachable(Object("Wood").position() - Vec3(0, 3.2f, 0), 2.0f, spawn));
  EXPECT_TRUE(Reachable(Object("ActionWood").position(), 2.5f, spawn));
  EXPECT_TRUE(Reachable(Object("canoe").position(), 3.5f, spawn));
  EXPECT_TRUE(Reachable(Object("RedCabel").position(), 2.5f, spawn));
}

// What each lock needs, and the box it guards (x0, z0, x1, z1): the key must lie outside it,
// at its start and at every marker it may be scattered to, so no item is needed to reach itself.
struct LockCase {
  const char* lock;
  const char* needs;  // the world model of the key or tool
  const char* markerTag;
  float x0, z0, x1, z1;
};

class Game2Lock : public Game2Scene, public ::testing::WithParamInterface<LockCase> {};

TEST_P(Game2Lock, ItsKeyOrToolIsInTheSceneOutsideWhatItLocks) {
  const LockCase& c = GetParam();
  ASSERT_NE(w->FindAny(c.lock), nullptr) << c.lock;
  std::vector<Vec3> places;
  SceneObject* key = w->FindAny(c.needs);
  ASSERT_NE(key, nullptr) << c.needs;
  places.push_back(key->position());
  if (*c.markerTag)
    for (SceneObject* m : w->FindAllWithTag(c.markerTag)) places.push_back(m->position());
  for (const Vec3& p : places)
    EXPECT_FALSE(p.x > c.x0 && p.x < c.x1 && p.z > c.z0 && p.z < c.z1)
        << c.needs << " at " << p.x << " " << p.z << " is behind " << c.lock;
}

INSTANTIATE_TEST_SUITE_P(
    Locks, Game2Lock,
    ::testing::Values(
        // The river side of the dark gate, the shed, the smokehouse, the boathouse.
        LockCase{"doorKeyDark", "gm_KeyDark", "", -125, -40, -55, -8},
        LockCase{"DoorShed", "gm_KeyGreen", "GreenKey", -115, -70, -109, -64},
        LockCase{"DoorSmokehouse", "gm_KeyRed", "RedKey", -70, -70, -64, -64},
        LockCase{"DoorGame2", "gm_kusachki", "Kusachki", -125, -40, -55, -8},
        LockCase{"ladderBroken", "gm_molotok", "", -87, -98, -80, -82},
        LockCase{"ladderBroken", "Gvozi", "", -87, -98, -80, -82},
        LockCase{"canoe", "gm_canoe_paddle", "", -112, -36, -104, -24},
        LockCase{"Wood", "gm_Saw", "", -125, -40, -55, -8},
        LockCase{"meatbig", "gm_knife", "", -125, -40, -55, -8}),
    CaseNameFrom([](const LockCase& c) { return std::string(c.lock) + "_" + c.needs; }));

// Every locked door names a key whose world model is in the scene.
TEST_F(Game2Scene, EveryLockedDoorsKeyIsInTheScene) {
  int locked = 0;
  for (SceneObject* o : w->AllObjects()) {
    auto* door = static_cast<Door*>(o->FindScript("Door"));
    if (!door || !door->Lock) continue;
    ++locked;
    const HeldObject* key = FindHeldObject(door->LockNameKey);
    ASSERT_NE(key, nullptr) << o->name() << " names " << door->LockNameKey;
    EXPECT_NE(w->FindAny(key->worldModel), nullptr) << o->name();
  }
  EXPECT_EQ(locked, 3) << "the dark gate, the shed and the smokehouse";
}

// The plank over the footbridge's gap is hidden until the player lays it, and it is no floor of
// the navmesh the level builds at its load: the pursuers stop at the gap, as the player must.
TEST_F(Game2Scene, ThePursuersNavmeshEndsAtTheFootbridgesGap) {
  w.Step(1);
  EXPECT_FALSE(Object("set_wood").activeSelf());
  Vec3 bank, deck, farBank;
  ASSERT_TRUE(w->nav().NearestPoint({-70, 0, -33}, bank));
  ASSERT_TRUE(w->nav().NearestPoint({-70, 0, -28.5}, deck));
  ASSERT_TRUE(w->nav().NearestPoint({-70, 0, -17}, farBank));
  EXPECT_LT(deck.z, -27.4f) << "the near deck ends at the gap";
  EXPECT_TRUE(w->nav().PathExists(bank, deck)) << "the near deck is theirs";
  EXPECT_FALSE(w->nav().PathExists(deck, farBank)) << "a pursuer walks over the gap";
  EXPECT_FALSE(w->nav().PathExists(bank, farBank));
}

// The red lamp over the boathouse door shows the power on; cutting the red cable puts it out and
// lights the green one.
TEST_F(Game2Scene, CuttingTheRedCablePutsOutTheRedLampAndLightsTheGreenOne) {
  w.Step(1);
  SceneObject* red = w->FindAny("CodeDoorRed");
  ASSERT_NE(red, nullptr);
  EXPECT_TRUE(red->activeInHierarchy());
  EXPECT_FALSE(Object("CodeDoorGreen").activeInHierarchy());
  SceneObject& cable = Object("RedCabel");
  Object("FPSController").SetPosition({cable.position().x, 0, cable.position().z - 1.8f});
  V::SelectObject = "Kusachki";
  GameScript* cut = cable.FindScript("RedCabel");
  ASSERT_NE(cut, nullptr);
  cut->OnTapDown();
  cut->OnTapUp();
  w.Step(2);
  EXPECT_EQ(V::game2_OpenDoor, 1);
  EXPECT_EQ(w->FindAny("CodeDoorRed"), nullptr) << "the red lamp is still lit";
  EXPECT_TRUE(Object("CodeDoorGreen").activeInHierarchy());
}

TEST_F(Game2Scene, TheDogWalkingIntoTheArrivalZoneDoesNotEndTheGrandpasRound) {
  w.Step(1);
  SceneObject* zone = w->Find("game2PaTrigger");
  ASSERT_NE(zone, nullptr);
  V::PauseGame = true;  // both hold still where they are put
  Object("DogGrandPa").SetPosition(zone->position() - Vec3(0, 1, 0));
  w.Step(5);
  EXPECT_EQ(V::game2_PosGrandPA, 0) << "the dog is a pursuer too, but not the grandpa";
  Object("GrandPA").SetPosition(zone->position() - Vec3(0, 1, 0));
  w.Step(5);
  EXPECT_EQ(V::game2_PosGrandPA, 1);
  V::PauseGame = false;
}

}  // namespace
}  // namespace hh::test
