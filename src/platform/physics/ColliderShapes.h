// Bullet shapes built from a collider's settings and its object's scale.
//
// The scale is baked into the shape (box extents, radii, mesh vertices), so the Bullet object's
// transform carries only position and rotation. A desc is compared each physics step to notice
// settings a script changed after the collider entered the world.
#pragma once

#include <memory>
#include <vector>

#include "platform/Math.h"
#include "platform/physics/PhysicsComponents.h"

class btCollisionShape;
class btTriangleMesh;

namespace hh {

struct ShapeDesc {
  ColliderShape shape = ColliderShape::Box;
  Vec3 size{1};             // box: full extents before scale, metres
  float radius = 0.5f;      // metres before scale
  float height = 2.0f;      // capsule, caps included, metres before scale
  Vec3 scale{1};            // the object's lossy scale
  bool convexOnly = false;  // a dynamic body: meshes become their convex hull
  // Meshes: the local triangles (not owned) and a cheap fingerprint of them.
  const std::vector<Vec3>* triangles = nullptr;
  size_t vertexCount = 0;
  Vec3 firstVertex{0}, lastVertex{0};

  bool operator==(const ShapeDesc& o) const;
  bool operator!=(const ShapeDesc& o) const { return !(*this == o); }
};

ShapeDesc MakeShapeDesc(const Collider& c, const Vec3& lossyScale, bool convexOnly);
// MakeShapeDesc(c, lossyScale, convexOnly) == desc, without building the desc (the physics step
// asks this of every collider).
bool DescMatches(const ShapeDesc& desc, const Collider& c, const Vec3& lossyScale, bool convexOnly);

struct BuiltShape {
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btTriangleMesh> mesh;  // kept alive for a triangle-mesh shape
  BuiltShape();
  BuiltShape(BuiltShape&&) noexcept;
  BuiltShape& operator=(BuiltShape&&) noexcept;
  ~BuiltShape();
};

BuiltShape BuildShape(const ShapeDesc& desc);

// Capsule of the mover: total height (caps included) below 2 x radius gives a sphere.
std::unique_ptr<btCollisionShape> BuildUprightCapsule(float radius, float height);

}  // namespace hh
