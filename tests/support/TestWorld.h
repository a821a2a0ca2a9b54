// The test harness: a world from a JSON snippet or a fixture scene, fixed frames, injected input.
//
//   TestWorld w;                       // fresh game state, a temporary data folder
//   w.Load(R"({"scene": "t", "objects": [...]})");
//   w.Step(60);                        // sixty frames of 1/60 s
//   w.Press("IcoDown");                // a button by object name
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/Engine.h"

namespace hh::test {

class TestWorld {
 public:
  // `assetsDir` "" = the game's assets. Every run starts from the program-start game state.
  explicit TestWorld(const std::string& assetsDir = "", uint64_t seed = 1);
  ~TestWorld();

  Engine& engine() { return *engine_; }
  Engine* operator->() { return engine_.get(); }
  const std::string& dataDir() const { return dataDir_; }

  // Loads a scene from JSON text; fails the test (and returns false) on bad data.
  bool Load(const std::string& sceneJson);
  // Loads tests/fixtures/scenes/<name>.json.
  bool LoadFixture(const std::string& name);
  // Frames of `dt` seconds.
  void Step(int frames = 1, float dt = 1.0f / 60.0f);
  // Steps until `seconds` of game time have passed.
  void StepSeconds(float seconds, float dt = 1.0f / 60.0f);
  bool Press(const std::string& buttonName) { return engine_->PressButton(buttonName); }
  // Pointer down and up at a screen point (pixels), with frames between.
  void Tap(const Vec2& screenPoint, int holdFrames = 1);
  SceneObject* Find(const std::string& name) { return engine_->Find(name); }
  std::vector<std::string> log;
  // Runs between Update and EndFrame of every frame, where a client draws (e.g. DrawOverlays).
  std::function<void()> draw;

 private:
  // One frame as the client runs it: Update, the drawing, EndFrame.
  void Frame(float dt);
  std::string dataDir_;
  std::unique_ptr<Engine> engine_;
};

// The source tree's folders.
std::string SourceDir();
std::string FixturesDir();
// A fresh empty folder under the system's temporary folder.
std::string MakeTempDir();

}  // namespace hh::test
