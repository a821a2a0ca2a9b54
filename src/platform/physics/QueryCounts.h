// PhysicsQueryCounts: how many Bullet queries the physics world has made since it was created.
//
// Plain counters, bumped where the world calls Bullet (the mover's sweeps, probes and contact
// tests, ray and sphere casts, zone confirmations). Nothing in the game reads them: they let a
// benchmark make the same number of calls on a bare Bullet world and compare the two.
#pragma once

#include <cstdint>

namespace hh {

struct PhysicsQueryCounts {
  uint64_t sweeps = 0;        // convexSweepTest
  uint64_t rays = 0;          // rayTest
  uint64_t contactTests = 0;  // contactTest and contactPairTest
};

}  // namespace hh
