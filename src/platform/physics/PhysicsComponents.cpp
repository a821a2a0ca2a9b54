// Colliders, bodies and the mover join the physics world while their object is active and they
// are on, and leave it when switched off or destroyed.
#include "platform/physics/PhysicsComponents.h"

#include <algorithm>
#include <limits>

#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/physics/PhysicsWorld.h"

namespace hh {

namespace {

void Grow(Vec3& lo, Vec3& hi, const Vec3& p) {
  lo = glm::min(lo, p);
  hi = glm::max(hi, p);
}

}  // namespace

// --- Collider

void Collider::SetEnabled(bool e) {
  if (e == enabled_) return;
  // Set before the call, since ActiveChanged reads it. The call is virtual, so a CharacterMover
  // runs its own version.
  enabled_ = e;
  ActiveChanged();
}

void Collider::WorldBounds(Vec3& outMin, Vec3& outMax) const {
  const SceneObject& o = object();
  const Mat4 m = o.worldMatrix();
  const Vec3 scale = glm::abs(o.lossyScale());
  // Starts inside out, so the first point passed to Grow sets both ends.
  Vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
  switch (shape) {
    case ColliderShape::Box:
      for (int i = 0; i < 8; ++i) {
        // The three low bits of i pick the signs: i = 5 gives +x, -y, +z. All eight corners are
        // needed because rotation can make any of them the outermost.
        Vec3 corner = center + size * 0.5f * Vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
        Grow(lo, hi, Vec3(m * Vec4(corner, 1)));
      }
      break;
    case ColliderShape::Sphere: {
      Vec3 c = Vec3(m * Vec4(center, 1));
      // The largest axis sets the radius, as in BuildShape, so the bounds agree with the sphere
      // Bullet gets.
      float r = radius * std::max({scale.x, scale.y, scale.z});
      Grow(lo, hi, c - Vec3(r));
      Grow(lo, hi, c + Vec3(r));
      break;
    }
    case ColliderShape::Capsule: {
      // A mover stays upright and ignores its object's scale, so its centre is rotated and shifted
      // but not scaled, and its axis is world up.
      const bool mover = dynamic_cast<const CharacterMover*>(this) != nullptr;
      Vec3 c = mover ? o.position() + o.rotation() * center : Vec3(m * Vec4(center, 1));
      Vec3 s = mover ? Vec3(1) : scale;
      float r = radius * std::max(s.x, s.z);
      // Distance from the centre to each cap centre: height 2 and radius 0.5 give 0.5. The floor
      // of 0 puts both caps on the centre when the height is below twice the radius.
      float half = std::max(height * s.y * 0.5f - r, 0.0f);
      Vec3 axis = mover ? kUp : o.rotation() * kUp;
      for (float side : {-1.0f, 1.0f}) {
        // Boxes around the two cap spheres together enclose the capsule at any tilt.
        Grow(lo, hi, c + axis * half * side - Vec3(r));
        Grow(lo, hi, c + axis * half * side + Vec3(r));
      }
      break;
    }
    case ColliderShape::Mesh:
      for (const Vec3& v : triangles) Grow(lo, hi, Vec3(m * Vec4(v, 1)));
      // With no vertices the box would stay inside out, so it shrinks to a point at the object.
      if (triangles.empty()) lo = hi = o.position();
      break;
  }
  outMin = lo;
  outMax = hi;
}

void Collider::Attached() {
  ActiveChanged();
}

void Collider::Detached() {
  engine().physics().RemoveCollider(*this);
}

// A non-null physicsHandle means the collider is in the world. Only a difference between that and
// the wanted state triggers a call, so repeated notifications are harmless.
void Collider::ActiveChanged() {
  // Before the object enters the world it is not active in the hierarchy.
  const bool want = enabled_ && object().activeInHierarchy() && !object().destroyed();
  if (want && !physicsHandle)
    engine().physics().AddCollider(*this);
  else if (!want && physicsHandle)
    engine().physics().RemoveCollider(*this);
}

// --- RigidBody

void RigidBody::SetKinematic(bool k) {
  if (k == kinematic_) return;
  kinematic_ = k;
  if (physicsHandle) engine().physics().UpdateBody(*this);
}

// Outside the world a body reads as at rest, and the setters below drop their input instead of
// keeping it for later.
Vec3 RigidBody::velocity() const {
  return physicsHandle ? engine().physics().BodyVelocity(*this) : Vec3(0);
}

void RigidBody::SetVelocity(const Vec3& v) {
  if (physicsHandle) engine().physics().SetBodyVelocity(*this, v);
}

void RigidBody::AddForce(const Vec3& force) {
  if (physicsHandle) engine().physics().AddBodyForce(*this, force);
}

void RigidBody::AddImpulseAtPosition(const Vec3& impulse, const Vec3& worldPoint) {
  if (physicsHandle) engine().physics().AddBodyImpulse(*this, impulse, worldPoint);
}

void RigidBody::Attached() {
  // Must come before ActiveChanged, which may add the body at once. It also replaces whatever
  // SetKinematic stored before attaching.
  kinematic_ = kinematicAtLoad;
  ActiveChanged();
}

void RigidBody::Detached() {
  engine().physics().RemoveBody(*this);
}

void RigidBody::ActiveChanged() {
  // Unlike a collider, a body has no switch of its own; only the object's state decides.
  const bool want = object().activeInHierarchy() && !object().destroyed();
  if (want && !physicsHandle)
    engine().physics().AddBody(*this);
  else if (!want && physicsHandle)
    engine().physics().RemoveBody(*this);
}

// --- CharacterMover

uint32_t CharacterMover::Move(const Vec3& motion) {
  // Leaves grounded_, flags_ and velocity_ as the last move set them.
  if (!physicsHandle) return kMoverNone;
  return engine().physics().MoveMover(*this, motion);
}

// The mover overrides all three notifications so that it enters through AddMover; the inherited
// versions would register it as an ordinary collider.
void CharacterMover::Attached() {
  ActiveChanged();
}

void CharacterMover::Detached() {
  engine().physics().RemoveMover(*this);
}

void CharacterMover::ActiveChanged() {
  const bool want = enabled() && object().activeInHierarchy() && !object().destroyed();
  if (want && !physicsHandle)
    engine().physics().AddMover(*this);
  else if (!want && physicsHandle)
    engine().physics().RemoveMover(*this);
}

}  // namespace hh
