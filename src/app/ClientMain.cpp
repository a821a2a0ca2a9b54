#include "app/ClientMain.h"

#include <iostream>

#include "app/runner/InputScript.h"
#include "app/runner/OptionChecks.h"
#include "app/runner/Runner.h"
#include "core/TextTable.h"
#include "platform/Engine.h"
#include "platform/sdl/AudioMixer.h"
#include "platform/sdl/Client.h"

namespace hh {

int RunClientFromOptions(const RunOptions& o) {
  auto engine = MakeEngine(o);
  engine->logSink = [](const std::string& line) { std::cerr << line << "\n"; };
  const bool photographs = !o.screenshot.empty() || !o.screenshotsAt.empty();
  InputScript input;
  std::string error;
  if (!o.inputFile.empty() && !input.Load(o.inputFile, error)) {
    std::cerr << "error: " << error << "\n";
    return 2;
  }
  // A screenshot or a benchmark needs no sound device.
  if (!photographs && o.benchFrames == 0)
    engine->SetAudioBackend(
        std::make_unique<AudioMixer>(*engine, engine->config().assetsDir + "/sounds"));
  if (!StartFirstScene(*engine, o, error)) {
    std::cerr << "error: " << error << "\n";
    return 1;
  }
  ClientOptions c;
  c.width = o.width;
  c.height = o.height;
  c.fullscreen = o.fullscreen;
  c.fps = o.fps;
  c.screenshotPath = o.screenshot;
  for (const auto& text : o.screenshotsAt) {
    ClientOptions::Shot shot;
    if (!ParseScreenshotAt(text, shot.frame, shot.path, error)) {
      std::cerr << "error: --screenshot-at " << error << "\n";
      return 2;
    }
    c.shots.push_back(shot);
  }
  // The timed inputs play into the run as they do headless, so a screenshot shows their effect.
  if (!o.inputFile.empty())
    c.beforeFrame = [&input](Engine& e, long, double seconds) { input.Feed(e, seconds); };
  c.benchFrames = o.benchFrames;
  if (photographs || o.benchFrames > 0 || o.headless) {
    c.frames = o.frames;
    c.fixedDt = o.dt;
  }
  c.glyphs = texts::UsedCodePoints();
  const int rc = RunClient(*engine, c);
  if (!engine->lastLoadError.empty()) {
    std::cerr << "error: " << engine->lastLoadError << "\n";
    return 1;
  }
  return rc;
}

}  // namespace hh
