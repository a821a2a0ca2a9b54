// Steering: the stick and the look drag that walk the player along a path and point the view
// at a thing to tap. Works in the game's angles: yaw in degrees, clockwise seen from above (0
// faces +Z), pitch in degrees, positive looking up.
#pragma once

#include <vector>

#include "platform/Math.h"

namespace hh {

class Engine;

struct Pose {
  Vec3 feet{0};  // the player body's origin
  Vec3 eye{0};   // the camera
  float yaw = 0;
  float pitch = 0;
};

// The player's pose now; false without the player rig.
bool ReadPose(Engine& engine, Pose& pose);
// Yaw and pitch (degrees) of the direction from `from` to `to`.
float YawTowards(const Vec3& from, const Vec3& to);
float PitchTowards(const Vec3& from, const Vec3& to);
// The signed turn from `from` to `to` degrees, in -180..180.
float TurnBetween(float from, float to);

struct DriveInput {
  Vec2 stick{0};  // x right, y forward
  Vec2 look{0};   // screen pixels of drag this frame (y down)
};

// A drag that turns the view by these degrees (limited to a quick flick per frame), at the look
// sensitivity now in use (degrees per pixel).
Vec2 DragFor(float yawTurn, float pitchTurn, float sensitivity);

// Follows `corners` (the first is where the walk began): `next` is the corner headed for, moved
// on once the player is at it or past it; turns towards it and pushes the stick forward once
// facing it; the pitch eases level. `arrived` is set within `arriveRadius` of the last corner.
DriveInput FollowPath(const Pose& pose, const std::vector<Vec3>& corners, size_t& next,
                      float sensitivity, float arriveRadius, bool& arrived);

}  // namespace hh
