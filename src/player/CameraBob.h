// The two camera bobs of the first-person controller.
//
// HeadBob sways the camera while walking: one side-to-side swing per two steps and one dip per
// step, driven by the distance walked. LandingBob is the short dip after touching ground, run as
// a timed sequence of the controller.
#pragma once

#include "platform/Math.h"
#include "platform/Sequence.h"

namespace hh {

struct FrameTime;

class HeadBob {
 public:
  float horizontalRange = 0.05f;  // metres of sideways sway
  float verticalRange = 0.05f;    // metres of up-down bob

  // `origin`: the camera's rest local position; `stepInterval`: step-cycle length of one step.
  void Setup(const Vec3& origin, float stepInterval);
  // Advances the cycle by `speed` (step-cycle units per second) over `deltaTime` seconds and
  // returns the camera's local position for the new phase.
  Vec3 DoHeadBob(float speed, float deltaTime);
  float phase() const { return phase_; }

 private:
  Vec3 origin_{0};
  float interval_ = 1.0f;
  float phase_ = 0;  // steps walked, wrapped to [0, 2)
};

class LandingBob {
 public:
  float duration = 0.15f;  // seconds down, then as many back up
  float amount = 0.08f;    // metres of the deepest dip

  // Metres the camera is lowered right now.
  float Offset() const { return offset_; }
  // The dip: down over `duration`, back over `duration`. Reads the frame time each frame.
  Sequence DoBobCycle(const FrameTime& time);

 private:
  float offset_ = 0;
};

}  // namespace hh
