#include "platform/sdl/FogBoxes.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace hh::gl {

namespace {

bool Everywhere(const FogBox& b) {
  return !(b.size.x > 0 || b.size.y > 0 || b.size.z > 0);
}

float Volume(const FogBox& b) {
  return Everywhere(b) ? FLT_MAX : std::max(b.size.x, 0.0f) * b.size.y * b.size.z;
}

// 1 well inside the box, falling to 0 at its edges over `fade` metres, 0 outside.
float Weight(const FogBox& b, const Vec3& p) {
  if (Everywhere(b)) return 1;
  const Vec3 d = glm::abs(p - b.centre);
  const Vec3 half = b.size * 0.5f;
  const float inside = std::min({half.x - d.x, half.y - d.y, half.z - d.z});
  if (!(inside > 0)) return 0;
  if (!(b.fade > 0)) return 1;
  return std::min(inside / b.fade, 1.0f);
}

}  // namespace

Fog FogAt(std::vector<FogBox> boxes, const Vec3& p, const Fog& outside) {
  // Biggest first, so each smaller box blends over what lies round it.
  std::stable_sort(boxes.begin(), boxes.end(),
                   [](const FogBox& a, const FogBox& b) { return Volume(a) > Volume(b); });
  Fog fog = outside;
  for (const FogBox& b : boxes) {
    if (!std::isfinite(b.density)) continue;
    const float w = Weight(b, p);
    fog.density += (std::max(b.density, 0.0f) - fog.density) * w;
    if (b.hasColour) fog.colour += (glm::clamp(b.colour, Vec3(0), Vec3(1)) - fog.colour) * w;
  }
  return fog;
}

float FogDensityAt(std::vector<FogBox> boxes, const Vec3& p, float outside) {
  return FogAt(std::move(boxes), p, {outside, Vec3{0}}).density;
}

}  // namespace hh::gl
