// Physics components: colliders (solid or trigger), rigid bodies and the player's mover.
//
// The data here is what a scene sets; PhysicsWorld (PhysicsWorld.h) owns the Bullet objects
// behind it. Units: metres, kilograms, seconds, degrees.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace hh {

enum class ColliderShape { Box, Sphere, Capsule, Mesh };
// How the navmesh build treats a static collider.
enum class NavUse { None, Walkable, Obstacle };

class Collider : public Component {
 public:
  ColliderShape shape = ColliderShape::Box;
  Vec3 center{0};       // local offset from the object's origin
  Vec3 size{1};         // box: full extents, before the object's scale
  float radius = 0.5f;  // sphere and capsule
  float height = 2.0f;  // capsule, along local Y, caps included
  // Mesh: triangles in local space (three vertices each).
  std::vector<Vec3> triangles;
  bool isTrigger = false;
  NavUse nav = NavUse::None;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool e);
  // World-space box around the collider (used by the navmesh build and the validator).
  void WorldBounds(Vec3& outMin, Vec3& outMax) const;

  void Attached() override;
  void Detached() override;
  void ActiveChanged() override;

  // Owned by PhysicsWorld.
  void* physicsHandle = nullptr;

 private:
  bool enabled_ = true;
};

class RigidBody : public Component {
 public:
  float mass = 1.0f;
  bool useGravity = true;
  bool isKinematic() const { return kinematic_; }
  // Switching to dynamic wakes the body; switching to kinematic stops it where it is.
  void SetKinematic(bool k);
  Vec3 velocity() const;
  void SetVelocity(const Vec3& v);
  // A force (newtons) applied during the next physics step only.
  void AddForce(const Vec3& force);
  // An impulse (newton seconds) at a world point.
  void AddImpulseAtPosition(const Vec3& impulse, const Vec3& worldPoint);

  void Attached() override;
  void Detached() override;
  void ActiveChanged() override;

  void* physicsHandle = nullptr;
  bool kinematicAtLoad = false;  // scene value, applied when the body enters the world

 private:
  bool kinematic_ = false;
};

// Collision flags of a mover step: which sides touched something.
enum MoverFlags : uint32_t {
  kMoverNone = 0,
  kMoverSides = 1,
  kMoverAbove = 2,
  kMoverBelow = 4,
};

// The player's collide-and-slide capsule. It is upright, its base at the object's origin plus
// `center` minus half the height (a height below 2 x radius makes it a sphere around `center`).
// It is a collider of its own (shape Capsule, never a trigger): zones hear it arrive and leave,
// and contacts and zone events name it as the other collider. `size`, `triangles`, `isTrigger`
// and `nav` do not apply to it.
class CharacterMover : public Collider {
 public:
  CharacterMover() {
    shape = ColliderShape::Capsule;
    radius = 0.5f;
    height = 1.8f;
    center = Vec3{0, 0.9f, 0};
  }
  float stepOffset = 0.3f;   // metres it climbs without a ramp
  float slopeLimit = 45.0f;  // degrees; steeper ground is a wall
  float skinWidth = 0.02f;   // metres kept between the capsule and what it touches

  // Moves by `motion` (metres, world space), sliding along what it touches. Returns MoverFlags.
  // Does nothing (returns kMoverNone) while the mover is off.
  uint32_t Move(const Vec3& motion);
  bool isGrounded() const { return grounded_; }
  uint32_t collisionFlags() const { return flags_; }
  // Metres per second of the last Move.
  Vec3 velocity() const { return velocity_; }

  void Attached() override;
  void Detached() override;
  void ActiveChanged() override;

  // Written by PhysicsWorld.
  bool grounded_ = false;
  uint32_t flags_ = kMoverNone;
  Vec3 velocity_{0};
};

}  // namespace hh
