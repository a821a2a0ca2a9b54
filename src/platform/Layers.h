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
  kLayerPlayerShot = 11,  // the player's projectiles: solid for the world, but no ray sees them and
                          // they pass through the player's own body and hit-box
};

inline constexpr uint32_t LayerBit(int layer) {
  return 1u << layer;
}
inline constexpr uint32_t kAllLayers = 0xffffffffu;
// What ray casts see unless told otherwise.
inline constexpr uint32_t kRaycastLayers = kAllLayers & ~LayerBit(kLayerIgnoreRaycast) &
                                           ~LayerBit(kLayerPlayerBody) & ~LayerBit(kLayerHand) &
                                           ~LayerBit(kLayerPlayerShot);
// The layers a collider on `layer` touches and overlaps (both sides of a pair must agree).
inline constexpr uint32_t CollisionLayers(int layer) {
  if (layer == kLayerHand) return 0;
  uint32_t mask = kAllLayers & ~LayerBit(kLayerHand);
  if (layer == kLayerPlayerShot) mask &= ~LayerBit(kLayerPlayerBody) & ~LayerBit(kLayerPlayerHead);
  if (layer == kLayerPlayerBody || layer == kLayerPlayerHead) mask &= ~LayerBit(kLayerPlayerShot);
  return mask;
}
// What a tap's ray from the camera sees: the player's own hit-box surrounds the camera.
inline constexpr uint32_t kTapLayers = kRaycastLayers & ~LayerBit(kLayerPlayerHead);

}  // namespace hh
