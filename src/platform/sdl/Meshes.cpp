#include "platform/sdl/Meshes.h"

#include <algorithm>
#include <cmath>

#include "platform/Math.h"

namespace hh::gl {

namespace {

uint16_t AddVertex(MeshData& m, const Vec3& p, const Vec3& n) {
  m.vertices.push_back({p.x, p.y, p.z, n.x, n.y, n.z});
  return static_cast<uint16_t>(m.vertices.size() - 1);
}

// Adds a triangle, ordering it so that it faces along `outward`.
void AddTriangle(MeshData& m, uint16_t a, uint16_t b, uint16_t c, const Vec3& outward) {
  auto P = [&](uint16_t i) {
    const auto& v = m.vertices[i];
    return Vec3{v.px, v.py, v.pz};
  };
  if (glm::dot(glm::cross(P(b) - P(a), P(c) - P(a)), outward) < 0) std::swap(b, c);
  m.indices.insert(m.indices.end(), {a, b, c});
}

int Cuts(const Divisions& d, int axis) {
  return std::clamp(axis == 0 ? d.x : axis == 1 ? d.y : d.z, 1, kMaxDivisions);
}

// A flat grid over the parallelogram from `origin` along `u` and `v`, cut at the fractions
// `fu` and `fv` of them (0 and 1 included).
void AddGrid(MeshData& m, const Vec3& origin, const Vec3& u, const Vec3& v,
             const std::vector<float>& fu, const std::vector<float>& fv, const Vec3& n) {
  const auto first = static_cast<uint16_t>(m.vertices.size());
  const int nu = static_cast<int>(fu.size()) - 1, nv = static_cast<int>(fv.size()) - 1;
  for (int j = 0; j <= nv; ++j)
    for (int i = 0; i <= nu; ++i) AddVertex(m, origin + u * fu[i] + v * fv[j], n);
  const int row = nu + 1;
  for (int j = 0; j < nv; ++j) {
    for (int i = 0; i < nu; ++i) {
      auto i0 = static_cast<uint16_t>(first + j * row + i), i1 = static_cast<uint16_t>(i0 + 1),
           i3 = static_cast<uint16_t>(i0 + row), i2 = static_cast<uint16_t>(i3 + 1);
      AddTriangle(m, i0, i1, i2, n);
      AddTriangle(m, i0, i2, i3, n);
    }
  }
}

std::vector<float> EvenFractions(int cells) {
  std::vector<float> f(static_cast<size_t>(cells) + 1);
  for (int i = 0; i <= cells; ++i) f[i] = static_cast<float>(i) / cells;
  return f;
}

// A flat grid of nu x nv even cells.
void AddGrid(MeshData& m, const Vec3& origin, const Vec3& u, const Vec3& v, int nu, int nv,
             const Vec3& n) {
  AddGrid(m, origin, u, v, EvenFractions(nu), EvenFractions(nv), n);
}

// A flat quad with corners in order around its edge, cut nu times along a-b and nv along a-d.
void AddQuad(MeshData& m, const Vec3& a, const Vec3& b, const Vec3& /*c*/, const Vec3& d,
             const Vec3& n, int nu = 1, int nv = 1) {
  AddGrid(m, a, b - a, d - a, nu, nv, n);
}

// A triangle cut into n x n smaller ones, every edge cut n times.
void AddTriangleFace(MeshData& m, const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& n,
                     int cuts = 1) {
  const auto first = static_cast<uint16_t>(m.vertices.size());
  // Rows i = 0..cuts from a towards the b-c edge; row i has i + 1 points.
  auto index = [&](int i, int j) { return static_cast<uint16_t>(first + i * (i + 1) / 2 + j); };
  for (int i = 0; i <= cuts; ++i)
    for (int j = 0; j <= i; ++j)
      AddVertex(
          m,
          a + (b - a) * (static_cast<float>(i) / cuts) + (c - b) * (static_cast<float>(j) / cuts),
          n);
  for (int i = 0; i < cuts; ++i) {
    for (int j = 0; j <= i; ++j) {
      AddTriangle(m, index(i, j), index(i + 1, j), index(i + 1, j + 1), n);
      if (j < i) AddTriangle(m, index(i, j), index(i + 1, j + 1), index(i, j + 1), n);
    }
  }
}

// A box cut at the fractions `f[axis]` of each of its axes.
MeshData Box(const std::array<std::vector<float>, 3>& f) {
  MeshData m;
  m.hasFaces = true;
  for (int axis = 0; axis < 3; ++axis) {
    for (float sign : {-1.0f, 1.0f}) {
      const int face = 2 * axis + (sign > 0 ? 1 : 0);
      m.faceFirst[face] = static_cast<uint32_t>(m.indices.size());
      Vec3 n{0};
      n[axis] = sign;
      const int ua = (axis + 1) % 3, va = (axis + 2) % 3;
      Vec3 u{0}, v{0};
      u[ua] = 0.5f;
      v[va] = 0.5f;
      Vec3 c = n * 0.5f;
      AddGrid(m, c - u - v, u * 2.0f, v * 2.0f, f[ua], f[va], n);
      m.faceCount[face] = static_cast<uint32_t>(m.indices.size()) - m.faceFirst[face];
    }
  }
  return m;
}

MeshData Box(const Divisions& d) {
  return Box({EvenFractions(Cuts(d, 0)), EvenFractions(Cuts(d, 1)), EvenFractions(Cuts(d, 2))});
}

MeshData Plane(const Divisions& d) {
  MeshData m;
  AddQuad(m, {-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f}, kUp,
          Cuts(d, 0), Cuts(d, 2));
  return m;
}

MeshData Ramp(const Divisions& d) {
  MeshData m;
  const float h = 0.5f;
  // The sides share their edges with the bottom, the back wall and the slope, so all of those
  // are cut alike along Y and Z.
  const int nx = Cuts(d, 0), n = std::max(Cuts(d, 1), Cuts(d, 2));
  // Bottom, high back wall, slope, two triangular sides.
  AddQuad(m, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h}, -kUp, nx, n);
  AddQuad(m, {-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h}, kForward, nx, n);
  AddQuad(m, {-h, -h, -h}, {h, -h, -h}, {h, h, h}, {-h, h, h}, glm::normalize(Vec3{0, 1, -1}), nx,
          n);
  AddTriangleFace(m, {-h, -h, -h}, {-h, -h, h}, {-h, h, h}, -kRight, n);
  AddTriangleFace(m, {h, -h, -h}, {h, -h, h}, {h, h, h}, kRight, n);
  return m;
}

// A surface of revolution about Y: `profile` gives (radius, y) points from the bottom to the
// top, `normals` the (radial, y) normal at each. Open ends are closed with flat caps (an end
// that comes to a point has none).
MeshData Revolve(const std::vector<Vec2>& profile, const std::vector<Vec2>& normals, bool capEnds,
                 int segments) {
  MeshData m;
  const int rows = static_cast<int>(profile.size());
  for (int r = 0; r < rows; ++r) {
    for (int s = 0; s <= segments; ++s) {
      float a = 2 * kPi * s / segments;
      Vec3 dir{std::cos(a), 0, std::sin(a)};
      Vec3 p = dir * profile[r].x + Vec3{0, profile[r].y, 0};
      Vec3 n = glm::normalize(dir * normals[r].x + Vec3{0, normals[r].y, 0});
      AddVertex(m, p, n);
    }
  }
  const int stride = segments + 1;
  for (int r = 0; r + 1 < rows; ++r) {
    for (int s = 0; s < segments; ++s) {
      auto i0 = static_cast<uint16_t>(r * stride + s), i1 = static_cast<uint16_t>(i0 + 1),
           i2 = static_cast<uint16_t>(i0 + stride), i3 = static_cast<uint16_t>(i2 + 1);
      float a = 2 * kPi * (s + 0.5f) / segments;
      Vec3 out{std::cos(a), 0, std::sin(a)};
      float ny = (normals[r].y + normals[r + 1].y) * 0.5f;
      Vec3 outward = out * (normals[r].x + normals[r + 1].x) * 0.5f + Vec3{0, ny, 0};
      // Degenerate triangles at a pole are skipped.
      if (profile[r].x > 1e-5f) AddTriangle(m, i0, i1, i3, outward);
      if (profile[r + 1].x > 1e-5f) AddTriangle(m, i0, i3, i2, outward);
    }
  }
  if (capEnds) {
    for (int end = 0; end < 2; ++end) {
      const Vec2& pr = end == 0 ? profile.front() : profile.back();
      if (pr.x <= 1e-5f) continue;
      Vec3 n = end == 0 ? -kUp : kUp;
      uint16_t centre = AddVertex(m, {0, pr.y, 0}, n);
      uint16_t first = static_cast<uint16_t>(m.vertices.size());
      for (int s = 0; s <= segments; ++s) {
        float a = 2 * kPi * s / segments;
        AddVertex(m, {std::cos(a) * pr.x, pr.y, std::sin(a) * pr.x}, n);
      }
      for (int s = 0; s < segments; ++s)
        AddTriangle(m, centre, static_cast<uint16_t>(first + s),
                    static_cast<uint16_t>(first + s + 1), n);
    }
  }
  return m;
}

int Segments(const Divisions& d) {
  if (d.segments <= 0) return kRoundSegments;
  return std::clamp((d.segments + 3) / 4 * 4, kMinRoundSegments, kRoundSegments);
}

MeshData Cylinder(const Divisions& d) {
  std::vector<Vec2> profile, normals;
  const int rows = Cuts(d, 1);
  for (int r = 0; r <= rows; ++r) {
    profile.push_back({0.5f, -0.5f + static_cast<float>(r) / rows});
    normals.push_back({1, 0});
  }
  return Revolve(profile, normals, true, Segments(d));
}

// A cone (top radius 0) or a cut cone (top radius `topRadius`, lamp shades and buckets) standing
// on a disc of diameter 1, its side cut in rows like a cylinder wall.
MeshData Tapered(const Divisions& d, float topRadius) {
  std::vector<Vec2> profile, normals;
  const int rows = Cuts(d, 1);
  // The side's outward normal in the (radial, y) plane: square to the slope.
  const Vec2 n = glm::normalize(Vec2{1.0f, 0.5f - topRadius});
  for (int r = 0; r <= rows; ++r) {
    const float t = static_cast<float>(r) / rows;
    profile.push_back({0.5f + (topRadius - 0.5f) * t, -0.5f + t});
    normals.push_back(n);
  }
  return Revolve(profile, normals, true, Segments(d));
}

// A roof: a prism with its ridge along X at the top (z 0) and its eaves along the bottom edges
// (z -0.5 and +0.5). The gable ends share their edges with the slopes and the bottom, so those
// are cut alike across the roof.
MeshData Wedge(const Divisions& d) {
  MeshData m;
  const float h = 0.5f;
  const int nx = Cuts(d, 0), n = std::max(Cuts(d, 1), Cuts(d, 2));
  const Vec3 southEave{-h, -h, -h}, northEave{-h, -h, h}, ridge{-h, h, 0};
  const Vec3 along{1, 0, 0};
  AddQuad(m, southEave, southEave + along, northEave + along, northEave, -kUp, nx, n);
  AddQuad(m, southEave, southEave + along, ridge + along, ridge, glm::normalize(Vec3{0, 0.5f, -1}),
          nx, n);
  AddQuad(m, northEave, northEave + along, ridge + along, ridge, glm::normalize(Vec3{0, 0.5f, 1}),
          nx, n);
  AddTriangleFace(m, ridge, southEave, northEave, -kRight, n);
  AddTriangleFace(m, ridge + along, southEave + along, northEave + along, kRight, n);
  return m;
}

// A box with its edges and corners bevelled by kBevel of each side: mattresses, cushions, the
// car's body. Flat faces, so it keeps the low-poly look under per-vertex light.
MeshData RoundedBox() {
  constexpr float kBevel = 0.12f;
  const float h = 0.5f, in = 0.5f - kBevel;
  MeshData m;
  auto axisVec = [](int axis, float value) {
    Vec3 v{0};
    v[axis] = value;
    return v;
  };
  for (int axis = 0; axis < 3; ++axis) {
    for (float sign : {-1.0f, 1.0f}) {
      const int ua = (axis + 1) % 3, va = (axis + 2) % 3;
      const Vec3 c = axisVec(axis, sign * h), u = axisVec(ua, in), v = axisVec(va, in);
      AddQuad(m, c - u - v, c + u - v, c + u + v, c - u + v, axisVec(axis, sign));
    }
  }
  // One bevel strip along each of the 12 edges, between the faces of axes a and b.
  for (int a = 0; a < 3; ++a) {
    for (int b = a + 1; b < 3; ++b) {
      const int run = 3 - a - b;
      for (float sa : {-1.0f, 1.0f}) {
        for (float sb : {-1.0f, 1.0f}) {
          const Vec3 onA = axisVec(a, sa * h) + axisVec(b, sb * in);
          const Vec3 onB = axisVec(a, sa * in) + axisVec(b, sb * h);
          const Vec3 lo = axisVec(run, -in), hi = axisVec(run, in);
          AddQuad(m, onA + lo, onA + hi, onB + hi, onB + lo,
                  glm::normalize(axisVec(a, sa) + axisVec(b, sb)));
        }
      }
    }
  }
  // A triangle at each of the 8 corners.
  for (float sx : {-1.0f, 1.0f})
    for (float sy : {-1.0f, 1.0f})
      for (float sz : {-1.0f, 1.0f}) {
        const Vec3 n = glm::normalize(Vec3{sx, sy, sz});
        const uint16_t a = AddVertex(m, {sx * h, sy * in, sz * in}, n);
        const uint16_t b = AddVertex(m, {sx * in, sy * h, sz * in}, n);
        const uint16_t c = AddVertex(m, {sx * in, sy * in, sz * h}, n);
        AddTriangle(m, a, b, c, n);
      }
  return m;
}

// Rings from pole to pole; `yScale` squashes the caps, `straight` is the cylinder part's height.
MeshData RoundedBody(float yScale, float straight, int segments) {
  const int capRings = std::max(2, segments * 3 / 8);  // 6 at full detail
  std::vector<Vec2> profile, normals;
  for (int i = 0; i <= capRings; ++i) {  // bottom cap, pole to equator
    float a = -kPi / 2 + (kPi / 2) * i / capRings;
    profile.push_back({0.5f * std::cos(a), -straight / 2 + 0.5f * yScale * std::sin(a)});
    normals.push_back({std::cos(a) * yScale, std::sin(a)});
  }
  // Without a straight part the top cap starts on the bottom cap's equator ring.
  for (int i = straight > 0 ? 0 : 1; i <= capRings; ++i) {  // top cap, equator to pole
    float a = (kPi / 2) * i / capRings;
    profile.push_back({0.5f * std::cos(a), straight / 2 + 0.5f * yScale * std::sin(a)});
    normals.push_back({std::cos(a) * yScale, std::sin(a)});
  }
  return Revolve(profile, normals, false, segments);
}

}  // namespace

