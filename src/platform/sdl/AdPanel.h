// AdPanel: the simulated ads on screen. A shown full-screen ad is a dark panel over everything
// with its network, its countdown and a close button (top right); closing it is the ad's hidden
// event, a press elsewhere on it is a click. The banner and the medium rectangle are drawn where
// AdsLayout places them, so they never cover the stick, the buttons or the icons.
//
// The client hands every SDL event to HandleEvent first: while a full-screen ad is up it takes
// every pointer and key event (the game under it hears none; Escape or the back key closes
// it), and a press on a banner is the banner's click. DrawAdPanel draws after the canvases and the
// script overlays.
#pragma once

#include <SDL2/SDL.h>
#include <imgui.h>

namespace hh {
class Engine;
}

namespace hh::gl {

class FontSet;

void DrawAdPanel(Engine& engine, ImDrawList& list, const FontSet& fonts, float screenW,
                 float screenH, float pixelsPerPoint);

class AdPanelInput {
 public:
  // Window size in SDL window units and the drawable size in pixels.
  void SetScreen(int windowW, int windowH, int pixelW, int pixelH);
  // True when the event was the ad's (the game must not get it).
  bool HandleEvent(const SDL_Event& e, Engine& engine);

 private:
  bool Press(Engine& engine, float x, float y, bool down);
  float windowW_ = 1280, windowH_ = 720, pixelW_ = 1280, pixelH_ = 720;
  bool pressInAd_ = false;
};

}  // namespace hh::gl
