/*
 * Computes a walking position from a phase kept between calls, and a landing dip from a coroutine
 * that resumes each frame. Setup must run before DoHeadBob to supply the origin.
 */
#include "player/CameraBob.h"

#include <algorithm>
#include <cmath>

#include "platform/Time.h"

namespace hh {

void HeadBob::Setup(const Vec3& origin, float stepInterval) {
  origin_ = origin;
  interval_ = stepInterval > 0 ? stepInterval : 1.0f;
  phase_ = 0;
}

Vec3 HeadBob::DoHeadBob(float speed, float deltaTime) {
  const Vec3 pos{origin_.x + horizontalRange * std::sin(kPi * phase_),
                 origin_.y + verticalRange * std::sin(2.0f * kPi * phase_), origin_.z};
  // Wraps at 2, where both sines are back at zero, so the sway never jumps: 1.9 plus 0.3 becomes
  // 0.2.
  phase_ = std::fmod(phase_ + speed * deltaTime / interval_, 2.0f);
  return pos;
}

Sequence LandingBob::DoBobCycle(const FrameTime& time) {
  // Down, then back up, each linear over `duration` seconds of game time.
  for (int leg = 0; leg < 2; ++leg) {
    float t = 0;
    while (t < duration) {
      const float f = std::clamp(t / duration, 0.0f, 1.0f);
      offset_ = amount * (leg == 0 ? f : 1.0f - f);
      co_await NextFrame();
      t += time.deltaTime;
    }
  }
  offset_ = 0;
}

}  // namespace hh
