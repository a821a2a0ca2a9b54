// The scripted moves and screens that frame the play: the intro walk behind the black overlay,
// the chapter-two fly-over, the ending cameras and ending panels, the death counter and the signs.
// All motion is per frame, scaled by the frame's game time.
#pragma once

#include <string>

#include "platform/GameScript.h"
#include "platform/Math.h"
#include "platform/SceneObject.h"

namespace hh {

class NavAgent;

// The level's intro: the walker goes to "benchCushion782q1" under the black and blood overlays,
// which go with it once it is within 2.0 of the target.
class PromoStart : public GameScript {
 public:
  static constexpr float kArrive = 2.0f;  // metres
  NavAgent* navMeshAgent = nullptr;
  Vec3 toPos{0};
  ObjectRef mCanvasBlack;
  void OnFirstFrame() override;
  void OnFrame() override;
};

// The chapter-two fly-over: 4 s sinking, 6 s drifting sideways, 7 s raising the focus; then the
// title card "UI/Chapter2", the control blocker goes and the pursuers may move again.
class PromoGame2 : public GameScript {
 public:
  ObjectRef PromoSphere;
  float Xpos = 0, Ypos = 0, Zpos = 0, YYpos = 0, Yrot = 90.0f;
  float SpeedX = 5.0f;
  float TimeLeft1 = 4.0f, TimeLeft2 = 0, TimerLeft3 = 0;
  int State1 = 0, State2 = 0, State3 = 0;
  void OnFirstFrame() override;
  void OnFrame() override;
};

// The car ending's camera: two crash sounds at 1.1 s and 1.6 s, and from 3 s a turn toward
// `Angle`, then to 95 and settling at 90 degrees of yaw.
class CameraFinish : public GameScript {
 public:
  float Angle = 0;  // degrees, set by the scene
  float Speed = 0.3f;
  int State = 0, State2 = 0, State3 = 0;
  float Time1 = 3.0f, Time2 = 1.1f;
  void OnFrame() override;
};

// The ending camera's slow rise while it keeps looking at a drifting focus.
class CameraFilm : public GameScript {
 public:
  float StartPos = 0;
  float Timer1 = 0;  // seconds before the focus drifts, set by the scene
  ObjectRef PromoSphere;
  void OnFirstFrame() override;
  void OnFrame() override;
};

// The car ending's buttons.
class FinishUi : public GameScript {
 public:
  void ButtonMainMenu();
  void RateGame();
};

// The chapter-two ending's panels: Panel1 after 18 s (the two ending sounds fade out over the
// next 10 s), Panel2 after 28 s.
class Game2FinishPromo : public GameScript {
 public:
  ObjectRef Panel1, Panel2;
  float Timer1 = 18.0f, Timer2 = 28.0f;
  int State = 0;
  void OnFirstFrame() override;
  void OnFrame() override;
  void ButtonMainMenu();
  void RateGame();
};

// The death counter of a play scene: the catch count label at "1" brings one interstitial, at
// "2" the failure panel and another; the label then reads "0".
class failure : public GameScript {
 public:
  ObjectRef failpanel;
  int a = 0;
  void OnFirstFrame() override;
  void OnFrame() override;
};

// A 3D sign whose words come from the text table, chosen by Number (1 to 7).
class Pictures : public GameScript {
 public:
  int Number = 0;
  void OnFirstFrame() override;
};

// The text slot a sign number shows, or nullptr for a number without one.
const std::string* SignText(int number);

}  // namespace hh
