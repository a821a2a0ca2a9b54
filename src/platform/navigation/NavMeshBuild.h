// NavMeshBuild: the Recast pipeline from world triangles to one Detour navmesh tile.
//
// Walkable triangles are kept where their slope allows; obstacle triangles are voxelised as
// solid, unwalkable space, so walls and furniture cut holes in the floor. Area boxes then give
// the polys inside them an area, and every poly gets query flags from its area.
#pragma once

#include <memory>
#include <string>

#include "platform/navigation/NavWorld.h"

class dtNavMesh;

namespace hh {

// Poly flags: every poly can be walked, and carries one flag bit for its area, so that a query
// filter can refuse an area by excluding its bit.
constexpr unsigned short kNavPolyFlagWalk = 1;
constexpr int kNavMaxArea = 14;  // flags are 16 bits: bit 0 walk, bits 1..15 areas 0..14
constexpr unsigned short NavAreaPolyFlag(int area) {
  return static_cast<unsigned short>(1u << (area + 1));
}
// Detour exclude flags for an agent's excludeAreas bit set (bit per area).
unsigned short NavExcludeFlags(unsigned excludeAreas);

struct DtNavMeshDeleter {
  void operator()(dtNavMesh* mesh) const;
};
using NavMeshPtr = std::unique_ptr<dtNavMesh, DtNavMeshDeleter>;

// Recast crashes on a grid without extent or with coordinates that are not finite, and takes
// gigabytes for shapes kilometres apart: a build covers at most this many cells of its cell
// size (2000 x 2000 cells, 400 m square at 0.2 m), at most this many cells high, and
// coordinates within this many metres of the origin.
constexpr double kNavMaxCells = 4.0e6;
constexpr double kNavMaxHeightCells = 8000;
constexpr float kNavWorldLimit = 100000.0f;
// What is wrong with a build over the box `min`..`max` (metres), or "" when nothing is.
std::string NavBoundsProblem(const Vec3& min, const Vec3& max, const NavBuildSettings& settings);

// Builds the navmesh; null with `error` set when the input has nothing walkable or a step fails
// (bounds that NavBoundsProblem refuses never reach Recast).
NavMeshPtr BuildNavMesh(const NavBuildInput& input, const NavBuildSettings& settings,
                        std::string* error = nullptr);

}  // namespace hh
