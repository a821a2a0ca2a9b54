#include "platform/internal/navigation/NavFollower.h"

#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>

#include "platform/SceneObject.h"
#include "platform/internal/navigation/NavQuery.h"
#include "platform/navigation/NavAgent.h"

namespace hh {
namespace {

Vec3 ToVec(const float* v) {
  return Vec3{v[0], v[1], v[2]};
}
// Path lengths are measured across the floor: heights come from the mesh, and a corner a few
// centimetres above the foot point (poly versus detail height) is still reached.
float Flat(const Vec3& a, const Vec3& b) {
  return std::hypot(a.x - b.x, a.z - b.z);
}

}  // namespace

NavFollower::NavFollower(NavAgent& agent) : agent_(agent) {
  corridor_.init(kNavMaxPathPolys);
  AcceptObjectPlacement();
}

Vec3 NavFollower::position() const {
  return ToVec(corridor_.getPos());
}

bool NavFollower::Snap(dtNavMeshQuery& query, const Vec3& p) {
  const dtQueryFilter filter = MakeNavFilter(agent_.excludeAreas);
  dtPolyRef ref;
  Vec3 at;
  if (!NavNearest(query, p, filter, ref, at)) return false;
  corridor_.reset(ref, &at.x);
  onMesh_ = true;
  Stand();
  return true;
}

void NavFollower::LeaveMesh() {
  onMesh_ = false;
  const Vec3 p = agent_.object().position();
  corridor_.reset(0, &p.x);
  Stand();
}

bool NavFollower::Plan(dtNavMeshQuery& query, const Vec3& target) {
  if (!onMesh_) return false;
  const dtQueryFilter filter = MakeNavFilter(agent_.excludeAreas);
  dtPolyRef endRef;
  Vec3 end;
  NavPlan plan;
  if (!NavNearest(query, target, filter, endRef, end) ||
      !NavFindPath(query, corridor_.getFirstPoly(), position(), endRef, end, filter, plan)) {
    Stand();
    return false;
  }
  corridor_.setCorridor(&plan.end.x, plan.polys.data(), static_cast<int>(plan.polys.size()));
  agent_.hasPath_ = true;
  agent_.pathPartial_ = plan.partial;
  planned_ = target;
  FindCorners(query, filter, corners_);
  agent_.remaining_ = Remaining(corners_);
  return true;
}

bool NavFollower::HasPathTo(const Vec3& target) const {
  return onMesh_ && agent_.hasPath_ && glm::length(target - planned_) < 1e-3f;
}

void NavFollower::Stand() {
  if (onMesh_) {
    const Vec3 p = position();
    corridor_.reset(corridor_.getFirstPoly(), &p.x);
  }
  speed_ = 0;
  cornersValid_ = false;
  agent_.hasPath_ = false;
  agent_.pathPartial_ = false;
  agent_.remaining_ = 0;
  agent_.velocity_ = Vec3{0};
}

void NavFollower::Arrive() {
  const bool partial = agent_.pathPartial_;
  Stand();
  agent_.pathPartial_ = partial;  // still tells that the goal itself was out of reach
}

void NavFollower::FindCorners(dtNavMeshQuery& query, const dtQueryFilter& filter, Corners& c) {
  c.count = corridor_.findCorners(c.verts, c.flags, c.polys, kMaxCorners, &query, &filter);
  cornersValid_ = true;
  cornersExclude_ = agent_.excludeAreas;
}

float NavFollower::Remaining(const Corners& c) const {
  if (c.count == 0) return 0;  // within 1 cm of the end
  float sum = 0;
  Vec3 from = position();
  for (int i = 0; i < c.count; ++i) {
    const Vec3 to = ToVec(&c.verts[i * 3]);
    sum += Flat(to, from);
    from = to;
  }
  // More corners than we looked at: the rest is at least the straight line to the end.
  if (!(c.flags[c.count - 1] & DT_STRAIGHTPATH_END))
    sum += Flat(ToVec(corridor_.getTarget()), from);
  return sum;
}

void NavFollower::Step(dtNavMeshQuery& query, float dt) {
  NavAgent& a = agent_;
  if (!onMesh_ || !a.hasPath_ || a.isStopped) {
    speed_ = 0;
    a.velocity_ = Vec3{0};
    return;
  }
  const dtQueryFilter filter = MakeNavFilter(a.excludeAreas);
  Corners& c = corners_;
  if (!cornersValid_ || cornersExclude_ != a.excludeAreas) FindCorners(query, filter, c);
  const float remaining = Remaining(c);
  if (remaining <= a.stoppingDistance) {
    Arrive();
    return;
  }

  const float top = std::max(a.speed, 0.0f);
  speed_ = a.acceleration > 0 ? std::min(top, speed_ + a.acceleration * dt) : top;
  float budget = std::min(speed_ * dt, remaining);  // metres this frame, never past the end
  float walked = 0;
  const Vec3 start = position();
  // Walk corner to corner; a fast agent can round a corner within one frame.
  for (int leg = 0; leg < 4 && budget > 1e-6f && c.count > 0; ++leg) {
    const Vec3 from = position();
    const Vec3 corner = ToVec(c.verts);
    const Vec3 d{corner.x - from.x, 0, corner.z - from.z};
    const float len = Flat(corner, from);
    const float step = std::min(budget, len);
    const Vec3 next = len > 1e-6f ? from + d * (step / len) : Vec3{corner.x, from.y, corner.z};
    corridor_.movePosition(&next.x, &query, &filter);
    budget -= step;
    walked += step;
    const Vec3 at = position();
    if ((at.x - next.x) * (at.x - next.x) + (at.z - next.z) * (at.z - next.z) > 1e-6f) {
      cornersValid_ = false;  // slid along an edge: off the straight path
      break;
    }
    if (step < len || (c.flags[0] & DT_STRAIGHTPATH_END)) break;
    FindCorners(query, filter, c);
  }

  const Vec3 moved = position() - start;
  a.velocity_ = moved / dt;
  TurnTowards(moved, dt);
  // Along the path, not the displacement: the next frame measures the corners again anyway.
  const float left = remaining - walked;
  if (left <= a.stoppingDistance) {
    Arrive();
  } else {
    a.remaining_ = left;
  }
  PlaceObject();
}

void NavFollower::TurnTowards(const Vec3& direction, float dt) {
  if (direction.x * direction.x + direction.z * direction.z < 1e-12f) return;
  SceneObject& obj = agent_.object();
  const Vec3 e = obj.eulerAngles();
  // Yaw grows clockwise from +Z towards +X.
  const float want = std::atan2(direction.x, direction.z) * kRad2Deg;
  float delta = std::fmod(want - e.y + 540.0f, 360.0f) - 180.0f;  // shortest turn, degrees
  const float maxTurn = std::max(agent_.angularSpeed, 0.0f) * dt;
  delta = std::clamp(delta, -maxTurn, maxTurn);
  obj.SetRotation(EulerToQuat(Vec3{e.x, e.y + delta, e.z}));
}

bool NavFollower::ObjectMovedByOthers() const {
  const SceneObject& obj = agent_.object();
  if (obj.placementVersion() == placedVersion_) return false;
  return glm::length(obj.position() - placedPosition_) > 1e-4f;
}

void NavFollower::PlaceObject() {
  agent_.object().SetPosition(position());
  AcceptObjectPlacement();
}

void NavFollower::AcceptObjectPlacement() {
  placedVersion_ = agent_.object().placementVersion();
  placedPosition_ = agent_.object().position();
}

}  // namespace hh
