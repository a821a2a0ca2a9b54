// NavFollower: one agent's path corridor and its walk along it, frame by frame.
//
// The follower keeps the agent's foot point on the navmesh (a Detour path corridor), plans
// with findPath, and each frame walks the straight-path corners with moveAlongSurface, so the
// agent slides along walls instead of leaving the mesh. There is no avoidance between agents:
// the game has three pursuers that rarely meet, and a crowd costs ten times as much per frame.
#pragma once

#include <DetourPathCorridor.h>

#include <cstdint>

#include "platform/Math.h"

class dtNavMeshQuery;
class dtQueryFilter;

namespace hh {

class NavAgent;

class NavFollower {
 public:
  explicit NavFollower(NavAgent& agent);
  NavAgent& agent() const { return agent_; }

  bool onMesh() const { return onMesh_; }
  Vec3 position() const;
  // Moves the foot point to the navmesh point nearest `p` and drops the path. False, with
  // nothing changed, when no navmesh lies within the snap box.
  bool Snap(dtNavMeshQuery& query, const Vec3& p);
  // Off the navmesh (the mesh is gone): stands, plans nothing.
  void LeaveMesh();
  // A path to the reachable point nearest `target`. False when there is none.
  bool Plan(dtNavMeshQuery& query, const Vec3& target);
  // Already walking a path planned for this very target (scripts set it every frame).
  bool HasPathTo(const Vec3& target) const;
  // Drops the path and stands where it is.
  void Stand();
  // One frame of `dt` seconds along the path.
  void Step(dtNavMeshQuery& query, float dt);

  // The object's placement as last written by the follower, to notice moves made by scripts.
  bool ObjectMovedByOthers() const;
  void PlaceObject();
  void AcceptObjectPlacement();

 private:
  // Corners looked at per frame. The straight-path search is most of a frame's cost; beyond
  // the fourth corner the remaining distance counts the straight line to the end.
  static constexpr int kMaxCorners = 4;
  struct Corners {
    float verts[kMaxCorners * 3];
    unsigned char flags[kMaxCorners];
    dtPolyRef polys[kMaxCorners];
    int count = 0;
  };
  void FindCorners(dtNavMeshQuery& query, const dtQueryFilter& filter, Corners& c);
  float Remaining(const Corners& c) const;
  void Arrive();
  void TurnTowards(const Vec3& direction, float dt);

  NavAgent& agent_;
  dtPathCorridor corridor_;
  // The straight path ahead. Walking towards its first corner leaves it unchanged, so it is
  // searched again only after a new plan, a reached corner, a slide along a wall or a change
  // of the refused areas.
  Corners corners_;
  bool cornersValid_ = false;
  unsigned cornersExclude_ = 0;
  bool onMesh_ = false;
  float speed_ = 0;  // current speed along the path, metres per second
  Vec3 planned_{0};  // the target of the current path, as asked
  uint64_t placedVersion_ = 0;
  Vec3 placedPosition_{0};
};

}  // namespace hh
