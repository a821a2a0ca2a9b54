/*
 * Keeps the world of objects: adds them, calls their component and script hooks in a fixed order,
 * advances the frame and frees what was destroyed. Destruction has two halves: DestroyTree runs
 * the closing hooks and nulls the object's refs, and FreeDead releases the memory later.
 * passDepth_ links them: while it is above zero a loop may still hold raw pointers, so FreeDead
 * does nothing. Each raise therefore needs its matching lowering. Queued destruction and scene
 * requests wait for EndFrame, when the frame's passes are over.
 */
#include "platform/Engine.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_set>

#include "platform/Ads.h"
#include "platform/Components.h"
#include "platform/GameScript.h"
#include "platform/SceneLoader.h"
#include "platform/ScriptRegistry.h"
#include "platform/navigation/NavWorld.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/physics/PhysicsWorld.h"

namespace hh {

Engine::Engine(EngineConfig config) : config_(std::move(config)) {
  dataDir_ = config_.dataDir.empty() ? DefaultDataDir() : config_.dataDir;
  if (config_.seeded) {
    random_.Seed(config_.seed);
    clockRandom_.SetClock(ClockRandom::SeededClock(config_.seed));
  } else {
    // Widened to 64 bits before the multiply, so the product does not wrap at 32 bits.
    random_.Seed(static_cast<uint64_t>(clockRandom_.Range(0, 1 << 30)) * 2654435761u);
  }
  device_.language =
      config_.language.empty() ? Device::LanguageFromEnvironment() : config_.language;
  device_.screenWidth = config_.screenWidth;
  device_.screenHeight = config_.screenHeight;
  prefs_.SetDir(dataDir_);
  store_.SetDir(dataDir_ + "/progress");
  std::string err;
  settings_.Load(config_.assetsDir + "/settings.json", err);  // optional in tests
  audio_ = std::make_unique<NullAudio>(config_.assetsDir + "/sounds");
  physics_ = std::make_unique<PhysicsWorld>(*this);
  nav_ = std::make_unique<NavWorld>(*this);
  loader_ = std::make_unique<SceneLoader>(*this);
  ads_ = std::make_unique<AdServices>();
  ads_->SetLog([this](const std::string& line) { Log(line); });
  // A seeded run passes its own seed on, so the ad services do not draw one from the clock.
  ads_->Configure(settings_, config_.seeded ? config_.seed : clockRandom_.Range(0, 1 << 30));
  std::vector<std::string> build;
  nlohmann::json list;
  if (loader_->ReadJsonFile(config_.assetsDir + "/build.json", list, err) && list.is_array())
    for (auto& s : list)
      if (s.is_string()) build.push_back(s.get<std::string>());
  buildList_ = std::move(build);
}

Engine::~Engine() {
  // Leave the world in an orderly way so services see every component go.
  ++passDepth_;
  // Only roots are destroyed here, since DestroyTree takes their children along. The raised
  // passDepth_ keeps the remaining pointers of the list valid.
  for (auto* o : AllObjects())
    if (!o->destroyed_ && !o->parent_) DestroyNow(o);
  --passDepth_;
  sequences_.clear();
  delayed_.clear();
  scripts_.clear();
  objects_.clear();
}

void Engine::SetAudioBackend(std::unique_ptr<AudioBackend> backend) {
  audio_ = std::move(backend);
}

// --- objects

SceneObject* Engine::CreateObject(const std::string& name, SceneObject* parent) {
  std::vector<std::unique_ptr<SceneObject>> one;
  one.push_back(std::make_unique<SceneObject>(*this, name));
  SceneObject* raw = one.back().get();
  if (parent) raw->SetParent(parent, false);
  AddToWorld(std::move(one));
  return raw;
}

// Works in passes over the whole batch: index every object, settle activity, attach components,
// then start scripts. A script's OnCreated can therefore find any object of the batch by name,
// with its components already attached.
void Engine::AddToWorld(std::vector<std::unique_ptr<SceneObject>> objects) {
  // Hooks below may destroy what is being added: keep the memory until the loops are done.
  ++passDepth_;
  std::vector<SceneObject*> added;
  added.reserve(objects.size());
  for (auto& o : objects) {
    o->inWorld_ = true;
    byName_[o->name_].push_back(o.get());
    added.push_back(o.get());
    objects_.push_back(std::move(o));
  }
  // Roots of the new trees set the activity of everything below them (a set, so that a big
  // scene's load stays linear in its objects).
  const std::unordered_set<const SceneObject*> addedSet(added.begin(), added.end());
  // A parent outside the batch, or none, marks the top of a new tree. Without a parent it starts
  // from active; under an inactive parent it starts from inactive.
  for (auto* o : added)
    if (!addedSet.count(o->parent_))
      o->UpdateActiveInHierarchy(o->parent_ ? o->parent_->activeInHierarchy_ : true, false);
  for (auto* o : added)
    for (auto& c : o->components_)
      if (!dynamic_cast<GameScript*>(c.get())) c->Attached();
  // Walks a copy of the script list, because a hook may change the original. The destroyed check
  // is repeated for each script, as an earlier one may have destroyed the object.
  for (auto* o : added)
    for (auto* s : std::vector<GameScript*>(o->scripts_))
      if (!o->destroyed_) ScriptAttached(*s);
  --passDepth_;
  FreeDead();
}

// Registers the script even when its object is inactive; OnCreated then waits for the first
// activation, in NotifyActiveChanged. Each flag is set before its hook, so a nested activity
// change cannot call the hook a second time.
void Engine::ScriptAttached(GameScript& s) {
  if (s.typeName_.empty()) s.typeName_ = "(script)";
  scripts_.push_back(&s);
  SceneObject& o = s.object();
  if (!o.activeInHierarchy_) return;
  s.createdCalled_ = true;
  s.OnCreated();
  // OnCreated may have destroyed or deactivated its own object, and then OnEnabled must not
  // follow.
  if (o.destroyed_ || !o.activeInHierarchy_) return;
  if (s.enabled_) {
    s.enabledCalled_ = true;
    s.OnEnabled();
  }
}

// Components hear of the change before scripts. Deactivation ends a script's sequences for good,
// but delayed calls keep counting down, since RunDelayed checks only that the owner still exists.
void Engine::NotifyActiveChanged(SceneObject& obj, bool nowActive) {
  for (auto& c : obj.components_)
    if (!dynamic_cast<GameScript*>(c.get())) c->ActiveChanged();
  for (auto* s : std::vector<GameScript*>(obj.scripts_)) {
    if (obj.destroyed_) return;
    if (nowActive) {
      if (!s->createdCalled_) {
        s->createdCalled_ = true;
        s->OnCreated();
      }
      // Activity is read again because OnCreated, or an earlier script's hook, may have switched
      // the object off since nowActive was passed.
      if (s->enabled_ && !s->enabledCalled_ && obj.activeInHierarchy_) {
        s->enabledCalled_ = true;
        s->OnEnabled();
      }
    } else {
      StopSequences(*s);
      if (s->enabledCalled_) {
        s->enabledCalled_ = false;
        s->OnDisabled();
      }
    }
  }
}

// Expects obj.name_ to hold the new name already. The object goes to the end of that name's list,
// so Find prefers objects filed under the name earlier.
void Engine::Rename(SceneObject& obj, const std::string& oldName) {
  auto& v = byName_[oldName];
  v.erase(std::remove(v.begin(), v.end(), &obj), v.end());
  if (v.empty()) byName_.erase(oldName);
  byName_[obj.name_].push_back(&obj);
}

SceneObject* Engine::Find(const std::string& name) const {
  auto it = byName_.find(name);
  if (it == byName_.end()) return nullptr;
  for (auto* o : it->second)
    if (o->activeInHierarchy_ && !o->destroyed_) return o;
  return nullptr;
}

SceneObject* Engine::FindAny(const std::string& name) const {
  auto it = byName_.find(name);
  if (it == byName_.end()) return nullptr;
  for (auto* o : it->second)
    if (!o->destroyed_) return o;
  return nullptr;
}

// Tags have no index as names do, so each call walks the whole world.
std::vector<SceneObject*> Engine::FindAllWithTag(const std::string& tag) const {
  std::vector<SceneObject*> out;
  for (auto& o : objects_)
    if (!o->destroyed_ && o->activeInHierarchy_ && o->tag == tag) out.push_back(o.get());
  return out;
}

std::vector<SceneObject*> Engine::AllObjects() const {
  std::vector<SceneObject*> out;
  out.reserve(objects_.size());
  for (auto& o : objects_)
    if (!o->destroyed_) out.push_back(o.get());
  return out;
}

// Queues a ref, not a pointer, so an object destroyed in another way before the frame ends reads
// null in FinishDestroy. destroyPending_ keeps a second call from queuing it twice.
void Engine::Destroy(SceneObject* obj) {
  if (!obj || obj->destroyed_ || obj->destroyPending_) return;
  obj->destroyPending_ = true;
  destroyQueue_.push_back(obj->ref());
}

void Engine::DestroyNow(SceneObject* obj) {
  if (!obj || obj->destroyed_) return;
  // The hooks below may destroy more; everything is freed once, after the whole tree is gone.
  ++passDepth_;
  DestroyTree(obj);
  --passDepth_;
  FreeDead();
}

// Leaves the object in memory, only marked and unlinked, so callers must run FreeDead afterwards.
// The lists of children and scripts are copied because each child removes itself from its parent's
// list and hooks may change either.
void Engine::DestroyTree(SceneObject* obj) {
  if (obj->destroyed_) return;
  // Children go first, so every script sees its parent still there in OnDisabled.
  for (auto* c : std::vector<SceneObject*>(obj->children_)) DestroyTree(c);
  for (auto* s : std::vector<GameScript*>(obj->scripts_)) {
    StopSequences(*s);
    if (s->enabledCalled_) {
      // Cleared before the hook, so that if OnDisabled destroys this same object, the nested call
      // does not disable the script again.
      s->enabledCalled_ = false;
      s->OnDisabled();
    }
  }
  if (obj->destroyed_) return;  // a hook above destroyed it already
  for (auto& c : obj->components_)
    if (!dynamic_cast<GameScript*>(c.get())) c->Detached();
  obj->destroyed_ = true;
  obj->activeInHierarchy_ = false;
  *obj->slot_ = nullptr;
  auto it = byName_.find(obj->name_);
  if (it != byName_.end()) {
    auto& v = it->second;
    v.erase(std::remove(v.begin(), v.end(), obj), v.end());
    if (v.empty()) byName_.erase(it);
  }
  if (obj->parent_) {
    auto& sib = obj->parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), obj), sib.end());
    obj->parent_ = nullptr;
  }
  anyDead_ = true;
}

