#include "player/HandSway.h"

#include <algorithm>
#include <cmath>

#include "platform/SceneObject.h"
#include "platform/ScriptRegistry.h"
#include "platform/physics/PhysicsComponents.h"

namespace hh {

void HandSway::OnFirstFrame() {
  rest_ = self().localPosition();
  restRotation_ = self().localRotation();
}

Vec3 HandSway::Offset(float breath, float phase, float walk) {
  // Every term starts at a turning point, so the first frames of a scene are still.
  const float still = 1 - walk;
  const float x =
      still * 0.4f * kBreath * (1 - std::cos(breath * 0.9f)) + walk * kSwing * std::sin(phase);
  const float y = -still * kBreath * (1 - std::cos(breath * 1.6f)) * 0.5f -
                  walk * kDip * 0.5f * (1 - std::cos(2 * phase));
  return {x, y, 0};
}

float HandSway::Roll(float phase, float walk) {
  return walk * kRoll * std::sin(phase);
}

void HandSway::OnFrame() {
  const float dt = deltaTime();
  float speed = 0;
  if (SceneObject* p = Player.get())
    if (auto* mover = p->Get<CharacterMover>()) {
      const Vec3 v = mover->velocity();
      speed = std::sqrt(v.x * v.x + v.z * v.z);
    }
  // The walk weight follows the pace in about a sixth of a second; the swing advances with
  // the distance walked (one side-to-side swing per two steps).
  const float target = std::clamp(speed / kFullWalk, 0.0f, 1.0f);
  walk_ += (target - walk_) * std::min(1.0f, dt * 6.0f);
  phase_ = std::fmod(phase_ + speed * dt * kStepsPerMetre * 3.14159265f, 2 * 3.14159265f);
  breath_ = std::fmod(breath_ + dt, 2 * 3.14159265f / 0.1f);  // the cycles share 0.1 Hz
  self().SetLocalPosition(rest_ + Offset(breath_, phase_, walk_));
  self().SetLocalRotation(restRotation_ * EulerToQuat({0, 0, Roll(phase_, walk_)}));
}

HH_SCRIPT(HandSway) {
  r.Partner("FPSController", &HandSway::Player);
}

}  // namespace hh
