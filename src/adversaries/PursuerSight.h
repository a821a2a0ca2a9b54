// The line of sight that the three pursuers share.
//
// A pursuer sees the player when a ray from his eye towards the player's chest first meets the
// collider tagged "PlayerHead", the player is in range, and either close or inside the view angle.
// Distances are metres between object origins, angles degrees.
#pragma once

#include "platform/Math.h"

namespace hh {

class PhysicsWorld;

inline constexpr float kPursuerEyeHeight = 1.7f;  // metres above the pursuer's origin
inline constexpr float kPlayerAimHeight = 0.8f;   // metres above the player's origin
inline constexpr float kSightRange = 50.0f;       // never seen farther than this
inline constexpr float kCloseSightRange = 7.0f;   // seen in every direction at this or closer
inline constexpr float kAttackRange = 2.0f;       // a sighting this close starts the catch
inline constexpr float kLastLookSeconds = 1.0f;   // how long the last sighting still counts

// Angle in degrees (0 to 180) between `forward` and `toTarget`; 0 when either is (nearly) zero.
float FacingAngle(const Vec3& forward, const Vec3& toTarget);

// Casts the sight ray (default layers, unlimited length) from the eye of a pursuer standing at
// `pursuer` towards the aim point of a player standing at `player`. True when the first solid
// collider hit belongs to an object tagged "PlayerHead".
bool SightRayMeetsHead(const PhysicsWorld& physics, const Vec3& pursuer, const Vec3& player);

// The distance and angle part of the sight test: within kSightRange, and either inside
// `angleSee` or within `closeRange` (the dog's nose reaches farther round than the old people's
// eyes).
bool InSightCone(float distance, float facingAngle, float angleSee,
                 float closeRange = kCloseSightRange);

}  // namespace hh
