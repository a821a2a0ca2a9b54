// Small navigation worlds built in code: static boxes for floors and walls, agents on them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavGeometry.h"
#include "platform/navigation/NavWorld.h"
#include "platform/physics/PhysicsComponents.h"
#include "support/TestWorld.h"

namespace hh::test {

// A static box collider between the corners `min` and `max` (metres, world space).
inline SceneObject* AddStaticBox(Engine& e, const std::string& name, const Vec3& min,
                                 const Vec3& max, NavUse use) {
  SceneObject* o = e.CreateObject(name);
  o->isStatic = true;
  o->SetPosition((min + max) * 0.5f);
  auto* c = o->Add<Collider>();
  c->size = max - min;
  c->nav = use;
  return o;
}

// A walkable slab 0.2 m thick whose top is at height `y`.
inline SceneObject* AddFloor(Engine& e, float x0, float z0, float x1, float z1, float y = 0) {
  return AddStaticBox(e, "Floor", {x0, y - 0.2f, z0}, {x1, y, z1}, NavUse::Walkable);
}

// A wall 3 m tall standing on the floor at height 0.
inline SceneObject* AddWall(Engine& e, float x0, float z0, float x1, float z1) {
  return AddStaticBox(e, "Wall", {x0, 0, z0}, {x1, 3, z1}, NavUse::Obstacle);
}

inline void AddSafeArea(Engine& e, const Vec3& min, const Vec3& max) {
  SceneObject* o = e.CreateObject("SafeZone");
  o->SetPosition((min + max) * 0.5f);
  auto* a = o->Add<NavArea>();
  a->size = max - min;
  a->area = kNavAreaSafe;
}

inline NavAgent* AddAgent(Engine& e, const std::string& name, const Vec3& at,
                          unsigned excludeAreas = 0) {
  SceneObject* o = e.CreateObject(name);
  o->SetPosition(at);
  auto* a = o->Add<NavAgent>();
  a->excludeAreas = excludeAreas;
  return a;
}

// Flat walkable triangles for NavWorld::Build: a 0.2 m slab with its top at `y`.
inline void AddSlab(std::vector<Vec3>& out, float x0, float z0, float x1, float z1, float y = 0) {
  AppendBoxTriangles(Mat4(1.0f), Vec3{(x0 + x1) / 2, y - 0.1f, (z0 + z1) / 2},
                     Vec3{x1 - x0, 0.2f, z1 - z0}, out);
}

// Horizontal distance (metres): navmesh heights sit up to a voxel above the floor.
inline float Flat(const Vec3& a, const Vec3& b) {
  return glm::length(Vec2{a.x - b.x, a.z - b.z});
}

// Inside the box seen from above, by more than `shrink` metres (negative: a margin around it).
inline bool InsideXZ(const Vec3& p, const Vec3& min, const Vec3& max, float shrink) {
  return p.x > min.x + shrink && p.x < max.x - shrink && p.z > min.z + shrink &&
         p.z < max.z - shrink;
}

// Frames of 1/60 s until the agent has no path or `seconds` ran out; every position is kept.
inline std::vector<Vec3> WalkUntilArrived(TestWorld& w, NavAgent& a, float seconds) {
  std::vector<Vec3> trail{a.object().position()};
  for (int i = 0; i < static_cast<int>(seconds * 60) && a.hasPath(); ++i) {
    w->Frame(1.0f / 60.0f);
    trail.push_back(a.object().position());
  }
  return trail;
}

}  // namespace hh::test
