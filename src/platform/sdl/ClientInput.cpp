/*
 * Turns SDL events into pointer events, key names and axis values on the engine's Input. Handle
 * sorts each event by type, and every pointer event leaves through Send, which notes whether that
 * pointer is down and where it was last seen. ReleaseAll relies on those notes to lift what is
 * still pressed. BeginFrame has to run before a frame's events are handled, or it would wipe the
 * key names they add, and SetScreen supplies the sizes that all positions are scaled by.
 */
#include "platform/sdl/ClientInput.h"

#include <algorithm>
#include <iterator>

namespace hh::gl {

namespace {

// Every key the game hears, by the name it knows the key by.
struct GameKey {
  // Scancodes name a key's physical position, so the bindings stay put on other keyboard layouts.
  SDL_Scancode scancode;
  const char* name;
};
constexpr GameKey kGameKeys[] = {
    {SDL_SCANCODE_E, "E"},
    {SDL_SCANCODE_C, "C"},
    {SDL_SCANCODE_SPACE, "Space"},
    {SDL_SCANCODE_Q, "Q"},
    {SDL_SCANCODE_F, "F"},
    {SDL_SCANCODE_ESCAPE, "Escape"},
    {SDL_SCANCODE_AC_BACK, "Escape"},  // the phone's back key
};

// The keys that, held, drive the "Horizontal" and "Vertical" axes.
constexpr SDL_Scancode kMovementKeys[] = {SDL_SCANCODE_W,    SDL_SCANCODE_A,    SDL_SCANCODE_S,
                                          SDL_SCANCODE_D,    SDL_SCANCODE_UP,   SDL_SCANCODE_DOWN,
                                          SDL_SCANCODE_LEFT, SDL_SCANCODE_RIGHT};

// Null means the game has no use for the key, and Handle then reports the event as not input.
const char* GameKeyName(SDL_Scancode sc) {
  for (const GameKey& k : kGameKeys)
    if (k.scancode == sc) return k.name;
  return nullptr;
}

bool IsMovementKey(SDL_Scancode sc) {
  return std::find(std::begin(kMovementKeys), std::end(kMovementKeys), sc) !=
         std::end(kMovementKeys);
}

}  // namespace

// Takes the lowest free slot: with pointers 1 and 2 down, lifting the first lets the next finger
// become 1 while the other stays 2.
int FingerSlots::Acquire(int64_t fingerId) {
  if (int known = Find(fingerId); known >= 0) return known;
  for (int i = 0; i < kFingerSlots; ++i) {
    if (!used_[i]) {
      used_[i] = true;
      ids_[i] = fingerId;
      return kFirstFingerPointer + i;
    }
  }
  return -1;
}

int FingerSlots::Find(int64_t fingerId) const {
  // Release and Clear leave old ids in ids_, so an id counts only while its slot is marked used.
  for (int i = 0; i < kFingerSlots; ++i)
    if (used_[i] && ids_[i] == fingerId) return kFirstFingerPointer + i;
  return -1;
}

int FingerSlots::Release(int64_t fingerId) {
  int id = Find(fingerId);
  if (id >= 0) used_[id - kFirstFingerPointer] = false;
  return id;
}

// The floor of 1 keeps WindowToPixels from dividing by zero when a size arrives as 0.
void ClientInput::SetScreen(int windowW, int windowH, int pixelW, int pixelH) {
  windowW_ = std::max(windowW, 1);
  windowH_ = std::max(windowH, 1);
  pixelW_ = std::max(pixelW, 1);
  pixelH_ = std::max(pixelH, 1);
}

Vec2 ClientInput::WindowToPixels(float x, float y) const {
  // With a 1280-unit window on 2560 pixels, x = 640 becomes 1280.
  return {x * pixelW_ / windowW_, y * pixelH_ / windowH_};
}

// Only the per-frame lists are emptied; heldKeys_ and the axes carry over until a key event or
// ReleaseAll changes them.
void ClientInput::BeginFrame(Input& input) {
  input.keysDown.clear();
  input.keysUp.clear();
}

void ClientInput::UpdateAxes(Input& input) {
  // Two keys for one direction count once, and opposite directions cancel: D with Right gives 1, D
  // with A gives 0.
  auto held = [&](SDL_Scancode a, SDL_Scancode b) {
    return heldKeys_.count(a) || heldKeys_.count(b) ? 1.0f : 0.0f;
  };
  input.SetAxis("Horizontal",
                held(SDL_SCANCODE_D, SDL_SCANCODE_RIGHT) - held(SDL_SCANCODE_A, SDL_SCANCODE_LEFT));
  input.SetAxis("Vertical",
                held(SDL_SCANCODE_W, SDL_SCANCODE_UP) - held(SDL_SCANCODE_S, SDL_SCANCODE_DOWN));
}

bool ClientInput::Handle(const SDL_Event& e, Input& input) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // SDL also reports touches as mouse events; the finger events already carry them.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
      bool down = e.type == SDL_MOUSEBUTTONDOWN;
      if (down == mouseDown_) return false;  // a press we never saw start (or a repeat)
      mouseDown_ = down;
      mouseInUse_ = true;
      overlay_.active = false;
      Send(input, {kMousePointer, down ? PointerPhase::Down : PointerPhase::Up,
                   WindowToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y))});
      return true;
    }
    case SDL_MOUSEMOTION: {
      if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
      mouseInUse_ = true;
      overlay_.active = false;
      if (!mouseDown_) return false;  // only drags move a pointer
      Send(input, {kMousePointer, PointerPhase::Move,
                   WindowToPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y))});
      return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // SDL reports finger positions as fractions of the window (0..1), so they are multiplied by
      // the size directly.
      Vec2 p{e.tfinger.x * pixelW_, e.tfinger.y * pixelH_};
      int id = e.type == SDL_FINGERDOWN ? fingers_.Acquire(e.tfinger.fingerId)
               : e.type == SDL_FINGERUP ? fingers_.Release(e.tfinger.fingerId)
                                        : fingers_.Find(e.tfinger.fingerId);
      if (id < 0) return false;  // more fingers than slots, or one we never saw land
      PointerPhase phase = e.type == SDL_FINGERDOWN ? PointerPhase::Down
                           : e.type == SDL_FINGERUP ? PointerPhase::Up
                                                    : PointerPhase::Move;
      Send(input, {id, phase, p});
      mouseInUse_ = false;
      // The first finger also drives the overlay's pointer.
      if (id == kFirstFingerPointer || !overlay_.down) {
        overlay_.active = true;
        overlay_.position = {e.tfinger.x * windowW_, e.tfinger.y * windowH_};
        // Stays set after the finger lifts, so a tap that starts and ends between two overlay
        // frames is still noticed.
        if (phase == PointerPhase::Down) overlay_.pressedLatch = true;
        if (phase != PointerPhase::Move) overlay_.down = phase == PointerPhase::Down;
      }
      return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const SDL_Scancode sc = e.key.keysym.scancode;
      const bool down = e.type == SDL_KEYDOWN;
      if (IsMovementKey(sc)) {
        if (down)
          heldKeys_.insert(sc);
        else
          heldKeys_.erase(sc);
        // Key repeats get here too but change nothing, since heldKeys_ is a set.
        UpdateAxes(input);
        mouseInUse_ = true;
        return true;
      }
      const char* name = GameKeyName(sc);
      if (!name || e.key.repeat) return false;
      (down ? input.keysDown : input.keysUp).emplace_back(name);
      mouseInUse_ = true;
      if (down && sc == SDL_SCANCODE_E) {
        // Use what is under the crosshair: a tap at the centre of the screen.
        Vec2 centre{pixelW_ * 0.5f, pixelH_ * 0.5f};
        // Both halves go out on the key press, so releasing E adds only its name to keysUp.
        Send(input, {kKeyTapPointer, PointerPhase::Down, centre});
        Send(input, {kKeyTapPointer, PointerPhase::Up, centre});
      }
      return true;
    }
    default:
      return false;
  }
}

void ClientInput::ReleaseAll(Input& input) {
  heldKeys_.clear();
  UpdateAxes(input);
  // Lift every pointer still down where it was last seen, so no press is left hanging.
  for (int id = 0; id < static_cast<int>(pointerDown_.size()); ++id)
    if (pointerDown_[id]) Send(input, {id, PointerPhase::Up, pointerPos_[id]});
  // The button's real release, if it comes later, now matches this state and is dropped, so the
  // pointer isn't lifted twice.
  mouseDown_ = false;
  fingers_.Clear();
  overlay_ = {};
}

void ClientInput::Send(Input& input, const PointerEvent& e) {
  if (e.id >= 0 && e.id < static_cast<int>(pointerDown_.size())) {
    if (e.phase == PointerPhase::Down) pointerDown_[e.id] = true;
    if (e.phase == PointerPhase::Up) pointerDown_[e.id] = false;
    pointerPos_[e.id] = e.position;
  }
  // An id outside the tracked range is still passed on, but ReleaseAll can't lift it.
  input.Push(e);
}

}  // namespace hh::gl
