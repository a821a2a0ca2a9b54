// Pieces the benchmarks' bare-library halves share: the same Bullet work the engine does, written
// straight on the library so the two can be timed side by side.
#pragma once

#include <btBulletDynamicsCommon.h>

namespace hh::bare {

inline btTransform At(const btVector3& p) {
  btTransform t;
  t.setIdentity();
  t.setOrigin(p);
  return t;
}

// Zones are confirmed by contact tests, so the solver's narrowphase skips them.
struct ZoneSkippingDispatcher : btCollisionDispatcher {
  using btCollisionDispatcher::btCollisionDispatcher;
  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
    if (a->getInternalType() == btCollisionObject::CO_GHOST_OBJECT ||
        b->getInternalType() == btCollisionObject::CO_GHOST_OBJECT)
      return false;
    return btCollisionDispatcher::needsCollision(a, b);
  }
};

}  // namespace hh::bare
