/*
 * Plays escape routes headless and turns each run into a result, console lines and an exit code.
 * RunAutoplay picks the routes, PlayOne builds a fresh engine for each and loads its first scene,
 * and PlayRoute loops over frames until an ending, a failure or the limit. Held item and death
 * count are read from VariblesGlobal, not from the pilot. PlayRoute needs a scene already loaded,
 * since it takes the active one as its start.
 */
#include "app/autoplay/AutoplayRun.h"

#include <fmt/format.h>

#include <ostream>

#include "app/autoplay/Autopilot.h"
#include "app/autoplay/Steering.h"
#include "app/routemap/RouteMapOutput.h"
#include "app/routemap/RouteTrail.h"
#include "app/runner/InputRecorder.h"
#include "app/runner/InputScript.h"
#include "app/runner/RunOutputs.h"
#include "app/runner/Runner.h"
#include "app/runner/StateDump.h"
#include "core/VariblesGlobal.h"
#include "platform/Engine.h"

namespace hh {

namespace {

// Tells a stopped run's story from the pilot's last step and the live player. If the pose can't be
// read, the position is left out rather than printed as zeros.
std::string StuckReport(Engine& engine, const Autopilot& pilot) {
  Pose pose;
  const bool posed = ReadPose(engine, pose);
  const Step& s = pilot.lastStep();
  std::string r = fmt::format("next goal: {}", s.why.empty() ? "(none)" : s.why);
  if (!pilot.lastProblem().empty()) r += fmt::format(" ({})", pilot.lastProblem());
  if (posed)
    r += fmt::format("; player at ({:.2f}, {:.2f}, {:.2f})", pose.feet.x, pose.feet.y, pose.feet.z);
  r += fmt::format("; holding \"{}\"", VariblesGlobal::SelectObject);
  if (!s.path.empty())
    r += fmt::format("; last plan: {} corners to ({:.2f}, {:.2f}, {:.2f})", s.path.size(),
                     s.path.back().x, s.path.back().y, s.path.back().z);
  else
    r += "; last plan: none";
  return r;
}

}  // namespace

AutoplayResult PlayRoute(Engine& engine, const RouteInfo& route, float dt, double limit,
                         InputRecorder* recorder, const AutoplayFrameHook& hook,
                         routemap::RouteTrail* trail) {
  AutoplayResult result;
  result.route = route.name;
  Autopilot pilot(route);
  // The counter is global and may not start at zero, so catches are the difference: 2 at the start
  // and 5 at the end give 3.
  const int deathsAtStart = VariblesGlobal::Death;
  std::string held = VariblesGlobal::SelectObject;
  // Taken from the engine, not from the route, because --scene may have opened another one.
  const std::string startScene = engine.activeSceneName();
  // The division is cut to a whole number, and the extra frame makes sure the limit is reached: 10
  // s at 0.5 s per frame gives 21 frames.
  const long maxFrames = static_cast<long>(limit / dt) + 1;
  long f = 0;
  if (trail) trail->ObserveScene(engine);
  for (; f < maxFrames; ++f) {
    // Multiplied from the frame number rather than summed, so rounding errors do not build up over
    // a long run.
    const double now = f * static_cast<double>(dt);
    // Key edges last one frame. Left in place, last frame's press would count again in this
    // update.
    engine.input().keysDown.clear();
    engine.input().keysUp.clear();
    for (const InputEvent& e : pilot.NextInput(engine)) {
      if (recorder) recorder->Note(e, now);
      ApplyInputEvent(engine, e);
    }
    // Captured after the input is applied but before Update, so the recorder sees the frame as the
    // game is about to.
    if (recorder) recorder->CaptureFrame(engine, now);
    engine.Update(dt);
    if (trail) trail->ObserveFrame(engine);
    engine.EndFrame();
    if (trail) trail->ObserveScene(engine);
    // An emptied hand updates held without being listed, so taking the same item again counts: "",
    // "Axe", "", "Axe" lists Axe twice. An item held from the start is not listed.
    if (VariblesGlobal::SelectObject != held) {
      held = VariblesGlobal::SelectObject;
      if (!held.empty()) result.taken.push_back(held);
    }
    if (hook) hook(engine);
    if (!engine.lastLoadError.empty()) {
      result.stuck = "scene load failed: " + engine.lastLoadError;
      // Break skips the loop's own increment, so the frame just played is counted here; stopping
      // in the first frame gives 1, not 0.
      ++f;
      break;
    }
    // Must come before the next test, which would take the ending for a wrong scene.
    if (engine.activeSceneName() == route.endingScene) {
      result.escaped = true;
      ++f;
      break;
    }
    if (engine.activeSceneName() != startScene) {
      // The bad ending of "Hard", or a menu: nothing left to play on the way out.
      result.stuck = fmt::format("the run left for the scene \"{}\" after {:.0f} s of game time",
                                 engine.activeSceneName(), (f + 1) * static_cast<double>(dt));
      ++f;
      break;
    }
  }
  result.frames = f;
  result.gameTime = f * static_cast<double>(dt);
  result.catches = VariblesGlobal::Death - deathsAtStart;
  result.hides = pilot.hides();
  result.endScene = engine.activeSceneName();
  // Still no reason here means the frame limit ran out; the other stops have set their own.
  if (!result.escaped && result.stuck.empty())
    result.stuck = fmt::format("gave up after {:.0f} s of game time: {}", result.gameTime,
                               StuckReport(engine, pilot));
  return result;
}

std::string FormatAutoplayReport(const std::vector<AutoplayResult>& results) {
  std::string s = "autoplay report:\n";
  for (const AutoplayResult& r : results) {
    std::string items;
    for (const std::string& t : r.taken) items += (items.empty() ? "" : ", ") + t;
    s += fmt::format("  {:<6} {:<8} game time {:8.2f} s  catches {}  hides {}  taken: {}\n",
                     r.route, r.escaped ? "escaped" : "stuck", r.gameTime, r.catches, r.hides,
                     items.empty() ? "(nothing)" : items);
  }
  return s;
}

namespace {

// Returns 0 for an escape, 3 for a stuck run and 1 when the scene can't start or the outputs can't
// be written. With 1 nothing is added to results, so the report has no row for that route.
int PlayOne(const RunOptions& o, const RouteInfo& route, std::ostream& out,
            std::vector<AutoplayResult>& results) {
  auto engine = MakeEngine(o);
  engine->logSink = [&out](const std::string& line) { out << line << "\n"; };
  engine->onSceneLoaded = [&](const std::string& name) {
    out << "scene: " << name << " (build position " << engine->activeSceneIndex() << ")\n";
  };
  // A copy, so that one route's start scene does not carry over to the next.
  RunOptions first = o;
  if (first.scene.empty()) first.scene = route.startScene;
  std::string error;
  if (!StartFirstScene(*engine, first, error)) {
    out << "error: " << error << "\n";
    return 1;
  }
  InputRecorder recorder;
  const bool recording = !o.recordFile.empty();
  routemap::RouteTrail trail;
  const bool mapping = !o.routeMapFile.empty();
  AutoplayResult r = PlayRoute(*engine, route, o.dt, o.autoplayLimit,
                               recording ? &recorder : nullptr, {}, mapping ? &trail : nullptr);
  if (r.escaped)
    out << fmt::format("autoplay: {} escaped to \"{}\" in {:.2f} s of game time ({} frames)\n",
                       r.route, r.endScene, r.gameTime, r.frames);
  else
    out << fmt::format("autoplay: {} {}\n", r.route, r.stuck);
  out << Summary(*engine);
  if (!WriteRunOutputs(*engine, o, recording ? &recorder : nullptr, mapping ? &trail : nullptr,
                       out))
    return 1;
  const bool escaped = r.escaped;
  results.push_back(std::move(r));
  return escaped ? 0 : 3;
}

}  // namespace

int RunAutoplay(const RunOptions& o, std::ostream& out) {
  std::vector<AutoplayResult> results;
  int code = 0;
  if (o.autoplay.empty()) {
    // A failed route does not stop the others, and the first nonzero code is kept: 0, 3, 1 returns
    // 3.
    for (const RouteInfo& route : Routes())
      if (int c = PlayOne(o, route, out, results); c != 0 && code == 0) code = c;
  } else {
    const RouteInfo* route = FindRoute(o.autoplay);
    if (!route) {
      out << "error: --autoplay: no route \"" << o.autoplay << "\" (car, canoe or bridge)\n";
      return 2;
    }
    code = PlayOne(o, *route, out, results);
  }
  if (o.autoplayReport) out << FormatAutoplayReport(results);
  return code;
}

}  // namespace hh
