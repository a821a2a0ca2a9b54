// Records the input of a run in the timed input format, so that feeding the file back with
// --input replays the run exactly. It reads the engine's input as the frame is about to use it
// (the pointer queue, the axes, the stick, the look drag, the keys) and hears the buttons an input
// file presses by name; each event is stamped with its frame's start time.
#pragma once

#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "app/runner/InputScript.h"
#include "platform/Math.h"

namespace hh {

class Engine;

class InputRecorder {
 public:
  // An event an input file fed this frame: buttons are recorded as they are (they never pass the
  // input queue), an axis name is watched from now on.
  void Note(const InputEvent& e, double time);
  // Reads what the engine's input holds for the frame starting at `time`; leaves it unchanged.
  void CaptureFrame(Engine& engine, double time);
  // The recording as the input file's JSON (with the frame time, for the reader).
  nlohmann::json ToJson(float dt) const;
  bool Write(const std::string& path, float dt, std::string& error) const;
  size_t eventCount() const { return events_.size(); }

 private:
  void Add(double time, nlohmann::json event);

  nlohmann::json events_ = nlohmann::json::array();
  std::set<std::string> axes_{"Horizontal", "Vertical"};
  std::map<std::string, float> lastAxis_;
  bool stickSeen_ = false;
  Vec2 lastStick_{0};
};

}  // namespace hh
