// Zone enters and exits, new solid contacts, and their delivery to the scripts of both sides.
//
// Events are gathered first and delivered after; a script may destroy or switch off colliders
// from any callback. A collider that leaves the world drops its undelivered enters and contacts
// and exits every overlap whose enter was heard, so each side hears an exit for each enter.
#include <algorithm>
#include <cmath>

#include "platform/GameScript.h"
#include "platform/internal/physics/BulletMath.h"
#include "platform/internal/physics/PhysicsInternal.h"

namespace hh {

namespace {

constexpr float kContactSlop = 0.005f;  // metres: points closer than this touch

TrackedPair MakePair(ColliderEntry* x, ColliderEntry* y) {
  if (x->seq > y->seq) std::swap(x, y);
  return TrackedPair{PairKey{x->seq, y->seq}, x, y};
}

struct TouchCallback : btCollisionWorld::ContactResultCallback {
  bool touching = false;
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    if (cp.getDistance() <= 0) touching = true;
    return 0;
  }
};

// What a zone box and the other collider tell at a glance: the other's centre lies deep inside
// the box (touching: boxes, spheres and capsules hold their centre), or its bounds lie well
// outside the box (apart); anything else is Bullet's contact test to decide. The margin keeps
// the answer away from the surface, where Bullet's own tolerance decides.
enum class Quick { Unknown, Inside, Apart };
constexpr float kQuickMargin = 0.01f;  // metres

Quick QuickZoneTest(const btCollisionObject& zone, const btCollisionObject& other) {
  const btCollisionShape* shape = zone.getCollisionShape();
  if (shape->getShapeType() != BOX_SHAPE_PROXYTYPE) return Quick::Unknown;
  const auto* box = static_cast<const btBoxShape*>(shape);
  const btTransform& t = zone.getWorldTransform();
  const btCollisionShape* otherShape = other.getCollisionShape();
  const int type = otherShape->getShapeType();
  if (type == BOX_SHAPE_PROXYTYPE || type == SPHERE_SHAPE_PROXYTYPE ||
      type == CAPSULE_SHAPE_PROXYTYPE) {
    // The box's rounded edges lie outside its core box: inside the core is inside the zone.
    const btVector3 at = t.invXform(other.getWorldTransform().getOrigin());
    const btVector3 core = box->getHalfExtentsWithoutMargin();
    if (std::fabs(at.x()) < core.x() - kQuickMargin &&
        std::fabs(at.y()) < core.y() - kQuickMargin && std::fabs(at.z()) < core.z() - kQuickMargin)
      return Quick::Inside;
  }
  // The other's bounds seen from the zone: centre and half extents along the zone's axes.
  btVector3 lo, hi;
  otherShape->getAabb(other.getWorldTransform(), lo, hi);
  const btVector3 centre = t.invXform((lo + hi) * 0.5f);
  const btVector3 half = (hi - lo) * 0.5f;
  const btMatrix3x3 axes = t.getBasis().transpose().absolute();
  const btVector3 outer = box->getHalfExtentsWithMargin();
  for (int k = 0; k < 3; ++k)
    if (std::fabs(centre[k]) - axes[k].dot(half) > outer[k] + kQuickMargin) return Quick::Apart;
  return Quick::Unknown;
}

// Runs `call` on each active script of the entry's object, re-checking the object between calls.
template <class F>
void ForScripts(ColliderEntry& to, F&& call) {
  ObjectRef ref = to.ref;
  SceneObject* obj = ref.get();
  if (!obj) return;
  const std::vector<GameScript*> scripts = obj->scripts();
  for (auto* s : scripts) {
    if (!ref) return;
    if (s->isActiveAndEnabled()) call(*s);
  }
}

struct DepthGuard {
  int& depth;
  explicit DepthGuard(int& d) : depth(d) { ++depth; }
  ~DepthGuard() { --depth; }
};

}  // namespace

