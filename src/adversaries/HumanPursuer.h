// HumanPursuer: the machinery the three pursuers share (the grandpa HumanPa, the granny HumanMa
// and the dog DogGrandpa).
//
// Each walks on a navigation agent, switches one of its animation flags, looks for the player
// with one sight ray a frame, chases his last seen position, falls stunned when the stun-gun
// projectile reaches its trigger volume, and catches him: an attack of TimerAttack seconds, the
// strike that knocks the catch camera over, and the end of the catch TimerAttackOfftime seconds
// later. What differs is data, the pursuer's PursuerProfile; the subclass adds its own walking
// and waiting states and, where it needs to, the laugh at the strike and the end of the catch.
//
// State: 0 walk to target, 1 search (or wait), 2 stunned, 3 attack, 4 after the strike; a
// subclass may add its own states above these.
// Units: metres, degrees, seconds of scaled game time.
#pragma once

#include <optional>
#include <string>

#include "adversaries/PursuerProfile.h"
#include "platform/GameScript.h"
#include "platform/Math.h"

namespace hh {

class AudioSource;
class NavAgent;

inline constexpr float kArrivalDistance = 2.0f;  // metres from the target that count as there
inline constexpr float kSearchSeconds = 5.0f;    // a search at the target

// The subclass's own fields that the machinery reads and writes (they keep the subclass's names).
struct PursuerParts {
  ObjectRef* catchCamera;       // the catch camera
  Vec3* catchCameraPosition;    // its local position at the first frame
  Vec3* catchCameraAngles;      // its local Euler angles at the first frame, degrees
  const Vec3* respawnPosition;  // where the end of a catch puts the pursuer back
};

class HumanPursuer : public GameScript {
 public:
  enum : int { kWalk = 0, kSearch = 1, kStunned = 2, kAttack = 3, kAfterStrike = 4 };

  ObjectRef Player;                   // "FPSController"
  AudioSource* StepSound = nullptr;   // own step loop, audible only while walking
  NavAgent* navMeshAgent = nullptr;   // own agent
  std::optional<std::string> AnimT2;  // last name given to SetAnimate; none at first
  int State = kWalk;
  float TimerSearch = 0.0f;         // seconds of searching left
  float TimerDie = 0.0f;            // seconds of stun left
  float TimerZastryala = 0.0f;      // seconds stood still in state 0
  float TimerAttack = 1.0f;         // seconds from the attack to the strike
  float TimerAttackOfftime = 4.0f;  // seconds from the strike to the end of the catch
  float TimerSee = 0.0f;            // seconds since the last sighting
  float AngleSee = 150.0f;          // view angle limit, degrees (180 or more = all round)

  HumanPursuer(const HumanPursuer&) = delete;
  HumanPursuer& operator=(const HumanPursuer&) = delete;

  // Exactly the named animation flag true, the profile's others false; the steps sound while
  // walking.
  void SetAnimate(const std::string& AnimT);
  // Stop, drop the path, warp agent and object to `PosTeleport` and aim there (holds him there).
  void TeleporteT(const Vec3& PosTeleport);

  // A "bullet" entering the trigger volume stuns, except during a catch.
  void OnZoneEnter(Collider& other) override;

  const PursuerProfile& profile() const { return profile_; }

 protected:
  HumanPursuer(const PursuerProfile& profile, const PursuerParts& parts);

  // --- what a pursuer may add to the shared catch
  // The strike's own extra sounds (the laughs), after the profile's strike sounds.
  virtual void OnStrike() {}
  // The end of a catch after the shared clean-up: by default the player back at "SpawnPoint",
  // the pursuer at his respawn position, and the bad ending in "Hard" when he has one.
  virtual void EndOfCatch();

  // --- shared steps
  // Finds the player, the catch camera and the own components.
  void FindPartners(const std::string& catchCameraName);
  // Records the catch camera's local placement and switches it off until a catch.
  void StoreCatchCamera();
  // Angle limit and agent speed of the difficulty mode; modes 0 and 1 keep the scene's values.
  void ApplyMode(float easyAngle, float easySpeed, float hardAngle, float hardSpeed);
  // The frame steps before the state step: hold on pause, the sight ray and test, the
  // sighting, the last look.
  void PauseSightAndLastLook();
  // While the game is paused the state step may aim him anew; this keeps him where he stands
  // until the next frame (the teleport of the first frame step alone would let him creep on).
  void HoldWhilePaused();
  // The stunned, attack and after-strike states; false for the others.
  bool CommonStateStep();
  // The stuck watch: true when he stood still in state 0 for more than 6 seconds (the timer
  // then starts again); the subclass decides where he goes instead.
  bool StuckWatch();
  // The player off his mover to "SpawnPoint" and back on.
  void PutPlayerAtSpawn();

 private:
  void AttackStep();
  void Strike();
  void AfterStrikeStep();
  void FinishCatch();

  const PursuerProfile& profile_;
  PursuerParts parts_;
};

}  // namespace hh
