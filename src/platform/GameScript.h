// GameScript: the base of every game behaviour attached to a scene object.
//
// The engine calls the hooks below; each script overrides the ones it needs. One frame runs
// (Engine::Update up to the navigation agents, the client's drawing, then Engine::EndFrame):
//   the ad networks' events (Ads.h), input and UI events, world taps (OnTapDown/OnTapUp;
//   OnTapCancel when a press becomes a look)
//   fixed physics steps: OnPhysicsStep, simulate, OnZoneEnter/OnZoneExit, OnContact
//   OnFirstFrame of scripts that have not had it (their registered partners filled just
//   before, see ScriptRegistry.h), OnFrame
//   timed sequences and delayed calls, navigation agents
//   rendering and OnOverlayDraw, deferred destruction, a requested scene load
// OnCreated runs when the script is attached, OnEnabled/OnDisabled when its object's activity
// changes. Hooks run only while the object is active in the hierarchy and the script is enabled.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Events.h"
#include "platform/SceneObject.h"
#include "platform/Sequence.h"

namespace hh {

class Collider;
struct FrameTime;

class GameScript : public Component {
 public:
  // The registered type name ("Door", "HumanPa"), set by the registry.
  const std::string& typeName() const { return typeName_; }
  bool enabled() const { return enabled_; }
  void SetEnabled(bool e);
  bool isActiveAndEnabled() const;

  virtual void OnCreated() {}
  virtual void OnFirstFrame() {}
  virtual void OnFrame() {}
  virtual void OnPhysicsStep() {}
  virtual void OnEnabled() {}
  virtual void OnDisabled() {}
  virtual void OnTapDown() {}
  virtual void OnTapUp() {}
  // The press on this object became a look (it travelled too far): no OnTapUp will follow.
  virtual void OnTapCancel() {}
  virtual void OnZoneEnter(Collider& /*other*/) {}
  virtual void OnZoneExit(Collider& /*other*/) {}
  virtual void OnContact(const Contact& /*contact*/) {}
  virtual void OnMoverHit(const MoverHit& /*hit*/) {}
  virtual void OnOverlayDraw() {}

  // --- helpers every script uses
  SceneObject& self() const { return object(); }
  const FrameTime& time() const;
  float deltaTime() const;
  // First active object of that name in the world, or null.
  SceneObject* Find(const std::string& name) const;
  std::vector<SceneObject*> FindAllWithTag(const std::string& tag) const;
  // Copies of resource templates ("UI/infobox", "Sound/SoundPut"); null when the template is
  // missing (the error is logged).
  SceneObject* Instantiate(const std::string& path) const;
  SceneObject* Instantiate(const std::string& path, const Vec3& position,
                           const Quat& rotation) const;
  // Destroy at the end of the frame, or now.
  void Destroy(SceneObject* obj) const;
  void DestroyNow(SceneObject* obj) const;
  // Starts a timed sequence owned by this script (see Sequence.h).
  void StartSequence(Sequence seq);
  void StopAllSequences();
  // Runs `op` once after `seconds` of scaled game time, unless this script's object is gone.
  void Invoke(std::function<void()> op, float seconds);
  bool firstFrameDone() const { return firstFrameDone_; }

 private:
  friend class Engine;
  friend class ScriptRegistry;
  std::string typeName_;
  bool enabled_ = true;
  bool firstFrameDone_ = false;
  bool createdCalled_ = false;
  bool enabledCalled_ = false;  // OnEnabled delivered and not yet matched by OnDisabled
};

}  // namespace hh
