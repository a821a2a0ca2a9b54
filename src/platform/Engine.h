// Engine: the world of scene objects, the frame loop and the services scripts reach.
//
// Index:
//   objects     create, find by name or tag, destroy (end of frame or now)
//   templates   copies of resource templates by path
//   scenes      the build list, load by name or position at the end of the frame
//   frame       the client owns it: Update(dt), then it draws (DrawOverlays inside), then
//               EndFrame(); together the documented order (GameScript.h)
//   services    time, random, physics, navigation, audio, input, UI events, device, storage
//
// Scope: one world, one thread. Objects created or destroyed during a pass of hooks join or
// leave the pass lists after it; a destroyed object's ObjectRefs read null at once.
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Audio.h"
#include "platform/Device.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/Sequence.h"
#include "platform/Settings.h"
#include "platform/Storage.h"
#include "platform/Time.h"
#include "platform/UI.h"

namespace hh {

class AdServices;
class Camera;
class GameScript;
class PhysicsWorld;
class NavWorld;
class SceneLoader;
class UIElement;

struct EngineConfig {
  std::string assetsDir = HH_DEFAULT_ASSETS_DIR;
  std::string dataDir;   // "" = DefaultDataDir()
  uint64_t seed = 0;     // 0 = from the clock
  bool seeded = false;   // a fixed seed makes the clock-seeded generator reproducible too
  std::string language;  // "" = from the environment
  int screenWidth = 1280;
  int screenHeight = 720;
  // A person plays in the window. Only then does the game ask outside services whose answer
  // would change the run (the gift icon's connectivity probe); headless runs, screenshots,
  // replays and tests leave them alone, so equal runs stay equal.
  bool withPlayer = false;
};

class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  const EngineConfig& config() const { return config_; }

  // --- objects
  // A new, empty object in the world (active). Its components may be added right after.
  SceneObject* CreateObject(const std::string& name, SceneObject* parent = nullptr);
  // Puts objects made off-world by the scene loader (parents before children) into the world:
  // components attach, then scripts get OnCreated and OnEnabled.
  void AddToWorld(std::vector<std::unique_ptr<SceneObject>> objects);
  // First object of that name that is active in the hierarchy, or null.
  SceneObject* Find(const std::string& name) const;
  // First object of that name, active or not, or null.
  SceneObject* FindAny(const std::string& name) const;
  // All objects with that tag that are active in the hierarchy.
  std::vector<SceneObject*> FindAllWithTag(const std::string& tag) const;
  // Every object in the world (active or not), in creation order.
  std::vector<SceneObject*> AllObjects() const;
  size_t objectCount() const { return objects_.size(); }
  void Destroy(SceneObject* obj);     // at the end of this frame
  void DestroyNow(SceneObject* obj);  // now: hooks stop and refs read null at once

  // --- templates
  // A copy of a resource template at its own placement, named "<template name>(Clone)".
  SceneObject* Instantiate(const std::string& path);
  SceneObject* Instantiate(const std::string& path, const Vec3& position, const Quat& rotation);
  bool TemplateExists(const std::string& path) const;

  // --- scenes
  const std::vector<std::string>& buildList() const { return buildList_; }
  void SetBuildList(std::vector<std::string> scenes) { buildList_ = std::move(scenes); }
  // Requests a load at the end of the frame. Unknown names are logged and ignored.
  void LoadScene(const std::string& name);
  void LoadScene(int buildIndex);
  // The name of the last scene asked for by LoadScene (kept after the load; tests read it).
  const std::string& lastSceneRequest() const { return lastSceneRequest_; }
  // Loads at once (start-up and tests). False with `error` set on bad data.
  bool LoadSceneNow(const std::string& name, std::string* error = nullptr);
  // Loads a scene given as JSON (tests, the harness). `file` names it in errors.
  bool LoadSceneJson(const nlohmann::json& scene, const std::string& file, std::string* error);
  const std::string& activeSceneName() const { return activeScene_; }
  int activeSceneIndex() const;
  // The error of the last failed scene load ("" when none); the runner exits non-zero on it.
  std::string lastLoadError;
  // Called after every scene load with the new scene's name.
  std::function<void(const std::string&)> onSceneLoaded;
  SceneLoader& loader() { return *loader_; }

