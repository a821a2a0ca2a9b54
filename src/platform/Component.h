// The base of everything attached to a scene object: scripts and engine components.
#pragma once

namespace hh {

class SceneObject;
class Engine;

class Component {
 public:
  virtual ~Component() = default;
  SceneObject& object() const { return *object_; }
  Engine& engine() const;

  // Engine callbacks for the services behind a component (physics, navigation, audio).
  // Attached: the object is in the world. Detached: it is leaving it (destroyed or scene unload).
  // ActiveChanged: the object's active-in-hierarchy state or the component's enabled flag changed.
  virtual void Attached() {}
  virtual void Detached() {}
  virtual void ActiveChanged() {}

 private:
  friend class SceneObject;
  SceneObject* object_ = nullptr;
};

}  // namespace hh
