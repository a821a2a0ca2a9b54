#include "app/ClientMain.h"

#include <iostream>
#include <set>

#include "app/routemap/RouteMapOutput.h"
#include "app/runner/InputRecorder.h"
#include "app/runner/InputScript.h"
#include "app/runner/OptionChecks.h"
#include "app/runner/Runner.h"
#include "app/runner/StateDump.h"
#include "core/TextTable.h"
#include "core/VariblesGlobal.h"
#include "platform/Engine.h"
#include "platform/sdl/AudioMixer.h"
#include "platform/sdl/Client.h"
#include "platform/sdl/Utf8.h"

namespace hh {

int RunClientFromOptions(const RunOptions& o) {
  auto engine = MakeEngine(o);
  engine->logSink = [](const std::string& line) { std::cerr << line << "\n"; };
  const bool photographs = !o.screenshot.empty() || !o.screenshotsAt.empty();
  // A screenshot or a benchmark needs no sound device.
  if (!photographs && o.benchFrames == 0)
    engine->SetAudioBackend(
        std::make_unique<AudioMixer>(*engine, engine->config().assetsDir + "/sounds"));
  std::string error;
  InputScript script;
  if (!o.inputFile.empty() && !script.Load(o.inputFile, error)) {
    std::cerr << "error: " << error << "\n";
    return 2;
  }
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
  c.benchFrames = o.benchFrames;
  if (photographs || o.benchFrames > 0 || o.headless) {
    c.frames = o.frames;
    c.fixedDt = o.dt;
  }
  // The fonts hold the glyphs of the language the text table is filled in.
  c.currentLanguage = [&engine = *engine] {
    return VariblesGlobal::SelectLanguage.empty() ? engine.device().language
                                                  : VariblesGlobal::SelectLanguage;
  };
  c.languageGlyphs = [](const std::string& language) {
    std::set<char32_t> used;
    for (int i = 0; i < texts::kSlotCount; ++i)
      for (const char* t : {texts::English(i), texts::Translation(language, i)})
        if (t)
          for (char32_t ch : gl::DecodeUtf8(t))
            if (ch >= 0x20) used.insert(ch);
    return std::vector<char32_t>(used.begin(), used.end());
  };
  c.glyphs = c.languageGlyphs(c.currentLanguage());
  if (o.framesGiven) c.frames = o.frames;
  // A run that is recorded, replayed or dumped steps at the fixed frame time, so the same input
  // at the same frames gives the same run headless.
  InputRecorder recorder;
  const bool recording = !o.recordFile.empty();
  if (recording || !o.inputFile.empty() || !o.dumpFile.empty()) c.fixedDt = o.dt;
  if (recording || !o.inputFile.empty())
    c.beforeUpdate = [&](long frame) {
      const double now = frame * static_cast<double>(o.dt);
      if (!recording) return script.Feed(*engine, now);
      script.Feed(*engine, now, [&](const InputEvent& e) { recorder.Note(e, now); });
      recorder.CaptureFrame(*engine, now);
    };
  // The route map follows the window's frames from their start: a frame's results are read as
  // the next one begins (the last frame of a scene that ends is read in its new scene).
  routemap::RouteTrail trail;
  const bool mapping = !o.routeMapFile.empty();
  if (mapping) {
    trail.ObserveScene(*engine);
    c.beforeUpdate = [&, feed = c.beforeUpdate](long frame) {
      trail.ObserveFrame(*engine);
      if (feed) feed(frame);
    };
  }
  const int rc = RunClient(*engine, c);
  if (!engine->lastLoadError.empty()) {
    std::cerr << "error: " << engine->lastLoadError << "\n";
    return 1;
  }
  if (recording && !recorder.Write(o.recordFile, o.dt, error)) {
    std::cerr << "error: " << error << "\n";
    return 1;
  }
  if (!o.dumpFile.empty() && !WriteStateDump(*engine, o.dumpFile, error)) {
    std::cerr << "error: " << error << "\n";
    return 1;
  }
  if (mapping) {
    trail.ObserveFrame(*engine);
    if (!WriteRouteMap(trail, o.routeMapFile, std::cout)) return 1;
  }
  return rc;
}

}  // namespace hh
