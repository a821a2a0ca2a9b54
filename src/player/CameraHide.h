// CameraHide: a cabinet the player can hide in. A short tap from within 4 m, while neither the
// grandpa nor the granny sees the player, switches the view to the cabinet's own camera, marks the
// player hidden and puts a leave button ("icoShowMe") on the screen.
#pragma once

#include "platform/GameScript.h"

namespace hh {

class Camera;

class CameraHide : public GameScript {
 public:
  ObjectRef Player;  // "FPSController"
  // The cabinet's camera object; when the scene leaves it empty, the first camera below the
  // cabinet is used.
  ObjectRef Cam;
  // Seconds since start at the last accepted press. Starts far in the past, so that a release
  // without an accepted press never counts as a tap.
  float clickTime = -1.0e9f;
  bool CallGrandMA = true;  // hiding here may call the granny over, one time in three

  static constexpr float kReach = 4.0f;       // metres from the player
  static constexpr float kTapSeconds = 0.3f;  // longest press that counts as a tap

  void OnFirstFrame() override;
  void OnTapDown() override;
  void OnTapUp() override;
  void HideMe();

 private:
  bool PlayerWithinReach() const;
};

// Switches the camera component of `cam` on or off (no-op without one).
void SetCameraOn(const ObjectRef& cam, bool on);

}  // namespace hh