void Engine::EndHold() {
  --passDepth_;
  FreeDead();
}

// Sweeps only when something was marked and no pass is running, which makes it cheap to call after
// every pass.
void Engine::FreeDead() {
  if (!anyDead_ || passDepth_ > 0) return;
  anyDead_ = false;
  // Scripts must be swept before objects_: the test reads each script's object, which the last
  // line frees.
  std::erase_if(scripts_, [](GameScript* s) { return s->object().destroyed_; });
  std::erase_if(sequences_, [](const auto& r) { return !r->owner || r->stopped; });
  std::erase_if(delayed_, [](const auto& d) { return !d->owner || d->done; });
  std::erase_if(objects_, [](const auto& o) { return o->destroyed_; });
}

// --- templates

SceneObject* Engine::Instantiate(const std::string& path) {
  std::vector<std::unique_ptr<SceneObject>> objs;
  std::string err;
  if (!loader_->BuildTemplate(path, objs, err)) {
    Log("error: " + err);
    return nullptr;
  }
  SceneObject* root = objs.front().get();
  AddToWorld(std::move(objs));
  return root;
}

SceneObject* Engine::Instantiate(const std::string& path, const Vec3& position,
                                 const Quat& rotation) {
  std::vector<std::unique_ptr<SceneObject>> objs;
  std::string err;
  if (!loader_->BuildTemplate(path, objs, err)) {
    Log("error: " + err);
    return nullptr;
  }
  SceneObject* root = objs.front().get();
  // Placed before AddToWorld, so components attach and OnCreated runs with the object already at
  // its final position.
  root->SetLocalPosition(position);
  root->SetLocalRotation(rotation);
  AddToWorld(std::move(objs));
  return root;
}

