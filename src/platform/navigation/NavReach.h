// NavReach: which places can be walked to from a start on a built navmesh.
//
// A path query plans over at most a few hundred polygons, fewer than a walk from a bedroom to a
// basement crosses, so a failed query does not prove a place unreachable. Here the polygon graph
// is flooded from the start instead: everything joined to it by walkable edges, however far.
//
//   NavMeshPtr mesh = BuildNavMesh(input, playerCapsule);
//   auto reached = NavReachable(*mesh, spawn, {marker1, marker2}, {});
#pragma once

#include <vector>

#include "platform/Math.h"

class dtNavMesh;

namespace hh {

// How near a place the walker must be able to stand: within `flat` metres across the floor,
// on a floor at most `below` metres under the place and at most `above` metres over it.
struct NavReachBox {
  float flat = 2.5f;
  float below = 2.0f;
  float above = 0.5f;
};

enum class NavReachResult {
  Reached,
  NoFloor,  // no navmesh within the box round the place
  CutOff,   // navmesh there, but not joined to the start's
};

// One result per target; empty when the start has no navmesh under it.
std::vector<NavReachResult> NavReachable(const dtNavMesh& mesh, const Vec3& start,
                                         const std::vector<Vec3>& targets, NavReachBox box);

}  // namespace hh
