/*
 * Turns the mesh renderer off once; an object without one is left unchanged.
 */
#include "player/NoRender.h"

#include "platform/Components.h"
#include "platform/ScriptRegistry.h"

namespace hh {

void NoRender::OnFirstFrame() {
  if (auto* mesh = self().Get<MeshRenderer>()) mesh->enabled = false;
}

HH_SCRIPT(NoRender) {}

}  // namespace hh
