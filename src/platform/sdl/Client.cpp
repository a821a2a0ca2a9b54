#include "platform/sdl/Client.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "platform/AddressOpener.h"
#include "platform/Ads.h"
#include "platform/Engine.h"
#include "platform/sdl/AdPanel.h"
#include "platform/sdl/ClientInput.h"
#include "platform/sdl/GameWindow.h"
#include "platform/sdl/Png.h"
#include "platform/sdl/ResolutionGovernor.h"

namespace hh {

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// Window and app events that send the game to the background or bring it back.
enum class Focus { None, Lost, Gained };
Focus FocusChange(const SDL_Event& e) {
  if (e.type == SDL_APP_WILLENTERBACKGROUND || e.type == SDL_APP_DIDENTERBACKGROUND)
    return Focus::Lost;
  if (e.type == SDL_APP_DIDENTERFOREGROUND) return Focus::Gained;
  if (e.type != SDL_WINDOWEVENT) return Focus::None;
  switch (e.window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      return Focus::Lost;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
      return Focus::Gained;
    default:
      return Focus::None;
  }
}

}  // namespace

namespace {

long LastShotFrame(const std::vector<ClientOptions::Shot>& shots) {
  long last = 0;
  for (const auto& s : shots) last = std::max(last, s.frame);
  return last;
}

}  // namespace

