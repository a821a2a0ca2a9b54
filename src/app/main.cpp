// hollowhouse: the game. Without --headless it opens the window; with it, it runs a scene
// without one (tests, benchmarks, screenshots); --validate-scenes checks the game's data and
// --list-schema prints what a scene can attach to an object.
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/InstalledAssets.h"
#include "app/autoplay/AutoplayRun.h"
#include "app/runner/OptionChecks.h"
#include "app/runner/Runner.h"
#include "platform/Engine.h"

#ifdef HH_HAS_CLIENT
#include "app/ClientMain.h"
#endif

// Binds the options to one RunOptions, then tries the ways to run in a fixed order, and the first
// that applies returns its exit code: schema, validation, headless autopilot, plain headless run,
// and last the client. The order matters because several options can be given together.
int main(int argc, char** argv) {
  hh::RunOptions o;
  CLI::App app{"Hollow House: a first-person escape game"};
  app.add_flag("--headless", o.headless, "Run without a window");
  app.add_option("--scene", o.scene, "Scene name, or a path to a scene .json (default: the first)");
  // The option's handle is kept because its count after parsing tells whether it was given.
  auto* frames = app.add_option("--frames", o.frames, "Frames to run (headless and screenshots)")
                     ->check(hh::WholeNumberCheck(true));
  app.add_option("--dt", o.dt, "Fixed frame time in seconds (headless)")
      ->check(hh::FrameTimeCheck());
  auto* seed =
      app.add_option("--seed", o.seed, "Seed of the random generators (same seed, same run)")
          ->check(hh::WholeNumberCheck(false));
  app.add_option("--language", o.language, "Device language, e.g. English, Russian, Japanese");
  app.add_option("--data-dir", o.dataDir, "Folder of the save file and preferences");
  app.add_option("--assets", o.assetsDir,
                 "Assets folder (default: the installed one beside the program, else the build's)");
  // The range includes both ends; any other number is refused while parsing, before a scene is
  // touched.
  app.add_option("--mode", o.mode,
                 "Difficulty before the first scene: 0 Ghost, 1 Classic, 2 Hard, 3 Easy")
      ->check(CLI::Range(0, 3));
  app.add_option("--input", o.inputFile, "Timed inputs to feed (JSON)");
  app.add_option("--set", o.sets,
                 "NAME=VALUE: a shared-state field before the first scene, e.g. BadEndNumber=0");
  app.add_flag("--validate-scenes", o.validate, "Check every scene and template, then exit");
  // Kept out of RunOptions because main alone acts on it.
  bool listSchema = false;
  app.add_flag("--list-schema", listSchema,
               "Print every component and script a scene can use, with its fields, as JSON");
  app.add_option("--screenshot", o.screenshot,
                 "Render and write a PNG after --frames frames (fed --input as it runs)");
  app.add_option("--screenshot-at", o.screenshotsAt,
                 "FRAME:FILE: also write that frame of the run as a PNG (repeatable)")
      ->check(hh::ScreenshotAtCheck());
  app.add_option("--bench-frames", o.benchFrames, "Print the median frame time over N frames");
  app.add_option("--fps", o.fps, "Frame-rate cap of the window")->check(CLI::Range(10, 240));
  app.add_flag("--fullscreen", o.fullscreen, "Open the window full screen");
  app.add_option("--width", o.width, "Window width in pixels");
  app.add_option("--height", o.height, "Window height in pixels");
  app.add_flag("--no-ads", o.noAds, "No ads: nothing is loaded or shown");
  app.add_option("--dump", o.dumpFile, "Write the end state of the run as JSON to FILE");
  app.add_option("--record", o.recordFile,
                 "Write the run's input to FILE in the --input format (replays the run)");
  // Only these three words pass the parser; with the option left out, o.autoplay keeps its initial
  // value, and the emptiness test further down decides whether the autopilot was asked for.
  app.add_option("--autoplay", o.autoplay,
                 "car|canoe|bridge: the autopilot plays that escape through the real input")
      ->check(CLI::IsMember({"car", "canoe", "bridge"}));
  app.add_flag(
      "--autoplay-report", o.autoplayReport,
      "Print per route the game time, the catches and the items taken (alone: every route)");
  // Zero is refused as well as negative numbers, so a given limit always leaves some time to play.
  app.add_option("--autoplay-limit", o.autoplayLimit,
                 "Game seconds before the autopilot gives up (default 1800)")
      ->check(CLI::PositiveNumber);
  app.add_option("--route-map", o.routeMapFile,
                 "Draw the run from above as FILE.png (the ground floor) and FILE-1.png, "
                 "FILE-2.png (floors up), FILE-b1.png (floors down); other scenes walked add "
                 "FILE-<scene>[-<floor>].png")
      ->type_name("FILE.png");
  // On a parse error or --help this macro returns from main with the parser's exit code, so
  // everything below sees only options that passed their checks.
  CLI11_PARSE(app, argc, argv);
  // The count, not the value, is asked: a number typed by the user may equal the default and would
  // look as if it had not been given.
  o.seeded = seed->count() > 0;
  o.framesGiven = frames->count() > 0;
  // Fills in the folder only when none was named, and does so before validation or a run receives
  // the options.
  if (o.assetsDir.empty()) o.assetsDir = hh::InstalledAssetsDir();

  // These two print their result and end, so they come before the checks on output files and
  // shared-state settings, which concern a run.
  if (listSchema) return hh::ListSchema(std::cout);
  if (o.validate) return hh::ValidateScenes(o, std::cout);
  // A bad combination ends with code 2 before any run starts, so no long run is wasted on output
  // that cannot be written as asked.
  if (std::string error; !hh::CheckOutputOptions(o, error)) {
    std::cerr << "error: " << error << "\n";
    return 2;
  }
  // Takes `o` after parsing and before each of the run calls below, so the settings are in place
  // when the first scene loads.
  if (std::string error; !hh::ApplySharedStateSettings(o, error)) {
    std::cerr << "error: " << error << "\n";
    return 2;
  }
  // These three options need a renderer, which decides below whether a headless run may go without
  // the client.
  const bool wantsPicture = !o.screenshot.empty() || !o.screenshotsAt.empty() || o.benchFrames > 0;
  // Tested before the plain headless run, which would otherwise take these options too. Without
  // --headless the autopilot options travel on inside `o`.
  if (o.headless && (!o.autoplay.empty() || o.autoplayReport)) return hh::RunAutoplay(o, std::cout);
  // A headless run that wants a picture is not taken here; it falls through to the client, which
  // can render.
  if (o.headless && !wantsPicture) return hh::RunHeadless(o, std::cout);
#ifdef HH_HAS_CLIENT
  // Reached by window runs and by headless runs that want a picture.
  return hh::RunClientFromOptions(o);
#else
  // Refused with code 2 rather than run without writing the picture.
  if (wantsPicture) {
    std::cerr << "error: this build has no renderer (built without the client)\n";
    return 2;
  }
  // Without the client, a run lacking --headless ends up here too and opens no window.
  return hh::RunHeadless(o, std::cout);
#endif
}
