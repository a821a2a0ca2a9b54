// HandSway: the hand in front of the camera ("FPSHand2") is never quite still. Standing, it
// drifts with the breath, a few millimetres; walking, it swings side to side once per two steps
// and dips at each step, more the faster the player goes. It moves only the hand object itself,
// so the held model and the hand move together; nothing of the game's state depends on it.
#pragma once

#include "platform/GameScript.h"
#include "platform/Math.h"

namespace hh {

class HandSway : public GameScript {
 public:
  // Metres and degrees at the fullest.
  static constexpr float kBreath = 0.003f;  // up and down, standing
  static constexpr float kSwing = 0.008f;   // side to side, walking
  static constexpr float kDip = 0.006f;     // down at each step, walking
  static constexpr float kRoll = 1.5f;      // degrees of roll with the swing
  static constexpr float kFullWalk = 4.0f;  // metres per second of the full sway
  static constexpr float kStepsPerMetre = 0.9f;

  ObjectRef Player;  // "FPSController": its mover's speed drives the walking sway

  void OnFirstFrame() override;
  void OnFrame() override;

  // The hand's offset from its rest for `breath` seconds of standing and a walk at `phase`
  // (radians of the swing) with weight `walk` (0 standing, 1 full pace).
  static Vec3 Offset(float breath, float phase, float walk);
  static float Roll(float phase, float walk);

 private:
  Vec3 rest_{0};
  Quat restRotation_{1, 0, 0, 0};
  float breath_ = 0, phase_ = 0, walk_ = 0;
};

}  // namespace hh