  // --- frame
  //   if (engine.Update(dt)) { window.Render(engine); }   // the client draws between the two
  //   engine.EndFrame();
  // Update runs the frame up to the drawing: input, fixed steps, first frames, OnFrame,
  // sequences, delayed calls, navigation, sound. `dt` is real seconds, capped at
  // maximumDeltaTime. False while paused: nothing ran and there is nothing new to draw.
  bool Update(float dt);
  // Ends the frame Update began, after the drawing: deferred destruction, then a requested scene
  // load. Does nothing when no frame is open (paused, or called twice).
  void EndFrame();
  // A frame with nothing drawn: Update(dt), then EndFrame().
  void Frame(float dt) {
    Update(dt);
    EndFrame();
  }
  FrameTime& time() { return time_; }
  const FrameTime& time() const { return time_; }
  // The world stops stepping (focus lost): Update() runs nothing until resumed.
  void SetPaused(bool paused);
  bool paused() const { return paused_; }

  // --- services
  Random& random() { return random_; }
  ClockRandom& clockRandom() { return clockRandom_; }
  PhysicsWorld& physics() { return *physics_; }
  NavWorld& nav() { return *nav_; }
  AudioBackend& audio() { return *audio_; }
  void SetAudioBackend(std::unique_ptr<AudioBackend> backend);
  Input& input() { return input_; }
  Device& device() { return device_; }
  Preferences& prefs() { return prefs_; }
  JsonFileStore& store() { return store_; }
  Settings& settings() { return settings_; }
  // The ad networks (Ads.h); their events arrive at the start of each frame.
  AdServices& ads() { return *ads_; }
  const std::string& dataDir() const { return dataDir_; }

  // --- cameras and UI
  // The camera the world is seen through (highest depth among the enabled full-screen ones).
  Camera* ActiveCamera() const;
  // World ray through a screen point (pixels) of the active camera; false without a camera.
  bool ScreenRay(const Vec2& screenPoint, Vec3& origin, Vec3& direction) const;
  // The top UI element under a screen point that takes presses, or null.
  UIElement* UIElementAt(const Vec2& screenPoint) const;
  bool IsPointerOverUI() const { return pointerOverUI_; }
  // The element selected by the last press (a button keeps the selection).
  SceneObject* selectedElement() const { return selected_.get(); }
  void SetSelectedElement(SceneObject* obj) { selected_ = obj ? obj->ref() : ObjectRef(); }
  // Presses a button by object name as a finger would (down and up). False when not found.
  bool PressButton(const std::string& objectName);
  // Calls a button's bound operations.
  void ClickButton(UIElement& button);
  // Calls a registered operation of a script on an object. False when there is none.
  bool CallOperation(SceneObject& target, const std::string& operation);

  // --- rendering (the client draws the world between Update and EndFrame, then calls this)
  // Runs every active script's OnOverlayDraw (inside the renderer's immediate-mode frame).
  void DrawOverlays();
  // Immediate-mode labels: a script's OnOverlayDraw adds them, the client draws them over the
  // canvases in that frame (screen pixels, font size in pixels).
  struct OverlayLabel {
    Rect rect;
    std::string text;
    float fontSize = 24;
    Color color{1, 1, 1, 1};
  };
  void DrawOverlayLabel(const Rect& rect, const std::string& text, float fontSize,
                        const Color& color);
  const std::vector<OverlayLabel>& overlayLabels() const { return overlayLabels_; }

  // --- sequences and delayed calls (GameScript forwards here)
  void StartSequence(GameScript& owner, Sequence seq);
  void StopSequences(GameScript& owner);
  void Invoke(GameScript& owner, std::function<void()> op, float seconds);

