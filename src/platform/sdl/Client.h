// The windowed game client: opens the window, feeds SDL input to the engine, steps and draws
// frames at a capped rate, pauses while the game is in the background, and can also take a
// screenshot after a number of frames or measure frame times (--bench-frames).
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace hh {

class Engine;

struct ClientOptions {
  int width = 1280, height = 720;  // window size
  bool fullscreen = false;
  int fps = 60;  // frame-rate cap (on top of vsync)
  bool vsync = true;
  // Screenshot mode: run `frames` frames (60 when not given) at fixedDt (1/60 s when not
  // given), write the last one to this PNG file and return.
  std::string screenshotPath;
  // More frames to photograph along the same run: each written once its frame (1 = the first)
  // has been drawn. The run lasts at least to the last of them.
  struct Shot {
    long frame = 1;
    std::string path;
  };
  std::vector<Shot> shots;
  long frames = -1;  // > 0 without a screenshot: quit after that many frames
  // Bench mode: run this many frames at 1280x720 and print the median frame time, split into
  // simulation and drawing.
  int benchFrames = 0;
  float fixedDt = 0;  // seconds per frame; 0 = real time
  // Fraction of the screen's pixels the world is drawn at (0.25..1); 0 = chosen from the frame
  // times while playing (full size for screenshots and the bench unless given).
  float worldScale = 0;
  // Characters to bake into the fonts from the start (the text table's characters).
  std::vector<char32_t> glyphs;
  // The text table's language now, and the characters of a language: the fonts follow it.
  std::function<std::string()> currentLanguage;
  std::function<std::vector<char32_t>(const std::string&)> languageGlyphs;
  // Called each frame after the window's events entered the engine's input and before the
  // engine's update, with the frame's number: a recorder reads the input there, an input file
  // adds its events.
  std::function<void(long frame)> beforeUpdate;
};

// Runs the client until the game quits or the window closes. Returns the process exit code:
// 0 on a normal end, 2 when no window or OpenGL context can be made, 1 when a screenshot cannot
// be written.
int RunClient(Engine& engine, const ClientOptions& options);

}  // namespace hh
