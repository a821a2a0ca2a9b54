/*
 * Keeps one process-wide list of "<label>:<what>" strings, which Note appends to and the queries
 * count or copy from. No query changes the list, so entries stay until a test clears it.
 */
#include "engine_recorder.h"

#include <algorithm>

#include "platform/ScriptRegistry.h"

namespace hh::test {

std::vector<std::string>& Recorder::Log() {
  static std::vector<std::string> log;
  return log;
}

int Recorder::Count(const std::string& entry) {
  // Matches whole entries, so "A:tick 1" does not count "A:tick 10".
  return static_cast<int>(std::count(Log().begin(), Log().end(), entry));
}

std::vector<std::string> Recorder::Only(const std::string& labelOrHook) {
  std::vector<std::string> out;
  for (auto& e : Log())
    if (e.starts_with(labelOrHook + ":") || e.ends_with(":" + labelOrHook)) out.push_back(e);
  return out;
}

std::vector<std::string> Recorder::NoSteps() {
  std::vector<std::string> out;
  for (auto& e : Log())
    if (!e.ends_with(":OnPhysicsStep")) out.push_back(e);
  return out;
}

void Recorder::Note(const std::string& what) {
  Log().push_back((Label.empty() ? self().name() : Label) + ":" + what);
}

HH_SCRIPT(Recorder) {
  r.Field("Label", &Recorder::Label);
  r.Op("Click", &Recorder::Click);
}

}  // namespace hh::test
