// Whole autoplay runs: the autopilot plays a route in an engine frame by frame until the route's
// ending scene loads or the game-time limit runs out; what it did goes into a result that the
// report prints (`--autoplay-report`).
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/autoplay/AutoplayRoute.h"
#include "app/runner/RunOptions.h"

namespace hh {

class Engine;
class InputRecorder;
namespace routemap {
class RouteTrail;
}

struct AutoplayResult {
  std::string route;
  bool escaped = false;
  double gameTime = 0;  // seconds of game time played
  long frames = 0;
  int catches = 0;
  int hides = 0;
  std::vector<std::string> taken;  // held-object names, in the order they came into the hand
  std::string endScene;
  std::string stuck;  // when it gave up: the next goal, where the player was, the last plan
};

// Called after every frame (the tests look at the world there).
using AutoplayFrameHook = std::function<void(Engine&)>;

// Plays `route` in the engine's loaded scene at `dt` per frame for at most `limit` seconds of
// game time. `recorder` (may be null) hears the input as an --input file would give it; `trail`
// (may be null) follows the run for --route-map.
AutoplayResult PlayRoute(Engine& engine, const RouteInfo& route, float dt, double limit,
                         InputRecorder* recorder = nullptr, const AutoplayFrameHook& hook = {},
                         routemap::RouteTrail* trail = nullptr);

// One line per route: game time, catches, items taken in order.
std::string FormatAutoplayReport(const std::vector<AutoplayResult>& results);

// The --autoplay run of the headless program (every route in turn for --autoplay-report alone).
// Exit code 0 when every route played escaped, 3 when one gave up.
int RunAutoplay(const RunOptions& o, std::ostream& out);

}  // namespace hh
