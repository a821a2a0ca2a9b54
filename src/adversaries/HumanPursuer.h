// HumanPursuer: the machinery the grandpa (HumanPa) and the granny (HumanMa) share.
//
// Both walk on a navigation agent, switch one of five animation flags, look for the player with
// one sight ray a frame, chase his last seen position, fall stunned when the stun-gun projectile
// reaches their trigger volume, and catch him: an attack of TimerAttack seconds, the strike that
// knocks the catch camera over, and the respawn TimerAttackOfftime seconds later. What differs
// (their class-wide target, their see flag, their catch camera, their home, the stun length and
// the laughs) comes from the subclass.
//
// State: 0 walk to target, 1 search, 2 stunned, 3 attack, 4 after the strike.
// Units: metres, degrees, seconds of scaled game time.
#pragma once

#include <optional>
#include <string>

#include "platform/GameScript.h"
#include "platform/Math.h"

namespace hh {

class AudioSource;
class NavAgent;

inline constexpr float kArrivalDistance = 2.0f;  // metres from the target that count as there
inline constexpr float kSearchSeconds = 5.0f;    // a search at the target

class HumanPursuer : public GameScript {
 public:
  enum : int { kWalk = 0, kSearch = 1, kStunned = 2, kAttack = 3, kAfterStrike = 4 };

  ObjectRef Player;                   // "FPSController"
  AudioSource* StepSound = nullptr;   // own footstep loop, audible only while walking
  NavAgent* navMeshAgent = nullptr;   // own agent
  std::optional<std::string> AnimT2;  // last name given to SetAnimate; none at first
  int State = kWalk;
  float TimerSearch = 0.0f;         // seconds of searching left
  float TimerDie = 0.0f;            // seconds of stun left
  float TimerZastryala = 0.0f;      // seconds stood still in state 0
  float TimerAttack = 1.0f;         // seconds from the attack to the strike
  float TimerAttackOfftime = 4.0f;  // seconds from the strike to the respawn
  float TimerSee = 0.0f;            // seconds since the last sighting
  float AngleSee = 150.0f;          // view angle limit, degrees (180 = all round)

  // Exactly the named animation flag true, the others false; the steps sound while walking.
  void SetAnimate(const std::string& AnimT);
  // Stop, drop the path, warp agent and object to `PosTeleport` and aim there (holds him there).
  void TeleporteT(const Vec3& PosTeleport);

  // A "bullet" entering the trigger volume stuns, except during a catch.
  void OnZoneEnter(Collider& other) override;

 protected:
  // --- what the subclass supplies
  virtual Vec3& Target() = 0;            // the class-wide PositionGo
  virtual Vec3& PreviousPosition() = 0;  // the class-wide PositionOld
  virtual int& SeeFlag() = 0;            // VariblesGlobal::PaSee or MaSee
  virtual ObjectRef& CatchCamera() = 0;
  virtual Vec3& CatchCameraLocalPosition() = 0;
  virtual Vec3& CatchCameraLocalAngles() = 0;
  virtual Vec3 RespawnPosition() const = 0;  // where he is put back after a catch
  virtual float StunSeconds() const = 0;
  virtual int BadEndNumber() const = 0;  // who ended the run in "Hard"
  virtual void LaughAtStrike() = 0;      // the random laugh after the kick and the dying sound

  // --- shared steps
  // Finds the player, the catch camera and the own components.
  void FindPartners(const std::string& catchCameraName);
  // Records the catch camera's local placement and switches it off until a catch.
  void StoreCatchCamera();
  // Angle limit and agent speed of the difficulty mode; modes 0 and 1 keep the scene's values.
  void ApplyMode(float easyAngle, float easySpeed, float hardAngle, float hardSpeed);
  // Frame steps 1 to 6: hold on pause, the sight ray and test, the sighting, the last look.
  void PauseSightAndLastLook();
  // While the game is paused the state step may aim him anew; this keeps him where he stands
  // until the next frame (the teleport of frame step 1 alone would let him creep on).
  void HoldWhilePaused();
  // The stunned, attack and after-strike states; false for states 0 and 1.
  bool CommonStateStep();
  // The stuck watch: true when he stood still in state 0 for more than 6 seconds (the timer
  // then starts again); the subclass decides where he goes instead.
  bool StuckWatch();

 private:
  void AttackStep();
  void Strike();
  void AfterStrikeStep();
  void Respawn();
};

}  // namespace hh