void PhysicsWorld::Impl::DiffZones() {
  // Last step's lists lend their memory: the step allocates nothing once they have grown.
  std::vector<TrackedPair>& now = zoneScratch.now;
  now.clear();
  if (triggersStale) {
    triggers.clear();
    for (auto& owned : entries)
      if (owned && owned->isTrigger && owned->plain) triggers.push_back(owned.get());
    triggersStale = false;
  }
  for (ColliderEntry* e : triggers) {
    auto* ghost = static_cast<btPairCachingGhostObject*>(e->plain.get());
    // The zone's answers of the last step, in the order of its overlaps, which rarely changes.
    const std::vector<CheckedPair>& last = e->zoneChecks;
    std::vector<CheckedPair>& checked = zoneScratch.checked;
    checked.clear();
    size_t cursor = 0;
    for (int i = 0; i < ghost->getNumOverlappingObjects(); ++i) {
      btCollisionObject* other = ghost->getOverlappingObject(i);
      // The same overlap as last step, in the same place, neither side changed since: the
      // answer stands (and the other entry, unchanged, still passes the filters below).
      if (cursor < last.size()) {
        const CheckedPair& c = last[cursor];
        const uint64_t self = c.pair.a == e ? c.stampA : c.stampB;
        const uint64_t them = c.pair.a == e ? c.stampB : c.stampA;
        if (c.other == other && self == e->stamp && slotStamps[c.slot] == them) {
          checked.push_back(c);
          if (c.touching) now.push_back(c.pair);
          ++cursor;
          continue;
        }
      }
      ColliderEntry* o = EntryOf(other);
      if (!o || o == e || !o->alive || o->object == e->object) continue;
      if (o->isTrigger && o->seq < e->seq) continue;  // that zone reports the pair
      // The broadphase pairs are fat boxes and can stay stale: confirm a real overlap, or
      // reuse the last answer while neither side has moved.
      TrackedPair pair = MakePair(e, o);
      CheckedPair check{pair, pair.a->stamp, pair.b->stamp, other, o->slot, false};
      const CheckedPair* before = nullptr;
      if (cursor < last.size() && last[cursor].pair.key == pair.key) {
        before = &last[cursor++];
      } else {
        auto it = std::find_if(last.begin(), last.end(),
                               [&](const CheckedPair& c) { return c.pair.key == pair.key; });
        if (it != last.end()) {
          before = &*it;
          cursor = static_cast<size_t>(it - last.begin()) + 1;
        }
      }
      if (before && before->stampA == check.stampA && before->stampB == check.stampB) {
        check.touching = before->touching;
      } else if (const Quick q = QuickZoneTest(*ghost, *other); q != Quick::Unknown) {
        check.touching = q == Quick::Inside;
      } else {
        TouchCallback touch;
        world.contactPairTest(ghost, other, touch);
        ++counts.contactTests;
        check.touching = touch.touching;
      }
      checked.push_back(check);
      if (check.touching) now.push_back(pair);
    }
    e->zoneChecks.swap(checked);
  }
  // Most steps find the very overlaps of the step before, in the same order: nothing changed,
  // unless a collider that left the world took its pairs along since.
  std::vector<PairKey>& lastKeys = zoneScratch.lastKeys;
  if (now.size() == lastKeys.size() && zonePairs.size() == zoneScratch.lastPairCount &&
      std::equal(now.begin(), now.end(), lastKeys.begin(),
                 [](const TrackedPair& p, const PairKey& k) { return p.key == k; }))
    return;
  lastKeys.clear();
  for (const TrackedPair& p : now) lastKeys.push_back(p.key);

  std::sort(now.begin(), now.end());
  now.erase(std::unique(now.begin(), now.end(),
                        [](const auto& x, const auto& y) { return x.key == y.key; }),
            now.end());

  std::vector<TrackedPair>& entered = zoneScratch.entered;
  std::vector<TrackedPair>& exited = zoneScratch.exited;
  entered.clear();
  exited.clear();
  std::set_difference(now.begin(), now.end(), zonePairs.begin(), zonePairs.end(),
                      std::back_inserter(entered));
  std::set_difference(zonePairs.begin(), zonePairs.end(), now.begin(), now.end(),
                      std::back_inserter(exited));
  zonePairs.swap(now);
  zoneScratch.lastPairCount = zonePairs.size();
  for (auto& p : exited) pending.push_back({EventKind::ZoneExit, p.a, p.b, {}, {}, {}});
  for (auto& p : entered) pending.push_back({EventKind::ZoneEnter, p.a, p.b, {}, {}, {}});
}

