/*
 * Runs the game without a window: builds an engine from the options, starts a scene, steps it at a
 * fixed frame time and reports how it ended. In RunHeadless control goes from MakeEngine through
 * the input script and StartFirstScene to the frame loop, then to Summary and WriteRunOutputs.
 * Part of the run's state lives in the engine and part in the static fields of VariblesGlobal. The
 * --set values and the output path checks are separate calls that have to come before the run.
 */
#include "app/runner/Runner.h"

#include <fmt/format.h>
#include <cmath>
#include <filesystem>
#include <ostream>

#include "app/routemap/RouteMapOutput.h"
#include "app/runner/InputRecorder.h"
#include "app/runner/InputScript.h"
#include "app/runner/RunOutputs.h"
#include "app/runner/SharedStateSetting.h"
#include "app/runner/StateDump.h"
#include "core/VariblesGlobal.h"
#include "platform/Ads.h"
#include "platform/Engine.h"
#include "platform/SceneLoader.h"
#include "platform/ScriptRegistry.h"
#include "player/PanelDeath.h"

namespace hh {

std::unique_ptr<Engine> MakeEngine(const RunOptions& o) {
  EngineConfig c;
  if (!o.assetsDir.empty()) c.assetsDir = o.assetsDir;
  c.dataDir = o.dataDir;
  c.seed = o.seed;
  c.seeded = o.seeded;
  c.language = o.language;
  c.screenWidth = o.width;
  c.screenHeight = o.height;
  // Only a window run that nobody scripts, records or photographs has a person playing.
  c.withPlayer = !o.validate && !o.headless && o.screenshot.empty() && o.screenshotsAt.empty() &&
                 o.benchFrames == 0 && o.inputFile.empty() && o.recordFile.empty() &&
                 o.dumpFile.empty();
  // The mode goes into static shared state, not into the config; -1 leaves the value already
  // there.
  if (o.mode >= 0) VariblesGlobal::GameMode = o.mode;
  auto engine = std::make_unique<Engine>(c);
  if (o.noAds) engine->ads().ForceOff();
  return engine;
}

// Stops at the first refused value; the values applied before it stay in VariblesGlobal.
bool ApplySharedStateSettings(const RunOptions& o, std::string& error) {
  for (const std::string& s : o.sets)
    if (!ApplySharedStateSetting(s, error)) return false;
  return true;
}

bool StartFirstScene(Engine& engine, const RunOptions& o, std::string& error) {
  // A bare ".json" has exactly 5 characters and is taken as a scene name; a path needs something
  // before the extension.
  if (o.scene.size() > 5 && o.scene.ends_with(".json")) {
    nlohmann::json j;
    if (!engine.loader().ReadJsonFile(o.scene, j, error)) return false;
    // The folder is cut off: "maps/a.json" is passed on as "a.json".
    return engine.LoadSceneJson(j, std::filesystem::path(o.scene).filename().string(), &error);
  }
  std::string name = o.scene;
  if (name.empty()) {
    if (engine.buildList().empty()) {
      error = "the build list (assets/build.json) is empty";
      return false;
    }
    name = engine.buildList().front();
  }
  return engine.LoadSceneNow(name, &error);
}

// CheckOutputPath creates missing parent folders, so this can leave new folders behind even when a
// later option is refused.
bool CheckOutputOptions(const RunOptions& o, std::string& error) {
  if (!o.dumpFile.empty() && !CheckOutputPath("--dump", o.dumpFile, error)) return false;
  if (!o.recordFile.empty() && !CheckOutputPath("--record", o.recordFile, error)) return false;
  if (!o.routeMapFile.empty() && !CheckOutputPath("--route-map", o.routeMapFile, error))
    return false;
  return true;
}

std::string Summary(Engine& engine) {
  using V = VariblesGlobal;
  std::string s = fmt::format("summary: scene {} (build position {}), {} frames, {:.2f} s\n",
                              engine.activeSceneName(), engine.activeSceneIndex(),
                              engine.time().frameCount, engine.time().time);
  s += fmt::format("  door code: {}\n", V::CODEnumberGenerate);
  s += fmt::format("  SelectObject: \"{}\"\n", V::SelectObject);
  s += fmt::format("  catches (Death): {}\n", V::Death);
  s += fmt::format("  GameMode: {}  Level: {}\n", V::GameMode, V::Level);
  s += fmt::format("  game2_Final: {}\n", V::game2_Final);
  if (SceneObject* p = engine.FindAny("FPSController")) {
    const Vec3 pos = p->position();
    s += fmt::format("  player: ({:.2f}, {:.2f}, {:.2f})\n", pos.x, pos.y, pos.z);
  }
  // The cast is unchecked, so the script found as "PanelDeath" has to be of that class.
  if (SceneObject* panel = engine.FindAny("mPanelDead"))
    if (auto* death = static_cast<PanelDeath*>(panel->FindScript("PanelDeath")))
      s += fmt::format("  death panel: opened at {:.2f} s\n", death->openedAt);
  return s;
}

namespace {

// Without --frames, a run that plays an input file lasts until its last event and two seconds
// more (a recorded escape ends in its ending scene), and never less than the usual default.
long FramesToRun(const RunOptions& o, const InputScript& input) {
  if (o.framesGiven || o.inputFile.empty()) return o.frames;
  // With a dt of 0.01 and a last event at 10 s, the float makes 12 s come to about 1200.00003
  // frames, and plain rounding up would give 1201. A last event at 3 s needs 500 frames, so the
  // default of 600 stands.
  const double seconds = input.endTime() + 2.0;
  // A thousandth of a frame is rounding in the float frame time, not a frame more.
  const double needed = std::ceil(seconds / static_cast<double>(o.dt) - 1e-3);
  return needed > static_cast<double>(o.frames) ? static_cast<long>(needed) : o.frames;
}

}  // namespace

// Returns 2 when the input file cannot be loaded, 1 when a scene fails to load or an output cannot
// be written, and 0 otherwise. A load error in mid-run returns before the summary and the output
// files.
int RunHeadless(const RunOptions& o, std::ostream& out) {
  auto engine = MakeEngine(o);
  // Both callbacks are set before the first scene starts, so its log lines and load are reported
  // too.
  engine->logSink = [&out](const std::string& line) { out << line << "\n"; };
  engine->onSceneLoaded = [&](const std::string& name) {
    out << "scene: " << name << " (build position " << engine->activeSceneIndex() << ")\n";
  };
  InputScript input;
  std::string error;
  if (!o.inputFile.empty() && !input.Load(o.inputFile, error)) {
    out << "error: " << error << "\n";
    return 2;
  }
  if (!StartFirstScene(*engine, o, error)) {
    out << "error: " << error << "\n";
    return 1;
  }
  InputRecorder recorder;
  const bool recording = !o.recordFile.empty();
  routemap::RouteTrail trail;
  const bool mapping = !o.routeMapFile.empty();
  if (mapping) trail.ObserveScene(*engine);
  const long frames = FramesToRun(o, input);
  for (long f = 0; f < frames; ++f) {
    // Computed from the frame number, not summed up, so rounding errors do not pile up over a long
    // run.
    const double now = f * static_cast<double>(o.dt);
    // Keys are pressed for one frame, as the window's are.
    engine->input().keysDown.clear();
    engine->input().keysUp.clear();
    if (recording) {
      // Scripted events are noted and the frame captured with the same `now`, before Update runs,
      // so the recording holds the input this frame is about to use.
      input.Feed(*engine, now, [&](const InputEvent& e) { recorder.Note(e, now); });
      recorder.CaptureFrame(*engine, now);
    } else {
      input.Feed(*engine, now);
    }
    engine->Update(o.dt);  // nothing to draw without a window
    if (mapping) trail.ObserveFrame(*engine);
    engine->EndFrame();
    if (mapping) trail.ObserveScene(*engine);
    if (!engine->lastLoadError.empty()) {
      out << "error: " << engine->lastLoadError << "\n";
      return 1;
    }
    // The quitting frame is finished first, and the summary and outputs are still written.
    if (engine->device().quitRequested) break;
  }
  out << Summary(*engine);
  if (!WriteRunOutputs(*engine, o, recording ? &recorder : nullptr, mapping ? &trail : nullptr,
                       out))
    return 1;
  return 0;
}

int ListSchema(std::ostream& out) {
  out << ScriptRegistry::Global().Schema().dump(2) << "\n";
  return 0;
}

int ValidateScenes(const RunOptions& o, std::ostream& out) {
  auto engine = MakeEngine(o);
  engine->logSink = [&out](const std::string& line) { out << line << "\n"; };
  int problems = 0;
  auto report = [&](const std::vector<std::string>& list) {
    for (auto& p : list) out << p << "\n";
    problems += static_cast<int>(list.size());
  };
  if (engine->buildList().empty()) {
    out << "build.json: the build list is empty or missing\n";
    ++problems;
  }
  for (auto& scene : engine->buildList()) report(engine->loader().ValidateScene(scene));
  const std::filesystem::path templates =
      std::filesystem::path(engine->config().assetsDir) / "templates";
  std::error_code ec;
  std::vector<std::string> paths;
  for (auto it = std::filesystem::recursive_directory_iterator(templates, ec);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (ec) break;
    if (it->path().extension() != ".json") continue;
    // The template's name is its path without folder and extension: "templates/UI/infobox.json"
    // becomes "UI/infobox".
    auto rel = std::filesystem::relative(it->path(), templates).replace_extension("");
    paths.push_back(rel.generic_string());
  }
  // Directory iteration has no fixed order; sorting keeps the reports comparable between runs.
  std::sort(paths.begin(), paths.end());
  for (auto& p : paths) report(engine->loader().ValidateTemplate(p));
  out << fmt::format("validated {} scenes and {} templates: {} problems\n",
                     engine->buildList().size(), paths.size(), problems);
  return problems == 0 ? 0 : 1;
}

}  // namespace hh
