// Which scene objects feed the navmesh, and where their shapes land in the world.
#include "nav_fixture.h"

namespace hh::test {
namespace {

// The wall spans the floor's whole width, -3 < z < 3, so the only way from x = -5 to x = 5 leads
// through it. A path therefore exists exactly when the edit kept the wall out of the build.
TEST(NavScene, OnlyActiveStaticEnabledNavCollidersCount) {
  // A wall closes a corridor unless something keeps it out of the build.
  struct Case {
    const char* name;
    void (*edit)(SceneObject&);
    bool blocks;
  };
  const Case cases[] = {
      {"static obstacle", [](SceneObject&) {}, true},
      {"not static", [](SceneObject& o) { o.isStatic = false; }, false},
      {"inactive", [](SceneObject& o) { o.SetActive(false); }, false},
      {"nav none", [](SceneObject& o) { o.Get<Collider>()->nav = NavUse::None; }, false},
      {"collider off", [](SceneObject& o) { o.Get<Collider>()->SetEnabled(false); }, false},
      {"sphere",
       [](SceneObject& o) {
         // The radius of 4 m exceeds the floor's half width of 3 m; a small ball would leave a way
         // round and the case would prove nothing.
         auto* c = o.Get<Collider>();
         c->shape = ColliderShape::Sphere;
         c->radius = 4;
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestWorld w;
    AddFloor(w.engine(), -6, -3, 6, 3);
    c.edit(*AddWall(w.engine(), -0.2f, -3, 0.2f, 3));
    ASSERT_TRUE(w->nav().BuildFromScene());
    EXPECT_EQ(w->nav().PathExists({-5, 0, 0}, {5, 0, 0}), !c.blocks);
  }
}

// An obstacle is no ground to walk on, and the only floor loses its static flag before the build.
// Both the return value and ready() must tell that there is no mesh.
TEST(NavScene, NothingWalkableInTheSceneLeavesNoMesh) {
  TestWorld w;
  AddWall(w.engine(), -1, -1, 1, 1);
  AddFloor(w.engine(), -6, -3, 6, 3)->isStatic = false;
  EXPECT_FALSE(w->nav().BuildFromScene());
  EXPECT_FALSE(w->nav().ready());
}

TEST(NavScene, BoxesArePlacedByTheirObjectsRotationScaleAndCenter) {
  TestWorld w;
  // A 2 x 10 m strip along Z, turned 90 degrees: it runs along X. Its parent lifts it 1 m.
  SceneObject* parent = w->CreateObject("Storey");
  parent->SetPosition({0, 1, 0});
  SceneObject* strip = w->CreateObject("Strip", parent);
  strip->isStatic = true;
  // The turn swaps the strip's extents: it now covers -5 < x < 5 and -1 < z < 1. With its center
  // 0.1 m down and a thickness of 0.2 m, its top is at local y = 0, which the parent lifts to
  // world y = 1.
  strip->SetLocalEulerAngles({0, 90, 0});
  auto* c = strip->Add<Collider>();
  c->size = {2, 0.2f, 10};
  c->center = {0, -0.1f, 0};
  c->nav = NavUse::Walkable;
  // A 2 m square scaled three times along X, offset 10 m by its center.
  SceneObject* pad = AddStaticBox(w.engine(), "Pad", {-1, -0.2f, -1}, {1, 0, 1}, NavUse::Walkable);
  pad->SetLocalScale({3, 1, 1});
  pad->Get<Collider>()->center = {0, 0, 10};
  ASSERT_TRUE(w->nav().BuildFromScene());
  Vec3 p;
  ASSERT_TRUE(w->nav().NearestPoint({4, 1, 0}, p));
  EXPECT_NEAR(p.x, 4, 1e-3);
  EXPECT_NEAR(p.y, 1, 0.15);
  // This point lies inside the strip as it was before the turn (half length 5) and outside it
  // afterwards (half width 1).
  EXPECT_FALSE(w->nav().NearestPoint({0, 1, 4.5f}, p)) << "not along Z any more";
  // 2.4 is beyond the unscaled half width of 1 m but within the scaled 3 m. It also stays 0.6 m
  // from the edge, since the mesh is eroded and ends short of the floor's rim.
  ASSERT_TRUE(w->nav().NearestPoint({2.4f, 0, 10}, p)) << "x scale widens the pad to 6 m";
  EXPECT_NEAR(p.x, 2.4f, 1e-3);
  // The query may find the strip 1 m above, which is fine. Only a point below 0.5 m would mean
  // that the pad's center offset was ignored.
  EXPECT_FALSE(w->nav().NearestPoint({0, 0, 0}, p) && p.y < 0.5f) << "nothing at the origin";
}

TEST(NavScene, MeshCollidersAreWalkableWhateverTheirWinding) {
  for (const bool flipped : {false, true}) {
    SCOPED_TRACE(flipped);
    TestWorld w;
    SceneObject* o = w->CreateObject("Ground");
    o->isStatic = true;
    o->SetPosition({0, 2, 0});
    auto* c = o->Add<Collider>();
    c->shape = ColliderShape::Mesh;
    c->nav = NavUse::Walkable;
    const Vec3 a{-4, 0, -4}, b{-4, 0, 4}, d{4, 0, 4}, e{4, 0, -4};
    // Both lists cut the square along a-d. In the order a, b, d the cross product of the edges
    // points up (0, 64, 0); in a, d, b it points down, and the ground must count as walkable all
    // the same.
    c->triangles =
        flipped ? std::vector<Vec3>{a, d, b, a, e, d} : std::vector<Vec3>{a, b, d, a, d, e};
    ASSERT_TRUE(w->nav().BuildFromScene());
    Vec3 p;
    ASSERT_TRUE(w->nav().NearestPoint({1, 2, 1}, p));
    EXPECT_NEAR(p.y, 2, 0.15);
  }
}

TEST(NavScene, NavAreasTakeTheirObjectsPlacement) {
  TestWorld w;
  AddFloor(w.engine(), -10, -3, 10, 3);
  SceneObject* holder = w->CreateObject("Holder");
  holder->SetPosition({6, 0, 0});
  SceneObject* zone = w->CreateObject("Zone", holder);
  zone->SetLocalScale({2, 1, 1});
  auto* area = zone->Add<NavArea>();
  area->size = {2, 2, 6};  // 4 m wide once scaled: 4 < x < 8
  area->area = kNavAreaSafe;
  ASSERT_TRUE(w->nav().BuildFromScene());
  // If the holder's position were ignored, the area would lie at -2 < x < 2 and cut this path too.
  EXPECT_TRUE(w->nav().PathExists({-8, 0, 0}, {3.5f, 0, 0}, kNavExcludeSafe));
  EXPECT_FALSE(w->nav().PathExists({-8, 0, 0}, {5.0f, 0, 0}, kNavExcludeSafe));
  EXPECT_FALSE(w->nav().PathExists({-8, 0, 0}, {7.5f, 0, 0}, kNavExcludeSafe));
  // The same end point is reachable without the exclusion, so the area's flag blocks the way above
  // and not a hole in the mesh.
  EXPECT_TRUE(w->nav().PathExists({-8, 0, 0}, {7.5f, 0, 0}));
}

TEST(NavScene, ARebuildPutsWalkingAgentsOnTheNewMeshWithoutAPath) {
  TestWorld w;
  AddFloor(w.engine(), -10, -3, 10, 3);
  ASSERT_TRUE(w->nav().BuildFromScene());
  NavAgent* a = AddAgent(w.engine(), "Walker", {-8, 0, 0});
  ASSERT_TRUE(a->SetDestination({8, 0, 0}));
  // Half a second of walking leaves the agent in the middle of its path when the mesh is replaced.
  for (int i = 0; i < 30; ++i) w->Frame(1.0f / 60.0f);
  ASSERT_TRUE(w->nav().BuildFromScene());
  EXPECT_FALSE(a->hasPath());
  ASSERT_TRUE(a->SetDestination({8, 0, 0}));
  w->nav().Clear();
  EXPECT_FALSE(a->hasPath());
  EXPECT_FALSE(a->SetDestination({8, 0, 0}));
  const Vec3 at = a->object().position();
  for (int i = 0; i < 10; ++i) w->Frame(1.0f / 60.0f);
  // Compared exactly: without a mesh the agent must not drift at all.
  EXPECT_EQ(a->object().position(), at);
}

TEST(NavScene, ALoadedSceneBuildsItsMeshAndAgentsWalkOnIt) {
  TestWorld w;
  ASSERT_TRUE(w.Load(R"({"scene": "navtest", "objects": [
    {"name": "Floor", "static": true, "position": [0, -0.1, 0],
     "components": {"collider": {"size": [20, 0.2, 6], "nav": "walkable"}}},
    {"name": "Safe", "position": [6, 0, 0],
     "components": {"navArea": {"size": [4, 2, 6], "area": 1}}},
    {"name": "Grandpa", "position": [-8, 0, 0],
     "components": {"agent": {"speed": 4, "avoidSafeArea": true}}}
  ]})"));
  ASSERT_TRUE(w->nav().ready());
  auto* a = w.Find("Grandpa")->Get<NavAgent>();
  ASSERT_TRUE(a->SetDestination({6, 0, 0}));
  WalkUntilArrived(w, *a, 10);
  // The area covers 4 < x < 8, so the agent gets a partial path and halts at x = 4, with 1 cm of
  // tolerance. The lower bound shows that it did walk up to the edge.
  EXPECT_LT(a->object().position().x, 4.01f);
  EXPECT_GT(a->object().position().x, 3.5f);
  // The next scene has no floor: the old agent is gone with its scene, nothing dangles.
  ASSERT_TRUE(w.Load(R"({"scene": "empty", "objects": []})"));
  EXPECT_FALSE(w->nav().ready());
  w.Step(10);
}

}  // namespace
}  // namespace hh::test