void PhysicsWorld::Impl::DiffContacts() {
  struct Touch {
    TrackedPair pair;
    Vec3 point, normalOnB;  // the normal points from b towards a
  };
  std::vector<Touch> now;
  const int count = dispatcher.getNumManifolds();
  for (int i = 0; i < count; ++i) {
    btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    ColliderEntry* x = EntryOf(m->getBody0());
    ColliderEntry* y = EntryOf(m->getBody1());
    if (!x || !y || x->isTrigger || y->isTrigger) continue;
    int best = -1;
    float bestDistance = kContactSlop;
    for (int k = 0; k < m->getNumContacts(); ++k) {
      float d = m->getContactPoint(k).getDistance();
      if (d <= bestDistance) {
        bestDistance = d;
        best = k;
      }
    }
    if (best < 0) continue;
    const btManifoldPoint& cp = m->getContactPoint(best);
    Vec3 point = FromBt((cp.getPositionWorldOnA() + cp.getPositionWorldOnB()) * 0.5f);
    Vec3 normal = FromBt(cp.m_normalWorldOnB);  // from body1 towards body0
    TrackedPair pair = MakePair(x, y);
    if (pair.a != x) normal = -normal;
    now.push_back({pair, point, normal});
  }
  std::sort(now.begin(), now.end(),
            [](const Touch& p, const Touch& q) { return p.pair.key < q.pair.key; });
  now.erase(std::unique(now.begin(), now.end(),
                        [](const Touch& p, const Touch& q) { return p.pair.key == q.pair.key; }),
            now.end());

  std::vector<TrackedPair> next;
  next.reserve(now.size());
  for (const Touch& t : now) {
    next.push_back(t.pair);
    if (std::binary_search(contactPairs.begin(), contactPairs.end(), t.pair)) continue;
    ColliderEntry* a = t.pair.a;
    ColliderEntry* b = t.pair.b;
    PendingEvent ev;
    ev.kind = EventKind::Contact;
    ev.a = a;
    ev.b = b;
    Vec3 va = VelocityOf(*a), vb = VelocityOf(*b);
    ev.contactA = Contact{b->collider, t.point, t.normalOnB, va - vb};
    ev.contactB = Contact{a->collider, t.point, -t.normalOnB, vb - va};
    pending.push_back(ev);
  }
  contactPairs = std::move(next);
}

void PhysicsWorld::Impl::DeliverPending() {
  {
    DepthGuard guard(deliveryDepth);
    while (pendingNext < pending.size()) {
      PendingEvent ev = pending[pendingNext++];
      Deliver(ev);
    }
  }
  if (deliveryDepth == 0) {
    pending.clear();
    pendingNext = 0;
  }
}

void PhysicsWorld::Impl::SendZone(ColliderEntry& to, ColliderEntry& other, bool enter) {
  Collider& c = *other.collider;
  if (enter)
    ForScripts(to, [&](GameScript& s) { s.OnZoneEnter(c); });
  else
    ForScripts(to, [&](GameScript& s) { s.OnZoneExit(c); });
}

void PhysicsWorld::Impl::Deliver(const PendingEvent& ev) {
  DepthGuard guard(deliveryDepth);
  switch (ev.kind) {
    case EventKind::None:
      break;
    case EventKind::ZoneEnter: {
      inFlight.push_back({PairKey{ev.a->seq, ev.b->seq}});
      size_t slot = inFlight.size() - 1;
      inFlight[slot].sentA = true;
      SendZone(*ev.a, *ev.b, true);
      if (!inFlight[slot].cancelled) {
        inFlight[slot].sentB = true;
        SendZone(*ev.b, *ev.a, true);
      }
      inFlight.pop_back();
      break;
    }
    case EventKind::ZoneExit:
      SendZone(*ev.a, *ev.b, false);
      SendZone(*ev.b, *ev.a, false);
      break;
    case EventKind::Contact:
      ForScripts(*ev.a, [&](GameScript& s) { s.OnContact(ev.contactA); });
      if (ev.b->alive) ForScripts(*ev.b, [&](GameScript& s) { s.OnContact(ev.contactB); });
      break;
    case EventKind::MoverHit:
      if (ev.b->alive) ForScripts(*ev.a, [&](GameScript& s) { s.OnMoverHit(ev.hit); });
      break;
  }
}

void PhysicsWorld::Impl::ExitAll(ColliderEntry& e) {
  DepthGuard guard(deliveryDepth);
  // Enters not yet heard are dropped together with their exits.
  std::vector<PairKey> unheard;
  for (size_t i = pendingNext; i < pending.size(); ++i) {
    PendingEvent& ev = pending[i];
    if (ev.a != &e && ev.b != &e) continue;
    if (ev.kind == EventKind::ZoneEnter) unheard.push_back(PairKey{ev.a->seq, ev.b->seq});
    if (ev.kind != EventKind::ZoneExit) ev.kind = EventKind::None;
  }
  contactPairs.erase(std::remove_if(contactPairs.begin(), contactPairs.end(),
                                    [&](const auto& p) { return p.a == &e || p.b == &e; }),
                     contactPairs.end());
  std::vector<TrackedPair> mine;
  auto split = std::stable_partition(zonePairs.begin(), zonePairs.end(),
                                     [&](const auto& p) { return p.a != &e && p.b != &e; });
  mine.assign(split, zonePairs.end());
  zonePairs.erase(split, zonePairs.end());

  for (const TrackedPair& p : mine) {
    if (std::find(unheard.begin(), unheard.end(), p.key) != unheard.end()) continue;
    bool toA = true, toB = true;
    for (auto& f : inFlight) {
      if (!(f.key == p.key)) continue;
      toA = f.sentA;
      toB = f.sentB;
      f.cancelled = true;
    }
    if (toA) SendZone(*p.a, *p.b, false);
    if (toB) SendZone(*p.b, *p.a, false);
  }
}

}  // namespace hh
