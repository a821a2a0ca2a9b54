// Recorder: a test script that writes "<label>:<hook>" into one shared log for every hook it
// gets, so tests can check the order of hooks across objects. Tests hang extra work on a hook
// through the std::function members.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/GameScript.h"

namespace hh::test {

class Recorder : public GameScript {
 public:
  std::string Label;  // "" = the object's name

  using Action = std::function<void(Recorder&)>;
  Action onFirstFrame, onFrame, onPhysicsStep, onOverlay, onClick, onEnabled, onDisabled;

  // The shared log, cleared by every test that reads it.
  static std::vector<std::string>& Log();
  // How many entries the log holds for "<label>:<hook>".
  static int Count(const std::string& entry);
  // The log entries that end with ":<hook>" or start with "<label>:" (filter).
  static std::vector<std::string> Only(const std::string& labelOrHook);
  // The log without the physics steps (for tests about the other hooks).
  static std::vector<std::string> NoSteps();

  void OnCreated() override { Note("OnCreated"); }
  void OnFirstFrame() override { Run("OnFirstFrame", onFirstFrame); }
  void OnFrame() override { Run("OnFrame", onFrame); }
  void OnPhysicsStep() override { Run("OnPhysicsStep", onPhysicsStep); }
  void OnOverlayDraw() override { Run("OnOverlayDraw", onOverlay); }
  void OnEnabled() override { Run("OnEnabled", onEnabled); }
  void OnDisabled() override { Run("OnDisabled", onDisabled); }
  void OnTapDown() override { Note("OnTapDown"); }
  void OnTapUp() override { Note("OnTapUp"); }
  // A button operation.
  void Click() { Run("Click", onClick); }

  void Note(const std::string& what);

 private:
  void Run(const char* hook, const Action& extra) {
    Note(hook);
    if (extra) extra(*this);
  }
};

}  // namespace hh::test
