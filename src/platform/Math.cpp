/*
 * Converts between Euler angles, quaternions and directions, with a few scalar helpers.
 * EulerToQuat and QuatToEuler are a pair: a change to the turn order in one needs different matrix
 * elements in the other. No function keeps state.
 */
#include "platform/Math.h"

#include <algorithm>
#include <cmath>

namespace hh {

Quat EulerToQuat(const Vec3& d) {
  const Quat qx = glm::angleAxis(d.x * kDeg2Rad, Vec3{1, 0, 0});
  const Quat qy = glm::angleAxis(d.y * kDeg2Rad, Vec3{0, 1, 0});
  const Quat qz = glm::angleAxis(d.z * kDeg2Rad, Vec3{0, 0, 1});
  return qy * qx * qz;
}

float WrapAngle(float degrees) {
  float a = std::fmod(degrees, 360.0f);
  if (a < 0) a += 360.0f;
  // A tiny negative angle such as -1e-9 plus 360 rounds to exactly 360 in a float, so it is
  // brought back to 0.
  if (a >= 360.0f) a -= 360.0f;
  return a;
}

Vec3 QuatToEuler(const Quat& q) {
  // Matrix of Y * X * Z; element names m[row][col] for the rotation matrix R.
  const glm::mat3 r = glm::mat3_cast(glm::normalize(q));
  // glm is column-major: r[col][row].
  const float m12 = r[2][1];  // row 1, col 2
  const float sx = std::clamp(-m12, -1.0f, 1.0f);
  float x = std::asin(sx);
  float y, z;
  // Near sx = 1 or -1 the elements read below shrink to rounding noise, and Y and Z turn about the
  // same axis. In the other branch (90, 30, 10) comes back as (90, 20, 0).
  if (std::fabs(sx) < 0.99999f) {
    y = std::atan2(r[2][0], r[2][2]);  // m02, m22
    z = std::atan2(r[0][1], r[1][1]);  // m10, m11
  } else {
    // Gimbal lock: put the whole turn on Y.
    y = std::atan2(-r[0][2], r[0][0]);
    z = 0;
  }
  return {WrapAngle(x * kRad2Deg), WrapAngle(y * kRad2Deg), WrapAngle(z * kRad2Deg)};
}

float AngleBetween(const Vec3& a, const Vec3& b) {
  const float la = glm::length(a), lb = glm::length(b);
  if (la < 1e-12f || lb < 1e-12f) return 0;
  // Rounding can push the cosine past 1, where acos gives NaN.
  const float c = std::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f);
  return std::acos(c) * kRad2Deg;
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
  if (glm::length(forward) < 1e-9f) return Quat{1, 0, 0, 0};
  const Vec3 f = glm::normalize(forward);
  Vec3 r = glm::cross(up, f);
  // Up is parallel to forward here, so world Z replaces it.
  if (glm::length(r) < 1e-6f) r = glm::cross(Vec3{0, 0, 1}, f);
  if (glm::length(r) < 1e-6f) r = Vec3{1, 0, 0};
  r = glm::normalize(r);
  const Vec3 u = glm::cross(f, r);
  glm::mat3 m;
  m[0] = r;  // columns: right, up, forward
  m[1] = u;
  m[2] = f;
  return glm::normalize(glm::quat_cast(m));
}

float Distance(const Vec3& a, const Vec3& b) {
  return glm::length(a - b);
}

float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

float PingPong(float t, float length) {
  if (length <= 0) return 0;
  float m = std::fmod(t, length * 2.0f);
  if (m < 0) m += length * 2.0f;
  // With length 3, t = 4 gives 3 - |4 - 3| = 2; t = -1 wraps to 5 and gives 1.
  return length - std::fabs(m - length);
}

float Clamp01(float v) {
  return std::clamp(v, 0.0f, 1.0f);
}

}  // namespace hh
