// FPS: a frame-rate overlay for developers: the lowest and highest rate of the last two seconds.
#pragma once

#include <string>

#include "platform/GameScript.h"
#include "platform/UI.h"

namespace hh {

class FPS : public GameScript {
 public:
  static constexpr float kWindow = 2.0f;  // seconds of one measuring window
  Rect fpsRect{10, 10, 400, 100};         // screen pixels
  float MinFPS = 9999, MaxFPS = 0;
  float guiFontSize = 30;
  Color guiColor{1, 1, 1, 1};
  float timeLeft = kWindow;

  void OnFirstFrame() override;
  void OnOverlayDraw() override;
  // The label of the current window, "FPS Min:50 Max:60".
  std::string Text() const;
};

// The rate of a frame of `seconds`, rounded to the nearest whole number with halves to even; a
// frame of no time (the game paused) counts as 0.
float FrameRate(float seconds);

}  // namespace hh
