// The unit shapes every MeshRenderer draws, built once.
//
// Every shape fits the 1x1x1 box centred on the origin, so an object's scale is its size in
// metres: Box a unit cube; Cylinder and Sphere of diameter 1 and height 1; Capsule a rounded
// cylinder of diameter 1 and height 1 (caps a quarter of the height each); Ramp a wedge rising
// along +Z (low edge at z -0.5, high edge at z +0.5); Plane 1x1 in XZ at y 0, facing +Y; Cone on
// a disc of diameter 1, its point at y +0.5; Frustum the same cut off at half the diameter;
// Wedge a roof with its ridge along X over z 0; RoundedBox a unit cube with bevelled edges.
// Triangles wind so that cross(b - a, c - a) points along the outward normal in game coordinates.
//
// Lighting is worked out at the vertices (the software rasteriser pays per pixel), so a big
// object gets a finer grid: its flat faces are cut into cells of about kLightCellSize metres,
// and a lamp's pool of light still shows on a long floor or wall.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "platform/Components.h"
#include "platform/Math.h"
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

// Round shapes: segments around Y at full detail and at the least, for small or far ones.
// Always a multiple of 4, so that the outline reaches the unit box along X and Z.
inline constexpr int kRoundSegments = 16;
inline constexpr int kMinRoundSegments = 8;

// Cuts of a shape along its own x, y and z axes (1 = no cut), and the segments around the Y
// axis of a round shape (0: full detail; ignored by the others).
struct Divisions {
  int x = 1, y = 1, z = 1;
  int segments = 0;
  bool operator==(const Divisions&) const = default;
};
inline constexpr float kLightCellSize = 2.0f;      // metres
inline constexpr float kNearLightCellSize = 0.5f;  // metres
inline constexpr int kMaxDivisions = 24;           // per axis (a 24-cut face has 625 vertices)

// The divisions for an object of `scale` (metres per unit of shape), at full detail. Round
// shapes keep their rings; boxes, planes, ramps and cylinder walls are cut.
// A lamp right by a surface (a ceiling lamp) makes a pool smaller than a cell: those surfaces
// are cut into `cellSize` cells instead (kNearLightCellSize).
Divisions DivisionsFor(MeshShape shape, const Vec3& scale, float cellSize = kLightCellSize);
// Segments around a round shape that spans `pixels` across on screen: fewer for small ones,
// which look the same and cost the rasteriser far fewer triangles.
int RoundSegmentsFor(float pixels);

// The triangles of one unit shape, cut `d` times along each axis. The cuts of neighbouring
// faces meet at the same points, so the surface has no cracks. Figure has no mesh of its own
// (it is drawn from parts).
MeshData BuildShape(MeshShape shape, Divisions d = {});

// A mesh uploaded to the GPU.
struct GpuMesh {
  GLuint vao = 0, vbo = 0, ibo = 0;
  GLsizei indexCount = 0;
  void Draw() const;
};

GpuMesh Upload(const MeshData& data);
void Release(GpuMesh& mesh);

// Shapes in the order of MeshShape, Figure excluded.
inline constexpr int kShapeCount = 10;

// The uploaded meshes by shape and divisions, each built the first time it is drawn.
class MeshCache {
 public:
  const GpuMesh& Get(MeshShape shape, const Divisions& d);
  void Clear();
  size_t size() const { return meshes_.size(); }

 private:
  std::map<std::array<int, 5>, GpuMesh> meshes_;
};

}  // namespace hh::gl
