// PhysicsWorld: the entries behind colliders, bodies and movers, and the fixed step.
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/internal/physics/BulletMath.h"
#include "platform/internal/physics/PhysicsInternal.h"

namespace hh {

namespace {

constexpr float kMinMass = 0.001f;        // kilograms: a dynamic body never becomes static
constexpr float kAngularDamping = 0.05f;  // fraction per second, so spins fade

// A collider without a body, not the mover, whose object has not moved and whose settings are
// those it was built from: Refresh() would do nothing. Every step asks this of every collider,
// so it compares the fields in place (a mesh takes the long way, for its triangles).
bool Untouched(const ColliderEntry& e) {
  // Movers and colliders with a body take the full check, because Refresh() also compares values
  // not looked at here, such as mass, gravity use and the kinematic flag.
  if (e.mover || e.body) return false;
  const Collider& c = *e.collider;
  const SceneObject& o = *e.object;
  const ShapeDesc& s = e.desc;
  // The scale compared with itself keeps Refresh()'s answer for a scale that is not a number.
  return c.isTrigger == e.isTrigger && o.layer == e.layer && c.shape == s.shape &&
         c.shape != ColliderShape::Mesh && o.placementVersion() == e.placement &&
         c.center == e.center && c.size == s.size && c.radius == s.radius && c.height == s.height &&
         s.scale == s.scale && s.convexOnly == e.dynamic;
}

bool IsGhost(const btCollisionObject* co) {
  return co->getInternalType() == btCollisionObject::CO_GHOST_OBJECT;
}

}  // namespace

// A pair survives only when each side's group is in the other's mask, so a group of 0 pairs with
// nothing. Pairs with a ghost then pass whatever the other side is, which lets a zone notice
// static colliders. Other pairs need at least one side that is neither static nor kinematic, since
// two such objects cannot push each other.
bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
  if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
      !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
    return false;
  auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
  auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
  if (IsGhost(a) || IsGhost(b)) return true;
  return !a->isStaticOrKinematicObject() || !b->isStaticOrKinematicObject();
}

// Ghost pairs stay in the overlap cache, where zones can read them, but get no contact manifolds,
// so the solver never sees them.
bool Dispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
  if (IsGhost(a) || IsGhost(b)) return false;
  return btCollisionDispatcher::needsCollision(a, b);
}

namespace {

// Bullet's default pools hold 4096 contact manifolds and 4096 pair algorithms (4.5 MB), every
// page of them written when the world is made: close to 2 ms of each start. A whole escape
// peaks at about two dozen manifolds and a few hundred pairs; past a pool Bullet allocates.
btDefaultCollisionConstructionInfo PoolSizes() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 256;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
  return info;
}

}  // namespace

PhysicsWorld::Impl::Impl(Engine& e)
    : engine(e),
      config(PoolSizes()),
      dispatcher(&config),
      world(&dispatcher, &broadphase, &solver, &config) {
  // Without this callback Bullet does not fill a btPairCachingGhostObject's own pair list, and a
  // zone would overlap nothing.
  broadphase.getOverlappingPairCache()->setInternalGhostPairCallback(&ghostCallback);
  broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&pairFilter);
  // Only what moved gets a new box: static colliders are refreshed when their object moves.
  world.setForceUpdateAllAabbs(false);
  world.setGravity(ToBt(gravity));
}

PhysicsWorld::Impl::~Impl() {
  // Bullet objects must leave the world before they are freed, and the world is still whole here.
  // Removed entries leave null holes in the list. Those in the graveyard were taken apart by
  // RemoveEntry(), so a second Unbuild() finds nothing to remove.
  for (auto& e : entries)
    if (e) Unbuild(*e);
  for (auto& e : graveyard) Unbuild(*e);
}

// --- entries

