// PursuerProfile: what makes one pursuer himself on the shared machinery of HumanPursuer.
//
// The grandpa, the granny and the dog run the same sight test, last look, stun, stuck watch
// and catch; they differ in numbers, animation names, sounds and in which class-wide fields
// they write. One constant profile per pursuer type says all of that as data:
//
//   const PursuerProfile kGrannyProfile = {
//       .target = &HumanMa::PositionGo, .previousPosition = &HumanMa::PositionOld,
//       .seeFlag = &VariblesGlobal::MaSee, .stunSeconds = 120.0f, .badEndNumber = 0, ...};
//
// Units: metres, degrees, seconds of scaled game time.
#pragma once

#include <array>
#include <initializer_list>
#include <string_view>

#include "platform/Math.h"

namespace hh {

struct PursuerProfile {
  // --- class-wide fields (they outlive scene loads) and the shared seen flag
  Vec3* target = nullptr;            // PositionGo
  Vec3* previousPosition = nullptr;  // PositionOld
  int* seeFlag = nullptr;            // VariblesGlobal::PaSee, MaSee or DogSee

  // --- sight
  float closeSightRange = 7.0f;       // seen in every direction at this or closer
  float lastLookSeconds = 1.0f;       // how long after losing sight he still heads for the player
  unsigned blindStates = 0;           // bit per State in which he does not see (the stun always)
  float speedOnSight = -1.0f;         // agent speed a sighting sets; below 0 keeps the speed
  const char* attackSound = nullptr;  // copied once when an attack starts

  // --- animation: SetAnimate clears `animationFlags` in this order, then raises the named one
  std::array<const char*, 5> animationFlags{"die", "search", "idle", "attack", "walk"};
  std::array<const char*, 2> walkAnimations{"walk", nullptr};  // the step sound plays in these
  const char* idleAnimation = "idle";                          // while stuck
  const char* attackAnimation = "attack";
  const char* stunAnimation = "die";

  // --- the catch
  float stunSeconds = 200.0f;
  float attackSeconds = 1.0f;            // attack to strike
  float afterStrikeSeconds = 4.0f;       // strike to the end of the catch
  bool bloodFromAttackStart = false;     // the blood overlay shows with the attack, not the strike
  bool animateOnlyBeforeStrike = false;  // the attack animation is asked for while the timer runs
  float strikeForce = -1.0f;  // push of the catch camera; below 0 = VariblesGlobal::SpeedKick
  std::array<const char*, 2> strikeSounds{"sound/kickSound", "sound/deadman"};
  const char* animationAfterStrike = nullptr;  // null keeps the attack animation
  int stateAfterCatch = 0;
  int badEndNumber = -1;  // who ended a "Hard" run (VariblesGlobal::BadEndNumber); -1 = no bad end

  bool BlindIn(int state) const { return (blindStates >> state) & 1u; }
  bool IsWalkAnimation(std::string_view name) const {
    for (const char* w : walkAnimations)
      if (w && name == w) return true;
    return false;
  }
};

// The bit of `blindStates` for each listed state.
constexpr unsigned StatesMask(std::initializer_list<int> states) {
  unsigned m = 0;
  for (int s : states) m |= 1u << s;
  return m;
}

}  // namespace hh