Divisions DivisionsFor(MeshShape shape, const Vec3& scale, float cellSize) {
  cellSize = std::max(cellSize, 0.01f);
  auto cuts = [&](int axis) {
    // A hair under a whole number of cells does not add a cut.
    float cells = std::abs(scale[axis]) / cellSize - 0.05f;
    return std::clamp(static_cast<int>(std::ceil(cells)), 1, kMaxDivisions);
  };
  switch (shape) {
    case MeshShape::Box:
      return {cuts(0), cuts(1), cuts(2)};
    case MeshShape::Plane:
      return {cuts(0), 1, cuts(2)};
    case MeshShape::Ramp: {
      int n = std::max(cuts(1), cuts(2));
      return {cuts(0), n, n};
    }
    case MeshShape::Cylinder:
    case MeshShape::Cone:
    case MeshShape::Frustum:
      return {1, cuts(1), 1, kRoundSegments};
    case MeshShape::Wedge: {
      int n = std::max(cuts(1), cuts(2));
      return {cuts(0), n, n};
    }
    case MeshShape::Sphere:
    case MeshShape::Capsule:
      return {1, 1, 1, kRoundSegments};
    default:
      return {};
  }
}

int FarStepsFor(float metres) {
  return metres < kFarStepDistance ? 0 : metres < 2 * kFarStepDistance ? 1 : 2;
}

