/*
 * Finds out which targets can be walked to with a single flood of the polygon graph, shared by all
 * targets. NavReachable snaps the start to the mesh, Flood collects the polygons joined to it, and
 * each target then looks for a polygon of that set inside its box. Snap, flood and look-ups use
 * one filter, so they agree on what is walkable.
 */
#include "platform/navigation/NavReach.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cmath>
#include <memory>
#include <unordered_set>

#include "platform/internal/navigation/NavQuery.h"

namespace hh {
namespace {

struct QueryFree {
  void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
};

constexpr int kQueryNodes = 256;  // only nearest-poly look-ups; the flood keeps its own set
constexpr int kPolysNearATarget = 64;

// Every poly joined to `start` through walkable edges.
std::unordered_set<dtPolyRef> Flood(const dtNavMesh& mesh, dtPolyRef start,
                                    const dtQueryFilter& filter) {
  // A poly is marked when it is queued, not when it is opened, so it enters the list once and
  // loops in the graph end.
  std::unordered_set<dtPolyRef> seen{start};
  std::vector<dtPolyRef> open{start};
  while (!open.empty()) {
    const dtPolyRef ref = open.back();
    open.pop_back();
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    // The unchecked look-up is enough here because each ref comes from this mesh's own query or
    // links.
    mesh.getTileAndPolyByRefUnsafe(ref, &tile, &poly);
    for (unsigned i = poly->firstLink; i != DT_NULL_LINK; i = tile->links[i].next) {
      const dtPolyRef next = tile->links[i].ref;
      if (next == 0 || seen.count(next)) continue;
      const dtMeshTile* nextTile = nullptr;
      const dtPoly* nextPoly = nullptr;
      mesh.getTileAndPolyByRefUnsafe(next, &nextTile, &nextPoly);
      // The filter's own test is not exported by the library: the same flag test by hand.
      if (!(nextPoly->flags & filter.getIncludeFlags()) ||
          (nextPoly->flags & filter.getExcludeFlags()))
        continue;
      seen.insert(next);
      open.push_back(next);
    }
  }
  return seen;
}

}  // namespace

std::vector<NavReachResult> NavReachable(const dtNavMesh& mesh, const Vec3& start,
                                         const std::vector<Vec3>& targets, NavReachBox box) {
  std::unique_ptr<dtNavMeshQuery, QueryFree> query(dtAllocNavMeshQuery());
  if (!query || dtStatusFailed(query->init(&mesh, kQueryNodes))) return {};
  const dtQueryFilter filter = MakeNavFilter(0);
  dtPolyRef startRef = 0;
  Vec3 onMesh;
  if (!NavNearest(*query, start, filter, startRef, onMesh)) return {};
  std::vector<NavReachResult> out(targets.size(), NavReachResult::NoFloor);
  const std::unordered_set<dtPolyRef> joined = Flood(mesh, startRef, filter);

  for (size_t t = 0; t < targets.size(); ++t) {
    const Vec3& p = targets[t];
    // The box from `below` under the place to `above` over it.
    const float centre[3] = {p.x, p.y + (box.above - box.below) / 2, p.z};
    // For a place at y = 1 with the default box, the centre is at 0.25 and the half height 1.25,
    // so it spans -1 to 1.5.
    const float half[3] = {box.flat, (box.above + box.below) / 2, box.flat};
    dtPolyRef polys[kPolysNearATarget];
    int count = 0;
    // This matches polygon bounds only, so the exact distances are tested below.
    query->queryPolygons(centre, half, &filter, polys, &count, kPolysNearATarget);
    for (int i = 0; i < count && out[t] != NavReachResult::Reached; ++i) {
      float closest[3];
      if (dtStatusFailed(query->closestPointOnPoly(polys[i], &p.x, closest, nullptr))) continue;
      const float flat = std::hypot(closest[0] - p.x, closest[2] - p.z);
      // Positive when the floor lies below the place: a floor 0.6 m above gives -0.6, outside the
      // default 0.5.
      const float under = p.y - closest[1];
      if (flat > box.flat || under > box.below || under < -box.above) continue;
      // CutOff can still become Reached through a later poly, but not the reverse, since Reached
      // ends the loop.
      out[t] = joined.count(polys[i]) ? NavReachResult::Reached : NavReachResult::CutOff;
    }
  }
  return out;
}

}  // namespace hh
