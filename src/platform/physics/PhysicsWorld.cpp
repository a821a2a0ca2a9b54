// Placeholder until the Bullet world lands: nothing collides, casts hit nothing.
#include "platform/physics/PhysicsWorld.h"

#include "platform/SceneObject.h"
#include "platform/physics/PhysicsComponents.h"

namespace hh {

struct PhysicsWorld::Impl {
  Vec3 gravity{0, -9.81f, 0};
};

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine), impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;
Vec3 PhysicsWorld::gravity() const {
  return impl_->gravity;
}
void PhysicsWorld::SetGravity(const Vec3& g) {
  impl_->gravity = g;
}
void PhysicsWorld::Step(float) {}
bool PhysicsWorld::Raycast(const Vec3&, const Vec3&, RayHit&, float, uint32_t) const {
  return false;
}
bool PhysicsWorld::SphereCast(const Vec3&, float, const Vec3&, RayHit&, float, uint32_t) const {
  return false;
}
void PhysicsWorld::AddCollider(Collider&) {}
void PhysicsWorld::RemoveCollider(Collider&) {}
void PhysicsWorld::AddBody(RigidBody&) {}
void PhysicsWorld::RemoveBody(RigidBody&) {}
void PhysicsWorld::AddMover(CharacterMover&) {}
void PhysicsWorld::RemoveMover(CharacterMover&) {}
uint32_t PhysicsWorld::MoveMover(CharacterMover& m, const Vec3& motion) {
  m.object().Translate(motion);
  return kMoverNone;
}
void PhysicsWorld::SyncObject(SceneObject&) {}

}  // namespace hh
