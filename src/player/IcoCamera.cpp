#include "player/IcoCamera.h"

#include "platform/ScriptRegistry.h"
#include "platform/UI.h"

namespace hh {

namespace {

constexpr float kSmallest = 140.0f;  // design pixels
constexpr float kLargest = 180.0f;
constexpr float kRate = 70.0f;  // design pixels per second

}  // namespace

void IcoCamera::OnFrame() {
  if (auto* ui = self().Get<UIElement>()) ui->size = Vec2(Size, Size);
  // The step is fixed at the frame a bound is reached and kept until the other bound.
  if (Size <= kSmallest) SizePlus = deltaTime() * kRate;
  if (Size >= kLargest) SizePlus = deltaTime() * -kRate;
  Size += SizePlus;
}

HH_SCRIPT(IcoCamera) {
  r.Field("Size", &IcoCamera::Size);
  r.Field("SizePlus", &IcoCamera::SizePlus);
}

}  // namespace hh