ColliderEntry* PhysicsWorld::Impl::AddEntry(Collider& c, CharacterMover* mover) {
  auto owned = std::make_unique<ColliderEntry>();
  ColliderEntry* e = owned.get();
  e->seq = ++nextSeq;
  e->collider = &c;
  e->mover = mover;
  e->object = &c.object();
  e->ref = c.object().ref();
  // A body acts through one collider, so the entry takes it only if no other has. The link must
  // exist before Build(), which reads it to choose between a rigid body and a plain object.
  if (!mover) {
    if (BodyEntry* b = BodyOf(e->object); b && !b->collider) {
      b->collider = e;
      e->body = b;
    }
  }
  // Slots of removed entries are used again before the stamp array grows: with slots 0, 1 and 2
  // taken and 1 released, the next entry gets 1.
  if (freeSlots.empty()) {
    e->slot = static_cast<uint32_t>(slotStamps.size());
    slotStamps.push_back(0);
  } else {
    e->slot = freeSlots.back();
    freeSlots.pop_back();
  }
  e->index = entries.size();
  entries.push_back(std::move(owned));
  CountEntryOf(e->object, +1);
  c.physicsHandle = e;
  Build(*e);
  // The entry remembers its place in the list, so RemoveEntry() can blank it without a search.
  e->unsettled = unsettled.size();
  unsettled.push_back(e);
  return e;
}

void PhysicsWorld::Impl::RemoveEntry(ColliderEntry& e) {
  if (e.body) {
    // The velocity is kept in the body entry, from where Build() gives it to the next collider
    // that carries this body.
    if (e.rigid) e.body->storedVelocity = FromBt(e.rigid->getLinearVelocity());
    e.body->collider = nullptr;
    e.body = nullptr;
  }
  // Must come before Unbuild(), which clears e.co and frees the shape whose box is needed here.
  WakeBodiesNear(*e.co);
  Unbuild(e);
  e.alive = false;
  // Step() clears this list without touching the indexes stored in the entries, so an old index
  // may be out of range or point at another entry. The slot is blanked, not erased, to keep the
  // other indexes right.
  if (e.unsettled < unsettled.size() && unsettled[e.unsettled] == &e)
    unsettled[e.unsettled] = nullptr;
  e.collider->physicsHandle = nullptr;
  CountEntryOf(e.object, -1);
  slotStamps[e.slot] = 0;
  freeSlots.push_back(e.slot);
  // The entry moves to the graveyard and leaves a null in the list. Pointers to it stay good while
  // events are being delivered, and indexes of other entries do not shift.
  graveyard.push_back(std::move(entries[e.index]));
  ++entryHoles;
  // Closing the gaps costs a walk over the whole list, so it waits for more than 64 holes that are
  // also more than half of it: of 200 places, 100 holes stay and 101 are closed.
  if (entryHoles > 64 && entryHoles > entries.size() / 2) CompactEntries();
  triggersStale = true;
  ExitAll(e);
  FreeGraveyard();
}

// Living entries slide down over the holes in their old order and get their new index. The order
// matters because FirstColliderOf() takes the first match as the collider that joined first.
void PhysicsWorld::Impl::CompactEntries() {
  size_t kept = 0;
  for (auto& e : entries)
    if (e) {
      e->index = kept;
      entries[kept++] = std::move(e);
    }
  entries.resize(kept);
  entryHoles = 0;
}

namespace {

// Binary search by object address, so the list must be sorted. An absent object gives end().
auto FindObject(std::vector<std::pair<const SceneObject*, int>>& v, const SceneObject* obj) {
  auto it = std::lower_bound(v.begin(), v.end(), obj,
                             [](const auto& p, const SceneObject* o) { return p.first < o; });
  return it != v.end() && it->first == obj ? it : v.end();
}

}  // namespace

