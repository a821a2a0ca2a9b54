// The game window: an SDL window with an OpenGL 3.3 core context, the ImGui overlay, the fonts
// and the world renderer, and the drawing of one frame (world, canvases, script overlays).
// The client loop (Client.h) and the render tests drive it; a hidden window under the
// offscreen video driver draws without a display.
#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/Fonts.h"
#include "platform/sdl/GlApi.h"
#include "platform/sdl/Renderer.h"
#include "platform/sdl/WorldTarget.h"

namespace hh {
class Engine;
}

namespace hh::gl {

class ClientInput;

struct WindowOptions {
  int width = 1280, height = 720;  // window units
  bool fullscreen = false;
  bool hidden = false;
  bool vsync = true;
  std::string title = "Hollow House";
  // Characters to bake into the fonts from the start (the text table's).
  std::vector<char32_t> glyphs;
};

class GameWindow {
 public:
  // Null with `error` set on failure; `noDisplay` tells whether it was because no window or
  // OpenGL 3.3 context can be made here (as opposed to missing fonts or a shader fault).
  static std::unique_ptr<GameWindow> Create(const WindowOptions& options, std::string* error,
                                            bool* noDisplay = nullptr);
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // The window follows this engine's screen size from now on (the engine learns it at once).
  void Attach(Engine& engine);
  void Detach();
  // Draws one frame: the world, the canvases, the crosshair, every script's overlay.
  void Render(Engine& engine);
  // The last drawn frame (call before Present): RGBA8, rows top to bottom.
  bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height);
  void Present();
  // Window events: the overlay's input and size changes.
  void HandleEvent(const SDL_Event& e);
  // Touches reach the overlay through this input; the crosshair follows its mouse use.
  void SetInput(ClientInput* input) { input_ = input; }

  void PixelSize(int& width, int& height) const;
  void WindowSize(int& width, int& height) const;
  SDL_Window* window() const { return window_; }
  FontSet& fonts() { return fonts_; }
  // Keeps the fonts to the glyphs of the text table's language: `current` names it each frame,
  // `glyphs` gives its characters; a change rebakes the atlas before that frame is drawn. The
  // language current now is taken as the one the window's first bake was made for.
  void FollowLanguage(std::function<std::string()> current,
                      std::function<std::vector<char32_t>(const std::string&)> glyphs);
  Renderer& renderer() { return renderer_; }
  // Fraction (0.25..1) of the screen's pixels the world is drawn at, then scaled up; the
  // overlay is always sharp.
  float worldScale = 1.0f;
  // Wait for the GPU at the end of Render so that its time is measured (the bench).
  bool finishForTiming = false;
  // Frames handed to the driver and not yet drawn, at most: Present waits for the older ones.
  // Without a bound a driver that does not block in the swap (software GL, an offscreen
  // window) queues frame after frame, each with its own copy of the frame's commands. A GPU
  // draws one frame while the next is built; software GL draws on the same cores as the game,
  // so there a second frame in flight only holds memory.
  static constexpr int kMaxFramesInFlightGpu = 2;
  static constexpr int kMaxFramesInFlightSoftware = 1;
  int maxFramesInFlight() const {
    return softwareGl_ ? kMaxFramesInFlightSoftware : kMaxFramesInFlightGpu;
  }
  // Presented frames the driver may still be drawing.
  int framesInFlight() const { return static_cast<int>(framesInFlight_.size()); }
  // Milliseconds the last Render took.
  double lastRenderMs = 0;
  // True when OpenGL is drawn by the CPU (no GPU): every pixel costs.
  bool softwareGl() const { return softwareGl_; }

 private:
  GameWindow() = default;
  void UpdateScreenSize(Engine& engine);
  void NoteSceneText(Engine& engine);
  void DrawCrosshair(const Engine& engine);
  // Draws the world into the scaled target and stretches it over the screen.
  void DrawWorldScaled(Engine& engine, int pw, int ph);
  // Waits until at most `left` presented frames are still being drawn.
  void WaitForFramesInFlight(size_t left);

  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  bool videoInit_ = false;
  bool imguiContext_ = false, imguiSdl_ = false, imguiGl_ = false;
  Engine* attached_ = nullptr;
  ClientInput* input_ = nullptr;
  FontSet fonts_;
  std::function<std::string()> currentLanguage_;
  std::function<std::vector<char32_t>(const std::string&)> languageGlyphs_;
  std::string bakedLanguage_;
  Renderer renderer_;
  bool rendererReady_ = false;
  bool softwareGl_ = false;
  WorldTarget target_;
  std::vector<GLsync> framesInFlight_;  // fences of presented frames, oldest first
};

}  // namespace hh::gl
