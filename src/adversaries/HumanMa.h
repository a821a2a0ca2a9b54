// HumanMa: the granny, who roams between named spots and hurries to the player's noises.
//
// PositionGo is also the noise call: a cabinet, a barrel, a box or a wall writes where the noise
// was, and she heads there unless she is stunned. A noise during a search is lost: the end of
// the search picks a new spot.
#pragma once

#include <string>

#include "adversaries/HumanPursuer.h"
#include "core/VariblesGlobal.h"
#include "platform/Math.h"

namespace hh {

class HumanMa : public HumanPursuer {
 public:
  // --- class-wide: one value for every granny, kept across scene loads
  static inline Vec3 PositionGo{0};   // where she walks; also the noise call
  static inline Vec3 PositionOld{0};  // her position at the end of the previous frame
  // The class-wide fields as at program start (each test starts there).
  static void ResetClassWide();

  // --- per granny (AngleSee, the timers and State are in HumanPursuer)
  ObjectRef CameraGrandMA;   // the catch camera, "CameraGrandMA"
  Vec3 CameraGrandMApos{0};  // its local position at the first frame
  Vec3 CameraGrandMArot{0};  // its local Euler angles at the first frame, degrees
  Vec3 HumanMaPos{0};        // her position at the first frame; a catch puts her back there
  std::string sceneName;     // the active scene at her first frame; it selects her spots

  HumanMa();
  void OnFirstFrame() override;
  void OnFrame() override;
  // Walks towards PositionGo, or starts a search on arrival.
  void GoDefault();
  // Picks the next spot of her scene at random ("game" and "game2"; elsewhere none).
  void GeneratePosition();

 protected:
  void OnStrike() override;  // the random laugh
};

}  // namespace hh
