#include "player/RotateFlareHolder.h"

#include "platform/ScriptRegistry.h"

namespace hh {

void RotateFlareHolder::OnFrame() {
  // Degrees per second, three separate turns in this order.
  const float dt = deltaTime();
  self().Rotate(Vec3(0.0f, -60.0f, 0.0f) * dt);
  self().Rotate(Vec3(-30.0f, 0.0f, 0.0f) * dt);
  self().Rotate(Vec3(0.0f, 0.0f, -12.0f) * dt);
}

HH_SCRIPT(RotateFlareHolder) {}

}  // namespace hh
