#include "screens/FPS.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/ScriptRegistry.h"

namespace hh {

float FrameRate(float seconds) {
  if (!(seconds > 0)) return 0;  // paused: the rate is not finite
  return static_cast<float>(std::nearbyint(1.0 / static_cast<double>(seconds)));
}

void FPS::OnFirstFrame() {
  engine().device().vSyncCount = 0;
  engine().device().targetFrameRate = 900;
  fpsRect = Rect{10, 10, 400, 100};
  engine().Log("#" + engine().activeSceneName());
}

std::string FPS::Text() const {
  auto whole = [](float v) { return std::to_string(static_cast<long>(v)); };
  return "FPS Min:" + whole(MinFPS) + " Max:" + whole(MaxFPS);
}

void FPS::OnOverlayDraw() {
  const float dt = deltaTime();
  timeLeft -= dt;
  if (timeLeft < 0) {
    timeLeft = kWindow;
    MinFPS = 9999;
    MaxFPS = 0;
  }
  // A paused frame has no rate: the window keeps the frames that ran.
  if (dt > 0) {
    const float current = FrameRate(dt);
    if (MinFPS > current) MinFPS = current;
    if (current > MaxFPS) MaxFPS = current;
  }
  engine().DrawOverlayLabel(fpsRect, Text(), guiFontSize, guiColor);
}

HH_SCRIPT(FPS) {}

}  // namespace hh