// Merges the waiting additions into the sorted list of counts, then drops objects with none left.
// Waiting B, A, B become (A, 1) and (B, 2); if the list already held (B, 1), B ends at 3. Doing
// this in one go avoids an insertion into the middle of the vector for each new collider.
void PhysicsWorld::Impl::SortObjectsWithEntries() {
  auto& v = objectsWithEntries;
  if (!newObjects.empty()) {
    std::sort(newObjects.begin(), newObjects.end());
    const size_t old = v.size();
    for (size_t i = 0; i < newObjects.size();) {
      size_t j = i;
      while (j < newObjects.size() && newObjects[j] == newObjects[i]) ++j;
      v.push_back({newObjects[i], static_cast<int>(j - i)});
      i = j;
    }
    newObjects.clear();
    // Both halves are sorted by address and no object repeats within either, so after the merge
    // equal objects are neighbours and one pass can add them up.
    std::inplace_merge(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(old), v.end());
    // An object counted again after reaching 0 appears twice: add the counts up.
    size_t out = 0;
    for (size_t i = 0; i < v.size(); ++i) {
      if (out > 0 && v[out - 1].first == v[i].first)
        v[out - 1].second += v[i].second;
      else
        v[out++] = v[i];
    }
    v.resize(out);
  }
  std::erase_if(v, [](const auto& p) { return p.second <= 0; });
  emptyObjects = 0;
}

// Additions for unknown objects are only queued, which keeps loading many colliders cheap. A
// removal has to merge the queue first, since the object may still be waiting there.
void PhysicsWorld::Impl::CountEntryOf(const SceneObject* obj, int delta) {
  auto& v = objectsWithEntries;
  if (delta > 0) {
    auto it = FindObject(v, obj);
    if (it != v.end()) {
      // The object comes back from a count of 0, so it is no longer one of the empty records
      // waiting to be dropped.
      if (it->second <= 0) --emptyObjects;
      it->second += delta;
    } else {
      newObjects.insert(newObjects.end(), static_cast<size_t>(delta), obj);
    }
    return;
  }
  if (!newObjects.empty()) SortObjectsWithEntries();
  auto it = FindObject(v, obj);
  if (it == v.end()) return;
  it->second += delta;
  // Records that reach 0 stay in place, and are swept out only when there are more than 64 and
  // they make up over half the list.
  if (it->second <= 0 && ++emptyObjects > 64 && emptyObjects > v.size() / 2)
    SortObjectsWithEntries();
}

// Merges waiting additions before looking, so the first question after colliders were added pays
// for the sort. A record with count 0 means no entries.
bool PhysicsWorld::Impl::HasEntries(const SceneObject* obj) {
  if (!newObjects.empty()) SortObjectsWithEntries();
  auto it = FindObject(objectsWithEntries, obj);
  return it != objectsWithEntries.end() && it->second > 0;
}

// While events are being delivered, removed entries may still be referred to, so they are kept
// until a call made at depth 0.
void PhysicsWorld::Impl::FreeGraveyard() {
  if (deliveryDepth == 0) graveyard.clear();
}

BodyEntry* PhysicsWorld::Impl::BodyOf(const SceneObject* obj) const {
  for (auto& b : bodies)
    if (b->object == obj) return b.get();
  return nullptr;
}

// Skips holes and movers; a mover never carries a body.
ColliderEntry* PhysicsWorld::Impl::FirstColliderOf(const SceneObject* obj) const {
  for (auto& e : entries)
    if (e && e->object == obj && !e->mover) return e.get();
  return nullptr;
}

// The collider's centre is given in the object's space. For a mover it is turned but not scaled;
// otherwise the world matrix applies the scale too. For an unturned object at x = 10 with world
// scale 2 and centre x = 1, a mover stands at 11 and another collider at 12.
btTransform PhysicsWorld::Impl::ColliderTransform(const ColliderEntry& e) const {
  const SceneObject& o = *e.object;
  if (e.mover) {
    // Upright whatever the object's turn.
    return MakeTransform(o.position() + o.rotation() * e.collider->center, Quat(1, 0, 0, 0));
  }
  Vec3 p = Vec3(o.worldMatrix() * Vec4(e.collider->center, 1));
  return MakeTransform(p, o.rotation());
}

