// Ray and sphere casts: the first solid hit outside the masked layers; zones are never hit.
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <LinearMath/btAabbUtil2.h>

#include <cmath>

#include "platform/internal/physics/BulletMath.h"
#include "platform/internal/physics/PhysicsInternal.h"

namespace hh {

namespace {

constexpr float kUnlimited = 10000.0f;  // metres: the length of an "unlimited" cast
// Metres a box is widened by before it is skipped as lying beyond the closest hit: Bullet's
// iterative casts stop up to a millimetre short of a surface, which along a grazing ray is a
// few centimetres.
constexpr float kPruneSlack = 0.05f;

// Layers of the mask, zones and colliders without an entry are not seen.
bool Visible(btBroadphaseProxy* proxy, uint32_t layerMask) {
  auto* co = static_cast<const btCollisionObject*>(proxy->m_clientObject);
  const ColliderEntry* e = PhysicsWorld::Impl::EntryOf(co);
  if (!e || !e->alive || e->isTrigger) return false;
  if (co->getInternalType() == btCollisionObject::CO_GHOST_OBJECT) return false;
  return (static_cast<uint32_t>(proxy->m_collisionFilterGroup) & layerMask) != 0;
}

// The collider's broadphase box (widened by kPruneSlack) is entered along the ray only after the
// closest hit found so far: no hit on it can be closer, so its exact test is skipped. Bullet
// visits the boxes along the ray in tree order, not by distance, and the exact test of a long
// ray against every box it crosses is most of a ray's cost.
bool BeyondClosest(const btBroadphaseProxy* proxy, const btVector3& from, const btVector3& to,
                   float closestFraction) {
  if (closestFraction >= 1) return false;
  const btVector3 slack(kPruneSlack, kPruneSlack, kPruneSlack);
  btScalar enter = 1;
  btVector3 normal;
  if (!btRayAabb(from, to, proxy->m_aabbMin - slack, proxy->m_aabbMax + slack, enter, normal))
    return false;  // the tree said it crosses: leave the decision to the exact test
  return enter > closestFraction;
}

struct RayCallback : btCollisionWorld::ClosestRayResultCallback {
  RayCallback(const btVector3& from, const btVector3& to, uint32_t mask)
      : ClosestRayResultCallback(from, to), mask_(mask) {
    // The default sub-simplex cast misses surfaces a few centimetres from the ray's start.
    m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return Visible(proxy, mask_) &&
           !BeyondClosest(proxy, m_rayFromWorld, m_rayToWorld, m_closestHitFraction);
  }
  // A ray that starts inside a collider does not hit it: the camera sits inside the player's
  // own head, and taps through it must reach the world.
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
    if (r.m_hitFraction <= 0) return m_closestHitFraction;
    return ClosestRayResultCallback::addSingleResult(r, normalInWorld);
  }
  uint32_t mask_;
};

struct SweepCallback : btCollisionWorld::ClosestConvexResultCallback {
  SweepCallback(const btVector3& from, const btVector3& to, uint32_t mask)
      : ClosestConvexResultCallback(from, to), mask_(mask), dir_(to - from) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return Visible(proxy, mask_); }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
    btVector3 n = normalInWorld
                      ? r.m_hitNormalLocal
                      : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    // What the sphere already overlaps, or only grazes while leaving, is not a hit.
    if (r.m_hitFraction <= 0 || n.dot(dir_) > -1e-6f) return m_closestHitFraction;
    return ClosestConvexResultCallback::addSingleResult(r, normalInWorld);
  }
  uint32_t mask_;
  btVector3 dir_;
};

void FillHit(RayHit& hit, const btCollisionObject* co, const btVector3& point,
             const btVector3& normal, float distance) {
  ColliderEntry* e = PhysicsWorld::Impl::EntryOf(co);
  hit.collider = e->collider;
  hit.object = e->object;
  hit.point = FromBt(point);
  hit.normal = normal.length2() > 0 ? FromBt(normal.normalized()) : Vec3(0);
  hit.distance = distance;
}

}  // namespace

bool PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, RayHit& hit,
                           float maxDistance, uint32_t layerMask) const {
  float len = glm::length(direction);
  if (!(len > 0) || maxDistance == 0) return false;
  const float reach = maxDistance < 0 ? kUnlimited : maxDistance;
  const btVector3 from = ToBt(origin);
  const btVector3 to = ToBt(origin + direction / len * reach);
  impl_->SettleNew();
  RayCallback cb(from, to, layerMask & ~LayerBit(kLayerHand));
  impl_->world.rayTest(from, to, cb);
  ++impl_->counts.rays;
  if (!cb.hasHit()) return false;
  FillHit(hit, cb.m_collisionObject, cb.m_hitPointWorld, cb.m_hitNormalWorld,
          cb.m_closestHitFraction * reach);
  return true;
}

bool PhysicsWorld::SphereCast(const Vec3& origin, float radius, const Vec3& direction, RayHit& hit,
                              float maxDistance, uint32_t layerMask) const {
  float len = glm::length(direction);
  if (!(len > 0) || !(radius > 0) || maxDistance == 0) return false;
  const float reach = maxDistance < 0 ? kUnlimited : maxDistance;
  const Vec3 dir = direction / len;
  btSphereShape sphere(radius);
  btTransform from = MakeTransform(origin, Quat(1, 0, 0, 0));
  btTransform to = MakeTransform(origin + dir * reach, Quat(1, 0, 0, 0));
  impl_->SettleNew();
  SweepCallback cb(from.getOrigin(), to.getOrigin(), layerMask & ~LayerBit(kLayerHand));
  impl_->world.convexSweepTest(&sphere, from, to, cb, 0);
  ++impl_->counts.sweeps;
  if (!cb.hasHit()) return false;
  // The distance is the one the sphere's centre travels to the contact.
  FillHit(hit, cb.m_hitCollisionObject, cb.m_hitPointWorld, cb.m_hitNormalWorld,
          cb.m_closestHitFraction * reach);
  return true;
}

}  // namespace hh
