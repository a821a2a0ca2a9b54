// PhysicsWorld: the Bullet collision world behind every collider, body, zone and the mover.
//
// Colliders join when their object enters the world and leave when it is destroyed or switched
// off. Step() runs one fixed step: it copies moved objects into Bullet, simulates, copies dynamic
// bodies back, and reports zone enters and exits and new solid contacts to the scripts of both
// objects. Ray and sphere casts skip triggers and the layers outside their mask.
//
// Zone events go to both sides in a fixed order (the collider that joined the world first hears
// first). A collider switched off, deactivated or destroyed exits its zones at once, both sides.
// Contact.relativeVelocity is the hearing side's velocity minus the other's (metres per second,
// from before the step). Colliders added this frame are seen by casts at once; objects moved by
// scripts are copied into the world at the next step, or now with SyncObject().
#pragma once

#include <memory>
#include <vector>

#include "platform/Layers.h"
#include "platform/Math.h"
#include "platform/physics/QueryCounts.h"

namespace hh {

class Engine;
class Collider;
class RigidBody;
class CharacterMover;
class SceneObject;

struct RayHit {
  Collider* collider = nullptr;
  SceneObject* object = nullptr;
  Vec3 point{0};
  Vec3 normal{0};
  float distance = 0;  // metres from the origin
};

class PhysicsWorld {
 public:
  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld();

  Vec3 gravity() const;
  void SetGravity(const Vec3& g);

  // One fixed step of `dt` seconds.
  void Step(float dt);

  // First solid hit along the ray; `maxDistance` < 0 means unlimited.
  bool Raycast(const Vec3& origin, const Vec3& direction, RayHit& hit, float maxDistance = -1,
               uint32_t layerMask = kRaycastLayers) const;
  // A sphere swept along `direction`; the first solid hit with its surface normal. Colliders the
  // sphere already overlaps at its start are not hits. `distance` is how far the centre travels.
  bool SphereCast(const Vec3& origin, float radius, const Vec3& direction, RayHit& hit,
                  float maxDistance, uint32_t layerMask = kRaycastLayers) const;

  // Service calls from the components.
  void AddCollider(Collider& c);
  void RemoveCollider(Collider& c);
  void AddBody(RigidBody& b);
  void RemoveBody(RigidBody& b);
  void AddMover(CharacterMover& m);
  void RemoveMover(CharacterMover& m);
  uint32_t MoveMover(CharacterMover& m, const Vec3& motion);
  // The object or a parent was teleported: sync now instead of at the next step.
  void SyncObject(SceneObject& obj);
  // Rigid-body service calls (RigidBody forwards here). A body acts through the first collider
  // of its object; without one these keep the values but nothing moves.
  void UpdateBody(RigidBody& b);  // the kinematic flag, mass or gravity use changed
  Vec3 BodyVelocity(const RigidBody& b) const;
  void SetBodyVelocity(RigidBody& b, const Vec3& v);
  void AddBodyForce(RigidBody& b, const Vec3& force);
  void AddBodyImpulse(RigidBody& b, const Vec3& impulse, const Vec3& worldPoint);
  // Colliders (movers included) in the world.
  size_t colliderCount() const;
  // Bullet queries made so far (benchmarks compare them with bare Bullet calls).
  const PhysicsQueryCounts& queryCounts() const;

  struct Impl;

 private:
  Engine& engine_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace hh
