/*
 * Runs Recast over the walkable and obstacle triangles and hands the result to Detour as a
 * single-tile navmesh. The data passes through a heightfield, a compact heightfield, contours, a
 * poly mesh and a detail mesh, each held by a unique_ptr, so an early return frees what exists so
 * far. The order of the steps is part of the result: floors before obstacles, span filters before
 * compaction, erosion before area marking. NavBoundsProblem checks the extent before a grid is
 * allocated, and a failed step yields a null mesh with a short reason.
 */
#include "platform/navigation/NavMeshBuild.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cmath>
#include <cstdio>
#include <vector>

namespace hh {
namespace {

// Recast's own area ids: 0 is "not walkable", 63 plain walkable ground.
unsigned char RecastArea(int area) {
  return area == kNavAreaWalkable ? RC_WALKABLE_AREA : static_cast<unsigned char>(area);
}
// Undoes RecastArea once meshing is over, so the finished navmesh stores the game's ids. Change
// the two together, or flags and stored areas stop matching what was marked.
int GameArea(unsigned char recastArea) {
  return recastArea == RC_WALKABLE_AREA ? kNavAreaWalkable : recastArea;
}

// Recast allocates these objects itself, so each type is paired with its own free function instead
// of plain delete.
struct HeightfieldFree {
  void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactFree {
  void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContoursFree {
  void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshFree {
  void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct DetailFree {
  void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};

// Returns null so that a failing step can report and leave in one statement; callers may pass no
// error string.
NavMeshPtr Fail(std::string* error, const char* what) {
  if (error) *error = what;
  return nullptr;
}

// Indexed triangle soup for Recast: each vertex of the input is its own index.
struct Soup {
  std::vector<float> verts;
  std::vector<int> tris;
  // One entry per triangle, sized by the caller after Add, since Recast reads triCount() of them.
  std::vector<unsigned char> areas;
  int vertCount() const { return static_cast<int>(verts.size() / 3); }
  int triCount() const { return static_cast<int>(tris.size() / 3); }

  void Add(const std::vector<Vec3>& corners) {
    // Rounds down to whole triangles: 7 corners give 6.
    const size_t n = corners.size() / 3 * 3;
    for (size_t i = 0; i < n; ++i) {
      // The index is taken before the vertex is stored, so the first one is 0; with the two lines
      // swapped every index would be one too high.
      tris.push_back(vertCount());
      verts.insert(verts.end(), {corners[i].x, corners[i].y, corners[i].z});
    }
  }
};

void Bounds(const NavBuildInput& in, float* bmin, float* bmax) {
  // Two empty lists leave the bounds infinite, which NavBoundsProblem refuses. Obstacles count
  // too, so a distant wall enlarges the grid.
  bmin[0] = bmin[1] = bmin[2] = INFINITY;
  bmax[0] = bmax[1] = bmax[2] = -INFINITY;
  for (const auto* list : {&in.walkableTriangles, &in.obstacleTriangles})
    for (const Vec3& v : *list)
      for (int k = 0; k < 3; ++k) {
        bmin[k] = std::fmin(bmin[k], v[k]);
        bmax[k] = std::fmax(bmax[k], v[k]);
      }
}

}  // namespace

std::string NavBoundsProblem(const Vec3& min, const Vec3& max, const NavBuildSettings& s) {
  for (int k = 0; k < 3; ++k)
    if (!std::isfinite(min[k]) || !std::isfinite(max[k]) || std::fabs(min[k]) > kNavWorldLimit ||
        std::fabs(max[k]) > kNavWorldLimit)
      return "walkable shapes more than " + std::to_string(static_cast<int>(kNavWorldLimit)) +
             " m from the origin";
  // Rounds as rcCalcGridSize does, so the check sees the grid Recast would make: at 0.2 m cells,
  // 10 m gives 50 cells and 0.05 m gives 0, which is refused. Doubles keep w * d from overflowing
  // an int.
  const double w = std::floor((max.x - min.x) / s.cellSize + 0.5);
  const double d = std::floor((max.z - min.z) / s.cellSize + 0.5);
  const double h = (max.y - min.y) / s.cellHeight;
  char buf[160];
  if (w < 1 || d < 1) {
    std::snprintf(buf, sizeof buf, "walkable shapes without floor area (%.3g x %.3g m)",
                  max.x - min.x, max.z - min.z);
    return buf;
  }
  // The product is limited, not each side: 2000 x 2000 cells just passes, and so does 20000 x 200.
  if (w * d > kNavMaxCells || h > kNavMaxHeightCells) {
    std::snprintf(buf, sizeof buf,
                  "walkable shapes span %.3g x %.3g x %.3g m, more than the navmesh covers "
                  "(%.0f cells of %.2g m)",
                  max.x - min.x, max.y - min.y, max.z - min.z, kNavMaxCells, s.cellSize);
    return buf;
  }
  return "";
}

unsigned short NavExcludeFlags(unsigned excludeAreas) {
  unsigned short flags = 0;
  // Area 2 (bit value 4) becomes flag 8, because bit 0 of the poly flags is the walk bit. Bits
  // above kNavMaxArea are ignored, as they have no flag.
  for (int a = 0; a <= kNavMaxArea; ++a)
    if (excludeAreas & (1u << a)) flags |= NavAreaPolyFlag(a);
  return flags;
}

// Defined here because the header only forward-declares dtNavMesh.
void DtNavMeshDeleter::operator()(dtNavMesh* mesh) const {
  dtFreeNavMesh(mesh);
}

NavMeshPtr BuildNavMesh(const NavBuildInput& input, const NavBuildSettings& s, std::string* error) {
  // Obstacles alone cannot make a mesh, so only the walkable list is tested.
  if (input.walkableTriangles.size() < 3) return Fail(error, "no walkable triangles");

  rcConfig cfg{};
  cfg.cs = s.cellSize;
  cfg.ch = s.cellHeight;
  cfg.walkableSlopeAngle = s.agentMaxSlope;
  // Metres become cells, rounded to the strict side: with 0.2 m cells a height of 1.75 m needs 9
  // cells, a climb of 0.5 m allows 2 and a radius of 0.3 m takes 2. cs and ch must be set before
  // these lines.
  cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
  cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
  cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);  // 12 m
  cfg.maxSimplificationError = 1.3f;                  // cells
  cfg.minRegionArea = 8 * 8;                          // cells: drops tiny islands on furniture tops
  cfg.mergeRegionArea = 20 * 20;
  cfg.maxVertsPerPoly = 6;
  cfg.detailSampleDist = 6.0f * cfg.cs;
  cfg.detailSampleMaxError = 1.0f * cfg.ch;
  Bounds(input, cfg.bmin, cfg.bmax);
  const std::string problem = NavBoundsProblem(Vec3{cfg.bmin[0], cfg.bmin[1], cfg.bmin[2]},
                                               Vec3{cfg.bmax[0], cfg.bmax[1], cfg.bmax[2]}, s);
  if (!problem.empty()) {
    if (error) *error = problem;
    return nullptr;
  }
  // cfg.height is the number of cells along z, not a vertical size.
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

  // False switches off Recast's logging and timers.
  rcContext ctx(false);
  std::unique_ptr<rcHeightfield, HeightfieldFree> solid(rcAllocHeightfield());
  if (!solid ||
      !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
    return Fail(error, "heightfield");

  Soup walk;
  walk.Add(input.walkableTriangles);
  // Marking only raises gentle triangles to walkable; steep ones keep 0 and are still rasterised,
  // as solid ground nobody can stand on.
  walk.areas.assign(walk.triCount(), 0);
  rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, walk.verts.data(), walk.vertCount(),
                          walk.tris.data(), walk.triCount(), walk.areas.data());
  if (!rcRasterizeTriangles(&ctx, walk.verts.data(), walk.vertCount(), walk.tris.data(),
                            walk.areas.data(), walk.triCount(), *solid, cfg.walkableClimb))
    return Fail(error, "rasterise walkable");
  // Obstacles go in after the floors. The other way round, the floor pass with its climb threshold
  // could merge with a low obstacle top and make it walkable.
  Soup block;
  block.Add(input.obstacleTriangles);
  block.areas.assign(block.triCount(), RC_NULL_AREA);
  // No merge threshold for obstacles: an obstacle top even one voxel above the floor stays
  // unwalkable (with the climb as threshold a low crate would become a step).
  if (block.triCount() > 0 &&
      !rcRasterizeTriangles(&ctx, block.verts.data(), block.vertCount(), block.tris.data(),
                            block.areas.data(), block.triCount(), *solid, 0))
    return Fail(error, "rasterise obstacles");

  // No rcFilterLowHangingWalkableObstacles: it would turn a low obstacle's top into a step.
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
  // Clears floor without enough headroom, such as the space under a table. Both filters edit the
  // solid spans, so they must run before the compact field is built from them.
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

  std::unique_ptr<rcCompactHeightfield, CompactFree> chf(rcAllocCompactHeightfield());
  if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf))
    return Fail(error, "compact heightfield");
  // Nothing below reads the solid field, so its memory is released before the later stages
  // allocate theirs.
  solid.reset();
  // Pulls the walkable edge back by the agent's radius, so that paths can treat the agent as a
  // point.
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return Fail(error, "erode");
  // Areas are marked after the erosion so that an area borders the plain floor without a gap.
  for (const auto& a : input.areas) {
    // An area past 14 has no flag bit: for 15 the shift gives 1 << 16, which is cut to 0 in 16
    // bits.
    if (a.area < 0 || a.area > kNavMaxArea) continue;
    const float bmin[3] = {a.min.x, a.min.y, a.min.z};
    const float bmax[3] = {a.max.x, a.max.y, a.max.z};
    // Only cells that are still walkable are changed, so an area box cannot reopen an obstacle.
    // Where boxes overlap, the later one wins.
    rcMarkBoxArea(&ctx, bmin, bmax, RecastArea(a.area), *chf);
  }
  // Monotone regions: no distance field, a quarter faster than watershed on a house and its
  // yard; the longer polys they make do not matter once paths are string-pulled.
  if (!rcBuildRegionsMonotone(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea))
    return Fail(error, "regions");

