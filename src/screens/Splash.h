// The two splash scripts: each waits a few seconds of game time, then loads the scene at build
// position 1 (the only loads by position in the game).
#pragma once

#include "platform/GameScript.h"
#include "platform/Sequence.h"

namespace hh {

// The title card: `sceneloading` runs once, 5.0 seconds after the first frame.
class SPLASH : public GameScript {
 public:
  static constexpr float kDelay = 5.0f;  // seconds of game time
  void OnFirstFrame() override;
  void sceneloading();
};

// A shorter splash: a timed sequence that waits 3.0 seconds, then loads build position 1.
class GotoSampleScene : public GameScript {
 public:
  static constexpr float kDelay = 3.0f;  // seconds of game time
  void OnFirstFrame() override;

 private:
  Sequence LoadLater();
};

}  // namespace hh
