#include "app/runner/InputRecorder.h"

#include "platform/Engine.h"
#include "platform/Storage.h"

namespace hh {

namespace {

// A float widened to a double is exact, and the file's doubles are written so they read back
// bit for bit: the replay gets the very float the run had.
nlohmann::json Pair(const Vec2& v) {
  return {static_cast<double>(v.x), static_cast<double>(v.y)};
}

const char* PhaseKey(PointerPhase p) {
  switch (p) {
    case PointerPhase::Down:
      return "press";
    case PointerPhase::Move:
      return "move";
    case PointerPhase::Up:
      return "release";
  }
  return "move";
}

}  // namespace

void InputRecorder::Add(double time, nlohmann::json event) {
  event["time"] = time;
  events_.push_back(std::move(event));
}

void InputRecorder::Note(const InputEvent& e, double time) {
  if (e.kind == InputEvent::Kind::Button) Add(time, {{"button", e.name}});
  if (e.kind == InputEvent::Kind::Axis) axes_.insert(e.name);
}

void InputRecorder::CaptureFrame(Engine& engine, double time) {
  Input& in = engine.input();
  // The queue is read by taking it and putting every event back in the same order.
  std::vector<PointerEvent> pointers = in.TakeEvents();
  for (const PointerEvent& p : pointers) {
    Add(time, {{PhaseKey(p.phase), Pair(p.position)}, {"id", p.id}});
    in.Push(p);
  }
  for (const std::string& name : axes_) {
    const float v = in.GetAxis(name);
    auto it = lastAxis_.find(name);
    if (v == (it == lastAxis_.end() ? 0.0f : it->second)) continue;
    lastAxis_[name] = v;
    Add(time, {{"axis", name}, {"value", static_cast<double>(v)}});
  }
  if (in.stickOverride && (!stickSeen_ || in.stickValue != lastStick_)) {
    stickSeen_ = true;
    lastStick_ = in.stickValue;
    Add(time, {{"stick", Pair(in.stickValue)}});
  }
  if (in.lookDelta != Vec2{0}) Add(time, {{"look", Pair(in.lookDelta)}});
  for (const std::string& k : in.keysDown) Add(time, {{"key", k}, {"down", true}});
  for (const std::string& k : in.keysUp) Add(time, {{"key", k}, {"down", false}});
}

nlohmann::json InputRecorder::ToJson(float dt) const {
  return {{"dt", static_cast<double>(dt)}, {"events", events_}};
}

bool InputRecorder::Write(const std::string& path, float dt, std::string& error) const {
  std::string why;
  if (AtomicWriteFile(path, ToJson(dt).dump(1) + "\n", &why)) return true;
  error = "--record: cannot write " + path + (why.empty() ? "" : ": " + why);
  return false;
}

}  // namespace hh
