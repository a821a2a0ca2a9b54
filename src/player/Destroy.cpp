/*
 * Counts a timer down by frame time and destroys its own object at zero.
 */
#include "player/Destroy.h"

#include "platform/Engine.h"
#include "platform/ScriptRegistry.h"

namespace hh {

void Destroy::OnFrame() {
  DestroyTimer -= deltaTime();
  if (DestroyTimer <= 0.0f) engine().Destroy(&self());
}

HH_SCRIPT(Destroy) {
  r.Field("DestroyTimer", &Destroy::DestroyTimer);
}

}  // namespace hh
