// NavWorld: owns the navmesh and its query object, and one path follower per agent.
#include "platform/navigation/NavWorld.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/internal/navigation/NavFollower.h"
#include "platform/internal/navigation/NavQuery.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavGeometry.h"
#include "platform/navigation/NavMeshBuild.h"
#include "platform/physics/PhysicsComponents.h"

namespace hh {
namespace {

struct QueryFree {
  void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
};

constexpr int kQueryNodes = 2048;       // A* node pool: enough for a house and its yard
constexpr float kGoalTolerance = 0.5f;  // metres between a goal and the floor it snaps to

}  // namespace

struct NavWorld::Impl {
  // Declared before the query so that it is destroyed after it: the query keeps a pointer into the
  // mesh.
  NavMeshPtr mesh;
  std::unique_ptr<dtNavMeshQuery, QueryFree> query;
  std::vector<std::unique_ptr<NavFollower>> followers;  // indexed by NavAgent::navSlot

  // The slot alone is not proof: the follower there must also point back to this very agent, so a
  // copied or stale slot number finds nothing.
  NavFollower* Find(const NavAgent& a) {
    if (a.navSlot < 0 || a.navSlot >= static_cast<int>(followers.size())) return nullptr;
    NavFollower* f = followers[a.navSlot].get();
    return &f->agent() == &a ? f : nullptr;
  }