CutLines BandedCutLines(const Vec3& scale, const std::vector<NearLamp>& lamps) {
  CutLines lines;
  for (int axis = 0; axis < 3; ++axis) {
    const float metres = std::abs(scale[axis]);
    const int fine = std::clamp(static_cast<int>(std::ceil(metres / kNearLightCellSize - 0.05f)), 1,
                                kMaxBandedCuts);
    std::vector<float>& out = lines.at[axis];
    for (int i = 0; i <= fine; ++i) {
      const float at = -0.5f + static_cast<float>(i) / fine;
      int step = 4;  // every fourth cut, about kLightCellSize, away from every lamp
      for (const NearLamp& lamp : lamps) {
        // Metres along this axis from the cut to the lamp.
        const float gap = std::abs(at - std::clamp(lamp.local[axis], -0.5f, 0.5f)) * metres;
        const int band = gap <= kNearLightBand ? 1 : gap <= 2 * kNearLightBand ? 2 : 4;
        step = std::min(step, std::min(band << std::clamp(lamp.far, 0, 2), 4));
      }
      if (i == 0 || i == fine || i % step == 0) out.push_back(at);
    }
  }
  return lines;
}

MeshData BuildBox(const CutLines& lines) {
  std::array<std::vector<float>, 3> f = lines.at;
  for (auto& axis : f) {
    for (float& x : axis) x += 0.5f;
    if (axis.size() < 2) axis = {0.0f, 1.0f};
  }
  return Box(f);
}

