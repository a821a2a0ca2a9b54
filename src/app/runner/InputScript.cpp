/*
 * Reads a timed input list and plays it into the engine. Parse checks each event, stops at the
 * first bad one with its index and key in the error, and sorts what it accepted by time. Feed then
 * moves a cursor through that sorted list once per frame and hands each due event to
 * ApplyInputEvent, which maps it onto the engine's input state. The cursor only moves forward, so
 * the times passed to Feed should not go back.
 */
#include "app/runner/InputScript.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/Engine.h"
#include "platform/JsonRead.h"
#include "platform/ScriptRegistry.h"

namespace hh {

namespace {

// What one event may say: a stick or an axis is a vector of length at most 1, a look drag and a
// pointer are screen pixels. A value far outside (1e300) would put the player at NaN.
constexpr double kStickLimit = 1;
constexpr double kAxisLimit = 1;
constexpr double kPixelLimit = 100000;

// One row per event whose value is a pair of numbers; the limit applies to each of the two numbers
// on its own.
struct KindRow {
  const char* key;
  InputEvent::Kind kind;
  double limit;
};
// clang-format off
constexpr KindRow kKinds[] = {
    {"stick",   InputEvent::Kind::Stick,   kStickLimit},
    {"look",    InputEvent::Kind::Look,    kPixelLimit},
    {"press",   InputEvent::Kind::Press,   kPixelLimit},
    {"move",    InputEvent::Kind::Move,    kPixelLimit},
    {"release", InputEvent::Kind::Release, kPixelLimit},
};
// clang-format on

bool Within(const nlohmann::json& v, double limit) {
  const double d = v.get<double>();
  // Both ends are allowed, so a stick value of exactly 1 or -1 passes.
  return std::isfinite(d) && d >= -limit && d <= limit;
}

std::string Range(double limit) {
  char buf[64];
  // The text starts with a space because it is appended to a message: a limit of 1 gives "expected
  // 2 numbers from -1 to 1".
  std::snprintf(buf, sizeof buf, " from -%g to %g", limit, limit);
  return buf;
}

}  // namespace

bool InputScript::Load(const std::string& path, std::string& error) {
  nlohmann::json j;
  if (!ReadJsonFile(path, j, error)) return false;
  return Parse(j, path, error);
}

bool InputScript::Parse(const nlohmann::json& j, const std::string& file, std::string& error) {
  if (!j.is_object() || !j.contains("events") || !j["events"].is_array()) {
    error = file + ": expected {\"events\": [...]}";
    return false;
  }
  int index = 0;
  for (auto& e : j["events"]) {
    // It returns false so that a check can report and leave Parse in one statement. The index
    // counts from 0 in file order, as sorting comes later.
    auto fail = [&](const std::string& key, const std::string& what) {
      error = file + ": event " + std::to_string(index) + ": key '" + key + "': " + what;
      return false;
    };
    if (!e.is_object()) return fail("events", "expected an object");
    InputEvent ev{};
    bool known = false;
    if (!e.contains("time") || !e["time"].is_number()) return fail("time", "expected seconds");
    ev.time = e["time"].get<double>();
    // The range is checked as well as the type, since a whole number too large for an int could
    // not be read back correctly below.
    if (e.contains("id") && (!e["id"].is_number_integer() || !detail::FitsInt(e["id"])))
      return fail("id", "expected a pointer number");
    ev.id = e.contains("id") ? e["id"].get<int>() : 0;
    auto vec = [&](const char* key, double limit) {
      const auto& v = e[key];
      if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return false;
      // Checked as doubles before the narrowing to float, so a huge number is refused here and
      // never becomes an infinite float.
      if (!Within(v[0], limit) || !Within(v[1], limit)) return false;
      ev.vec = Vec2{v[0].get<float>(), v[1].get<float>()};
      return true;
    };
    for (auto& [key, kind, limit] : kKinds)
      if (e.contains(key)) {
        if (!vec(key, limit)) return fail(key, "expected 2 numbers" + Range(limit));
        ev.kind = kind;
        known = true;
      }
    if (e.contains("button")) {
      if (!e["button"].is_string()) return fail("button", "expected an object name");
      ev.kind = InputEvent::Kind::Button;
      ev.name = e["button"].get<std::string>();
      known = true;
    }
    if (e.contains("axis")) {
      // An axis event needs both keys, so a missing value is reported under "axis"; a value out of
      // range is reported under "value".
      if (!e["axis"].is_string() || !e.contains("value") || !e["value"].is_number())
        return fail("axis", "expected an axis name and a \"value\"");
      if (!Within(e["value"], kAxisLimit))
        return fail("value", "expected a number" + Range(kAxisLimit));
      ev.kind = InputEvent::Kind::Axis;
      ev.name = e["axis"].get<std::string>();
      ev.value = e["value"].get<float>();
      known = true;
    }
    if (e.contains("key")) {
      if (!e["key"].is_string() || !e.contains("down") || !e["down"].is_boolean())
        return fail("key", "expected a key name and \"down\": true or false");
      ev.kind = InputEvent::Kind::Key;
      ev.name = e["key"].get<std::string>();
      ev.down = e["down"].get<bool>();
      known = true;
    }
    if (!known)
      return fail("events", "expected one of stick, look, press, move, release, button, axis, key");
    events_.push_back(ev);
    ++index;
  }
  // Stable, so events with equal times keep their file order: a move and a release both at 2.1 s
  // stay a move followed by a release.
  std::stable_sort(events_.begin(), events_.end(),
                   [](const InputEvent& a, const InputEvent& b) { return a.time < b.time; });
  return true;
}

void ApplyInputEvent(Engine& engine, const InputEvent& e) {
  Input& in = engine.input();
  switch (e.kind) {
    case InputEvent::Kind::Stick:
      // The override is never switched off here, so the vector holds until another stick event
      // replaces it.
      in.stickOverride = true;
      in.stickValue = e.vec;
      break;
    case InputEvent::Kind::Look:
      // Added, not assigned: drags of 50 and 30 pixels due in the same frame turn the view by 80.
      in.lookDelta += e.vec;
      break;
    case InputEvent::Kind::Press:
      in.Push({e.id, PointerPhase::Down, e.vec});
      break;
    case InputEvent::Kind::Move:
      in.Push({e.id, PointerPhase::Move, e.vec});
      break;
    case InputEvent::Kind::Release:
      in.Push({e.id, PointerPhase::Up, e.vec});
      break;
    case InputEvent::Kind::Button:
      // An unknown button is logged and the run goes on.
      if (!engine.PressButton(e.name)) engine.Log("input: no button '" + e.name + "'");
      break;
    case InputEvent::Kind::Axis:
      in.SetAxis(e.name, e.value);
      break;
    case InputEvent::Kind::Key:
      (e.down ? in.keysDown : in.keysUp).push_back(e.name);
      break;
  }
}

void InputScript::Feed(Engine& engine, double now,
                       const std::function<void(const InputEvent&)>& fed) {
  // The small tolerance absorbs rounding in the frame times: an event at 0.8 still fires when now
  // comes out as 0.7999999999999999. The loop also catches up on all events that fell due since
  // the last call.
  while (next_ < events_.size() && events_[next_].time <= now + 1e-9) {
    const InputEvent& e = events_[next_++];
    // The listener hears the event before it takes effect on the engine.
    if (fed) fed(e);
    ApplyInputEvent(engine, e);
  }
}

}  // namespace hh
