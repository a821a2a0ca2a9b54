#include "player/FirstPersonController.h"

#include <utility>

#include "core/VariblesGlobal.h"
#include "platform/Components.h"
#include "platform/Engine.h"
#include "platform/Layers.h"
#include "platform/ScriptRegistry.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/physics/PhysicsWorld.h"

namespace hh {

namespace {

// The camera the player looks through: the rig's "FirstPersonCharacter", else the first camera
// below the body that draws the whole view (not the hand camera).
SceneObject* FindMainCamera(SceneObject& body) {
  if (SceneObject* c = body.FindDescendant("FirstPersonCharacter")) return c;
  for (SceneObject* child : body.children()) {
    if (auto* cam = child->Get<Camera>(); cam && !cam->clearDepthOnly) return child;
    if (SceneObject* below = FindMainCamera(*child)) return below;
  }
  return nullptr;
}

}  // namespace

void FirstPersonController::OnFirstFrame() {
  m_CharacterController = self().Get<CharacterMover>();
  m_AudioSource = self().Get<AudioSource>();
  m_Camera = FindMainCamera(self());
  if (m_Camera) m_OriginalCameraPosition = m_Camera->localPosition();
  m_HeadBob.Setup(m_OriginalCameraPosition, m_StepInterval);
  m_StepCycle = 0.0f;
  m_NextStep = 0.0f;
  if (m_Camera) m_MouseLook.Init(self(), *m_Camera);
}

bool FirstPersonController::Grounded() const {
  return m_CharacterController && m_CharacterController->isGrounded();
}

void FirstPersonController::OnFrame() {
  // Stance and energy: 4 standing, 2 crouched, plus the drink's bonus (half of it crouched).
  if (VariblesGlobal::PositionUP)
    m_RunSpeed = 4.0f + VariblesGlobal::EnergySpeed;
  else
    m_RunSpeed = 2.0f + 0.5f * VariblesGlobal::EnergySpeed;

  if (m_Camera) m_MouseLook.LookRotation(self(), *m_Camera, deltaTime(), engine().input());

  if (!moved_) return;
  const bool grounded = Grounded();
  if (!m_PreviouslyGrounded && grounded) {
    StopAllSequences();
    StartSequence(m_JumpBob.DoBobCycle(time()));
    PlayLandingSound();
    m_NextStep = m_StepCycle + 0.5f;
    m_MoveDir.y = 0.0f;
  }
  // Walking off a ledge: the fall starts from rest.
  if (!grounded && m_PreviouslyGrounded) m_MoveDir.y = 0.0f;
  m_PreviouslyGrounded = grounded;
}

Vec3 FirstPersonController::GroundNormal() const {
  if (!m_CharacterController) return Vec3{0};
  // From the capsule's centre down over half its height. The body's own capsule is on the
  // player layer, which the cast leaves out so that it does not hit itself. The cast starts
  // inside the player's hit-box, so that could never be a hit; leaving its layer out too spares
  // a penetration solve of sphere against capsule, most of a frame's physics.
  const Vec3 origin = self().position() + m_CharacterController->center;
  RayHit hit;
  const uint32_t mask = kAllLayers & ~LayerBit(kLayerPlayerBody) & ~LayerBit(kLayerPlayerHead) &
                        ~LayerBit(kLayerPlayerShot);
  if (engine().physics().SphereCast(origin, m_CharacterController->radius, Vec3{0, -1, 0}, hit,
                                    m_CharacterController->height * 0.5f, mask))
    return hit.normal;
  return Vec3{0};
}

void FirstPersonController::OnPhysicsStep() {
  const float dt = deltaTime();
  const float speed = CurrentSpeed();
  m_Input = RunAxis;
  if (glm::dot(m_Input, m_Input) > 1.0f) m_Input = glm::normalize(m_Input);

  Vec3 desired = self().forward() * m_Input.y + self().right() * m_Input.x;
  const Vec3 n = GroundNormal();
  if (glm::dot(n, n) > 0.0f) {
    const Vec3 unitN = glm::normalize(n);
    desired -= unitN * glm::dot(desired, unitN);
  }
  const float len = glm::length(desired);
  desired = len < 0.00001f ? Vec3{0} : desired / len;

  m_MoveDir.x = desired.x * speed;
  m_MoveDir.z = desired.z * speed;

  if (Grounded())
    m_MoveDir.y = -m_StickToGroundForce;
  else
    m_MoveDir += engine().physics().gravity() * m_GravityMultiplier * dt;

  if (m_CharacterController) {
    m_CollisionFlags = m_CharacterController->Move(m_MoveDir * dt);
    if (!moved_) m_PreviouslyGrounded = Grounded();
    moved_ = true;
  }

  ProgressStepCycle(speed, dt);
  UpdateCameraPosition(speed, dt);
  if (m_MouseLook.lockCursor) m_MouseLook.UpdateCursorLock(engine().input());
}

void FirstPersonController::ProgressStepCycle(float speed, float dt) {
  const Vec3 v = m_CharacterController ? m_CharacterController->velocity() : Vec3{0};
  const bool moving = glm::dot(v, v) > 0.0f;
  if (moving && (m_Input.x != 0.0f || m_Input.y != 0.0f))
    m_StepCycle += (glm::length(v) + speed * (m_IsWalking ? 1.0f : m_RunstepLenghten)) * dt;
  if (!(m_StepCycle > m_NextStep)) return;
  m_NextStep = m_StepCycle + m_StepInterval;
  PlayFootStepAudio();
}

void FirstPersonController::PlayFootStepAudio() {
  if (!Grounded() || !m_AudioSource || m_FootstepSounds.empty()) return;
  const int count = static_cast<int>(m_FootstepSounds.size());
  if (count == 1) {
    m_AudioSource->PlayOneShot(m_FootstepSounds[0]);
    return;
  }
  // Any clip but the one just played (index 0); then the played one moves to index 0.
  const int n = engine().random().Range(1, count);
  m_AudioSource->PlayOneShot(m_FootstepSounds[n]);
  std::swap(m_FootstepSounds[n], m_FootstepSounds[0]);
}

void FirstPersonController::PlayLandingSound() {
  if (!m_AudioSource || m_LandSound.empty()) return;
  m_AudioSource->clip = m_LandSound;
  m_AudioSource->Play();
}

void FirstPersonController::UpdateCameraPosition(float speed, float dt) {
  if (!m_UseHeadBob || !m_Camera) return;
  const Vec3 v = m_CharacterController ? m_CharacterController->velocity() : Vec3{0};
  Vec3 pos;
  if (glm::dot(v, v) > 0.0f && Grounded()) {
    pos =
        m_HeadBob.DoHeadBob(glm::length(v) + speed * (m_IsWalking ? 1.0f : m_RunstepLenghten), dt);
    pos.y -= m_JumpBob.Offset();
  } else {
    pos = m_Camera->localPosition();
    pos.y = m_OriginalCameraPosition.y - m_JumpBob.Offset();
  }
  m_Camera->SetLocalPosition(pos);
}

void FirstPersonController::OnMoverHit(const MoverHit& hit) {
  // Standing on something pushes nothing.
  if (m_CollisionFlags == kMoverBelow || !hit.collider || !m_CharacterController) return;
  auto* body = hit.collider->object().Get<RigidBody>();
  if (!body || body->isKinematic()) return;
  // The mover reports the velocity it achieved, which is zero while it presses against the
  // body; the push uses the walking velocity it was asked for instead, so a loose box does move.
  Vec3 v = m_MoveDir;
  v.y = m_CharacterController->velocity().y;
  body->AddImpulseAtPosition(v * 0.1f, hit.point);
}

HH_SCRIPT(FirstPersonController) {
  r.Field("m_IsWalking", &FirstPersonController::m_IsWalking);
  r.Field("m_WalkSpeed", &FirstPersonController::m_WalkSpeed);
  r.Field("m_RunSpeed", &FirstPersonController::m_RunSpeed);
  r.Field("m_RunstepLenghten", &FirstPersonController::m_RunstepLenghten);
  r.Field("m_StickToGroundForce", &FirstPersonController::m_StickToGroundForce);
  r.Field("m_GravityMultiplier", &FirstPersonController::m_GravityMultiplier);
  r.Field("m_UseHeadBob", &FirstPersonController::m_UseHeadBob);
  r.Field("m_StepInterval", &FirstPersonController::m_StepInterval);
  r.Field("m_FootstepSounds", &FirstPersonController::m_FootstepSounds);
  r.Field("m_LandSound", &FirstPersonController::m_LandSound);
}

}  // namespace hh
