/*
 * Draws uniform numbers, either from one kept generator or from a new generator seeded by each
 * clock reading; an empty range returns min without drawing.
 */
#include "platform/Random.h"

#include <chrono>
#include <memory>

namespace hh {

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // The distribution includes both ends, so Range(0, 3) draws 0, 1 or 2.
  std::uniform_int_distribution<int> d(min, max - 1);
  return d(gen_);
}

float Random::Range(float min, float max) {
  if (max <= min) return min;
  std::uniform_real_distribution<float> d(min, max);
  return d(gen_);
}

ClockRandom::ClockRandom() {
  clock_ = [] {
    return static_cast<uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
  };
}

int ClockRandom::Range(int min, int max) {
  if (max <= min) return min;
  std::mt19937_64 gen(clock_());
  std::uniform_int_distribution<int> d(min, max - 1);
  return d(gen);
}

ClockRandom::Clock ClockRandom::SeededClock(uint64_t seed) {
  auto ticks = std::make_shared<uint64_t>(seed * 0x9E3779B97F4A7C15ull);
  // Copies of the returned clock share one counter, so a copy continues the sequence instead of
  // restarting it.
  return [ticks] { return (*ticks)++; };
}

}  // namespace hh