  // --- developer log
  void Log(const std::string& line);
  std::function<void(const std::string&)> logSink;

  // Internal: name index upkeep and activity changes, called by SceneObject.
  void Rename(SceneObject& obj, const std::string& oldName);
  void NotifyActiveChanged(SceneObject& obj, bool nowActive);
  void ScriptAttached(GameScript& s);
  uint64_t NextObjectId() { return ++lastObjectId_; }
  // UI elements in the world, kept by UIElement as it joins and leaves.
  void AddUIElement(UIElement* e) { uiElements_.push_back(e); }
  void RemoveUIElement(UIElement* e) { std::erase(uiElements_, e); }
  // Objects destroyed between these calls stay in memory until the last EndHold (hooks called
  // from outside a frame pass may destroy the object whose code is still running).
  void BeginHold() { ++passDepth_; }
  void EndHold();

 private:
  struct Running {
    ObjectRef owner;
    GameScript* script;
    Sequence seq;
    long startFrame;
    bool stopped = false;
  };
  struct Delayed {
    ObjectRef owner;
    std::function<void()> op;
    float seconds;
    long startFrame;
    bool done = false;
  };

  void ProcessInput();
  void HandlePointer(const PointerEvent& e);
  void FeedStick();
  void FixedSteps();
  template <class F>
  void ForEachScript(F&& f);
  void RunSequences();
  void RunDelayed();
  void FinishDestroy();
  void DestroyTree(SceneObject* obj);
  void DoSceneLoad();
  void UnloadScene();
  void FreeDead();
  void CollectUI(SceneObject& obj, std::vector<UIElement*>& out) const;

  EngineConfig config_;
  std::string dataDir_;
  FrameTime time_;
  double fixedAccumulator_ = 0;
  bool paused_ = false;
  bool frameOpen_ = false;  // between an Update that ran and its EndFrame
  Random random_;
  ClockRandom clockRandom_;
  Input input_;
  Device device_;
  Preferences prefs_;
  JsonFileStore store_;
  Settings settings_;
  std::unique_ptr<AudioBackend> audio_;
  std::unique_ptr<PhysicsWorld> physics_;
  std::unique_ptr<NavWorld> nav_;
  std::unique_ptr<SceneLoader> loader_;
  std::unique_ptr<AdServices> ads_;

  // Every object in the world in creation order; destroyed ones stay until no pass runs.
  std::vector<std::unique_ptr<SceneObject>> objects_;
  bool anyDead_ = false;
  std::unordered_map<std::string, std::vector<SceneObject*>> byName_;
  // Scripts of live objects, in attach order. A pass walks the entries that existed when it
  // began; scripts added during it join at the end.
  std::vector<GameScript*> scripts_;
  std::vector<UIElement*> uiElements_;
  int passDepth_ = 0;
  std::vector<ObjectRef> destroyQueue_;
  std::vector<std::unique_ptr<Running>> sequences_;
  std::vector<std::unique_ptr<Delayed>> delayed_;
  uint64_t lastObjectId_ = 0;

  std::vector<std::string> buildList_;
  std::string activeScene_;
  std::string requestedScene_;
  std::string lastSceneRequest_;
  std::vector<OverlayLabel> overlayLabels_;

  // Pointer tracking: the world object a press began on, the UI element it pressed.
  struct PointerState {
    ObjectRef tapObject;
    ObjectRef uiObject;
    Vec2 start{0};  // pixels, where the press began
    Vec2 last{0};
    bool look = false;  // travelled past kTapTravel: no longer a tap
  };
  float PixelsPerReferenceUnit() const;
  // Turns the press into a look once it has travelled too far, cancelling its world tap.
  void TrackTravel(PointerState& ps, const Vec2& position);
  std::unordered_map<int, PointerState> pointers_;
  bool pointerOverUI_ = false;
  ObjectRef selected_;
};

}  // namespace hh
