#include "platform/internal/physics/MoverSolver.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/PhysicsComponents.h"

namespace hh {

namespace {

constexpr int kSlides = 4;               // sweeps per pass
constexpr int kDepenetrations = 4;       // contact-test rounds per move
constexpr float kMinMove = 1e-5f;        // metres: shorter motions are not swept
constexpr float kMinApproach = 0.2f;     // cosine floor when backing off a grazing hit
constexpr float kEdgeInset = 0.05f;      // metres the edge probe looks past the contact
constexpr float kEdgeLift = 0.02f;       // metres above the contact the edge probe starts
constexpr float kEdgeTolerance = 0.03f;  // metres between the contact and the found top
const btVector3 kUpAxis(0, 1, 0);

// Objects the mover never stands on or slides along, whatever the filter says.
bool Ghostly(const btCollisionObject* co) {
  return co->getInternalType() == btCollisionObject::CO_GHOST_OBJECT || !co->hasContactResponse();
}

void CopyFilterBits(const btCollisionObject& body, int& group, int& mask) {
  if (const auto* h = body.getBroadphaseHandle()) {
    group = h->m_collisionFilterGroup;
    mask = h->m_collisionFilterMask;
  } else {
    group = -1;
    mask = -1;
  }
}

struct SweepCallback : btCollisionWorld::ClosestConvexResultCallback {
  SweepCallback(const btVector3& from, const btVector3& to, const btCollisionObject& self,
                const MoverFilter& filter)
      : ClosestConvexResultCallback(from, to), self_(self), filter_(filter), dir_(to - from) {
    CopyFilterBits(self, m_collisionFilterGroup, m_collisionFilterMask);
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    if (!ClosestConvexResultCallback::needsCollision(proxy)) return false;
    auto* co = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return co != &self_ && !Ghostly(co) && filter_.Blocks(*co);
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
    btVector3 n = normalInWorld
                      ? r.m_hitNormalLocal
                      : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    // A surface the motion leaves or runs along does not stop it.
    if (n.dot(dir_) > -1e-6f) return m_closestHitFraction;
    return ClosestConvexResultCallback::addSingleResult(r, normalInWorld);
  }
  const btCollisionObject& self_;
  const MoverFilter& filter_;
  btVector3 dir_;
};

struct RayCallback : btCollisionWorld::ClosestRayResultCallback {
  RayCallback(const btVector3& from, const btVector3& to, const btCollisionObject& self,
              const MoverFilter& filter)
      : ClosestRayResultCallback(from, to), self_(self), filter_(filter) {
    CopyFilterBits(self, m_collisionFilterGroup, m_collisionFilterMask);
    // The default sub-simplex ray cast misses surfaces within a few centimetres of its start.
    m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    if (!ClosestRayResultCallback::needsCollision(proxy)) return false;
    auto* co = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return co != &self_ && !Ghostly(co) && filter_.Blocks(*co);
  }
  const btCollisionObject& self_;
  const MoverFilter& filter_;
};

// Keeps the contact furthest inside the skin and the direction that restores the skin.
struct PenetrationCallback : btCollisionWorld::ContactResultCallback {
  PenetrationCallback(const btCollisionObject& self, const MoverFilter& filter, float skin)
      : self_(self), filter_(filter), skin_(skin) {
    CopyFilterBits(self, m_collisionFilterGroup, m_collisionFilterMask);
    // Closer than half the skin counts: a capsule resting on the skin is left alone.
    m_closestDistanceThreshold = 0.5f * skin;
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    if (!ContactResultCallback::needsCollision(proxy)) return false;
    auto* co = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return co != &self_ && !Ghostly(co) && filter_.Blocks(*co);
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    float deficit = skin_ - cp.getDistance();
    if (cp.getDistance() > 0.5f * skin_ || deficit <= deepest) return 0;
    // The normal points from the second object towards the first.
    btVector3 n = cp.m_normalWorldOnB;
    if (a->getCollisionObject() != &self_) n = -n;
    if (n.length2() < 1e-12f) return 0;
    deepest = deficit;
    push = n.normalized();
    return 0;
  }
  const btCollisionObject& self_;
  const MoverFilter& filter_;
  float skin_;
  float deepest = 0;  // metres to push
  btVector3 push{0, 0, 0};
};

btVector3 Horizontal(const btVector3& v) {
  return btVector3(v.x(), 0, v.z());
}

}  // namespace

MoverSolver::MoverSolver(btCollisionWorld& world, btCollisionObject& body,
                         const MoverFilter& filter)
    : world_(world),
      body_(body),
      shape_(*static_cast<const btConvexShape*>(body.getCollisionShape())),
      filter_(filter) {
  btTransform identity;
  identity.setIdentity();
  btVector3 lo, hi;
  shape_.getAabb(identity, lo, hi);
  bottomOffset_ = -lo.y();
}

void MoverSolver::Place(const btVector3& centre) const {
  btTransform t;
  t.setIdentity();
  t.setOrigin(centre);
  body_.setWorldTransform(t);
}

bool MoverSolver::Walkable(const btVector3& n) const {
  return n.y() >= minWalkableY_;
}

bool MoverSolver::Sweep(const btVector3& from, const btVector3& to, SweepHit& hit) const {
  SweepCallback cb(from, to, body_, filter_);
  btTransform a, b;
  a.setIdentity();
  b.setIdentity();
  a.setOrigin(from);
  b.setOrigin(to);
  world_.convexSweepTest(&shape_, a, b, cb, 0);
  if (counts_) ++counts_->sweeps;
  if (!cb.hasHit()) return false;
  hit.object = cb.m_hitCollisionObject;
  hit.fraction = cb.m_closestHitFraction;
  hit.point = cb.m_hitPointWorld;
  hit.normal = cb.m_hitNormalWorld.length2() > 1e-12f ? cb.m_hitNormalWorld.normalized()
                                                      : -(to - from).normalized();
  return true;
}

btVector3 MoverSolver::Depenetrate(const btVector3& centre, float skin) const {
  btVector3 pos = centre;
  for (int i = 0; i < kDepenetrations; ++i) {
    Place(pos);
    PenetrationCallback cb(body_, filter_, skin);
    world_.contactTest(&body_, cb);
    if (counts_) ++counts_->contactTests;
    if (cb.deepest <= 1e-5f) break;
    pos += cb.push * cb.deepest;
  }
  return pos;
}

// A contact on a steep normal can be the rounded edge of a walkable top (a stair): look just
// past the contact, away from the capsule, for a walkable face at the contact's height.
bool MoverSolver::EdgeWalkable(const btVector3& point, const btVector3& centre) const {
  btVector3 away = Horizontal(point - centre);
  if (away.length2() < 1e-10f) return false;
  away.normalize();
  btVector3 from = point + away * kEdgeInset + kUpAxis * kEdgeLift;
  btVector3 to = from - kUpAxis * (kEdgeLift + 2 * kEdgeTolerance);
  RayCallback cb(from, to, body_, filter_);
  world_.rayTest(from, to, cb);
  if (counts_) ++counts_->rays;
  if (!cb.hasHit() || cb.m_closestHitFraction <= 0) return false;
  btVector3 n = cb.m_hitNormalWorld.normalized();
  return Walkable(n) && std::fabs(cb.m_hitPointWorld.y() - point.y()) <= kEdgeTolerance;
}

bool MoverSolver::GroundProbe(const btVector3& centre) const {
  SweepHit hit;
  float reach = 2 * settings_.skinWidth + 0.02f;
  return Sweep(centre, centre - kUpAxis * reach, hit) && hit.normal.y() > 0;
}

float MoverSolver::RunPass(Pass pass, btVector3 motion, Attempt& a, bool userUp) const {
  const float skin = settings_.skinWidth;
  btVector3 prevNormal(0, 0, 0);
  bool hasPrev = false;
  float moved = 0;
  for (int i = 0; i < kSlides; ++i) {
    float len = motion.length();
    if (len < kMinMove) break;
    btVector3 dir = motion / len;
    SweepHit hit;
    if (!Sweep(a.pos, a.pos + motion, hit)) {
      a.pos += motion;
      a.travelled += len;
      moved += len;
      break;
    }
    const btVector3& n = hit.normal;
    // Stop short so that `skin` stays between the capsule and the surface.
    float approach = std::max(-dir.dot(n), kMinApproach);
    float travel = std::max(0.0f, hit.fraction * len - skin / approach);
    a.pos += dir * travel;
    a.travelled += travel;
    moved += travel;
    a.contacts.push_back({hit.object, hit.point, n, dir, a.travelled});

    btVector3 slideNormal = n;
    if (pass == Pass::Up) {
      if (userUp) a.flags |= kMoverAbove;
      break;
    }
    if (pass == Pass::Down) {
      a.flags |= kMoverBelow;
      a.landed = true;
      // A stepped move may land no higher than the step offset above where it started.
      a.landedWalkable =
          hit.point.y() <= a.maxLandingY && (Walkable(n) || EdgeWalkable(hit.point, a.pos));
      if (a.landedWalkable) break;
    } else if (!Walkable(n)) {
      // Steep ground counts as a wall: slide along it without climbing.
      a.flags |= kMoverSides;
      a.sideBlocked = true;
      btVector3 h = Horizontal(n);
      if (h.length2() > 1e-6f) slideNormal = h.normalized();
    }
    btVector3 rest = dir * (len - travel);
    rest -= slideNormal * rest.dot(slideNormal);
    // In a crease of two surfaces, slide along their common line.
    if (hasPrev && rest.dot(prevNormal) < 0) {
      btVector3 crease = prevNormal.cross(slideNormal);
      if (crease.length2() < 1e-8f) break;
      crease.normalize();
      rest = crease * rest.dot(crease);
    }
    prevNormal = slideNormal;
    hasPrev = true;
    motion = rest;
  }
  return moved;
}

MoverSolver::Attempt MoverSolver::RunAttempt(const btVector3& start, float vertical,
                                             const btVector3& side, float stepUp) const {
  Attempt a;
  a.pos = start;
  if (stepUp > 0) a.maxLandingY = start.y() - bottomOffset_ + stepUp + kEdgeTolerance;
  float userUp = std::max(vertical, 0.0f);
  float rose = 0;
  if (userUp + stepUp > 0) rose = RunPass(Pass::Up, kUpAxis * (userUp + stepUp), a, userUp > 0);
  float stepTaken = std::clamp(rose - userUp, 0.0f, stepUp);
  RunPass(Pass::Side, side, a, false);
  float down = std::max(-vertical, 0.0f) + stepTaken;
  if (down > 0) RunPass(Pass::Down, -kUpAxis * down, a, false);
  btVector3 wanted = side.length2() > 0 ? side.normalized() : btVector3(0, 0, 0);
  a.horizontal = Horizontal(a.pos - start).dot(wanted);
  return a;
}

MoverOutcome MoverSolver::Move(const btVector3& centre, const btVector3& motion,
                               const MoverSettings& s) {
  settings_ = s;
  minWalkableY_ = std::cos(std::clamp(s.slopeLimit, 0.0f, 90.0f) * 3.14159265f / 180.0f) - 1e-4f;
  btVector3 pos = Depenetrate(centre, s.skinWidth);
  btVector3 side = Horizontal(motion);
  float vertical = motion.y();

  Attempt best;
  bool canStep = s.wasGrounded && s.stepOffset > 0 && side.length2() > kMinMove * kMinMove;
  if (canStep) {
    best = RunAttempt(pos, vertical, side, s.stepOffset + s.skinWidth);
    bool badLanding = best.landed && !best.landedWalkable;
    if (badLanding || best.sideBlocked) {
      Attempt flat = RunAttempt(pos, vertical, side, 0);
      if (badLanding || flat.horizontal > best.horizontal + 1e-4f) best = std::move(flat);
    }
  } else {
    best = RunAttempt(pos, vertical, side, 0);
  }

  MoverOutcome out;
  out.centre = best.pos;
  out.flags = best.flags;
  out.grounded = (best.flags & kMoverBelow) != 0;
  if (!out.grounded && vertical <= 0) out.grounded = GroundProbe(best.pos);
  out.contacts = std::move(best.contacts);
  Place(best.pos);
  world_.updateSingleAabb(&body_);
  return out;
}

}  // namespace hh
