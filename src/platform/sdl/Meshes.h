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

// A box's six faces, in the order its mesh holds them: -X, +X, -Y, +Y, -Z, +Z.
inline constexpr int kBoxFaces = 6;

struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<uint16_t> indices;
  // Box only: where each face's indices start, and how many there are.
  std::array<uint32_t, kBoxFaces> faceFirst{}, faceCount{};
  bool hasFaces = false;
};

// The faces of the unit box that face a viewer at `localEye` (in the box's own units): bit
// 2 * axis for the face on the negative side of that axis, the next bit for the positive
// one. A face is seen only from outside its plane, so at most three are, and none from inside.
unsigned BoxFacesSeenFrom(const Vec3& localEye);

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

// Where a box is cut along each of its own axes, in its units from -0.5 to 0.5, both ends
// included, in increasing order.
struct CutLines {
  std::array<std::vector<float>, 3> at;
  bool operator==(const CutLines&) const = default;
};

// A lamp right by a big box lights a pool that needs small cells, but only round the lamp:
// within kNearLightBand metres of it along an axis the box is cut every kNearLightCellSize,
// within twice the band every second such cut, and every fourth elsewhere (about
// kLightCellSize). Cutting the whole box that finely cost the rasteriser most of its time.
inline constexpr float kNearLightBand = 1.5f;  // metres
inline constexpr int kMaxBandedCuts = 96;      // per axis, before the bands thin them out

// A lamp right by a box: where it is in the box's own units, and how far away the camera sees
// its pool. Each step of `far` doubles the cells of its bands (up to those of elsewhere): a
// pool twice as far away looks the same with cells twice as big.
struct NearLamp {
  Vec3 local{0};
  int far = 0;
};
// Steps of NearLamp::far, by the metres from the camera to the lamp.
int FarStepsFor(float metres);
inline constexpr float kFarStepDistance = 12.0f;  // metres to the first step

// The cut lines of a box of `scale` metres with `lamps` right by it.
CutLines BandedCutLines(const Vec3& scale, const std::vector<NearLamp>& lamps);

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
// A unit box cut along `lines`; the faces meet at the same points, as with BuildShape.
MeshData BuildBox(const CutLines& lines);

// A mesh uploaded to the GPU.
struct GpuMesh {
  GLuint vao = 0, vbo = 0, ibo = 0;
  GLsizei indexCount = 0;
  std::array<GLsizei, kBoxFaces> faceFirst{}, faceCount{};
  bool hasFaces = false;
  void Draw() const;
  // Only the faces in `faces` (BoxFacesSeenFrom) of a box mesh, in one call; every index of
  // any other mesh. Returns the triangles drawn.
  int DrawFaces(unsigned faces) const;
};

GpuMesh Upload(const MeshData& data);
void Release(GpuMesh& mesh);

// Shapes in the order of MeshShape, Figure excluded.
inline constexpr int kShapeCount = 10;

// The uploaded meshes by shape and divisions, each built the first time it is drawn, and the
// boxes cut round their lamps. Those are kept while drawn: a big box moving by a lamp makes a
// new one as the lamp crosses its cells, and the old ones go after kBandedKeepFrames.
class MeshCache {
 public:
  static constexpr long kBandedKeepFrames = 600;
  const GpuMesh& Get(MeshShape shape, const Divisions& d);
  const GpuMesh& Get(const CutLines& lines, long frame);
  // Releases the boxes cut round lamps that were not drawn since `frame` - kBandedKeepFrames.
  void Sweep(long frame);
  void Clear();
  size_t size() const { return meshes_.size() + banded_.size(); }

 private:
  struct Banded {
    GpuMesh mesh;
    long lastUsed = 0;
  };
  std::map<std::array<int, 5>, GpuMesh> meshes_;
  std::map<std::vector<int>, Banded> banded_;  // by the lines, in 1/65536 units
  std::vector<int> key_;
};

}  // namespace hh::gl
