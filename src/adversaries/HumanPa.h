// HumanPa: the grandpa, a guard at his post who answers the camera alarms.
//
// He stands at the marker "PosGrandPA", walks to where the player was seen or reported, searches
// there for 5 seconds and goes home. The class-wide fields outlive scene loads and serve other
// scripts as mailboxes: the camera zones raise State2 while CameraPosition says he is at his post.
#pragma once

#include "adversaries/HumanPursuer.h"
#include "core/VariblesGlobal.h"
#include "platform/Math.h"

namespace hh {

class HumanPa : public HumanPursuer {
 public:
  // --- class-wide: one value for every grandpa, kept across scene loads
  static inline Vec3 PositionGo{0};          // where he walks
  static inline Vec3 PositionOld{0};         // his position at the end of the previous frame
  static inline bool CameraPosition = true;  // true while he is at his post
  static inline int State2 = 0;              // alarm request: others write 1, he consumes it
  // The class-wide fields as at program start (each test starts there).
  static void ResetClassWide();

  // --- per grandpa (AngleSee, the timers and State are in HumanPursuer)
  ObjectRef CameraGrandPA;   // the catch camera, "CameraGrandPA"
  Vec3 CameraGrandPApos{0};  // its local position at the first frame
  Vec3 CameraGrandPArot{0};  // its local Euler angles at the first frame, degrees
  Vec3 HumanPAPos{0};        // where a catch puts him back: his post
  Vec3 DefaultPosition{0};   // his post, the marker "PosGrandPA"

  HumanPa();
  void OnFirstFrame() override;
  void OnFrame() override;
  // Walks towards PositionGo; on arrival stays home or starts a search.
  void GoDefault();

 protected:
  void OnStrike() override;  // the random laugh
};

}  // namespace hh