bool Engine::TemplateExists(const std::string& path) const {
  return loader_->TemplateExists(path);
}

// --- scenes

void Engine::LoadScene(const std::string& name) {
  // Only a note for EndFrame. A later request in the same frame replaces this one.
  requestedScene_ = name;
  lastSceneRequest_ = name;
}

void Engine::LoadScene(int buildIndex) {
  // With three scenes in the list, 0 to 2 are valid. A rejected index leaves an earlier request
  // standing.
  if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size())) {
    Log("error: no scene at build position " + std::to_string(buildIndex));
    return;
  }
  requestedScene_ = buildList_[buildIndex];
  lastSceneRequest_ = requestedScene_;
}

int Engine::activeSceneIndex() const {
  for (size_t i = 0; i < buildList_.size(); ++i)
    if (buildList_[i] == activeScene_) return static_cast<int>(i);
  return -1;
}

bool Engine::LoadSceneNow(const std::string& name, std::string* error) {
  nlohmann::json j;
  std::string err;
  const std::string path = loader_->ScenePath(name);
  if (!loader_->ReadJsonFile(path, j, err)) {
    lastLoadError = err;
    if (error) *error = err;
    return false;
  }
  return LoadSceneJson(j, "scenes/" + name + ".json", error);
}

// Builds the new scene completely before touching the old one, so bad data returns false with the
// current world intact.
bool Engine::LoadSceneJson(const nlohmann::json& scene, const std::string& file,
                           std::string* error) {
  std::vector<std::unique_ptr<SceneObject>> objs;
  std::string err;
  if (!loader_->BuildScene(scene, file, objs, err)) {
    lastLoadError = err;
    if (error) *error = err;
    return false;
  }
  UnloadScene();
  // Set before AddToWorld, so the hooks of the new objects already read the new scene's name.
  activeScene_ = scene.value("scene", std::string());
  AddToWorld(std::move(objs));
  // Navigation is built from the scene, so the objects must be in the world first.
  nav_->BuildFromScene();
  if (onSceneLoaded) onSceneLoaded(activeScene_);
  return true;
}

