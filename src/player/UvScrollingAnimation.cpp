/*
 * Adds UvSpeed to the mesh's texture offset on each frame; the growing sum is not wrapped here.
 */
#include "player/UvScrollingAnimation.h"

#include "platform/Components.h"
#include "platform/ScriptRegistry.h"

namespace hh {

void UvScrollingAnimation::OnFrame() {
  if (auto* mesh = self().Get<MeshRenderer>()) mesh->textureOffset += UvSpeed;
}

HH_SCRIPT(UvScrollingAnimation) {
  r.Field("UvSpeed", &UvScrollingAnimation::UvSpeed);
}

}  // namespace hh
