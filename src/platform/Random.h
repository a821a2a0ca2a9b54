// Random numbers. The engine generator is seeded once per run, so a seeded run repeats.
// The clock-seeded generator makes a new generator from a clock reading at each call; its clock is
// injectable, and under a fixed seed it reads a clock derived from that seed.
#pragma once

#include <cstdint>
#include <functional>
#include <random>

namespace hh {

class Random {
 public:
  explicit Random(uint64_t seed = 1) { Seed(seed); }
  void Seed(uint64_t seed) { gen_.seed(seed); }
  // Uniform integer in [min, max); min when the range is empty.
  int Range(int min, int max);
  // Uniform float in [min, max].
  float Range(float min, float max);

 private:
  std::mt19937_64 gen_;
};

class ClockRandom {
 public:
  using Clock = std::function<uint64_t()>;
  ClockRandom();  // reads the system clock (nanoseconds)
  void SetClock(Clock clock) { clock_ = std::move(clock); }
  // A uniform integer in [min, max) from a new generator seeded with one clock reading.
  int Range(int min, int max);
  // A clock that starts at `seed` and ticks on every reading, for reproducible runs.
  static Clock SeededClock(uint64_t seed);

 private:
  Clock clock_;
};

}  // namespace hh
