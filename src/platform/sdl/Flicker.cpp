#include "platform/sdl/Flicker.h"

#include <algorithm>
#include <cmath>

namespace hh::gl {

namespace {

// Steps of the bulb's state per second, and steps per stretch that either stutters or hums.
constexpr double kStepsPerSecond = 16;
constexpr int64_t kStepsPerStretch = 8;
constexpr float kStutterShare = 0.3f;  // of the stretches
constexpr float kHum = 0.06f;          // of `amount`, the dip outside a stutter

// splitmix64: a well-mixed 64-bit value from any input, so neighbouring steps are unrelated.
uint64_t Mix(uint64_t x) {
  x += 0x9e3779b97f4a7c15ull;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
  return x ^ (x >> 31);
}

// A value in [0, 1) for one step (or stretch) of one lamp in one run.
float Unit(uint64_t seed, uint32_t key, int64_t index, uint64_t salt) {
  uint64_t h = Mix(Mix(Mix(seed) ^ key) ^ static_cast<uint64_t>(index) ^ (salt << 56));
  return static_cast<float>(h >> 40) / static_cast<float>(1u << 24);
}

}  // namespace

uint32_t FlickerKey(std::string_view name) {
  uint32_t h = 2166136261u;  // FNV-1a
  for (char c : name) {
    h ^= static_cast<unsigned char>(c);
    h *= 16777619u;
  }
  return h;
}

float FlickerLevel(uint64_t seed, uint32_t key, double time, float amount) {
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (!(amount > 0) || !std::isfinite(time)) return 1.0f;
  const auto step = static_cast<int64_t>(std::floor(time * kStepsPerSecond));
  const int64_t stretch = step >= 0 ? step / kStepsPerStretch : (step + 1) / kStepsPerStretch - 1;
  const float dip = Unit(seed, key, step, 1);
  if (Unit(seed, key, stretch, 2) >= kStutterShare) return 1.0f - amount * kHum * dip;
  // Stuttering: most steps drop a little, some go nearly out.
  return 1.0f - amount * dip * dip;
}

}  // namespace hh::gl