void Engine::UnloadScene() {
  // The list holds children too: nothing may be freed until the walk is over.
  BeginHold();
  for (auto* o : AllObjects())
    if (!o->destroyed_ && !o->parent_ && !o->survivesSceneLoad) DestroyTree(o);
  destroyQueue_.clear();
  EndHold();
}

void Engine::DoSceneLoad() {
  // Emptied before the load, so a LoadScene call from the new scene's hooks is kept for the next
  // EndFrame.
  const std::string name = std::exchange(requestedScene_, std::string());
  std::string err;
  if (!LoadSceneNow(name, &err)) Log("error: " + err);
}

// --- frame

void Engine::SetPaused(bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  audio_->SetPaused(paused);
}

template <class F>
void Engine::ForEachScript(F&& f) {
  ++passDepth_;
  // The count is fixed at the start, so scripts added by a hook wait for the next pass. Indexing
  // is needed because push_back may move the array, which would break iterators.
  const size_t n = scripts_.size();
  for (size_t i = 0; i < n; ++i) {
    GameScript* s = scripts_[i];
    if (s->object().destroyed_ || !s->isActiveAndEnabled()) continue;
    f(*s);
  }
  --passDepth_;
  FreeDead();
}

bool Engine::Update(float dt) {
  if (paused_) return false;
  frameOpen_ = true;
  // A negative dt becomes 0, and a long stall is cut to the maximum. The unscaled clock advances
  // by this limited value too.
  dt = std::clamp(dt, 0.0f, time_.maximumDeltaTime);
  time_.unscaledDeltaTime = dt;
  time_.unscaledTime += dt;
  ++time_.frameCount;
  // The ad networks' events arrive first. A full-screen ad holds the game's time while it is
  // up, as a phone pauses the game under an ad.
  ads_->Advance(dt);
  time_.deltaTime = ads_->covering() ? 0.0f : dt * time_.timeScale;
  time_.time += time_.deltaTime;

  // Taps and clicks may destroy objects at once; they are freed after the input pass.
  ++passDepth_;
  ProcessInput();
  --passDepth_;
  FreeDead();
  FixedSteps();
  // A pass of its own, so each script in it finishes OnFirstFrame before any OnFrame runs. A
  // script added during it has no first frame yet and is passed over below until the next frame.
  ForEachScript([](GameScript& s) {
    if (s.firstFrameDone_) return;
    s.firstFrameDone_ = true;
    FindPartners(s);
    s.OnFirstFrame();
  });
  ForEachScript([](GameScript& s) {
    if (s.firstFrameDone_) s.OnFrame();
  });
  RunSequences();
  RunDelayed();
  nav_->Step(time_.deltaTime);
  // Takes unscaled time, so sound keeps its clock while a time scale of 0 or a covering ad holds
  // the game.
  audio_->Update(time_.unscaledTime);
  return true;
}

void Engine::EndFrame() {
  if (!frameOpen_) return;
  frameOpen_ = false;
  // Destruction comes before the load, so objects queued in the old scene are gone before the new
  // one is built.
  FinishDestroy();
  if (!requestedScene_.empty()) DoSceneLoad();
}

