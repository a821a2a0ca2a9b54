#include "platform/physics/PhysicsComponents.h"

#include "platform/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace hh {

void Collider::SetEnabled(bool e) {
  enabled_ = e;
}
void Collider::WorldBounds(Vec3& mn, Vec3& mx) const {
  mn = mx = object().position() + center;
}
void Collider::Attached() {}
void Collider::Detached() {}
void Collider::ActiveChanged() {}

void RigidBody::SetKinematic(bool k) {
  kinematic_ = k;
}
Vec3 RigidBody::velocity() const {
  return Vec3{0};
}
void RigidBody::SetVelocity(const Vec3&) {}
void RigidBody::AddForce(const Vec3&) {}
void RigidBody::AddImpulseAtPosition(const Vec3&, const Vec3&) {}
void RigidBody::Attached() {}
void RigidBody::Detached() {}
void RigidBody::ActiveChanged() {}

void CharacterMover::SetEnabled(bool e) {
  enabled_ = e;
}
uint32_t CharacterMover::Move(const Vec3& motion) {
  return object().engine().physics().MoveMover(*this, motion);
}
void CharacterMover::Attached() {}
void CharacterMover::Detached() {}
void CharacterMover::ActiveChanged() {}

}  // namespace hh
