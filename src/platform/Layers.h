// Collision layers of scene objects and the masks built from them.
#pragma once

#include <cstdint>

namespace hh {

enum Layer : int {
  kLayerDefault = 0,
  kLayerIgnoreRaycast = 2,  // hit by nothing that casts rays (zones, decorations)
  kLayerUI = 5,
  kLayerPlayerBody = 8,   // the mover capsule: taps and sight rays pass through it
  kLayerHand = 9,         // the held object drawn by the hand camera; no colliders
  kLayerPlayerHead = 10,  // the player's hit-box: sight rays see it, the player's own taps do not
};

inline constexpr uint32_t LayerBit(int layer) {
  return 1u << layer;
}
inline constexpr uint32_t kAllLayers = 0xffffffffu;
// What ray casts see unless told otherwise.
inline constexpr uint32_t kRaycastLayers = kAllLayers & ~LayerBit(kLayerIgnoreRaycast) &
                                           ~LayerBit(kLayerPlayerBody) & ~LayerBit(kLayerHand);
// What a tap's ray from the camera sees: the player's own hit-box surrounds the camera.
inline constexpr uint32_t kTapLayers = kRaycastLayers & ~LayerBit(kLayerPlayerHead);

}  // namespace hh
