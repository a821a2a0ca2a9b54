/*
 * Answers whether a pursuer can see the player, keeping nothing between calls. FacingAngle
 * supplies the angle that InSightCone weighs against distance, and SightRayMeetsHead checks what
 * the ray meets first.
 */
#include "adversaries/PursuerSight.h"

#include <algorithm>
#include <cmath>

#include "platform/SceneObject.h"
#include "platform/physics/PhysicsWorld.h"

namespace hh {

float FacingAngle(const Vec3& forward, const Vec3& toTarget) {
  const double lengths = std::sqrt(static_cast<double>(glm::dot(forward, forward)) *
                                   static_cast<double>(glm::dot(toTarget, toTarget)));
  if (lengths < 1e-15) return 0.0f;
  // Rounding can push the cosine just past 1, where acos gives NaN.
  const double c = std::clamp(glm::dot(forward, toTarget) / lengths, -1.0, 1.0);
  return static_cast<float>(std::acos(c) * 180.0 / 3.14159265358979323846);
}

bool SightRayMeetsHead(const PhysicsWorld& physics, const Vec3& pursuer, const Vec3& player) {
  const Vec3 eye = pursuer + Vec3{0, kPursuerEyeHeight, 0};
  const Vec3 aim = player + Vec3{0, kPlayerAimHeight, 0};
  const float length = glm::length(aim - eye);
  // Eye and aim in one point: a ray without a direction hits nothing.
  if (length <= 0.00001f) return false;
  RayHit hit;
  if (!physics.Raycast(eye, (aim - eye) / length, hit)) return false;
  return hit.object && hit.object->tag == "PlayerHead";
}

bool InSightCone(float distance, float facingAngle, float angleSee, float closeRange) {
  // With the default closeRange of 7, a player 5 metres behind him passes at any angle, while one
  // at 60 metres fails even straight ahead.
  return distance <= kSightRange && (facingAngle < angleSee || distance <= closeRange);
}

}  // namespace hh
