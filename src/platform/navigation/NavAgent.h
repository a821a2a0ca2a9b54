// NavAgent: a walker that follows navmesh paths at its speed (the pursuers).
//
// Speeds in metres per second, acceleration in metres per second squared. The agent moves its
// object each frame in the navigation pass; scripts only set where it goes.
#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

namespace hh {

class NavAgent : public Component {
 public:
  float speed = 3.5f;
  float acceleration = 8.0f;
  float angularSpeed = 360.0f;  // degrees per second of turn towards the walking direction
  float stoppingDistance = 0.1f;
  float radius = 0.4f;
  float height = 1.8f;
  // Which navmesh areas this agent refuses (bit per area; see NavWorld.h). Pursuers exclude
  // the safe area.
  unsigned excludeAreas = 0;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool e);
  // Plans a path to the nearest reachable point of `target` and clears isStopped (a stop does
  // not outlast the next destination). False when no path exists; the agent then stands.
  bool SetDestination(const Vec3& target);
  Vec3 destination() const { return destination_; }
  // isStopped: the agent holds its place but keeps its path.
  bool isStopped = false;
  // Drops the path; the agent stands.
  void ResetPath();
  // Puts agent and object at `point` (snapped to the navmesh) with no velocity or path.
  bool Warp(const Vec3& point);
  bool hasPath() const { return hasPath_; }
  // The last planned path ends short of the goal (unreachable): the agent walks to the closest
  // reachable point. Kept after arrival, until the next destination, ResetPath or Warp.
  bool pathPartial() const { return pathPartial_; }
  // Metres left along the path, measured across the floor (0 without a path).
  float remainingDistance() const { return remaining_; }
  Vec3 velocity() const { return velocity_; }

  void Attached() override;
  void Detached() override;

  // Owned by NavWorld.
  int navSlot = -1;
  Vec3 destination_{0};
  bool hasPath_ = false;
  bool pathPartial_ = false;
  float remaining_ = 0;
  Vec3 velocity_{0};

 private:
  bool enabled_ = true;
};

// A box volume that gives the navmesh polys inside it an area (the safe zone).
class NavArea : public Component {
 public:
  Vec3 center{0};
  Vec3 size{1};
  int area = 1;  // 1 = the safe area
};

}  // namespace hh
