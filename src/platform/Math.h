// Math types and the game's coordinate conventions.
//
// Left-handed, Y up, Z forward, X right. Angles are degrees. Euler angles are applied Z, then X,
// then Y, and reported in [0, 360). Yaw grows clockwise seen from above: a positive turn about Y
// takes forward (+Z) towards right (+X). The renderer flips Z for OpenGL; nothing else does.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace hh {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
using Color = glm::vec4;

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

inline const Vec3 kForward{0, 0, 1};
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};

// Rotation from Euler angles in degrees, applied Z first, then X, then Y.
Quat EulerToQuat(const Vec3& degrees);
// Euler angles (degrees, each in [0, 360)) of a rotation, in the order above.
Vec3 QuatToEuler(const Quat& q);
// Angle in degrees between two directions, 0 to 180.
float AngleBetween(const Vec3& a, const Vec3& b);
// Rotation whose forward is `forward` with its up as close to `up` as possible.
Quat LookRotation(const Vec3& forward, const Vec3& up = Vec3{0, 1, 0});
// Wraps an angle into [0, 360).
float WrapAngle(float degrees);
float Distance(const Vec3& a, const Vec3& b);
// Moves `current` towards `target` by at most `maxDelta`.
float MoveTowards(float current, float target, float maxDelta);
// Ping-pong of t over [0, length]: rises to length, then falls back, period 2 * length.
float PingPong(float t, float length);
float Clamp01(float v);

}  // namespace hh
