// The inside of PhysicsWorld, shared by its source files: the Bullet world and the record kept
// for every collider, body and mover. Not for use outside src/platform/physics.
#pragma once

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "platform/Events.h"
#include "platform/SceneObject.h"
#include "platform/physics/ColliderShapes.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/physics/PhysicsWorld.h"

namespace hh {

struct BodyEntry;
struct ColliderEntry;

struct PairKey {
  uint64_t lo = 0, hi = 0;
  bool operator<(const PairKey& o) const { return lo < o.lo || (lo == o.lo && hi < o.hi); }
  bool operator==(const PairKey& o) const { return lo == o.lo && hi == o.hi; }
};

// Two colliders that overlap (zones) or touch (contacts); `a` has the lower seq.
struct TrackedPair {
  PairKey key;
  ColliderEntry* a = nullptr;
  ColliderEntry* b = nullptr;
  bool operator<(const TrackedPair& o) const { return key < o.key; }
};

// A zone pair's last contact test, reused while neither side has moved. `other` and `slot` let
// the next step recognise the pair without looking at the other entry (see slotStamps).
struct CheckedPair {
  TrackedPair pair;
  uint64_t stampA = 0, stampB = 0;
  const btCollisionObject* other = nullptr;
  uint32_t slot = 0;  // the other entry's
  bool touching = false;
};

// One collider (or mover) in the world. `seq` orders pairs and events the same way every run.
// Every step looks at each entry and each zone at the entries it overlaps: what those looks
// read comes first, within one cache line.
struct alignas(64) ColliderEntry {
  uint64_t seq = 0;
  Collider* collider = nullptr;
  CharacterMover* mover = nullptr;  // the same component when this is the player's mover
  SceneObject* object = nullptr;
  BodyEntry* body = nullptr;
  uint64_t placement = 0;  // the object's placementVersion() last copied into Bullet
  uint64_t stamp = 0;      // new whenever the Bullet object moves or is rebuilt (Stamp())
  int layer = 0;
  bool alive = true;
  bool isTrigger = false;
  bool dynamic = false;  // driven by the simulation

  // The rest of what the Bullet objects were built from; a change rebuilds them.
  ShapeDesc desc;
  Vec3 center{0};
  float mass = 0;
  bool useGravity = true;
  ObjectRef ref;

  uint32_t slot = 0;     // its place in PhysicsWorld::Impl::slotStamps
  size_t index = 0;      // its place in PhysicsWorld::Impl::entries
  size_t unsettled = 0;  // its place in PhysicsWorld::Impl::unsettled, while it is there
  // A zone's contact tests of the last step, in the order of its overlaps (reused while
  // neither side has moved).
  std::vector<CheckedPair> zoneChecks;

  BuiltShape shape;
  std::unique_ptr<btCollisionObject> plain;  // a static, kinematic or trigger (ghost) object
  std::unique_ptr<btRigidBody> rigid;        // the body, when one is linked
  btCollisionObject* co = nullptr;           // the object that stands for the collider
};

struct BodyEntry {
  RigidBody* component = nullptr;
  SceneObject* object = nullptr;
  ColliderEntry* collider = nullptr;
  Vec3 pendingForce{0};    // newtons, for the next step only
  Vec3 velocityBefore{0};  // metres per second at the start of the last step
  Vec3 storedVelocity{0};  // kept while no collider carries the body
};

enum class EventKind { None, ZoneEnter, ZoneExit, Contact, MoverHit };

struct PendingEvent {
  EventKind kind = EventKind::None;
  ColliderEntry* a = nullptr;  // MoverHit: the mover
  ColliderEntry* b = nullptr;  // MoverHit: what it hit
  Contact contactA, contactB;  // as each side hears it
  MoverHit hit;
};

// Which broadphase pairs Bullet tracks: zones with everything they may overlap, and solid
// pairs where a dynamic body takes part. Static and kinematic pairs never collide.
struct PairFilter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
};

// The solver's narrowphase skips zones: their overlaps are confirmed by contact tests.
struct Dispatcher : btCollisionDispatcher {
  using btCollisionDispatcher::btCollisionDispatcher;
  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
};

struct PhysicsWorld::Impl {
  explicit Impl(Engine& e);
  ~Impl();

  Engine& engine;
  btDefaultCollisionConfiguration config;
  Dispatcher dispatcher;
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world;
  btGhostPairCallback ghostCallback;
  PairFilter pairFilter;
  Vec3 gravity{0, -9.81f, 0};
  PhysicsQueryCounts counts;

