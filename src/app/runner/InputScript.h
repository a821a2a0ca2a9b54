// A timed list of inputs for a headless run, as JSON (the format a replay recorder writes):
//   {"events": [
//     {"time": 0.0, "stick": [0, 1]},          // stick vector, held until the next stick event
//     {"time": 1.0, "look": [100, 0]},         // a look drag of that many pixels in one frame
//     {"time": 2.0, "press": [640, 360], "id": 0},   // pointer down at a screen point
//     {"time": 2.1, "move": [650, 360], "id": 0},
//     {"time": 2.1, "release": [650, 360], "id": 0},
//     {"time": 3.0, "button": "IcoDown"},      // a button pressed by object name
//     {"time": 4.0, "axis": "Horizontal", "value": 1},
//     {"time": 5.0, "key": "C", "down": true}    // a game key pressed (false: released)
//   ]}
// Times are seconds of the run (frame count times the frame time); events fire in the first frame
// whose start time reaches them, in file order. The runner clears the frame's keys before feeding.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace hh {

class Engine;

struct InputEvent {
  enum class Kind { Stick, Look, Press, Move, Release, Button, Axis, Key } kind;
  double time = 0;
  Vec2 vec{0};
  int id = 0;
  std::string name;
  float value = 0;
  bool down = true;  // a key event: pressed or released
};

// Puts one event into the engine's input for the coming frame, as a file's event would go (the
// autopilot feeds its own events through this same path).
void ApplyInputEvent(Engine& engine, const InputEvent& e);

class InputScript {
 public:
  // Parses the file; false with `error` naming the event and key on bad data.
  bool Load(const std::string& path, std::string& error);
  bool Parse(const nlohmann::json& j, const std::string& file, std::string& error);
  // Feeds the events due by `now` (seconds) into the engine; `fed` hears each one (a recorder).
  void Feed(Engine& engine, double now,
            const std::function<void(const InputEvent&)>& fed = nullptr);
  bool done() const { return next_ >= events_.size(); }
  // The time of the last event (seconds; 0 for an empty script).
  double endTime() const { return events_.empty() ? 0 : events_.back().time; }

 private:
  std::vector<InputEvent> events_;
  size_t next_ = 0;
};

}  // namespace hh
