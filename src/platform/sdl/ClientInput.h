// SDL events into the engine's input: the mouse is pointer 0, fingers are pointers 1-9 (a slot
// table maps SDL's finger ids, freed slots are reused), the "E" key taps the screen centre as
// pointer 10, WASD and the arrows drive the "Horizontal" and "Vertical" axes, and the keys the
// game maps (E, C, Space, Q, F, Escape; the phone's back key reads as Escape) go to keysDown when
// pressed and to keysUp when released.
#pragma once

#include <SDL2/SDL.h>

#include <array>
#include <cstdint>
#include <set>

#include "platform/Input.h"
#include "platform/Math.h"

namespace hh::gl {

inline constexpr int kMousePointer = 0;
inline constexpr int kFirstFingerPointer = 1;
inline constexpr int kFingerSlots = 9;
inline constexpr int kKeyTapPointer = 10;

// Finger ids to pointer ids 1..9.
class FingerSlots {
 public:
  // The pointer id for a new finger, or -1 when every slot is taken. A finger already known
  // keeps its slot.
  int Acquire(int64_t fingerId);
  // The pointer id of a finger that is down, or -1.
  int Find(int64_t fingerId) const;
  // Frees the finger's slot; returns its pointer id or -1.
  int Release(int64_t fingerId);
  void Clear() { used_.fill(false); }

 private:
  std::array<int64_t, kFingerSlots> ids_{};
  std::array<bool, kFingerSlots> used_{};
};

// What the ImGui overlay needs from touches (its SDL backend only reads the mouse).
struct OverlayPointer {
  bool active = false;        // a finger drives the overlay pointer
  bool down = false;          // it is pressed now
  bool pressedLatch = false;  // pressed at some point since the last overlay frame
  Vec2 position{0};           // ImGui coordinates
};

class ClientInput {
 public:
  // Window size in SDL window units and the drawable size in pixels (they differ on high-DPI
  // screens; the engine gets pixels).
  void SetScreen(int windowW, int windowH, int pixelW, int pixelH);
  // Clears the keys pressed and released in the last frame. Call before polling the frame's events.
  void BeginFrame(Input& input);
  // Feeds one SDL event. Returns true when it was an input event.
  bool Handle(const SDL_Event& e, Input& input);
  // Forgets held keys and pointers (focus lost): axes return to 0, pressed pointers lift.
  void ReleaseAll(Input& input);

  // True when the last input came from the mouse or the keyboard (the crosshair shows).
  bool mouseInUse() const { return mouseInUse_; }
  OverlayPointer& overlayPointer() { return overlay_; }

 private:
  Vec2 WindowToPixels(float x, float y) const;
  void UpdateAxes(Input& input);
  void Send(Input& input, const PointerEvent& e);

  FingerSlots fingers_;
  std::set<int> heldKeys_;  // SDL scancodes of the movement keys held
  bool mouseDown_ = false;
  std::array<bool, kKeyTapPointer + 1> pointerDown_{};
  std::array<Vec2, kKeyTapPointer + 1> pointerPos_{};
  bool mouseInUse_ = true;
  OverlayPointer overlay_;
  int windowW_ = 1280, windowH_ = 720, pixelW_ = 1280, pixelH_ = 720;
};

}  // namespace hh::gl