int RoundSegmentsFor(float pixels) {
  // About 12 pixels of outline per segment, so a silhouette edge stays under a few pixels.
  int n = static_cast<int>(std::ceil(pixels * kPi / 12.0f));
  return std::clamp((n + 3) / 4 * 4, kMinRoundSegments, kRoundSegments);
}

MeshData BuildShape(MeshShape shape, Divisions d) {
  switch (shape) {
    case MeshShape::Box:
      return Box(d);
    case MeshShape::Cylinder:
      return Cylinder(d);
    case MeshShape::Sphere:
      return RoundedBody(1.0f, 0.0f, Segments(d));
    case MeshShape::Capsule:
      return RoundedBody(0.5f, 0.5f, Segments(d));
    case MeshShape::Ramp:
      return Ramp(d);
    case MeshShape::Plane:
      return Plane(d);
    case MeshShape::Cone:
      return Tapered(d, 0.0f);
    case MeshShape::Frustum:
      return Tapered(d, 0.25f);
    case MeshShape::Wedge:
      return Wedge(d);
    case MeshShape::RoundedBox:
      return RoundedBox();
    case MeshShape::Figure:
      break;
  }
  return {};
}

GpuMesh Upload(const MeshData& data) {
  GpuMesh g;
  glGenVertexArrays(1, &g.vao);
  glBindVertexArray(g.vao);
  glGenBuffers(1, &g.vbo);
  glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
               data.vertices.data(), GL_STATIC_DRAW);
  glGenBuffers(1, &g.ibo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * 2),
               data.indices.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                        reinterpret_cast<void*>(3 * sizeof(float)));
  glBindVertexArray(0);
  g.indexCount = static_cast<GLsizei>(data.indices.size());
  g.hasFaces = data.hasFaces;
  for (int f = 0; f < kBoxFaces; ++f) {
    g.faceFirst[f] = static_cast<GLsizei>(data.faceFirst[f]);
    g.faceCount[f] = static_cast<GLsizei>(data.faceCount[f]);
  }
  return g;
}

