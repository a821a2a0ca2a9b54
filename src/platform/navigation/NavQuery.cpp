/*
 * Wraps the Detour queries that NavWorld and NavReach share: building a filter, snapping a place
 * to the mesh and finding the polygons between two snapped points. NavNearest supplies the refs
 * NavFindPath starts and ends with, so both should get the same filter.
 */
#include "platform/internal/navigation/NavQuery.h"

#include "platform/navigation/NavMeshBuild.h"

namespace hh {

dtQueryFilter MakeNavFilter(unsigned excludeAreas) {
  dtQueryFilter f;
  f.setIncludeFlags(kNavPolyFlagWalk);
  f.setExcludeFlags(NavExcludeFlags(excludeAreas));
  return f;
}

bool NavNearest(const dtNavMeshQuery& query, const Vec3& p, const dtQueryFilter& filter,
                dtPolyRef& ref, Vec3& out) {
  ref = 0;
  float pt[3];
  const dtStatus st = query.findNearestPoly(&p.x, kNavSnapHalfExtents, &filter, &ref, pt);
  // Success with ref 0 means "nothing in the box", not an error.
  if (dtStatusFailed(st) || ref == 0) return false;
  out = Vec3{pt[0], pt[1], pt[2]};
  return true;
}

bool NavFindPath(const dtNavMeshQuery& query, dtPolyRef startRef, const Vec3& start,
                 dtPolyRef endRef, const Vec3& end, const dtQueryFilter& filter, NavPlan& plan) {
  // Detour writes straight into the vector, so it is opened to full size first and cut to n
  // afterwards.
  plan.polys.resize(kNavMaxPathPolys);
  int n = 0;
  const dtStatus st = query.findPath(startRef, endRef, &start.x, &end.x, &filter, plan.polys.data(),
                                     &n, kNavMaxPathPolys);
  if (dtStatusFailed(st) || n == 0) {
    plan.polys.clear();
    return false;
  }
  plan.polys.resize(n);
  // findPath reports success also when it stopped short: only the last poly tells.
  plan.partial = dtStatusDetail(st, DT_PARTIAL_RESULT) || plan.polys.back() != endRef;
  plan.end = end;
  // A partial plan ends at the point of its last poly closest to the goal, so that plan.end lies
  // on the corridor.
  if (plan.partial) {
    float closest[3];
    if (dtStatusFailed(query.closestPointOnPoly(plan.polys.back(), &end.x, closest, nullptr)))
      return false;
    plan.end = Vec3{closest[0], closest[1], closest[2]};
  }
  return true;
}

}  // namespace hh
