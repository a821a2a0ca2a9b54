// NavWorld: the Recast navmesh of the loaded scene and the agents walking on it (Detour).
//
// Build() rasterises the static colliders that the scene marks walkable or as obstacles. NavArea
// volumes mark their polys with an area; an agent whose excludeAreas has that area's bit never
// plans through it. Step() moves every agent along its path for one frame.
#pragma once

#include <memory>
#include <vector>

#include "platform/Math.h"

namespace hh {

class Engine;
class NavAgent;

constexpr int kNavAreaWalkable = 0;
constexpr int kNavAreaSafe = 1;
constexpr unsigned kNavExcludeSafe = 1u << kNavAreaSafe;

struct NavBuildInput {
  // World space, three vertices a triangle. A walkable triangle faces up when (b - a) x (c - a)
  // points up: its slope is read from that normal.
  std::vector<Vec3> walkableTriangles;
  std::vector<Vec3> obstacleTriangles;
  struct Area {
    Vec3 min, max;
    int area;  // 0..14; others are ignored
  };
  std::vector<Area> areas;
};

// One triangle of the built navmesh (world space, metres) and the area of its poly.
struct NavMeshTriangle {
  Vec3 a, b, c;
  int area = kNavAreaWalkable;
};

struct NavBuildSettings {
  float cellSize = 0.2f;
  float cellHeight = 0.1f;
  float agentHeight = 1.8f;
  float agentRadius = 0.4f;
  float agentMaxClimb = 0.35f;
  float agentMaxSlope = 45.0f;
};

class NavWorld {
 public:
  explicit NavWorld(Engine& engine);
  ~NavWorld();

  // Builds the navmesh from the scene's static colliders (see NavUse on Collider) and NavArea
  // volumes of active objects. False, with no navmesh, when nothing is walkable.
  bool BuildFromScene(const NavBuildSettings& settings = {});
  // Replaces the navmesh (a failed build leaves none). Agents already in the world stand on the
  // new mesh where their objects are, without a path.
  bool Build(const NavBuildInput& input, const NavBuildSettings& settings = {});
  void Clear();
  bool ready() const;

  // One frame of agent movement, `dt` scaled seconds (0: nothing moves). An agent whose object
  // a script has moved continues from there.
  void Step(float dt);
  // Nearest navmesh point within a box 2 m across and 1 m up and down; false when none.
  bool NearestPoint(const Vec3& p, Vec3& out, unsigned excludeAreas = 0) const;
  // A full path exists from `from` to `to`: it ends on the goal's poly, and that poly lies
  // under `to` or within the half metre that walls keep free (the agent radius).
  bool PathExists(const Vec3& from, const Vec3& to, unsigned excludeAreas = 0) const;
  // The corners of the straight path from `from` towards `to` (the first is `from` on the mesh,
  // the last the goal or the closest reachable point to it); `partial` says the goal's poly was
  // not reached. False, with no corners, when either point is off the mesh.
  bool FindPath(const Vec3& from, const Vec3& to, std::vector<Vec3>& corners, bool& partial,
                unsigned excludeAreas = 0) const;
  // The navmesh as triangles with the heights of its detail mesh (maps and debugging); empty
  // without a navmesh.
  std::vector<NavMeshTriangle> Triangles() const;

  // Service calls from NavAgent.
  void AddAgent(NavAgent& a);
  void RemoveAgent(NavAgent& a);
  bool SetDestination(NavAgent& a, const Vec3& target);
  void ResetPath(NavAgent& a);
  bool Warp(NavAgent& a, const Vec3& p);

  struct Impl;

 private:
  Engine& engine_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace hh
