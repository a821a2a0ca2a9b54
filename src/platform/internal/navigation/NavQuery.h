// NavQuery: the Detour look-ups shared by the world and its agents.
//
// Every query snaps points with the same box: 2 m across the floor but only 1 m up and down,
// because a taller box lets a point snap to the floor above or below.
#pragma once

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <vector>

#include "platform/Math.h"

namespace hh {

inline constexpr float kNavSnapHalfExtents[3] = {2.0f, 1.0f, 2.0f};  // metres
inline constexpr int kNavMaxPathPolys = 256;

// Walkable polys only, minus the areas whose bits are set in `excludeAreas`.
dtQueryFilter MakeNavFilter(unsigned excludeAreas);

// Nearest poly and point on it; false when no poly lies within the snap box.
bool NavNearest(const dtNavMeshQuery& query, const Vec3& p, const dtQueryFilter& filter,
                dtPolyRef& ref, Vec3& out);

struct NavPlan {
  std::vector<dtPolyRef> polys;
  Vec3 end{0};           // on the last poly: the goal, or the closest reachable point to it
  bool partial = false;  // the goal's poly could not be reached
};
// A poly path from (startRef, start) towards (endRef, end); false when none at all.
bool NavFindPath(const dtNavMeshQuery& query, dtPolyRef startRef, const Vec3& start,
                 dtPolyRef endRef, const Vec3& end, const dtQueryFilter& filter, NavPlan& plan);

}  // namespace hh
