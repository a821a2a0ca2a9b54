#include "player/MouseLook.h"

#include <algorithm>
#include <cmath>

#include "core/VariblesGlobal.h"
#include "platform/Input.h"
#include "platform/SceneObject.h"

namespace hh {

void MouseLook::Init(const SceneObject& character, const SceneObject& camera) {
  m_CharacterTargetRot = character.localRotation();
  m_CameraTargetRot = camera.localRotation();
}

void MouseLook::LookRotation(SceneObject& character, SceneObject& camera, float deltaTime,
                             const Input& input) {
  if (!VariblesGlobal::MouseLookControll) return;

  const float yRot = LookAxis.x * VariblesGlobal::Sensitivity;  // degrees, positive = right
  const float xRot = LookAxis.y * VariblesGlobal::Sensitivity;  // degrees, positive = up

  // Yaw about the body's vertical axis; pitch about the camera's own sideways axis, where a
  // positive turn looks down, hence the minus.
  m_CharacterTargetRot = m_CharacterTargetRot * glm::angleAxis(yRot * kDeg2Rad, kUp);
  m_CameraTargetRot = m_CameraTargetRot * glm::angleAxis(-xRot * kDeg2Rad, kRight);

  if (clampVerticalRotation) m_CameraTargetRot = ClampRotationAroundXAxis(m_CameraTargetRot);

  if (smooth) {
    const float t = std::clamp(smoothTime * deltaTime, 0.0f, 1.0f);
    character.SetLocalRotation(glm::slerp(character.localRotation(), m_CharacterTargetRot, t));
    camera.SetLocalRotation(glm::slerp(camera.localRotation(), m_CameraTargetRot, t));
  } else {
    character.SetLocalRotation(m_CharacterTargetRot);
    camera.SetLocalRotation(m_CameraTargetRot);
  }

  if (lockCursor) UpdateCursorLock(input);
}

void MouseLook::UpdateCursorLock(const Input& input) {
  if (!lockCursor) {
    m_cursorIsLocked = false;
    return;
  }
  const bool escapeReleased =
      std::find(input.keysUp.begin(), input.keysUp.end(), "Escape") != input.keysUp.end();
  if (escapeReleased)
    m_cursorIsLocked = false;
  else if (input.PrimaryPointerReleased())
    m_cursorIsLocked = true;
}

Quat MouseLook::ClampRotationAroundXAxis(Quat q) const {
  // A pure pitch is (cos a/2, sin a/2, 0, 0); dividing by w leaves tan(a/2) in x.
  if (std::fabs(q.w) < 1e-9f) return q;
  q.x /= q.w;
  q.y /= q.w;
  q.z /= q.w;
  q.w = 1.0f;
  float angleX = 2.0f * kRad2Deg * std::atan(q.x);
  angleX = std::clamp(angleX, MinimumX, MaximumX);
  q.x = std::tan(0.5f * kDeg2Rad * angleX);
  return glm::normalize(q);
}

}  // namespace hh
