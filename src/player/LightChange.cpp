/*
 * Fades the light on its own object between grey and black, computed afresh from the game time
 * each frame.
 */
#include "player/LightChange.h"

#include "platform/Components.h"
#include "platform/ScriptRegistry.h"
#include "platform/Time.h"

namespace hh {

namespace {

constexpr float kHalfPeriod = 4.0f;  // seconds: up for 4, down for 4
const Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};
const Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};

}  // namespace

void LightChange::OnFrame() {
  // PingPong runs 0 to 4 and back, but the clamp cuts it at 1: 0.5 s gives half-way, 1 s to 7 s
  // stays black.
  const float t = Clamp01(PingPong(static_cast<float>(time().time), kHalfPeriod));
  lerpedColor = kGrey + (kBlack - kGrey) * t;
  if (auto* light = self().Get<Light>()) light->color = lerpedColor;
}

HH_SCRIPT(LightChange) {
  r.Field("lerpedColor", &LightChange::lerpedColor);
}

}  // namespace hh
