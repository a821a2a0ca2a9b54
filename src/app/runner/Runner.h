// The headless runner and the scene validator: the game without a window.
#pragma once

#include <iosfwd>
#include <memory>
#include <string>

#include "app/runner/RunOptions.h"

namespace hh {

class Engine;

// An engine configured from the command line (seed, language, folders, mode).
std::unique_ptr<Engine> MakeEngine(const RunOptions& o);
// Gives the shared-state fields the --set values; false with `error` at the first refused one.
bool ApplySharedStateSettings(const RunOptions& o, std::string& error);
// Loads the first scene: --scene (a name or a .json path) or build position 0.
bool StartFirstScene(Engine& engine, const RunOptions& o, std::string& error);
// Runs `o.frames` frames at `o.dt` (without --frames, an --input run lasts until its last event
// and two seconds more), printing a line per scene change and a summary.
int RunHeadless(const RunOptions& o, std::ostream& out);
// Loads every scene of the build list and every template; prints each problem.
int ValidateScenes(const RunOptions& o, std::ostream& out);
// Prints every registered engine component and script with its fields as one JSON document.
int ListSchema(std::ostream& out);
// Refuses --dump and --record paths that can never be written; false with `error`.
bool CheckOutputOptions(const RunOptions& o, std::string& error);
// The end-of-run summary lines (scene, time, hand, code, catches, player position).
std::string Summary(Engine& engine);

}  // namespace hh