  // In seq order. A removed entry leaves a hole (null) that CompactEntries() closes, so that
  // removing each of n colliders does not move the other n: loads and unloads stay linear.
  std::vector<std::unique_ptr<ColliderEntry>> entries;
  size_t entryHoles = 0;
  void CompactEntries();
  std::vector<std::unique_ptr<ColliderEntry>> graveyard;  // removed, freed after delivery
  std::vector<std::unique_ptr<BodyEntry>> bodies;
  uint64_t nextSeq = 0;
  // Added since the last step: their settings may still be filled in after Add<Collider>(), so
  // casts and moves refresh them first. A removed entry leaves null here.
  std::vector<ColliderEntry*> unsettled;
  std::vector<ColliderEntry*> stepSnapshot;  // Step()'s walk, kept to reuse its memory
  // Every entry's stamp, by slot, in one small array: zones check that the colliders they
  // overlap are unchanged without reading each one. Stamps are never reused, and a free slot
  // holds 0, so a slot's stamp names one entry in one state.
  uint64_t lastStamp = 0;
  std::vector<uint64_t> slotStamps;
  std::vector<uint32_t> freeSlots;
  void Stamp(ColliderEntry& e) {
    e.stamp = ++lastStamp;
    slotStamps[e.slot] = e.stamp;
  }
  // Objects that have entries, sorted, with how many: RefreshTree() looks at the components
  // of those only (the player's rig has many objects and one collider below the body). New
  // objects wait in `newObjects` and counts that reach 0 stay until the next sort, so a load
  // or an unload of n colliders sorts once instead of moving the list n times.
  std::vector<std::pair<const SceneObject*, int>> objectsWithEntries;
  std::vector<const SceneObject*> newObjects;
  size_t emptyObjects = 0;
  void CountEntryOf(const SceneObject* obj, int delta);
  bool HasEntries(const SceneObject* obj);
  void SortObjectsWithEntries();
  // The zones among the entries, in seq order; gathered again after an entry is built or goes.
  std::vector<ColliderEntry*> triggers;
  bool triggersStale = true;

  std::vector<TrackedPair> zonePairs;     // sorted: overlaps scripts have been told of
  std::vector<TrackedPair> contactPairs;  // sorted: solid contacts of the last step
  std::vector<PendingEvent> pending;
  struct ZoneScratch {
    std::vector<TrackedPair> now, entered, exited;
    std::vector<CheckedPair> checked;
    std::vector<PairKey> lastKeys;  // the last diffed step's touching pairs, as found
    size_t lastPairCount = 0;       // zonePairs.size() right after that diff
  } zoneScratch;                    // DiffZones()'s working lists, kept to reuse their memory
  size_t pendingNext = 0;
  int deliveryDepth = 0;
  // Zone enters being delivered: which sides heard them (a removal mid-way exits only those).
  struct InFlight {
    PairKey key;
    bool sentA = false, sentB = false, cancelled = false;
  };
  std::vector<InFlight> inFlight;

  // --- entries (PhysicsWorld.cpp)
  ColliderEntry* AddEntry(Collider& c, CharacterMover* mover);
  void RemoveEntry(ColliderEntry& e);
  void Build(ColliderEntry& e);
  void Unbuild(ColliderEntry& e);
  // Rebuilds on changed settings, copies a moved object into Bullet.
  void Refresh(ColliderEntry& e);
  void RefreshTree(SceneObject& obj);
  void SettleNew() {
    if (unsettled.empty()) return;
    std::vector<ColliderEntry*> fresh;
    fresh.swap(unsettled);
    for (auto* e : fresh)
      if (e) Refresh(*e);
  }
  btTransform ColliderTransform(const ColliderEntry& e) const;
  BodyEntry* BodyOf(const SceneObject* obj) const;
  ColliderEntry* FirstColliderOf(const SceneObject* obj) const;
  void WriteBackBodies();
  void WakeBodiesNear(const btCollisionObject& co);
  void FreeGraveyard();
  static ColliderEntry* EntryOf(const btCollisionObject* co) {
    return co ? static_cast<ColliderEntry*>(co->getUserPointer()) : nullptr;
  }
  Vec3 VelocityOf(const ColliderEntry& e) const;

  // --- events (PhysicsEvents.cpp)
  void DiffZones();
  void DiffContacts();
  void DeliverPending();
  void Deliver(const PendingEvent& ev);
  void SendZone(ColliderEntry& to, ColliderEntry& other, bool enter);
  // Exits for every overlap of a collider that leaves the world; drops its pending events.
  void ExitAll(ColliderEntry& e);
};

}  // namespace hh
