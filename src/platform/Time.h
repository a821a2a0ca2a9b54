// Frame time: scaled and real, the fixed physics step and the catch-up cap.
#pragma once

namespace hh {

struct FrameTime {
  float deltaTime = 0;          // scaled seconds of this frame (0 while timeScale is 0)
  float unscaledDeltaTime = 0;  // real seconds of this frame, capped at maximumDeltaTime
  float timeScale = 1.0f;       // game-time scale; 0 pauses every timer and the physics steps
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.0f / 3.0f;
  double time = 0;          // scaled seconds since start
  double unscaledTime = 0;  // real seconds since start
  double fixedTime = 0;     // scaled seconds of physics simulated
  long frameCount = 0;
  bool inFixedStep = false;  // deltaTime reads the fixed step while true
};

}  // namespace hh
