/*
 * Turns a collider's settings and its object's scale into a Bullet shape in two steps:
 * MakeShapeDesc captures the inputs, then BuildShape works from that desc alone. DescMatches
 * checks a stored desc against the live collider, so a field added to ShapeDesc has to be handled
 * in operator==, MakeShapeDesc and DescMatches alike. A mesh desc only points at the collider's
 * triangle vector, so that vector must still exist when BuildShape reads it.
 */
#include "platform/physics/ColliderShapes.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "platform/internal/physics/BulletMath.h"

namespace hh {

namespace {

constexpr float kMinExtent = 0.001f;     // metres: degenerate shapes still get a volume
constexpr float kDefaultMargin = 0.04f;  // Bullet's default convex margin, metres

float MaxAbs(float a, float b) {
  return std::max(std::fabs(a), std::fabs(b));
}

}  // namespace

bool ShapeDesc::operator==(const ShapeDesc& o) const {
  return shape == o.shape && size == o.size && radius == o.radius && height == o.height &&
         scale == o.scale && convexOnly == o.convexOnly && triangles == o.triangles &&
         vertexCount == o.vertexCount && firstVertex == o.firstVertex && lastVertex == o.lastVertex;
}

ShapeDesc MakeShapeDesc(const Collider& c, const Vec3& lossyScale, bool convexOnly) {
  ShapeDesc s;
  s.shape = c.shape;
  s.size = c.size;
  s.radius = c.radius;
  s.height = c.height;
  s.scale = lossyScale;
  s.convexOnly = convexOnly;
  if (c.shape == ColliderShape::Mesh) {
    s.triangles = &c.triangles;
    // The pointer stays the same when a script edits the vector in place, so the count and the end
    // vertices are copied for comparison.
    s.vertexCount = c.triangles.size();
    if (!c.triangles.empty()) {
      s.firstVertex = c.triangles.front();
      s.lastVertex = c.triangles.back();
    }
  }
  return s;
}

bool DescMatches(const ShapeDesc& s, const Collider& c, const Vec3& lossyScale, bool convexOnly) {
  if (s.shape != c.shape || s.size != c.size || s.radius != c.radius || s.height != c.height ||
      s.scale != lossyScale || s.convexOnly != convexOnly)
    return false;
  // Only meshes fill in the triangle fields; the description of another shape leaves them empty.
  if (c.shape != ColliderShape::Mesh) return s.triangles == nullptr;
  // An empty mesh compares against Vec3(0) because MakeShapeDesc leaves the end vertices at that
  // default.
  return s.triangles == &c.triangles && s.vertexCount == c.triangles.size() &&
         s.firstVertex == (c.triangles.empty() ? Vec3(0) : c.triangles.front()) &&
         s.lastVertex == (c.triangles.empty() ? Vec3(0) : c.triangles.back());
}

// Defined here because the header only forward-declares the Bullet types, and unique_ptr needs
// them complete to delete them.
BuiltShape::BuiltShape() = default;
BuiltShape::BuiltShape(BuiltShape&&) noexcept = default;
BuiltShape& BuiltShape::operator=(BuiltShape&&) noexcept = default;
BuiltShape::~BuiltShape() = default;

std::unique_ptr<btCollisionShape> BuildUprightCapsule(float radius, float height) {
  radius = std::max(radius, kMinExtent);
  // Bullet wants the length between the cap centres: height 1.8 with radius 0.5 gives 0.8, while
  // height 0.9 gives 0 and so a sphere.
  float cylinder = std::max(0.0f, height - 2 * radius);
  if (cylinder <= 0) return std::make_unique<btSphereShape>(radius);
  return std::make_unique<btCapsuleShape>(radius, cylinder);
}

BuiltShape BuildShape(const ShapeDesc& desc) {
  BuiltShape out;
  // Extents and radii must not go negative under a mirrored scale; the mesh case uses the signed
  // scale to keep the mirroring.
  const Vec3 scale = glm::abs(desc.scale);
  switch (desc.shape) {
    case ColliderShape::Box: {
      Vec3 half = glm::max(glm::abs(desc.size) * scale * 0.5f, Vec3(kMinExtent));
      auto box = std::make_unique<btBoxShape>(ToBt(half));
      // The margin lies inside the extents; thin boxes need a thinner one.
      float minHalf = std::min({half.x, half.y, half.z});
      // A box 0.02 m thick has a smallest half extent of 0.01, so its margin is 0.005.
      box->setMargin(std::min(kDefaultMargin, 0.5f * minHalf));
      out.shape = std::move(box);
      break;
    }
    case ColliderShape::Sphere: {
      float r = desc.radius * std::max({scale.x, scale.y, scale.z});
      out.shape = std::make_unique<btSphereShape>(std::max(r, kMinExtent));
      break;
    }
    case ColliderShape::Capsule:
      out.shape =
          BuildUprightCapsule(desc.radius * MaxAbs(scale.x, scale.z), desc.height * scale.y);
      break;
    case ColliderShape::Mesh: {
      const auto& tris = *desc.triangles;
      // Drops an incomplete last triangle: 7 vertices count as 6.
      size_t count = tris.size() / 3 * 3;
      if (count == 0) {
        out.shape = std::make_unique<btEmptyShape>();
        break;
      }
      if (desc.convexOnly) {
        auto hull = std::make_unique<btConvexHullShape>();
        // Passing false puts off the bounds update, which recalcLocalAabb then does once for all
        // points.
        for (size_t i = 0; i < count; ++i) hull->addPoint(ToBt(tris[i] * desc.scale), false);
        hull->recalcLocalAabb();
        out.shape = std::move(hull);
        break;
      }
      out.mesh = std::make_unique<btTriangleMesh>();
      for (size_t i = 0; i < count; i += 3)
        out.mesh->addTriangle(ToBt(tris[i] * desc.scale), ToBt(tris[i + 1] * desc.scale),
                              ToBt(tris[i + 2] * desc.scale));
      // The shape reads its triangles through this pointer, so the mesh has to live as long as the
      // shape.
      out.shape = std::make_unique<btBvhTriangleMeshShape>(out.mesh.get(), true);
      break;
    }
  }
  return out;
}

}  // namespace hh
