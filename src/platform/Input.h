// Input state for one frame, filled by the client (SDL) or by the headless runner and the tests.
//
// Pointers are screen points in pixels, origin top-left. A press first goes to the UI (a button,
// the stick, the look field); every press also goes to the world as a tap, except one that starts
// on the stick.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace hh {

enum class PointerPhase { Down, Move, Up };

struct PointerEvent {
  int id = 0;  // finger slot or mouse (0)
  PointerPhase phase = PointerPhase::Down;
  Vec2 position{0};
};

class Input {
 public:
  // Named axes ("Horizontal", "Vertical"): keyboard or stick, -1..1.
  float GetAxis(const std::string& name) const {
    auto it = axes_.find(name);
    return it != axes_.end() ? it->second : 0.0f;
  }
  void SetAxis(const std::string& name, float v) { axes_[name] = v; }

  // Pointer events of this frame, in order.
  void Push(const PointerEvent& e) { pending_.push_back(e); }
  std::vector<PointerEvent> TakeEvents() {
    std::vector<PointerEvent> out;
    out.swap(pending_);
    return out;
  }

  // Overrides for the test API and the runner: a stick vector and a look drag per frame.
  bool stickOverride = false;
  Vec2 stickValue{0};
  Vec2 lookDelta{0};  // pixels this frame, added to the look field in reference units

  // Keys pressed and released this frame by name ("E", "C", "Escape"...), for the game's
  // shortcuts and the cursor lock; the client fills both.
  std::vector<std::string> keysDown;
  std::vector<std::string> keysUp;
  // The pointers whose press ended this frame, by id; the engine fills it from the frame's events.
  std::vector<int> pointersUp;
  // The primary pointer is the mouse button (pointer 0) or the first finger (pointer 1).
  bool PrimaryPointerReleased() const {
    for (int id : pointersUp)
      if (id == 0 || id == 1) return true;
    return false;
  }

 private:
  std::map<std::string, float> axes_;
  std::vector<PointerEvent> pending_;
};

}  // namespace hh