void Release(GpuMesh& mesh) {
  if (mesh.ibo) glDeleteBuffers(1, &mesh.ibo);
  if (mesh.vbo) glDeleteBuffers(1, &mesh.vbo);
  if (mesh.vao) glDeleteVertexArrays(1, &mesh.vao);
  mesh = {};
}

const GpuMesh& MeshCache::Get(MeshShape shape, const Divisions& d) {
  const std::array<int, 5> key{static_cast<int>(shape), d.x, d.y, d.z, d.segments};
  auto it = meshes_.find(key);
  if (it == meshes_.end()) it = meshes_.emplace(key, Upload(BuildShape(shape, d))).first;
  return it->second;
}

const GpuMesh& MeshCache::Get(const CutLines& lines, long frame) {
  key_.clear();
  for (const auto& axis : lines.at) {
    key_.push_back(static_cast<int>(axis.size()));
    for (float x : axis) key_.push_back(static_cast<int>(std::lround(x * 65536.0f)));
  }
  auto it = banded_.find(key_);
  if (it == banded_.end()) it = banded_.emplace(key_, Banded{Upload(BuildBox(lines)), frame}).first;
  it->second.lastUsed = frame;
  return it->second.mesh;
}

void MeshCache::Sweep(long frame) {
  for (auto it = banded_.begin(); it != banded_.end();) {
    if (frame - it->second.lastUsed <= kBandedKeepFrames) {
      ++it;
      continue;
    }
    Release(it->second.mesh);
    it = banded_.erase(it);
  }
}

