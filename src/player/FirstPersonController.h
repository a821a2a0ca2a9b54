// FirstPersonController: moves the player body "FPSController" from the stick under gravity,
// plays footsteps and the landing sound, and bobs the camera. Owns the look (MouseLook).
//
// Speeds are metres per second; the step cycle is a distance-like count (metres walked plus a
// speed term) at which footsteps play every m_StepInterval.
#pragma once

#include <string>
#include <vector>

#include "platform/GameScript.h"
#include "player/CameraBob.h"
#include "player/MouseLook.h"

namespace hh {

class AudioSource;
class CharacterMover;

class FirstPersonController : public GameScript {
 public:
  // --- settings (scene values)
  bool m_IsWalking = false;  // true: m_WalkSpeed; false: the stance and energy speed
  float m_WalkSpeed = 4.0f;
  float m_RunSpeed = 4.0f;  // overwritten every frame from stance and energy
  float m_RunstepLenghten = 0.7f;
  float m_StickToGroundForce = 10.0f;  // metres per second kept downwards on ground
  float m_GravityMultiplier = 2.0f;
  bool m_UseHeadBob = true;
  float m_StepInterval = 5.0f;
  std::vector<std::string> m_FootstepSounds;  // clip names; index 0 = the clip played last
  std::string m_LandSound;

  // --- run-time state
  MouseLook m_MouseLook;
  HeadBob m_HeadBob;
  LandingBob m_JumpBob;
  SceneObject* m_Camera = nullptr;
  Vec2 m_Input{0};
  Vec3 m_MoveDir{0};
  CharacterMover* m_CharacterController = nullptr;
  uint32_t m_CollisionFlags = 0;
  bool m_PreviouslyGrounded = false;
  Vec3 m_OriginalCameraPosition{0};
  float m_StepCycle = 0;
  float m_NextStep = 0;
  AudioSource* m_AudioSource = nullptr;
  // Stick input written by MoveScript: x right, y forward, length at most 1.
  Vec2 RunAxis{0};

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnPhysicsStep() override;
  void OnMoverHit(const MoverHit& hit) override;

  // The speed of this step (metres per second).
  float CurrentSpeed() const { return m_IsWalking ? m_WalkSpeed : m_RunSpeed; }

 private:
  bool Grounded() const;
  Vec3 GroundNormal() const;
  void ProgressStepCycle(float speed, float dt);
  void PlayFootStepAudio();
  void PlayLandingSound();
  void UpdateCameraPosition(float speed, float dt);

  // False until the first move: the mover's grounded flag means nothing before it, and the
  // first touch of the floor at the start of a level is no landing.
  bool moved_ = false;
};

}  // namespace hh
