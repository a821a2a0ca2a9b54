#include "platform/sdl/Meshes.h"

#include <cmath>

#include "platform/Math.h"

namespace hh::gl {

namespace {

constexpr int kRoundSegments = 16;  // around the Y axis of round shapes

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

// A flat quad with corners in order around its edge.
void AddQuad(MeshData& m, const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d,
             const Vec3& n) {
  uint16_t i0 = AddVertex(m, a, n), i1 = AddVertex(m, b, n), i2 = AddVertex(m, c, n),
           i3 = AddVertex(m, d, n);
  AddTriangle(m, i0, i1, i2, n);
  AddTriangle(m, i0, i2, i3, n);
}

void AddTriangleFace(MeshData& m, const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& n) {
  AddTriangle(m, AddVertex(m, a, n), AddVertex(m, b, n), AddVertex(m, c, n), n);
}

MeshData Box() {
  MeshData m;
  for (int axis = 0; axis < 3; ++axis) {
    for (float sign : {-1.0f, 1.0f}) {
      Vec3 n{0};
      n[axis] = sign;
      Vec3 u{0}, v{0};
      u[(axis + 1) % 3] = 0.5f;
      v[(axis + 2) % 3] = 0.5f;
      Vec3 c = n * 0.5f;
      AddQuad(m, c - u - v, c + u - v, c + u + v, c - u + v, n);
    }
  }
  return m;
}

MeshData Plane() {
  MeshData m;
  AddQuad(m, {-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f}, kUp);
  return m;
}

MeshData Ramp() {
  MeshData m;
  const float h = 0.5f;
  // Bottom, high back wall, slope, two triangular sides.
  AddQuad(m, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h}, -kUp);
  AddQuad(m, {-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h}, kForward);
  AddQuad(m, {-h, -h, -h}, {h, -h, -h}, {h, h, h}, {-h, h, h}, glm::normalize(Vec3{0, 1, -1}));
  AddTriangleFace(m, {-h, -h, -h}, {-h, -h, h}, {-h, h, h}, -kRight);
  AddTriangleFace(m, {h, -h, -h}, {h, -h, h}, {h, h, h}, kRight);
  return m;
}

// A surface of revolution about Y: `profile` gives (radius, y) points from the bottom to the
// top, `normals` the (radial, y) normal at each. Open ends are closed with flat caps.
MeshData Revolve(const std::vector<Vec2>& profile, const std::vector<Vec2>& normals, bool capEnds) {
  MeshData m;
  const int rows = static_cast<int>(profile.size());
  for (int r = 0; r < rows; ++r) {
    for (int s = 0; s <= kRoundSegments; ++s) {
      float a = 2 * kPi * s / kRoundSegments;
      Vec3 dir{std::cos(a), 0, std::sin(a)};
      Vec3 p = dir * profile[r].x + Vec3{0, profile[r].y, 0};
      Vec3 n = glm::normalize(dir * normals[r].x + Vec3{0, normals[r].y, 0});
      AddVertex(m, p, n);
    }
  }
  const int stride = kRoundSegments + 1;
  for (int r = 0; r + 1 < rows; ++r) {
    for (int s = 0; s < kRoundSegments; ++s) {
      auto i0 = static_cast<uint16_t>(r * stride + s), i1 = static_cast<uint16_t>(i0 + 1),
           i2 = static_cast<uint16_t>(i0 + stride), i3 = static_cast<uint16_t>(i2 + 1);
      float a = 2 * kPi * (s + 0.5f) / kRoundSegments;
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
      Vec3 n = end == 0 ? -kUp : kUp;
      uint16_t centre = AddVertex(m, {0, pr.y, 0}, n);
      uint16_t first = static_cast<uint16_t>(m.vertices.size());
      for (int s = 0; s <= kRoundSegments; ++s) {
        float a = 2 * kPi * s / kRoundSegments;
        AddVertex(m, {std::cos(a) * pr.x, pr.y, std::sin(a) * pr.x}, n);
      }
      for (int s = 0; s < kRoundSegments; ++s)
        AddTriangle(m, centre, static_cast<uint16_t>(first + s),
                    static_cast<uint16_t>(first + s + 1), n);
    }
  }
  return m;
}

MeshData Cylinder() {
  return Revolve({{0.5f, -0.5f}, {0.5f, 0.5f}}, {{1, 0}, {1, 0}}, true);
}

// Rings from pole to pole; `yScale` squashes the caps, `straight` is the cylinder part's height.
MeshData RoundedBody(float yScale, float straight) {
  const int capRings = 6;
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
  return Revolve(profile, normals, false);
}

}  // namespace

MeshData BuildShape(MeshShape shape) {
  switch (shape) {
    case MeshShape::Box:
      return Box();
    case MeshShape::Cylinder:
      return Cylinder();
    case MeshShape::Sphere:
      return RoundedBody(1.0f, 0.0f);
    case MeshShape::Capsule:
      return RoundedBody(0.5f, 0.5f);
    case MeshShape::Ramp:
      return Ramp();
    case MeshShape::Plane:
      return Plane();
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
  return g;
}

void Release(GpuMesh& mesh) {
  if (mesh.ibo) glDeleteBuffers(1, &mesh.ibo);
  if (mesh.vbo) glDeleteBuffers(1, &mesh.vbo);
  if (mesh.vao) glDeleteVertexArrays(1, &mesh.vao);
  mesh = {};
}

void GpuMesh::Draw() const {
  glBindVertexArray(vao);
  glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_SHORT, nullptr);
}

}  // namespace hh::gl
