/*
 * Geometry questions the autopilot asks of the scene. AimPoint builds on ColliderBox, and
 * SeesDirectly casts its ray at AimPoint; FloorNear asks the navmesh, while PathLength and
 * FlatDistance are plain arithmetic.
 */
#include "app/autoplay/SceneLooks.h"

#include "platform/Engine.h"
#include "platform/Layers.h"
#include "platform/SceneObject.h"
#include "platform/navigation/NavWorld.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/physics/PhysicsWorld.h"

namespace hh {

bool ColliderBox(const SceneObject& obj, Vec3& min, Vec3& max) {
  const Collider* c = obj.Get<Collider>();
  if (!c) return false;
  c->WorldBounds(min, max);
  return true;
}

Vec3 AimPoint(const SceneObject& obj) {
  Vec3 min, max;
  if (ColliderBox(obj, min, max)) return (min + max) * 0.5f;
  return obj.position();
}

bool FloorNear(const Engine& engine, const Vec3& p, Vec3& out) {
  // The first height that finds floor wins, so a shelf's own level is preferred to the storey
  // below it.
  NavWorld& nav = const_cast<Engine&>(engine).nav();
  // The snap box reaches 1 m up and down: step down a metre at a time for shelves.
  for (float down = 0; down <= 4.0f; down += 1.0f)
    if (nav.NearestPoint(p - Vec3{0, down, 0}, out)) return true;
  return false;
}

namespace {
bool IsPartOf(const SceneObject* hit, const SceneObject& target) {
  // Climbs from the hit towards the root: hitting a child of the target counts, hitting its parent
  // does not.
  for (const SceneObject* o = hit; o; o = o->parent())
    if (o == &target) return true;
  return false;
}
}  // namespace

bool SeesDirectly(Engine& engine, const Vec3& eye, const SceneObject& target) {
  const Vec3 aim = AimPoint(target);
  const Vec3 d = aim - eye;
  const float len = glm::length(d);
  // With the eye on the aim point there is no direction to cast in, and d / len would not be
  // finite.
  if (len < 1e-4f) return true;
  RayHit hit;
  if (!engine.physics().Raycast(eye, d / len, hit, len + 0.5f, kTapLayers)) return false;
  return IsPartOf(hit.object, target);
}

// Height counts here, unlike in FlatDistance: a leg from (0,0,0) to (3,4,0) adds 5, not 3. Fewer
// than two corners give 0.
float PathLength(const std::vector<Vec3>& corners) {
  float sum = 0;
  for (size_t i = 1; i < corners.size(); ++i) sum += glm::length(corners[i] - corners[i - 1]);
  return sum;
}

float FlatDistance(const Vec3& a, const Vec3& b) {
  return glm::length(Vec2{a.x - b.x, a.z - b.z});
}

}  // namespace hh
