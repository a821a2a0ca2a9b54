/*
 * Carries a pursuer from sighting to catch. PauseSightAndLastLook runs first in a frame: it writes
 * the chase target through the profile's pointers and may set State to kAttack. CommonStateStep
 * then runs the stun and the catch, whose steps hand over through State: AttackStep counts down to
 * Strike, AfterStrikeStep to FinishCatch, which ends in the overridable EndOfCatch. FindPartners
 * has to come before StoreCatchCamera and ApplyMode, because they use the camera reference and the
 * agent it fills in.
 */
#include "adversaries/HumanPursuer.h"

#include <string>

#include "adversaries/PursuerSight.h"
#include "core/VariblesGlobal.h"
#include "platform/Components.h"
#include "platform/Engine.h"
#include "platform/UI.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/physics/PhysicsWorld.h"

namespace hh {

namespace {

constexpr float kStuckMoveLimit = 0.01f;  // metres a frame below which he stands still
constexpr float kStuckSeconds = 6.0f;
constexpr float kCatchCameraTilt = 45.0f;  // degrees the strike rolls the catch camera

}  // namespace

HumanPursuer::HumanPursuer(const PursuerProfile& profile, const PursuerParts& parts)
    : profile_(profile), parts_(parts) {
  TimerAttack = profile.attackSeconds;
  TimerAttackOfftime = profile.afterStrikeSeconds;
}

void HumanPursuer::SetAnimate(const std::string& AnimT) {
  // Asking for the same name every frame costs nothing and leaves the flags alone instead of
  // dropping and raising them again.
  if (AnimT2 && *AnimT2 == AnimT) return;
  AnimT2 = AnimT;
  if (auto* animator = self().Get<Animator>()) {
    for (const char* flag : profile_.animationFlags) animator->SetBool(flag, false);
    // Raised after the clearing loop, since the name is normally in that list itself. A flag
    // missing from animationFlags would stay true after the next change.
    animator->SetBool(AnimT, true);
  }
  if (StepSound) StepSound->volume = profile_.IsWalkAnimation(AnimT) ? 1.0f : 0.0f;
}

void HumanPursuer::TeleporteT(const Vec3& PosTeleport) {
  if (navMeshAgent) {
    navMeshAgent->isStopped = true;
    navMeshAgent->ResetPath();
    navMeshAgent->Warp(PosTeleport);
    navMeshAgent->SetDestination(PosTeleport);
  }
  self().SetPosition(PosTeleport);
}

void HumanPursuer::OnZoneEnter(Collider& other) {
  if (other.object().tag != "bullet" || State == kAttack || State == kAfterStrike) return;
  // A hit during a stun starts the full time again and does not add to it: with 200 seconds set
  // and 50 left, he is back at 200.
  TimerDie = profile_.stunSeconds;
  State = kStunned;
}

void HumanPursuer::FindPartners(const std::string& catchCameraName) {
  StepSound = self().Get<AudioSource>();
  if (SceneObject* p = Find("FPSController")) Player = p->ref();
  if (SceneObject* c = Find(catchCameraName)) *parts_.catchCamera = c->ref();
  navMeshAgent = self().Get<NavAgent>();
}

void HumanPursuer::StoreCatchCamera() {
  SceneObject* cam = parts_.catchCamera->get();
  if (!cam) return;
  *parts_.catchCameraPosition = cam->localPosition();
  *parts_.catchCameraAngles = cam->localEulerAngles();
  // Switched off only after its placement is stored; FinishCatch puts the camera back to exactly
  // these values.
  cam->SetActive(false);
}

void HumanPursuer::ApplyMode(float easyAngle, float easySpeed, float hardAngle, float hardSpeed) {
  if (VariblesGlobal::GameMode == 3) {
    AngleSee = easyAngle;
    if (navMeshAgent) navMeshAgent->speed = easySpeed;
  } else if (VariblesGlobal::GameMode == 2) {
    AngleSee = hardAngle;
    if (navMeshAgent) navMeshAgent->speed = hardSpeed;
  }
}

void HumanPursuer::PauseSightAndLastLook() {
  if (VariblesGlobal::PauseGame) TeleporteT(self().position());
  SceneObject* player = Player.get();
  if (!player) return;

  const Vec3 me = self().position();
  const Vec3 at = player->position();
  const float distance = Distance(me, at);
  // The ray last: it is the costly part, and in Ghost mode or while the player hides it is moot.
  const bool seen = VariblesGlobal::PlayerHide == 0 && State != kStunned &&
                    !profile_.BlindIn(State) && VariblesGlobal::GameMode >= 1 &&
                    InSightCone(distance, FacingAngle(self().forward(), at - me), AngleSee,
                                profile_.closeSightRange) &&
                    SightRayMeetsHead(engine().physics(), me, at);
  int& seeFlag = *profile_.seeFlag;
  if (seen) {
    if (profile_.speedOnSight >= 0.0f && navMeshAgent) navMeshAgent->speed = profile_.speedOnSight;
    seeFlag = 1;
    TimerSee = 0.0f;
    TimerSearch = 0.0f;
    // The State check keeps a sighting during a running catch from starting it over and playing
    // the attack sound again.
    if (distance <= kAttackRange && State != kAttack && State != kAfterStrike) {
      State = kAttack;
      if (profile_.attackSound) Instantiate(profile_.attackSound);
    }
    *profile_.target = at;
  }
  // The last look: a while after losing sight he still knows where the player went.
  if (seeFlag == 1) {
    // The sighting frame counts too. With a limit of 1 second and frames of 0.25, the timer reads
    // 0.25 at the sighting and passes the limit four frames later, at 1.25.
    TimerSee += deltaTime();
    if (TimerSee > profile_.lastLookSeconds) {
      // Dropping the flag makes this happen once per lost sighting; the target becomes where the
      // player is now, not where he was last seen.
      seeFlag = 0;
      *profile_.target = at;
    }
  }
}

void HumanPursuer::HoldWhilePaused() {
  if (VariblesGlobal::PauseGame && navMeshAgent) navMeshAgent->isStopped = true;
}

bool HumanPursuer::CommonStateStep() {
  switch (State) {
    case kStunned:
      TeleporteT(self().position());
      SetAnimate(profile_.stunAnimation);
      TimerDie -= deltaTime();
      // He goes on to walking whatever he did before the hit, so an interrupted search is not
      // resumed.
      if (TimerDie <= 0.0f) State = kWalk;
      return true;
    case kAttack:
      AttackStep();
      return true;
    case kAfterStrike:
      AfterStrikeStep();
      return true;
    default:
      return false;
  }
}

bool HumanPursuer::StuckWatch() {
  // The limit is per frame, not per second: at 60 frames a second, anything slower than 0.6 metres
  // a second counts as standing. previousPosition must still hold the last frame's place here, so
  // update it only after this call.
  if (Distance(*profile_.previousPosition, self().position()) < kStuckMoveLimit && State == kWalk) {
    SetAnimate(profile_.idleAnimation);
    TimerZastryala += deltaTime();
    if (TimerZastryala > kStuckSeconds) {
      TimerZastryala = 0.0f;
      return true;
    }
    return false;
  }
  // One frame of real movement, or any other state, starts the count from zero.
  TimerZastryala = 0.0f;
  return false;
}

void HumanPursuer::AttackStep() {
  // While this is set the sight test fails, so no new sighting comes until FinishCatch clears it.
  VariblesGlobal::PlayerHide = 1;
  if (profile_.bloodFromAttackStart) VariblesGlobal::tCanvasBlood = 1;
  VariblesGlobal::BankaEnergyTime = 0.0f;
  TeleporteT(self().position());
  if (SceneObject* cam = parts_.catchCamera->get()) cam->SetActive(true);
  if (!profile_.animateOnlyBeforeStrike) SetAnimate(profile_.attackAnimation);
  TimerAttack -= deltaTime();
  // Asked after the countdown, so the frame that strikes no longer requests the attack animation.
  if (profile_.animateOnlyBeforeStrike && TimerAttack > 0.0f) SetAnimate(profile_.attackAnimation);
  if (TimerAttack <= 0.0f) Strike();
}

void HumanPursuer::Strike() {
  VariblesGlobal::SelectObject = "";
  VariblesGlobal::ActionDropDown = 1;
  VariblesGlobal::tCanvasBlood = 1;
  SceneObject* cam = parts_.catchCamera->get();
  if (cam) {
    const Vec3 e = cam->eulerAngles();
    cam->SetEulerAngles({e.x, e.y, e.z - kCatchCameraTilt});
  }
  // Refilled here for the next catch, because the start of an attack does not set it.
  TimerAttack = profile_.attackSeconds;
  // The head is knocked over: the camera's body falls free with one sideways push.
  if (RigidBody* body = cam ? cam->Get<RigidBody>() : nullptr) {
    // A kinematic body ignores forces, so this comes before the push. The push follows the
    // camera's right axis after the roll, not the level one.
    body->SetKinematic(false);
    const float force =
        profile_.strikeForce >= 0.0f ? profile_.strikeForce : VariblesGlobal::SpeedKick;
    body->AddForce(cam->right() * force);
  }
  State = kAfterStrike;
  for (const char* sound : profile_.strikeSounds)
    if (sound) Instantiate(sound);
  if (profile_.animationAfterStrike) SetAnimate(profile_.animationAfterStrike);
  // Called last, so an override finds State already at kAfterStrike and the shared sounds started.
  OnStrike();
}

void HumanPursuer::AfterStrikeStep() {
  TimerAttackOfftime -= deltaTime();
  if (TimerAttackOfftime <= 0.0f) FinishCatch();
}

void HumanPursuer::FinishCatch() {
  VariblesGlobal::tCanvasUpDown = 0;
  VariblesGlobal::PlayerHide = 0;
  VariblesGlobal::Death += 1;
  if (SceneObject* label = Find("IcoSkullText"))
    if (auto* ui = label->Get<UIElement>()) ui->text = std::to_string(VariblesGlobal::Death);

  if (SceneObject* cam = parts_.catchCamera->get()) {
    // Physics lets go of the camera first; otherwise it could keep falling after being put back.
    if (auto* body = cam->Get<RigidBody>()) body->SetKinematic(true);
    cam->SetLocalEulerAngles(*parts_.catchCameraAngles);
    cam->SetLocalPosition(*parts_.catchCameraPosition);
  }
  TimerAttackOfftime = profile_.afterStrikeSeconds;
  VariblesGlobal::tCanvasBlood = 0;
  // Set before EndOfCatch, so an override there can still choose another state.
  State = profile_.stateAfterCatch;
  if (SceneObject* cam = parts_.catchCamera->get()) cam->SetActive(false);
  EndOfCatch();
}

void HumanPursuer::PutPlayerAtSpawn() {
  // The mover is switched off while the player is carried, so it does not sweep the way there.
  SceneObject* player = Player.get();
  SceneObject* spawn = Find("SpawnPoint");
  if (!player || !spawn) return;
  auto* mover = player->Get<CharacterMover>();
  if (mover) mover->SetEnabled(false);
  player->SetPosition(spawn->position());
  if (mover) mover->SetEnabled(true);
  engine().physics().SyncObject(*player);  // the head collider follows at once
}

void HumanPursuer::EndOfCatch() {
  PutPlayerAtSpawn();
  TeleporteT(*parts_.respawnPosition);
  // Zero is a valid ending number; only negative values mean none. The number is stored before the
  // load is requested.
  if (VariblesGlobal::GameMode == 2 && profile_.badEndNumber >= 0) {
    VariblesGlobal::BadEndNumber = profile_.badEndNumber;
    engine().LoadScene("badend");
  }
}

}  // namespace hh
