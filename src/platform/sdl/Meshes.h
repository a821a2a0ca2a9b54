// The unit shapes every MeshRenderer draws, built once.
//
// Every shape fits the 1x1x1 box centred on the origin, so an object's scale is its size in
// metres: Box a unit cube; Cylinder and Sphere of diameter 1 and height 1; Capsule a rounded
// cylinder of diameter 1 and height 1 (caps a quarter of the height each); Ramp a wedge rising
// along +Z (low edge at z -0.5, high edge at z +0.5); Plane 1x1 in XZ at y 0, facing +Y.
// Triangles wind so that cross(b - a, c - a) points along the outward normal in game coordinates.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/Components.h"
#include "platform/sdl/GlApi.h"

namespace hh::gl {

struct MeshVertex {
  float px, py, pz;
  float nx, ny, nz;
};

struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<uint16_t> indices;
};

// The triangles of one unit shape. Figure has no mesh of its own (it is drawn from parts).
MeshData BuildShape(MeshShape shape);

// A mesh uploaded to the GPU.
struct GpuMesh {
  GLuint vao = 0, vbo = 0, ibo = 0;
  GLsizei indexCount = 0;
  void Draw() const;
};

GpuMesh Upload(const MeshData& data);
void Release(GpuMesh& mesh);

// Shapes in the order of MeshShape, Figure excluded.
inline constexpr int kShapeCount = 6;
using ShapeMeshes = std::array<GpuMesh, kShapeCount>;

}  // namespace hh::gl
