// DogGrandpa: the dog of chapter two, the third pursuer.
//
// At first it trots after the grandpa ("GrandPA"), taking his new position each time it reaches
// him. Once the grandpa has reached his trigger (VariblesGlobal::game2_PosGrandPA = 1) it
// patrols the markers "DogPos0".."DogPos3" at 9 m/s with a 5 s wait at each, only 0 and 1 while
// the door "doorKeyDark" is locked, and it guards what the player carries: the canoe paddle
// sends it to "DogPos2", a plank ("Wood") to "DogPos3". It sees all round within 12 m and, in
// most modes, at any angle within 50 m; once it has seen the player it runs at 9 m/s for good.
// Its bite takes 1.5 s and the catch 4 s more; while the dark door is locked a bite restarts the
// chapter. The meat ("gm_meat") within 7 m lures it for 60 s; taking the meat away ends the meal
// in the next frame and puts the meat back where the level started it.
//
// State: 0 walk to target, 1 wait, 2 stunned (5 s), 3 attack, 4 after the bite, 5 eat.
// Units: metres, degrees, seconds of scaled game time.
#pragma once

#include "adversaries/HumanPursuer.h"
#include "core/VariblesGlobal.h"
#include "platform/Math.h"

namespace hh {

class DogGrandpa : public HumanPursuer {
 public:
  enum : int { kEat = 5 };

  static constexpr float kTrailSpeed = 3.6f;   // m/s from the first frame
  static constexpr float kRunSpeed = 9.0f;     // after a sighting, on patrol, after eating
  static constexpr float kToMeatSpeed = 3.0f;  // while it goes for the meat
  static constexpr float kMeatLure = 7.0f;     // metres: meat this close lures it
  static constexpr float kEatSeconds = 60.0f;
  static constexpr float kEatReach = 2.0f;       // metres: close enough to eat
  static constexpr float kInfoBoxReach = 10.0f;  // the player this close hears about the meal
  static constexpr float kArrival = 2.5f;        // metres from the target that count as there

  // --- class-wide: one value for every dog, kept across scene loads
  static inline Vec3 PositionGo{0};   // where it runs
  static inline Vec3 PositionOld{0};  // its position at the end of the previous frame
  // The class-wide fields as at program start (each test starts there).
  static void ResetClassWide();

  // --- per dog (AngleSee, the timers and State are in HumanPursuer)
  ObjectRef CameraGrandMA;  // its catch camera, "CameraDogPA"
  ObjectRef GrandPA;        // the grandpa it follows
  ObjectRef gm_meat;        // the bait
  ObjectRef doorKeyDark;    // the door whose lock decides between restart and respawn
  Vec3 DogPos1{0}, DogPos2{0}, DogPos3{0}, DogPos0{0};  // patrol points
  Vec3 CameraGrandMApos{0};  // catch camera's local position at the first frame
  Vec3 CameraGrandMArot{0};  // its local Euler angles at the first frame, degrees
  Vec3 HumanMaPos{0};        // its position at the first frame; a catch puts it back there
  float TimerEat = 0.0f;     // seconds of eating left

  DogGrandpa();
  void OnFirstFrame() override;
  void OnFrame() override;
  // Runs towards PositionGo, or starts waiting on arrival.
  void GoDefault();
  // The next target: the grandpa while trailing him, else a patrol point or the guarded one.
  void GeneratePosition();
  // True while "doorKeyDark" is still locked (a missing door counts as open).
  bool DarkDoorLocked() const;

 protected:
  void EndOfCatch() override;

 private:
  void MeatLure();
};

}  // namespace hh
