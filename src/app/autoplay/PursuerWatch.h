// PursuerWatch: what the autopilot does about the grandpa and the granny (modes 1-3; in mode 0
// nobody notices the player and the watch always says go on).
//
// Seen (the chase is on): run away from the one who sees, to the floor point around that is
// farthest from him; hiding is refused while seen. No longer seen but one of them close: hide in
// the nearest cabinet within reach of a short walk, else stand still. Hidden: stay until nobody
// has seen the player for a while and both are far off, then leave by the on-screen button.
// Close ahead, not seeing yet: wait where it is, or turn back when one comes on.
#pragma once

#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/SceneObject.h"

namespace hh {

class Engine;
struct Pose;

class PursuerWatch {
 public:
  enum class Advice { Go, Wait, Flee, Hide, Leave };

  // What to do this frame; `now` in game seconds, `heading` the yaw the walk would take.
  Advice Look(Engine& engine, const Pose& pose, float heading, double now);
  // Flee: where to run; Hide: the cabinet to tap.
  Vec3 fleeTo{0};
  ObjectRef cabinet;

 private:
  bool PickFleePoint(Engine& engine, const Vec3& from, const Vec3& threat);
  // Sets `cabinet` to the nearest one on this floor within a short walk; false when none.
  bool NearestCabinet(Engine& engine, const Vec3& feet);
  std::vector<ObjectRef> cabinets_;
  std::string cabinetScene_;
  double lastSeen_ = -1e9;
  double hiddenSince_ = -1;
  double fleeUntil_ = -1;
  Advice kept_ = Advice::Go;
  SceneObject* threatBot_ = nullptr;  // the nearest pursuer this frame
  double waitingSince_ = -1;
  double lastWatched_ = -1e9;
  int catches_ = -1;  // the catch count last looked at (-1: not yet)
  double lieLowUntil_ = -1;
  double keepUntil_ = -1;
};

}  // namespace hh