  std::unique_ptr<rcContourSet, ContoursFree> cset(rcAllocContourSet());
  if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset))
    return Fail(error, "contours");
  std::unique_ptr<rcPolyMesh, PolyMeshFree> pmesh(rcAllocPolyMesh());
  if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh))
    return Fail(error, "poly mesh");
  // The detail mesh samples floor heights from chf, which therefore has to live until this step.
  std::unique_ptr<rcPolyMeshDetail, DetailFree> dmesh(rcAllocPolyMeshDetail());
  if (!dmesh || !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist,
                                       cfg.detailSampleMaxError, *dmesh))
    return Fail(error, "detail mesh");
  // Recast can succeed with no polys at all, so this case gets its own message before Detour is
  // asked to build from it.
  if (pmesh->npolys == 0) return Fail(error, "nothing walkable");

  // Recast leaves every poly's flags at 0, which Detour treats as impassable.
  for (int i = 0; i < pmesh->npolys; ++i) {
    // The id is translated first because the flag is derived from it: area 3 gets 1 | 16 = 17.
    const int area = GameArea(pmesh->areas[i]);
    pmesh->areas[i] = static_cast<unsigned char>(area);
    pmesh->flags[i] = kNavPolyFlagWalk | NavAreaPolyFlag(area);
  }

  dtNavMeshCreateParams params{};
  params.verts = pmesh->verts;
  params.vertCount = pmesh->nverts;
  params.polys = pmesh->polys;
  params.polyAreas = pmesh->areas;
  params.polyFlags = pmesh->flags;
  params.polyCount = pmesh->npolys;
  params.nvp = pmesh->nvp;
  params.detailMeshes = dmesh->meshes;
  params.detailVerts = dmesh->verts;
  params.detailVertsCount = dmesh->nverts;
  params.detailTris = dmesh->tris;
  params.detailTriCount = dmesh->ntris;
  // Detour wants these three in metres, not in the cell counts of cfg.
  params.walkableHeight = s.agentHeight;
  params.walkableRadius = s.agentRadius;
  params.walkableClimb = s.agentMaxClimb;
  rcVcopy(params.bmin, pmesh->bmin);
  rcVcopy(params.bmax, pmesh->bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;

  unsigned char* data = nullptr;
  int size = 0;
  // Copies everything params points at into one block, so the Recast meshes may be freed on
  // return.
  if (!dtCreateNavMeshData(&params, &data, &size)) return Fail(error, "navmesh data");
  NavMeshPtr mesh(dtAllocNavMesh());
  // With DT_TILE_FREE_DATA a successful init makes the mesh own the block; until then it belongs
  // to this function, hence the dtFree on failure.
  if (!mesh || dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
    dtFree(data);
    return Fail(error, "navmesh init");
  }
  return mesh;
}

}  // namespace hh
