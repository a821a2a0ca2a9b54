// MouseLook: turns the look-field drag into yaw of the player body and pitch of its camera.
//
// Owned by FirstPersonController, not a script of its own. LookAxis is the drag of this frame in
// the UI's reference units (a 1280x720 screen) with y up (dragging up looks up), so a phone and a
// desktop turn alike for the same share of the screen; VariblesGlobal.Sensitivity turns it into
// degrees (degrees per reference unit).
#pragma once

#include "platform/Math.h"

namespace hh {

class Input;
class SceneObject;

class MouseLook {
 public:
  bool clampVerticalRotation = true;
  float MinimumX = -90.0f;  // degrees, pitch limits (positive looks down)
  float MaximumX = 90.0f;
  bool smooth = false;
  float smoothTime = 5.0f;  // fraction per second of the way to the target
  bool lockCursor = true;

  Quat m_CharacterTargetRot{1, 0, 0, 0};
  Quat m_CameraTargetRot{1, 0, 0, 0};
  bool m_cursorIsLocked = true;
  Vec2 LookAxis{0, 0};  // reference units this frame, y up

  // Targets start from the current local rotations.
  void Init(const SceneObject& character, const SceneObject& camera);
  // One look step; `deltaTime` (seconds) is used only when smoothing.
  void LookRotation(SceneObject& character, SceneObject& camera, float deltaTime,
                    const Input& input);
  // Releasing Escape unlocks the cursor; a later release of the primary pointer locks it again
  // (Escape wins when both come in one frame). The engine has no cursor to hide, so only the
  // state is kept.
  void UpdateCursorLock(const Input& input);

 private:
  Quat ClampRotationAroundXAxis(Quat q) const;
};

}  // namespace hh
