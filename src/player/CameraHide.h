// CameraHide: a cabinet the player can hide in. A short tap from within 4 m, while neither the
// grandpa nor the granny sees the player, switches the view to the cabinet's own camera, marks the
// player hidden and puts a leave button ("icoShowMe") on the screen. The tap is the shared tap
// rule (interactables/TapToTake.h) at a reach of 4 m; a press while seen does not count.
#pragma once

#include "interactables/TapToTake.h"
#include "platform/GameScript.h"

namespace hh {

class Camera;

class CameraHide : public GameScript {
 public:
  static constexpr float kReach = 4.0f;  // metres from the player

  CameraHide() : tap(*this, {.reach = kReach}) {}

  // The cabinet's camera object; when the scene leaves it empty, the first camera below the
  // cabinet is used.
  ObjectRef Cam;
  bool CallGrandMA = true;  // hiding here may call the granny over, one time in three
  // Holds the player body "FPSController" and clickTime, the time since start at the last
  // accepted press.
  TapToTake tap;

  void OnFirstFrame() override;
  void OnTapDown() override;
  void OnTapUp() override;
  void HideMe();
};

// Switches the camera component of `cam` on or off (no-op without one).
void SetCameraOn(const ObjectRef& cam, bool on);

}  // namespace hh