// Turns frame time into whole steps and carries the rest over. With a step of 0.02 s, a 0.05 s
// frame gives two steps and leaves 0.01; the next such frame starts from 0.06 and gives three.
void Engine::FixedSteps() {
  fixedAccumulator_ += time_.deltaTime;
  const float frameDt = time_.deltaTime;
  // A small epsilon so that 50 frames of 0.02 s give 50 steps despite float sums.
  while (fixedAccumulator_ + 1e-6 >= time_.fixedDeltaTime && time_.fixedDeltaTime > 0) {
    fixedAccumulator_ -= time_.fixedDeltaTime;
    time_.inFixedStep = true;
    // Scripts and hooks read the step's length as deltaTime during the step. The frame's own value
    // is put back afterwards for OnFrame and the sequences.
    time_.deltaTime = time_.fixedDeltaTime;
    ForEachScript([](GameScript& s) {
      if (s.firstFrameDone_) s.OnPhysicsStep();
    });
    ++passDepth_;
    physics_->Step(time_.fixedDeltaTime);
    --passDepth_;
    FreeDead();
    time_.fixedTime += time_.fixedDeltaTime;
    time_.inFixedStep = false;
    time_.deltaTime = frameDt;
  }
}

void Engine::DrawOverlayLabel(const Rect& rect, const std::string& text, float fontSize,
                              const Color& color) {
  overlayLabels_.push_back({rect, text, fontSize, color});
}

void Engine::DrawOverlays() {
  overlayLabels_.clear();
  ForEachScript([](GameScript& s) { s.OnOverlayDraw(); });
}

void Engine::FinishDestroy() {
  // The queue is taken out first, so a Destroy call from a hook fills a fresh one, handled at the
  // next frame's end.
  auto queue = std::exchange(destroyQueue_, {});
  for (auto& r : queue)
    if (auto* o = r.get()) DestroyNow(o);
  FreeDead();
}

// --- sequences and delayed calls

void Engine::StartSequence(GameScript& owner, Sequence seq) {
  if (seq.done()) return;
  auto r = std::make_unique<Running>();
  r->owner = owner.object().ref();
  r->script = &owner;
  r->seq = std::move(seq);
  r->startFrame = time_.frameCount;
  sequences_.push_back(std::move(r));
}

// Only marks them, because RunSequences may be walking the list or ticking this very sequence.
// FreeDead removes them later.
void Engine::StopSequences(GameScript& owner) {
  for (auto& r : sequences_)
    if (r->script == &owner) r->stopped = true;
  anyDead_ = true;
}

void Engine::RunSequences() {
  ++passDepth_;
  const size_t n = sequences_.size();
  for (size_t i = 0; i < n; ++i) {
    // The list holds pointers, so r stays valid when the tick starts another sequence and the
    // array grows.
    Running* r = sequences_[i].get();
    // A sequence never ticks in the frame it was started, wherever in the frame that was.
    if (r->stopped || !r->owner || r->startFrame == time_.frameCount) continue;
    r->seq.Tick(time_.deltaTime);
    if (r->seq.done()) {
      r->stopped = true;
      anyDead_ = true;  // freed below; a frame where nothing ends frees nothing
    }
  }
  --passDepth_;
  FreeDead();
}

void Engine::Invoke(GameScript& owner, std::function<void()> op, float seconds) {
  auto d = std::make_unique<Delayed>();
  d->owner = owner.object().ref();
  d->op = std::move(op);
  d->seconds = seconds;
  d->startFrame = time_.frameCount;
  delayed_.push_back(std::move(d));
}

void Engine::RunDelayed() {
  ++passDepth_;
  const size_t n = delayed_.size();
  for (size_t i = 0; i < n; ++i) {
    Delayed* d = delayed_[i].get();
    if (d->done || !d->owner || d->startFrame == time_.frameCount) continue;
    // A 0.5 s call with 0.2 s frames skips its starting frame, then counts 0.3, 0.1, -0.1 and runs
    // on the third. Zero seconds means the next frame, and held game time holds the countdown.
    d->seconds -= time_.deltaTime;
    if (d->seconds > 0) continue;
    // Marked before the call, so a nested pass would not run it again. The entry itself is freed
    // after the loop.
    d->done = true;
    anyDead_ = true;
    auto op = std::move(d->op);
    op();
  }
  --passDepth_;
  FreeDead();
}

void Engine::Log(const std::string& line) {
  if (logSink)
    logSink(line);
  else
    std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace hh