int RunClient(Engine& engine, const ClientOptions& o) {
  const bool bench = o.benchFrames > 0;
  std::vector<ClientOptions::Shot> shots = o.shots;
  if (!o.screenshotPath.empty()) shots.push_back({o.frames > 0 ? o.frames : 60, o.screenshotPath});
  const bool screenshot = !shots.empty();
  const bool scripted = bench || screenshot;  // runs a set number of frames, ignores focus

  gl::WindowOptions wo;
  wo.width = bench ? 1280 : o.width;
  wo.height = bench ? 720 : o.height;
  wo.fullscreen = o.fullscreen && !scripted;
  wo.vsync = o.vsync && !scripted;
  wo.glyphs = o.glyphs;
  std::string error;
  auto window = gl::GameWindow::Create(wo, &error);
  if (!window) {
    std::fprintf(
        stderr,
        "hollowhouse: %s\n(the game needs a display with OpenGL 3.3; use --headless to run "
        "without one)\n",
        error.c_str());
    return 2;
  }
  if (o.currentLanguage && o.languageGlyphs)
    window->FollowLanguage(o.currentLanguage, o.languageGlyphs);
  gl::ClientInput input;
  window->SetInput(&input);
  window->Attach(engine);
  // A player closes a shown ad with its close button; scripted runs have no player.
  engine.ads().sim().autoClose = scripted;
  gl::AdPanelInput adInput;
  bool adWasUp = false;
  // Scripted runs have no vsync to pace them: without a finish the driver queues frame after
  // frame and its memory grows.
  window->finishForTiming = scripted;
  const bool autoScale = o.worldScale <= 0 && !scripted && o.fps > 0;
  window->worldScale = o.worldScale > 0 ? std::clamp(o.worldScale, 0.25f, 1.0f) : 1.0f;
  // The house fits a frame at full size on two cores even with software GL, so the world
  // starts there; the frame time fed below includes the wait for vsync, which could never
  // show the spare time needed to climb from a smaller start.
  gl::ResolutionGovernor governor(o.fps > 0 ? 1000.0 / o.fps : 16.7,
                                  window->softwareGl() ? gl::ResolutionGovernor::SoftwareRungs()
                                                       : gl::ResolutionGovernor::FineRungs());

  const float fixedDt = o.fixedDt > 0 ? o.fixedDt : (scripted ? 1.0f / 60 : 0.0f);
  const long frameLimit = bench ? o.benchFrames : screenshot ? LastShotFrame(shots) : o.frames;
  const double minFrameMs = o.fps > 0 ? 1000.0 / o.fps : 0;
  size_t urlsHandled = engine.device().openedUrls.size();
  std::vector<double> simMs, drawMs, totalMs;
  bool running = true, paused = false;
  auto last = Clock::now();
  int exitCode = 0;

  for (long frame = 0; running && (frameLimit < 0 || frame < frameLimit);) {
    auto frameStart = Clock::now();
    input.BeginFrame(engine.input());
    SDL_Event e;
    // While paused, wait for events instead of spinning.
    bool haveEvent = paused ? SDL_WaitEventTimeout(&e, 100) != 0 : SDL_PollEvent(&e) != 0;
    while (haveEvent) {
      int ww, wh, pw, ph;
      window->WindowSize(ww, wh);
      window->PixelSize(pw, ph);
      adInput.SetScreen(ww, wh, pw, ph);
      // A shown ad takes the pointer and the keys; the game under it hears none of them.
      const bool toAd = adInput.HandleEvent(e, engine);
      if (!toAd) window->HandleEvent(e);
      if (e.type == SDL_QUIT) running = false;
      if (!toAd) input.Handle(e, engine.input());
      Focus f = scripted ? Focus::None : FocusChange(e);
      if (f == Focus::Lost && !paused) {
        paused = true;
        input.ReleaseAll(engine.input());
        engine.SetPaused(true);
      } else if (f == Focus::Gained && paused) {
        paused = false;
        engine.SetPaused(false);
        last = Clock::now();  // the time away is not a frame
      }
      haveEvent = SDL_PollEvent(&e) != 0;
    }
    if (!running) break;
    if (paused) continue;

    auto now = Clock::now();
    float dt = fixedDt > 0 ? fixedDt : static_cast<float>(Ms(now - last) / 1000.0);
    last = now;
    // The client owns the frame: the engine's update, the drawing, then the end of the frame
    // (deferred destruction and a requested scene load, so what was drawn still existed).
    auto simStart = Clock::now();
    if (o.beforeUpdate) o.beforeUpdate(frame);
    if (engine.Update(dt)) window->Render(engine);
    engine.EndFrame();
    double frameMs = Ms(Clock::now() - simStart);
    // An ad that comes up while a finger holds the stick would swallow its release.
    if (engine.ads().covering() && !adWasUp) input.ReleaseAll(engine.input());
    adWasUp = engine.ads().covering();
    ++frame;

    for (const auto& shot : shots) {
      if (shot.frame != frame) continue;
      std::vector<uint8_t> rgba;
      int w = 0, h = 0;
      if (!window->ReadPixels(rgba, w, h) || !gl::WritePng(shot.path, rgba, w, h)) {
        std::fprintf(stderr, "hollowhouse: cannot write the screenshot %s\n", shot.path.c_str());
        exitCode = 1;
      }
    }
    auto presentStart = Clock::now();
    window->Present();
    double presentMs = Ms(Clock::now() - presentStart);
    if (bench) {
      double draw = window->lastRenderMs + presentMs;
      drawMs.push_back(draw);
      simMs.push_back(std::max(0.0, frameMs - window->lastRenderMs));
      totalMs.push_back(frameMs + presentMs);
    }

    auto& urls = engine.device().openedUrls;
    for (; urlsHandled < urls.size(); ++urlsHandled)
      if (!scripted) LaunchBrowser(urls[urlsHandled]);
    if (engine.device().quitRequested) running = false;

    // Cap the frame rate; vsync may already have waited.
    if (!scripted && minFrameMs > 0) {
      double spent = Ms(Clock::now() - frameStart);
      if (autoScale) window->worldScale = governor.Feed(spent);
      if (spent < minFrameMs) SDL_Delay(static_cast<Uint32>(minFrameMs - spent));
    }
  }

  if (bench) {
    int w = 0, h = 0;
    window->PixelSize(w, h);
    const auto& s = window->renderer().stats();
    std::printf(
        "bench: %zu frames at %dx%d (world at %.0f%%), median ms: simulation %.2f, drawing %.2f, "
        "frame %.2f (objects %zu, draw calls %d, triangles %d, cameras %d)\n",
        totalMs.size(), w, h, window->worldScale * 100, Median(simMs), Median(drawMs),
        Median(totalMs), engine.objectCount(), s.drawCalls, s.triangles, s.cameras);
  }
  window->Detach();
  return exitCode;
}

}  // namespace hh
