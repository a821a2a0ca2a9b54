/*
 * Turns scene objects into the triangle lists and area boxes a navmesh build takes as input.
 * AppendNavInput goes through one object's components, passes colliders to AppendColliderTriangles
 * and measures area boxes with BoxWorldBounds. Solid boxes and area boxes both go through Corner,
 * so they share one corner numbering. Triangles and areas are appended, so one NavBuildInput can
 * collect a whole scene.
 */
#include "platform/navigation/NavGeometry.h"

#include <algorithm>
#include <utility>

#include "platform/SceneObject.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavWorld.h"
#include "platform/physics/PhysicsComponents.h"

namespace hh {
namespace {

// Corner i of the box: bit 0 picks +x, bit 1 +y, bit 2 +z.
Vec3 Corner(const Mat4& m, const Vec3& center, const Vec3& half, int i) {
  const Vec3 local = center + Vec3{(i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y,
                                   (i & 4) ? half.z : -half.z};
  return Vec3(m * Vec4(local, 1.0f));
}

}  // namespace

void AppendBoxTriangles(const Mat4& m, const Vec3& center, const Vec3& size,
                        std::vector<Vec3>& out) {
  const Vec3 half = size * 0.5f;
  Vec3 c[8];
  for (int i = 0; i < 8; ++i) c[i] = Corner(m, center, half, i);
  const Vec3 mid = Vec3(m * Vec4(center, 1.0f));
  // Two triangles per face. Recast reads the slope from the winding (normal = (b - a) x (c - a)),
  // so every face is wound to point out of the box, whatever the matrix does (mirrors too).
  static const int kFaces[6][4] = {
      {0, 2, 6, 4},  // -x
      {1, 5, 7, 3},  // +x
      {0, 4, 5, 1},  // -y
      {2, 3, 7, 6},  // +y
      {0, 1, 3, 2},  // -z
      {4, 6, 7, 5},  // +z
  };
  for (const auto& f : kFaces) {
    const Vec3 faceMid = (c[f[0]] + c[f[2]]) * 0.5f;
    const Vec3 n = glm::cross(c[f[1]] - c[f[0]], c[f[2]] - c[f[0]]);
    // With an identity matrix and size 2, the +y face gives n = (0, -4, 0) against an outward (0,
    // 1, 0): the dot is -4, so the else branch swaps two corners. A mirroring matrix turns n round
    // and keeps the table order.
    if (glm::dot(n, faceMid - mid) >= 0) {
      out.insert(out.end(), {c[f[0]], c[f[1]], c[f[2]], c[f[0]], c[f[2]], c[f[3]]});
    } else {
      out.insert(out.end(), {c[f[0]], c[f[2]], c[f[1]], c[f[0]], c[f[3]], c[f[2]]});
    }
  }
}

void AppendColliderTriangles(const Collider& collider, std::vector<Vec3>& out) {
  const Mat4 m = collider.object().worldMatrix();
  switch (collider.shape) {
    case ColliderShape::Box:
      AppendBoxTriangles(m, collider.center, collider.size, out);
      break;
    case ColliderShape::Sphere:
      AppendBoxTriangles(m, collider.center, Vec3(collider.radius * 2.0f), out);
      break;
    case ColliderShape::Capsule: {
      const float d = collider.radius * 2.0f;
      // A capsule stands along local y and is at least as tall as it is wide: radius 0.4 with
      // height 0.5 gives a box 0.8 high.
      AppendBoxTriangles(m, collider.center, Vec3{d, std::max(collider.height, d), d}, out);
      break;
    }
    case ColliderShape::Mesh:
      out.reserve(out.size() + collider.triangles.size());
      // Corners left over after the last full triple are ignored, and writing the test as i + 2
      // keeps it valid for an empty list.
      for (size_t i = 0; i + 2 < collider.triangles.size(); i += 3) {
        Vec3 t[3];
        for (int k = 0; k < 3; ++k) t[k] = Vec3(m * Vec4(collider.triangles[i + k], 1.0f));
        // A floor mesh is walked on from above: face every triangle up, whatever its winding.
        if (glm::cross(t[1] - t[0], t[2] - t[0]).y < 0) std::swap(t[1], t[2]);
        out.insert(out.end(), {t[0], t[1], t[2]});
      }
      break;
  }
}

bool ActiveInTree(const SceneObject& obj) {
  for (const SceneObject* o = &obj; o; o = o->parent())
    if (!o->activeSelf()) return false;
  return true;
}

void AppendNavInput(const SceneObject& obj, NavBuildInput& input) {
  if (!ActiveInTree(obj)) return;
  for (const auto& c : obj.components()) {
    if (auto* col = dynamic_cast<const Collider*>(c.get())) {
      // The triangles are a world-space snapshot, so a collider that moved later would leave its
      // floor or hole behind.
      if (!obj.isStatic || !col->enabled() || col->nav == NavUse::None) continue;
      AppendColliderTriangles(
          *col, col->nav == NavUse::Walkable ? input.walkableTriangles : input.obstacleTriangles);
    } else if (auto* area = dynamic_cast<const NavArea*>(c.get())) {
      NavBuildInput::Area box;
      // A turned box grows to its axis-aligned bounds: 2 x 2 m turned 45 degrees about y covers
      // about 2.83 x 2.83 m.
      BoxWorldBounds(obj.worldMatrix(), area->center, area->size, box.min, box.max);
      box.area = area->area;
      input.areas.push_back(box);
    }
  }
}

void BoxWorldBounds(const Mat4& m, const Vec3& center, const Vec3& size, Vec3& outMin,
                    Vec3& outMax) {
  const Vec3 half = size * 0.5f;
  // Starting from a real corner means negative sizes still give outMin <= outMax.
  outMin = outMax = Corner(m, center, half, 0);
  for (int i = 1; i < 8; ++i) {
    const Vec3 c = Corner(m, center, half, i);
    outMin = glm::min(outMin, c);
    outMax = glm::max(outMax, c);
  }
}

}  // namespace hh
