// The player's mover in the world: what blocks it, and one Move with its hits and velocity.
#include "platform/Engine.h"
#include "platform/internal/physics/BulletMath.h"
#include "platform/internal/physics/MoverSolver.h"
#include "platform/internal/physics/PhysicsInternal.h"

namespace hh {

namespace {

bool InTree(const SceneObject* obj, const SceneObject* root) {
  for (; obj; obj = obj->parent())
    if (obj == root) return true;
  return false;
}

// Solid colliders block the mover, except those of its own object tree (the head sphere).
class WorldMoverFilter : public MoverFilter {
 public:
  explicit WorldMoverFilter(const ColliderEntry& mover) : mover_(mover) {}
  bool Blocks(const btCollisionObject& other) const override {
    const ColliderEntry* e = PhysicsWorld::Impl::EntryOf(&other);
    return e && e->alive && !e->isTrigger && !InTree(e->object, mover_.object);
  }

 private:
  const ColliderEntry& mover_;
};

}  // namespace

uint32_t PhysicsWorld::MoveMover(CharacterMover& m, const Vec3& motion) {
  auto* e = static_cast<ColliderEntry*>(m.physicsHandle);
  if (!e || !e->co) return kMoverNone;
  Impl& w = *impl_;
  w.SettleNew();
  w.Refresh(*e);  // follows a teleport, a new radius or height
  SceneObject& obj = *e->object;

  WorldMoverFilter filter(*e);
  MoverSolver solver(w.world, *e->co, filter);
  solver.CountQueriesInto(&w.counts);
  MoverSettings s;
  s.stepOffset = m.stepOffset;
  s.slopeLimit = m.slopeLimit;
  s.skinWidth = m.skinWidth;
  s.wasGrounded = m.grounded_;
  const btVector3 start = e->co->getWorldTransform().getOrigin();
  MoverOutcome out = solver.Move(start, ToBt(motion), s);

  const Vec3 delta = FromBt(out.centre - start);
  obj.SetPosition(obj.position() + delta);
  e->placement = obj.placementVersion();
  w.Stamp(*e);
  // Children (the head) follow now, so casts later in this step see them where they are.
  for (auto* child : obj.children()) w.RefreshTree(*child);
  const float dt = engine_.time().deltaTime;
  m.velocity_ = dt > 0 ? delta / dt : Vec3(0);
  m.flags_ = out.flags;
  m.grounded_ = out.grounded;

  // One hit per collider and move, in the order they were touched.
  std::vector<const ColliderEntry*> seen;
  for (const MoverContact& c : out.contacts) {
    ColliderEntry* other = Impl::EntryOf(c.object);
    if (!other || std::find(seen.begin(), seen.end(), other) != seen.end()) continue;
    seen.push_back(other);
    PendingEvent ev;
    ev.kind = EventKind::MoverHit;
    ev.a = e;
    ev.b = other;
    ev.hit = MoverHit{other->collider, FromBt(c.point), FromBt(c.normal), FromBt(c.direction),
                      c.travelled};
    w.pending.push_back(ev);
  }
  w.DeliverPending();
  w.FreeGraveyard();
  return out.flags;
}

}  // namespace hh
