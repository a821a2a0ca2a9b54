// What the autopilot sees of the scene: where a thing is to aim at, the box it fills, the floor
// to stand on near it, and whether a straight look reaches it. Reads only; never moves anything.
#pragma once

#include <vector>

#include "platform/Math.h"

namespace hh {

class Engine;
class SceneObject;

// The middle of the object's collider in the world (its origin when it has none): where a tap
// ray should go.
Vec3 AimPoint(const SceneObject& obj);
// The world box of the object's collider; false when it has none.
bool ColliderBox(const SceneObject& obj, Vec3& min, Vec3& max);
// A navmesh point near `p` to stand on: the nearest one, looking further down for things high
// on a shelf (up to 4 m). False when there is none.
bool FloorNear(const Engine& engine, const Vec3& p, Vec3& out);
// Whether the first thing a ray from `eye` to the aim point of `target` hits is the target (or
// a part of it), as a tap from there would.
bool SeesDirectly(Engine& engine, const Vec3& eye, const SceneObject& target);
// Length of a path along its corners, across the floor.
float PathLength(const std::vector<Vec3>& corners);
// Horizontal distance.
float FlatDistance(const Vec3& a, const Vec3& b);

}  // namespace hh