  // Scripts may put the object somewhere else (a teleport): the agent follows it there and
  // plans again to its goal.
  void Resync(NavFollower& f) {
    if (!f.ObjectMovedByOthers()) return;
    NavAgent& a = f.agent();
    // Path and goal are read before the calls below change the follower's state.
    const bool hadPath = a.hasPath();
    const Vec3 goal = a.destination();
    f.AcceptObjectPlacement();
    if (!query || !f.Snap(*query, a.object().position())) {
      f.LeaveMesh();
      return;
    }
    if (hadPath) f.Plan(*query, goal);
  }
};

NavWorld::NavWorld(Engine& engine) : engine_(engine), impl_(std::make_unique<Impl>()) {}
NavWorld::~NavWorld() = default;

bool NavWorld::ready() const {
  // The query is set only after both mesh and query were made, so it answers for the pair.
  return impl_->query != nullptr;
}

void NavWorld::Clear() {
  // The query goes first because it refers to the mesh. Followers stay registered, so a later
  // Build can put them back on the floor.
  impl_->query.reset();
  impl_->mesh.reset();
  for (auto& f : impl_->followers) f->LeaveMesh();
}

bool NavWorld::Build(const NavBuildInput& input, const NavBuildSettings& settings) {
  // The old mesh is dropped before the new one is tried, so a failed build leaves no mesh rather
  // than an outdated one.
  Clear();
  std::string error;
  NavMeshPtr mesh = BuildNavMesh(input, settings, &error);
  if (!mesh) {
    engine_.Log("navmesh: not built (" + error + ")");
    return false;
  }
  std::unique_ptr<dtNavMeshQuery, QueryFree> query(dtAllocNavMeshQuery());
  if (!query || dtStatusFailed(query->init(mesh.get(), kQueryNodes))) {
    engine_.Log("navmesh: query init failed");
    return false;
  }
  // Moving the pointer does not move the mesh, so the address given to query->init stays valid.
  impl_->mesh = std::move(mesh);
  impl_->query = std::move(query);
  // Agents that joined before the mesh existed stand where their objects are.
  for (auto& f : impl_->followers) {
    f->AcceptObjectPlacement();
    if (!f->Snap(*impl_->query, f->agent().object().position())) f->LeaveMesh();
  }
  return true;
}

bool NavWorld::BuildFromScene(const NavBuildSettings& settings) {
  NavBuildInput input;
  for (SceneObject* obj : engine_.AllObjects()) AppendNavInput(*obj, input);
  // A scene without walkable shapes drops the old mesh and returns false without logging, unlike a
  // failed Build.
  if (input.walkableTriangles.empty()) {
    Clear();
    return false;
  }
  return Build(input, settings);
}

void NavWorld::Step(float dt) {
  if (dt <= 0 || !impl_->query) return;  // paused: nothing moves
  for (auto& f : impl_->followers) {
    NavAgent& a = f->agent();
    if (!a.enabled() || !a.object().activeInHierarchy()) {
      // An agent that is switched off keeps its slot and is only shown as standing still.
      a.velocity_ = Vec3{0};
      continue;
    }
    // Must come before the follower's step, so that a teleported agent moves on from its new
    // place.
    impl_->Resync(*f);
    f->Step(*impl_->query, dt);
  }
}

bool NavWorld::NearestPoint(const Vec3& p, Vec3& out, unsigned excludeAreas) const {
  if (!impl_->query) return false;
  // Needs no initial value: NavNearest sets it to 0 before searching.
  dtPolyRef ref;
  return NavNearest(*impl_->query, p, MakeNavFilter(excludeAreas), ref, out);
}

bool NavWorld::PathExists(const Vec3& from, const Vec3& to, unsigned excludeAreas) const {
  if (!impl_->query) return false;
  const dtQueryFilter filter = MakeNavFilter(excludeAreas);
  dtPolyRef a, b;
  Vec3 pa, pb;
  if (!NavNearest(*impl_->query, from, filter, a, pa) ||
      !NavNearest(*impl_->query, to, filter, b, pb))
    return false;
  // A goal in a refused area snaps to the nearest allowed floor, which is not the goal.
  if (glm::length(Vec2{pb.x - to.x, pb.z - to.z}) > kGoalTolerance) return false;
  NavPlan plan;
  // A search that stopped short still returns true with a partial plan, so both conditions are
  // needed.
  return NavFindPath(*impl_->query, a, pa, b, pb, filter, plan) && !plan.partial;
}

bool NavWorld::FindPath(const Vec3& from, const Vec3& to, std::vector<Vec3>& corners, bool& partial,
                        unsigned excludeAreas) const {
  // The outputs are reset first, so every false return leaves corners empty.
  corners.clear();
  partial = true;
  if (!impl_->query) return false;
  const dtQueryFilter filter = MakeNavFilter(excludeAreas);
  dtPolyRef a, b;
  Vec3 pa, pb;
  if (!NavNearest(*impl_->query, from, filter, a, pa) ||
      !NavNearest(*impl_->query, to, filter, b, pb))
    return false;
  NavPlan plan;
  // Unlike PathExists this has no goal tolerance: `partial` speaks of the floor the goal snapped
  // to, not of `to` itself.
  if (!NavFindPath(*impl_->query, a, pa, b, pb, filter, plan)) return false;
  partial = plan.partial;
  constexpr int kMaxCorners = 256;
  // A path with more corners is cut to its first 256, which Detour still reports as success.
  float points[kMaxCorners * 3];
  int count = 0;
  // Aims at plan.end rather than pb, because a partial plan does not reach pb's poly.
  if (dtStatusFailed(impl_->query->findStraightPath(&pa.x, &plan.end.x, plan.polys.data(),
                                                    static_cast<int>(plan.polys.size()), points,
                                                    nullptr, nullptr, &count, kMaxCorners)))
    return false;
  for (int i = 0; i < count; ++i)
    corners.push_back({points[i * 3], points[i * 3 + 1], points[i * 3 + 2]});
  return !corners.empty();
}

std::vector<NavMeshTriangle> NavWorld::Triangles() const {
  std::vector<NavMeshTriangle> out;
  const dtNavMesh* mesh = impl_->mesh.get();
  if (!mesh) return out;
  for (int t = 0; t < mesh->getMaxTiles(); ++t) {
    const dtMeshTile* tile = mesh->getTile(t);
    // getMaxTiles counts slots, and a slot without a header holds no tile.
    if (!tile || !tile->header) continue;
    for (int i = 0; i < tile->header->polyCount; ++i) {
      const dtPoly& poly = tile->polys[i];
      // Off-mesh connections are links between two points and have no surface to draw.
      if (poly.getType() == DT_POLYTYPE_OFFMESH_CONNECTION || !tile->detailMeshes) continue;
      const dtPolyDetail& detail = tile->detailMeshes[i];
      // Detail vertices below the poly's own count are the poly's corners; the rest are the
      // detail mesh's extra vertices.
      auto vertex = [&](unsigned char k) {
        // In a poly with 4 corners, k = 2 is its third corner and k = 5 is detailVerts[vertBase +
        // 1].
        const float* v = k < poly.vertCount
                             ? &tile->verts[poly.verts[k] * 3]
                             : &tile->detailVerts[(detail.vertBase + k - poly.vertCount) * 3];
        return Vec3{v[0], v[1], v[2]};
      };
      for (int j = 0; j < detail.triCount; ++j) {
        // Each detail triangle takes four bytes: three vertex indices and one of edge flags.
        const unsigned char* tri = &tile->detailTris[(detail.triBase + j) * 4];
        out.push_back({vertex(tri[0]), vertex(tri[1]), vertex(tri[2]), poly.getArea()});
      }
    }
  }
  return out;
}

void NavWorld::AddAgent(NavAgent& a) {
  // Adding an agent twice would give it two followers.
  if (impl_->Find(a)) return;
  a.navSlot = static_cast<int>(impl_->followers.size());
  impl_->followers.push_back(std::make_unique<NavFollower>(a));
  NavFollower& f = *impl_->followers.back();
  // Without a mesh the agent waits off it until Build snaps all followers.
  if (!impl_->query || !f.Snap(*impl_->query, a.object().position())) f.LeaveMesh();
}

void NavWorld::RemoveAgent(NavAgent& a) {
  if (!impl_->Find(a)) return;
  auto& v = impl_->followers;
  const int slot = a.navSlot;
  // Fills the gap with the last follower instead of shifting the rest: removing slot 0 of 3 puts
  // follower 2 in slot 0, and its agent's navSlot must follow or Find would miss it. Follower
  // order is therefore not stable.
  std::swap(v[slot], v.back());
  v.pop_back();
  // When the last slot is removed nobody moved, and v[slot] would be out of range.
  if (slot < static_cast<int>(v.size())) v[slot]->agent().navSlot = slot;
  a.navSlot = -1;
  a.hasPath_ = false;
  a.remaining_ = 0;
  a.velocity_ = Vec3{0};
}

bool NavWorld::SetDestination(NavAgent& a, const Vec3& target) {
  // Happens before the checks, so a stopped agent is released even when no path is found.
  a.isStopped = false;
  NavFollower* f = impl_->Find(a);
  if (!f || !impl_->query) return false;
  impl_->Resync(*f);
  if (!f->onMesh()) {
    // Placed off the mesh earlier; it may stand on it now.
    f->AcceptObjectPlacement();
    if (!f->Snap(*impl_->query, a.object().position())) return false;
  }
  // Repeating the same target, as a chase does each frame, costs no new search.
  if (f->HasPathTo(target)) return true;
  return f->Plan(*impl_->query, target);
}

void NavWorld::ResetPath(NavAgent& a) {
  if (NavFollower* f = impl_->Find(a)) f->Stand();
}

bool NavWorld::Warp(NavAgent& a, const Vec3& p) {
  NavFollower* f = impl_->Find(a);
  // The object is placed only after a successful snap, so a point with no floor near it gives
  // false without that step.
  if (!f || !impl_->query || !f->Snap(*impl_->query, p)) return false;
  f->PlaceObject();
  return true;
}

}  // namespace hh
