#include "app/autoplay/Steering.h"

#include <algorithm>
#include <cmath>

#include "app/autoplay/SceneLooks.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"

namespace hh {

namespace {
constexpr float kMaxTurnPerFrame = 30.0f;  // degrees: a quick flick of the thumb
constexpr float kWalkWithin = 25.0f;       // degrees off the way at which the stick goes forward
constexpr float kWalkSlack = 3.0f;         // degrees off the way left alone while walking
constexpr float kCornerPassed = 0.15f;     // metres: a corner this close counts as reached
}  // namespace

bool ReadPose(Engine& engine, Pose& pose) {
  SceneObject* body = engine.Find("FPSController");
  SceneObject* cam = engine.Find("FirstPersonCharacter");
  if (!body || !cam) return false;
  pose.feet = body->position();
  pose.eye = cam->position();
  const Vec3 f = body->forward();
  pose.yaw = std::atan2(f.x, f.z) * kRad2Deg;
  const Vec3 cf = cam->forward();
  pose.pitch = std::asin(std::clamp(cf.y, -1.0f, 1.0f)) * kRad2Deg;
  return true;
}

float YawTowards(const Vec3& from, const Vec3& to) {
  return std::atan2(to.x - from.x, to.z - from.z) * kRad2Deg;
}

float PitchTowards(const Vec3& from, const Vec3& to) {
  const float flat = FlatDistance(from, to);
  return std::atan2(to.y - from.y, std::max(flat, 1e-4f)) * kRad2Deg;
}

float TurnBetween(float from, float to) {
  float d = std::fmod(to - from, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d < -180.0f) d += 360.0f;
  return d;
}

Vec2 DragFor(float yawTurn, float pitchTurn, float sensitivity) {
  const float s = sensitivity > 1e-4f ? sensitivity : 0.4f;
  yawTurn = std::clamp(yawTurn, -kMaxTurnPerFrame, kMaxTurnPerFrame);
  pitchTurn = std::clamp(pitchTurn, -kMaxTurnPerFrame, kMaxTurnPerFrame);
  // A drag to the right turns right; a drag up (negative screen y) looks up. A finger moves by
  // whole pixels.
  return Vec2{std::round(yawTurn / s), std::round(-pitchTurn / s)};
}

DriveInput FollowPath(const Pose& pose, const std::vector<Vec3>& corners, size_t& next,
                      float sensitivity, float arriveRadius, bool& arrived) {
  DriveInput in;
  arrived = corners.empty() || FlatDistance(pose.feet, corners.back()) <= arriveRadius;
  if (arrived) {
    in.look = DragFor(0, std::fabs(pose.pitch) < kWalkSlack ? 0 : -pose.pitch, sensitivity);
    return in;
  }
  next = std::clamp<size_t>(next, 1, corners.size() - 1);
  while (next + 1 < corners.size()) {
    const Vec3& c = corners[next];
    const Vec2 along{c.x - corners[next - 1].x, c.z - corners[next - 1].z};
    const Vec2 beyond{pose.feet.x - c.x, pose.feet.z - c.z};
    if (FlatDistance(pose.feet, c) >= kCornerPassed && glm::dot(along, beyond) <= 0) break;
    ++next;
  }
  const float turn = TurnBetween(pose.yaw, YawTowards(pose.feet, corners[next]));
  // Walking needs no fine aim: small errors are left alone (and the recording stays short).
  in.look = DragFor(std::fabs(turn) < kWalkSlack ? 0 : turn,
                    std::fabs(pose.pitch) < kWalkSlack ? 0 : -pose.pitch * 0.5f, sensitivity);
  if (std::fabs(turn) < kWalkWithin) in.stick = Vec2{0, 1};
  return in;
}

}  // namespace hh
