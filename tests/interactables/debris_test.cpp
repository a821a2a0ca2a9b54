// The debris of a broken barrel, box and wall: loose rigid pieces that fall and settle low on
// the floor where the object stood, let taps and sight rays through, feed no navmesh and do not
// stop a walker whose path crosses them, nor the player walking over them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/VariblesGlobal.h"
#include "core/VariblesGlobalText.h"
#include "interactables/PuzzleWorld.h"
#include "platform/Layers.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavWorld.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/physics/PhysicsWorld.h"

namespace hh::test {
namespace {

struct Heap {
  const char* object;
  const char* tool;
  const char* debris;
  Vec3 spot;  // where the broken object stood
};

// Breaks the barrel, the box and the wall within one second; returns them with their spots.
std::vector<Heap> BreakAll(PuzzleWorld& w) {
  std::vector<Heap> heaps = {{"Barrel", "Axe", "BochkaEmu", {}},
                             {"Crate", "Axe", "BoxEmu", {}},
                             {"ThinWall", "Molotok", "WallEmu", {}}};
  for (Heap& h : heaps) {
    h.spot = w.Object(h.object).position();
    w.Hold(h.tool);
    w.Stand(h.object, 2.0f);
    w.Tap(h.object);
    w.Step(10);
  }
  return heaps;
}

std::vector<SceneObject*> Pieces(PuzzleWorld& w, const char* debris) {
  SceneObject* root = w.CopyOf(debris);
  EXPECT_NE(root, nullptr) << debris;
  return root ? root->children() : std::vector<SceneObject*>{};
}

float FlatDistance(const Vec3& a, const Vec3& b) {
  return glm::length(Vec2{a.x - b.x, a.z - b.z});
}

TEST(Debris, ThePiecesFallAndSettleLowWhereTheObjectStood) {
  PuzzleWorld w;
  const auto heaps = BreakAll(w);
  w.StepSeconds(6.0f);
  std::vector<Vec3> at6;
  for (const Heap& h : heaps)
    for (SceneObject* p : Pieces(w, h.debris)) at6.push_back(p->position());
  w.StepSeconds(1.0f);
  size_t i = 0;
  for (const Heap& h : heaps) {
    const auto pieces = Pieces(w, h.debris);
    EXPECT_GE(pieces.size(), 6u) << h.debris;
    for (SceneObject* p : pieces) {
      const Vec3 now = p->position();
      EXPECT_LT(Distance(now, at6[i++]), 0.005f) << h.debris << "/" << p->name() << " at rest";
      EXPECT_GT(now.y, 0.0f) << h.debris << "/" << p->name() << " on the floor, not in it";
      EXPECT_LT(now.y, 0.45f) << h.debris << "/" << p->name() << " lies low";
      EXPECT_LT(FlatDistance(now, h.spot), 2.0f) << h.debris << "/" << p->name();
      EXPECT_TRUE(p->Get<RigidBody>()->isKinematic()) << p->name() << " frozen where it lies";
    }
  }
}

TEST(Debris, ThePiecesAreLooseBodiesThatNoRayAndNoNavmeshSees) {
  PuzzleWorld w;
  const auto heaps = BreakAll(w);
  w.StepSeconds(5.0f);
  for (const Heap& h : heaps)
    for (SceneObject* p : Pieces(w, h.debris)) {
      EXPECT_FALSE(p->isStatic) << p->name();
      ASSERT_NE(p->Get<RigidBody>(), nullptr) << p->name();
      EXPECT_EQ(p->Get<Collider>()->nav, NavUse::None) << p->name();
      EXPECT_EQ(p->layer, kLayerIgnoreRaycast) << p->name();
      // A tap or a look straight down at the piece reaches the floor under it.
      RayHit hit;
      ASSERT_TRUE(w->physics().Raycast(p->position() + Vec3(0, 3, 0), {0, -1, 0}, hit));
      EXPECT_EQ(hit.object->name(), "Floor") << p->name();
    }
  // Rebuilt over the settled heaps, the navmesh still runs straight through each spot.
  ASSERT_TRUE(w->nav().BuildFromScene());
  for (const Heap& h : heaps) {
    Vec3 onMesh;
    ASSERT_TRUE(w->nav().NearestPoint(h.spot, onMesh)) << h.debris;
    EXPECT_LT(FlatDistance(onMesh, h.spot), 0.05f) << h.debris;
    EXPECT_TRUE(w->nav().PathExists(h.spot - Vec3(0, 0, 3), h.spot + Vec3(0, 0, 3))) << h.debris;
  }
}

TEST(Debris, AWalkerWhosePathCrossesAHeapArrivesOnTime) {
  PuzzleWorld w;
  const auto heaps = BreakAll(w);
  w.StepSeconds(3.0f);
  for (const Heap& h : heaps) {
    SceneObject* walker = w->CreateObject(std::string("Walker") + h.object);
    walker->tag = "Bot";
    walker->SetPosition(h.spot - Vec3(0, 0, 4));
    auto* body = walker->Add<Collider>();
    body->shape = ColliderShape::Capsule;
    body->radius = 0.4f;
    body->height = 1.8f;
    body->center = {0, 0.9f, 0};
    auto* agent = walker->Add<NavAgent>();
    agent->speed = 3.5f;
    const Vec3 goal = h.spot + Vec3(0, 0, 4);
    ASSERT_TRUE(agent->SetDestination(goal)) << h.debris;
    // 8 m at 3.5 m/s with its ramp-up: well within 4 s.
    for (int f = 0; f < 240 && agent->hasPath(); ++f) w.Step(1);
    EXPECT_FALSE(agent->hasPath()) << h.debris;
    EXPECT_LT(FlatDistance(walker->position(), goal), 0.2f) << h.debris;
    w->DestroyNow(walker);
  }
}

TEST(Debris, ThePlayerWalksOverEachSettledHeap) {
  PuzzleWorld w;
  const auto heaps = BreakAll(w);
  w.StepSeconds(6.0f);
  for (const Heap& h : heaps) {
    SceneObject& player = w.Player();
    player.SetPosition(h.spot - Vec3(0, 0, 3));
    auto* mover = player.Get<CharacterMover>();
    if (!mover) mover = player.Add<CharacterMover>();
    w->physics().SyncObject(player);
    // Walk 6 m straight across the heap at 4 m/s, with gravity's pull each step.
    float highest = 0;
    for (int f = 0; f < 90; ++f) {
      mover->Move(Vec3(0, 0, 4.0f / 60) + Vec3(0, -2.0f / 60, 0));
      w.Step(1);
      highest = std::max(highest, player.position().y);
    }
    EXPECT_GT(player.position().z, h.spot.z + 2.5f) << h.debris << " blocks the way";
    EXPECT_GT(highest, 0.02f) << h.debris << ": the walk crosses the pieces, stepping up on them";
  }
}

// The second stun-gun part lies behind boxes on a shelf: one tap at the same screen point breaks
// the box in the way, and once the boards have fallen, takes the part through them.
TEST(Debris, ATapThroughTheFallenBoardsTakesThePartBehindTheBox) {
  TestWorld w;
  VariblesGlobalText::Fill("English", "English");
  ASSERT_TRUE(w.Load(R"({"scene": "shelf", "objects": [
    {"name": "FPSController", "tag": "Player", "position": [0, 0, 0],
     "children": [{"name": "FirstPersonCharacter", "position": [0, 1.6, 0],
                   "components": {"camera": {"depth": 0}}}]},
    {"name": "Canvas", "components": {"canvas": {}}},
    {"name": "Shelf", "static": true, "position": [0, 0.6, 2.5],
     "components": {"collider": {"shape": "box", "size": [2, 1.2, 2]}}},
    {"name": "Crate", "position": [0, 1.2, 2], "scripts": [{"type": "ActionBox"}],
     "components": {"collider": {"shape": "box", "size": [0.8, 0.8, 0.8], "center": [0, 0.4, 0]}}},
    {"name": "gm_part", "position": [0, 1.35, 2.6], "scripts": [{"type": "PartPistol"}],
     "components": {"collider": {"shape": "box", "size": [0.3, 0.3, 0.3]}}}
  ]})"));
  w.Step(1);
  const Vec2 behindTheBox{640, 420};  // the ray to the part passes through the box
  VariblesGlobal::SelectObject = "Axe";
  w.Tap(behindTheBox);
  w.Step(1);
  ASSERT_EQ(w->FindAny("Crate"), nullptr) << "the tap broke the box";
  EXPECT_EQ(VariblesGlobal::PartPistol, 0);
  w.StepSeconds(3.0f);
  w.Tap(behindTheBox);
  w.Step(1);
  EXPECT_EQ(VariblesGlobal::PartPistol, 1);
  EXPECT_EQ(w->FindAny("gm_part"), nullptr);
}

}  // namespace
}  // namespace hh::test
