// Seeded random numbers for scenes that scatter things (furniture, books, crates): the same
// generator and draws as the game's own, so a seed lays a scene out the same on every machine.
//
//   Rng rng(7);
//   float w = rng.Range(0.3f, 0.7f);
#pragma once

#include <cstdint>
#include <random>

namespace lb {

class Rng {
 public:
  explicit Rng(uint64_t seed) : gen_(seed) {}
  // Uniform in [min, max]; min when the range is empty.
  float Range(float min, float max) {
    if (max <= min) return min;
    return std::uniform_real_distribution<float>(min, max)(gen_);
  }

 private:
  std::mt19937_64 gen_;
};

}  // namespace lb