// Makes the Bullet objects from the current settings, replacing those the entry had, and notes the
// values used so that Refresh() can tell later what changed. Afterwards e.co is the object that
// stands for the collider: the ghost for a trigger, otherwise the rigid body or the plain object.
void PhysicsWorld::Impl::Build(ColliderEntry& e) {
  Unbuild(e);
  Collider& c = *e.collider;
  SceneObject& o = *e.object;
  const RigidBody* rb = e.body ? e.body->component : nullptr;
  e.isTrigger = c.isTrigger && !e.mover;
  e.layer = o.layer;
  e.center = c.center;
  e.dynamic = rb && !rb->isKinematic();
  // The mass is noted as set, not as raised to kMinMass. A mass of 0 is simulated as 0.001 but
  // compared as 0, so Refresh() does not rebuild the body at every step.
  e.mass = rb ? rb->mass : 0;
  e.useGravity = rb ? rb->useGravity : true;
  if (e.mover) {
    e.desc = ShapeDesc{};
    e.desc.shape = ColliderShape::Capsule;
    e.desc.radius = c.radius;
    e.desc.height = c.height;
    e.shape = BuiltShape{};
    e.shape.shape = BuildUprightCapsule(c.radius, c.height);
  } else {
    e.desc = MakeShapeDesc(c, o.lossyScale(), e.dynamic);
    e.shape = BuildShape(e.desc);
  }
  btCollisionShape* shape = e.shape.shape.get();
  const btTransform t = ColliderTransform(e);
  const bool hand = e.layer == kLayerHand;
  // With group 0 the hand layer forms no broadphase pairs, whatever its mask says.
  const int group = hand ? 0 : static_cast<int>(LayerBit(e.layer));
  const int mask = static_cast<int>(CollisionLayers(e.layer));

  if (rb) {
    // Bullet takes mass 0 as immovable, which a kinematic body needs and a dynamic one must avoid.
    float mass = e.dynamic ? std::max(rb->mass, kMinMass) : 0.0f;
    btVector3 inertia(0, 0, 0);
    // Inertia is computed for convex shapes only. With the zero vector left in place Bullet does
    // not let contacts turn the body.
    if (e.dynamic && shape->isConvex()) shape->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    info.m_startWorldTransform = t;
    info.m_angularDamping = kAngularDamping;
    e.rigid = std::make_unique<btRigidBody>(info);
    if (!e.dynamic) {
      // The flag tells Bullet that the transform is set from outside. Deactivation is off so that
      // the body never falls asleep between moves.
      e.rigid->setCollisionFlags(e.rigid->getCollisionFlags() |
                                 btCollisionObject::CF_KINEMATIC_OBJECT);
      e.rigid->setActivationState(DISABLE_DEACTIVATION);
    }
    // Set before the body is added, because addRigidBody() gives the world's gravity to bodies
    // without this flag.
    if (!rb->useGravity) e.rigid->setFlags(e.rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    if (e.dynamic && e.layer == kLayerPlayerShot) {
      // A shot flies many times its own size in one step: its motion is swept, so that it stops
      // at a door a few centimetres thick instead of jumping over it.
      btVector3 middle;
      btScalar radius;
      shape->getBoundingSphere(middle, radius);
      e.rigid->setCcdMotionThreshold(radius);
      e.rigid->setCcdSweptSphereRadius(radius);
    }
    if (e.isTrigger) {
      // The body only carries the zone: it moves but touches nothing.
      e.rigid->setCollisionFlags(e.rigid->getCollisionFlags() |
                                 btCollisionObject::CF_NO_CONTACT_RESPONSE);
      world.addRigidBody(e.rigid.get(), 0, 0);
    } else {
      world.addRigidBody(e.rigid.get(), group, mask);
      e.co = e.rigid.get();
    }
    if (e.dynamic) {
      // A rebuild makes a new btRigidBody at rest, so the saved velocity has to be put back.
      e.rigid->setLinearVelocity(ToBt(e.body->storedVelocity));
      e.rigid->activate(true);
    }
  }
  // A trigger with a body has two Bullet objects: the rigid body that moves, and this ghost that
  // records overlaps. WriteBackBodies() makes the ghost follow.
  if (e.isTrigger) {
    auto ghost = std::make_unique<btPairCachingGhostObject>();
    ghost->setCollisionFlags(ghost->getCollisionFlags() |
                             btCollisionObject::CF_NO_CONTACT_RESPONSE);
    e.plain = std::move(ghost);
  } else if (!rb) {
    e.plain = std::make_unique<btCollisionObject>();
    if (e.mover) {
      e.plain->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
      e.plain->setActivationState(DISABLE_DEACTIVATION);
    } else {
      e.plain->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
      // A new Bullet object counts as active, and the world updates the boxes of active objects at
      // every step. Marked as sleeping, a static collider costs nothing there, and Refresh()
      // updates its box after a move.
      e.plain->setActivationState(ISLAND_SLEEPING);
    }
  }
  if (e.plain) {
    e.plain->setCollisionShape(shape);
    e.plain->setWorldTransform(t);
    world.addCollisionObject(e.plain.get(), group, mask);
    e.co = e.plain.get();
  }
  // Leads from a Bullet object found in a query or contact back to its entry.
  e.co->setUserPointer(&e);
  e.placement = o.placementVersion();
  Stamp(e);
  triggersStale = true;
}

// Objects leave the world first, then are freed, and the shape goes last because they point to it.
// Parts that are already null are skipped, so it can run twice.
void PhysicsWorld::Impl::Unbuild(ColliderEntry& e) {
  triggersStale = true;
  if (e.rigid) world.removeRigidBody(e.rigid.get());
  if (e.plain) world.removeCollisionObject(e.plain.get());
  e.rigid.reset();
  e.plain.reset();
  e.co = nullptr;
  e.shape = BuiltShape{};
}

// Brings an entry up to date in the cheapest way that works: a full rebuild when its shape, layer,
// trigger flag or body settings changed, a new transform when it only moved, nothing otherwise.
void PhysicsWorld::Impl::Refresh(ColliderEntry& e) {
  Collider& c = *e.collider;
  SceneObject& o = *e.object;
  const RigidBody* rb = e.body ? e.body->component : nullptr;
  const uint64_t version = o.placementVersion();
  const bool moved = version != e.placement || c.center != e.center;
  // The layer decides the filter group and mask, which are handed over when the object is added to
  // the world, so a new layer needs a rebuild.
  bool rebuild = (c.isTrigger && !e.mover) != e.isTrigger || o.layer != e.layer;
  if (rb)
    rebuild = rebuild || e.dynamic == rb->isKinematic() || rb->mass != e.mass ||
              rb->useGravity != e.useGravity;
  if (e.mover) {
    rebuild = rebuild || c.radius != e.desc.radius || c.height != e.desc.height;
  } else if (!rebuild) {
    // The world scale can change only with the placement, so it is worked out again only when that
    // version differs.
    Vec3 scale = version != e.placement ? o.lossyScale() : e.desc.scale;
    rebuild = !DescMatches(e.desc, c, scale, e.dynamic);
  }
  if (rebuild) {
    if (e.rigid && e.dynamic) e.body->storedVelocity = FromBt(e.rigid->getLinearVelocity());
    // Wakes bodies around the old shape and place, then, after Build() has replaced e.co, around
    // the new one. Something may have rested on the first or now be touched by the second.
    WakeBodiesNear(*e.co);
    Build(e);
    WakeBodiesNear(*e.co);
    return;
  }
  if (!moved) return;
  const btTransform t = ColliderTransform(e);
  if (e.rigid) {
    if (e.dynamic) {
      e.rigid->setCenterOfMassTransform(t);
      // Only the transform changes: a dynamic body moved by a script keeps its velocity, and is
      // woken so that it does not hang at the new place.
      e.rigid->activate(true);
    } else {
      e.rigid->setWorldTransform(t);
    }
    // The world skips the boxes of inactive objects, so a moved object must have its box updated
    // here or casts and pairs would use the old place.
    world.updateSingleAabb(e.rigid.get());
  }
  if (e.plain) {
    e.plain->setWorldTransform(t);
    world.updateSingleAabb(e.plain.get());
  }
  if (!e.dynamic && !e.mover) WakeBodiesNear(*e.co);
  Stamp(e);
  e.placement = version;
  e.center = c.center;
}

void PhysicsWorld::Impl::RefreshTree(SceneObject& obj) {
  // A collider is in the world only while its object is active in the hierarchy, so a hidden
  // subtree (the hand's hundreds of parts for the items not held) has nothing to refresh.
  if (!obj.activeInHierarchy()) return;
  // The count lookup spares objects without entries the dynamic_cast of each component. Movers are
  // colliders too and are refreshed with the rest.
  if (HasEntries(&obj))
    for (auto& comp : obj.components())
      if (auto* c = dynamic_cast<Collider*>(comp.get()); c && c->physicsHandle)
        Refresh(*static_cast<ColliderEntry*>(c->physicsHandle));
  for (auto* child : obj.children()) RefreshTree(*child);
}

// Sleeping bodies would float where a collider was taken away or moved: wake those nearby.
void PhysicsWorld::Impl::WakeBodiesNear(const btCollisionObject& co) {
  if (bodies.empty()) return;
  btVector3 lo, hi;
  co.getCollisionShape()->getAabb(co.getWorldTransform(), lo, hi);
  // The box grows by 0.1 on each side to reach bodies that rest with a small gap: above a floor
  // whose box ends at y = 0, it wakes sleepers whose box starts no higher than 0.1.
  const btVector3 pad(0.1f, 0.1f, 0.1f);
  lo -= pad;
  hi += pad;
  for (auto& b : bodies) {
    ColliderEntry* e = b->collider;
    if (!e || !e->dynamic || !e->rigid || e->rigid->isActive()) continue;
    btVector3 blo, bhi;
    e->rigid->getAabb(blo, bhi);
    if (TestAabbAgainstAabb2(lo, hi, blo, bhi)) e->rigid->activate(true);
  }
}

// Copies the simulated place of each awake dynamic body to its object. Sleeping ones are only
// stamped, and entries whose object is gone are skipped.
void PhysicsWorld::Impl::WriteBackBodies() {
  for (auto& b : bodies) {
    ColliderEntry* e = b->collider;
    if (!e || !e->dynamic || !e->rigid || !e->ref) continue;
    btRigidBody& body = *e->rigid;
    Stamp(*e);  // the simulation may have moved it, even if it fell asleep this step
    if (!body.isActive()) continue;
    const btTransform& t = body.getWorldTransform();
    SceneObject& o = *e->object;
    Quat q = FromBt(t.getRotation());
    o.SetRotation(q);
    // Undoes the centre offset of ColliderTransform(): with centre y = 1, scale 2 and no turn, a
    // body at y = 5 puts its object at y = 3.
    o.SetPosition(FromBt(t.getOrigin()) - q * (e->center * e->desc.scale));
    // Takes note of the version made by these two writes; otherwise the next Refresh() would take
    // them for a move by a script and wake the body again.
    e->placement = o.placementVersion();
    if (e->isTrigger && e->plain) {
      e->plain->setWorldTransform(t);
      world.updateSingleAabb(e->plain.get());
    }
  }
}

// A dynamic body answers with the velocity saved before the simulation, as the solver has already
// changed the current one by the time contacts are reported.
Vec3 PhysicsWorld::Impl::VelocityOf(const ColliderEntry& e) const {
  if (e.mover) return e.mover->velocity();
  if (e.dynamic && e.body) return e.body->velocityBefore;
  if (e.rigid) return FromBt(e.rigid->getLinearVelocity());
  return Vec3(0);
}

// --- PhysicsWorld

PhysicsWorld::PhysicsWorld(Engine& engine)
    : engine_(engine), impl_(std::make_unique<Impl>(engine)) {}
PhysicsWorld::~PhysicsWorld() = default;

Vec3 PhysicsWorld::gravity() const {
  return impl_->gravity;
}

// The world keeps the value for bodies added later; those already there are updated one by one
// below.
void PhysicsWorld::SetGravity(const Vec3& g) {
  impl_->gravity = g;
  impl_->world.setGravity(ToBt(g));
  // Bullet skips sleeping bodies: give every body that uses gravity the new value.
  for (auto& b : impl_->bodies) {
    ColliderEntry* e = b->collider;
    if (!e || !e->dynamic || !e->rigid || !b->component->useGravity) continue;
    e->rigid->setGravity(ToBt(g));
    e->rigid->activate(true);
  }
}

// The order matters: settings and moves go into Bullet first, then forces, then the simulation.
// Bodies are written back before zones are compared, so that ghosts carried by bodies are at their
// new place.
void PhysicsWorld::Step(float dt) {
  Impl& w = *impl_;
  w.unsettled.clear();
  // Also removes the null holes, which the loop over the snapshot relies on when it reads
  // e->alive.
  if (w.entryHoles > 0) w.CompactEntries();
  // Entries may be added or removed by the refresh: walk a snapshot.
  std::vector<ColliderEntry*>& snapshot = w.stepSnapshot;
  snapshot.clear();
  for (auto& e : w.entries) snapshot.push_back(e.get());
  for (ColliderEntry* e : snapshot)
    if (e->alive && !Untouched(*e)) w.Refresh(*e);
  snapshot.clear();
  for (auto& b : w.bodies) {
    ColliderEntry* e = b->collider;
    if (!e || !e->dynamic || !e->rigid) {
      // Without a dynamic collider the force has nothing to act on. It is dropped so that it does
      // not pile up and hit the body later.
      b->pendingForce = Vec3(0);
      continue;
    }
    b->velocityBefore = FromBt(e->rigid->getLinearVelocity());
    if (b->pendingForce != Vec3(0)) {
      e->rigid->activate(true);
      e->rigid->applyCentralForce(ToBt(b->pendingForce));
      b->pendingForce = Vec3(0);
    }
  }
  // With 0 substeps Bullet advances by exactly dt in one go, with no splitting or interpolation. A
  // dt of 0 still refreshes colliders and reports zones and contacts.
  if (dt > 0) w.world.stepSimulation(dt, 0);
  w.WriteBackBodies();
  w.DiffZones();
  w.DiffContacts();
  w.DeliverPending();
  w.FreeGraveyard();
}

void PhysicsWorld::AddCollider(Collider& c) {
  // A mover passed as a plain collider is sent on, so that its entry gets the mover pointer and is
  // built as an upright capsule.
  if (auto* m = dynamic_cast<CharacterMover*>(&c)) return AddMover(*m);
  if (c.physicsHandle) return;
  impl_->AddEntry(c, nullptr);
}

void PhysicsWorld::RemoveCollider(Collider& c) {
  if (!c.physicsHandle) return;
  impl_->RemoveEntry(*static_cast<ColliderEntry*>(c.physicsHandle));
}

void PhysicsWorld::AddMover(CharacterMover& m) {
  if (m.physicsHandle) return;
  impl_->AddEntry(m, &m);
}

void PhysicsWorld::RemoveMover(CharacterMover& m) {
  RemoveCollider(m);
}

void PhysicsWorld::AddBody(RigidBody& b) {
  if (b.physicsHandle) return;
  Impl& w = *impl_;
  auto owned = std::make_unique<BodyEntry>();
  BodyEntry* entry = owned.get();
  entry->component = &b;
  entry->object = &b.object();
  w.bodies.push_back(std::move(owned));
  b.physicsHandle = entry;
  // A collider that joined before the body was built without one, so it is linked and rebuilt as a
  // rigid body.
  if (ColliderEntry* c = w.FirstColliderOf(entry->object); c && !c->body) {
    c->body = entry;
    entry->collider = c;
    w.Build(*c);
  }
}

void PhysicsWorld::RemoveBody(RigidBody& b) {
  if (!b.physicsHandle) return;
  Impl& w = *impl_;
  auto* entry = static_cast<BodyEntry*>(b.physicsHandle);
  if (ColliderEntry* c = entry->collider) {
    // Unlinked before Build(), which would otherwise make a rigid body again, and before the body
    // entry is freed below.
    c->body = nullptr;
    w.Build(*c);  // stays where the body left it, as a static collider
  }
  b.physicsHandle = nullptr;
  auto it = std::find_if(w.bodies.begin(), w.bodies.end(),
                         [&](const auto& p) { return p.get() == entry; });
  w.bodies.erase(it);
}

void PhysicsWorld::UpdateBody(RigidBody& b) {
  if (!b.physicsHandle) return;
  auto* entry = static_cast<BodyEntry*>(b.physicsHandle);
  if (ColliderEntry* c = entry->collider) impl_->Refresh(*c);
}

// The stored velocity answers only while no collider carries the body.
Vec3 PhysicsWorld::BodyVelocity(const RigidBody& b) const {
  auto* entry = static_cast<const BodyEntry*>(b.physicsHandle);
  if (!entry) return Vec3(0);
  const ColliderEntry* c = entry->collider;
  if (c && c->rigid) return FromBt(c->rigid->getLinearVelocity());
  return entry->storedVelocity;
}

// A dynamic body takes the velocity at once and wakes. Without a collider it is stored for the one
// that comes; with a kinematic one the call changes nothing.
void PhysicsWorld::SetBodyVelocity(RigidBody& b, const Vec3& v) {
  auto* entry = static_cast<BodyEntry*>(b.physicsHandle);
  if (!entry) return;
  ColliderEntry* c = entry->collider;
  if (c && c->rigid && c->dynamic) {
    c->rigid->setLinearVelocity(ToBt(v));
    c->rigid->activate(true);
  } else if (!c) {
    entry->storedVelocity = v;
  }
}

// Forces add up until the next Step(), which applies the sum once: two calls of 10 push with 20
// for that step.
void PhysicsWorld::AddBodyForce(RigidBody& b, const Vec3& force) {
  if (auto* entry = static_cast<BodyEntry*>(b.physicsHandle)) entry->pendingForce += force;
}

void PhysicsWorld::AddBodyImpulse(RigidBody& b, const Vec3& impulse, const Vec3& worldPoint) {
  auto* entry = static_cast<BodyEntry*>(b.physicsHandle);
  // Unlike a force, an impulse changes the velocity at once and is not stored, so without a
  // dynamic collider it is lost.
  if (!entry || !entry->collider || !entry->collider->dynamic) return;
  btRigidBody& body = *entry->collider->rigid;
  body.activate(true);
  // Bullet wants the point relative to the centre of mass.
  body.applyImpulse(ToBt(impulse), ToBt(worldPoint) - body.getCenterOfMassPosition());
}

void PhysicsWorld::SyncObject(SceneObject& obj) {
  impl_->RefreshTree(obj);
}

size_t PhysicsWorld::colliderCount() const {
  // Holes left by removed entries are not colliders: 10 places with 3 holes count as 7.
  return impl_->entries.size() - impl_->entryHoles;
}

const PhysicsQueryCounts& PhysicsWorld::queryCounts() const {
  return impl_->counts;
}

}  // namespace hh
