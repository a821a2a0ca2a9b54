// NavGeometry: world-space triangles of static colliders, the raw input of the navmesh build.
//
// Every shape becomes plain triangles (three vertices each, metres): a box its 12 faces, a mesh
// its own triangles; spheres and capsules are approximated by the box around them, which is
// close enough for walls and furniture at a 0.2 m voxel size. Recast reads a triangle's slope
// from its winding, so box faces point outwards and mesh triangles point up.
#pragma once

#include <vector>

#include "platform/Math.h"

namespace hh {

class Collider;
class SceneObject;
struct NavBuildInput;

// The 12 triangles of the box `center` +- `size` / 2 (local space) placed by `objectToWorld`.
void AppendBoxTriangles(const Mat4& objectToWorld, const Vec3& center, const Vec3& size,
                        std::vector<Vec3>& out);
// The collider's shape in world space, from its object's world matrix (scale included).
void AppendColliderTriangles(const Collider& collider, std::vector<Vec3>& out);
// What one object gives the navmesh build: the triangles of its enabled static colliders marked
// walkable or obstacle, and its NavArea boxes. Inactive objects give nothing.
void AppendNavInput(const SceneObject& obj, NavBuildInput& input);
// Whether the object and all its parents are switched on: what activeInHierarchy() will say
// once the object is in the world (the loader and the validator look before that).
bool ActiveInTree(const SceneObject& obj);
// World-space axis-aligned bounds of the local box `center` +- `size` / 2.
void BoxWorldBounds(const Mat4& objectToWorld, const Vec3& center, const Vec3& size, Vec3& outMin,
                    Vec3& outMax);

}  // namespace hh