void MeshCache::Clear() {
  for (auto& [key, mesh] : meshes_) Release(mesh);
  meshes_.clear();
  for (auto& [key, banded] : banded_) Release(banded.mesh);
  banded_.clear();
}

void GpuMesh::Draw() const {
  glBindVertexArray(vao);
  glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_SHORT, nullptr);
}

unsigned BoxFacesSeenFrom(const Vec3& localEye) {
  unsigned faces = 0;
  for (int axis = 0; axis < 3; ++axis) {
    if (localEye[axis] < -0.5f) faces |= 1u << (2 * axis);
    if (localEye[axis] > 0.5f) faces |= 1u << (2 * axis + 1);
  }
  return faces;
}

int GpuMesh::DrawFaces(unsigned faces) const {
  if (!hasFaces) {
    Draw();
    return indexCount / 3;
  }
  // The faces a viewer cannot see would be culled after their vertices were shaded: a software
  // rasteriser spends most of a big wall's cost there, so they are not sent at all.
  std::array<GLsizei, kBoxFaces> counts{};
  std::array<const void*, kBoxFaces> offsets{};
  int runs = 0, triangles = 0;
  for (int f = 0; f < kBoxFaces; ++f) {
    if (!(faces & (1u << f)) || faceCount[f] == 0) continue;
    counts[runs] = faceCount[f];
    offsets[runs] = reinterpret_cast<const void*>(static_cast<uintptr_t>(faceFirst[f]) * 2);
    ++runs;
    triangles += faceCount[f] / 3;
  }
  if (runs == 0) return 0;
  glBindVertexArray(vao);
  glMultiDrawElements(GL_TRIANGLES, counts.data(), GL_UNSIGNED_SHORT, offsets.data(), runs);
  return triangles;
}

}  // namespace hh::gl
