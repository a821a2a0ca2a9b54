// Command-line options of the game program, shared by the headless runner and the client.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace hh {

struct RunOptions {
  bool headless = false;
  std::string scene;        // scene name, or a path to a scene .json file; "" = build position 0
  long frames = 600;        // headless: frames to run; client: -1 = until quit
  float dt = 1.0f / 60.0f;  // fixed frame time of the headless runner, seconds
  uint64_t seed = 0;
  bool seeded = false;
  std::string language;
  std::string dataDir;
  std::string assetsDir;  // "" = the assets folder of the build
  std::string inputFile;
  int mode = -1;  // difficulty mode before the first scene starts; -1 = keep the default
  std::vector<std::string> sets;  // "NAME=VALUE" shared-state values before the first scene
  bool validate = false;
  std::string screenshot;
  std::vector<std::string> screenshotsAt;  // "FRAME:FILE", checked when parsed
  int benchFrames = 0;
  int fps = 60;
  bool fullscreen = false;
  int width = 1280, height = 720;
  bool noAds = false;           // no ad is loaded or shown, whatever the settings say
  bool framesGiven = false;     // --frames was given (the window then stops after that many)
  std::string dumpFile;         // the end state as JSON
  std::string recordFile;       // the run's input, in the --input format
  std::string autoplay;         // "car", "canoe" or "bridge": the autopilot plays that escape
  bool autoplayReport = false;  // print per route the game time, catches and items taken
  double autoplayLimit = 1800;  // game seconds before the autopilot gives up
  std::string routeMapFile;     // the run drawn from above, one PNG per floor
};

}  // namespace hh
