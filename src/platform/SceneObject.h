// SceneObject: a named node of the scene tree with a transform and components.
//
// Placement is stored local to the parent; world placement is derived by walking the parents.
// Positions are in metres, rotations as quaternions or Euler angles in degrees (see Math.h).
// Objects are owned by the Engine; never delete one, call Engine::Destroy. Keep an ObjectRef, not
// a raw pointer, when the object may be destroyed while you still hold it.
#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace hh {

class Engine;
class GameScript;
class SceneObject;

// A weak reference to a scene object: reads null once the object is destroyed.
class ObjectRef {
 public:
  ObjectRef() = default;
  explicit ObjectRef(std::shared_ptr<SceneObject*> slot) : slot_(std::move(slot)) {}
  SceneObject* get() const { return slot_ ? *slot_ : nullptr; }
  SceneObject* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const ObjectRef& o) const { return get() == o.get(); }

 private:
  std::shared_ptr<SceneObject*> slot_;
};

class SceneObject {
 public:
  SceneObject(Engine& engine, std::string name);
  ~SceneObject();
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  Engine& engine() const { return *engine_; }
  ObjectRef ref() const { return ObjectRef(slot_); }
  uint64_t id() const { return id_; }

  const std::string& name() const { return name_; }
  void SetName(const std::string& name);
  std::string tag = "Untagged";
  int layer = 0;
  // Static objects feed the navmesh and never move after the scene load.
  bool isStatic = false;

  // --- activity
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool destroyed() const { return destroyed_; }
  bool destroyPending() const { return destroyPending_; }

  // --- transform (metres, degrees)
  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localScale() const { return localScale_; }
  void SetLocalPosition(const Vec3& p);
  void SetLocalRotation(const Quat& q);
  void SetLocalScale(const Vec3& s);
  Vec3 localEulerAngles() const { return QuatToEuler(localRotation_); }
  void SetLocalEulerAngles(const Vec3& e) { SetLocalRotation(EulerToQuat(e)); }

  Vec3 position() const;
  Quat rotation() const;
  void SetPosition(const Vec3& p);
  void SetRotation(const Quat& q);
  Vec3 eulerAngles() const { return QuatToEuler(rotation()); }
  void SetEulerAngles(const Vec3& e) { SetRotation(EulerToQuat(e)); }
  Vec3 forward() const { return rotation() * kForward; }
  Vec3 right() const { return rotation() * kRight; }
  Vec3 up() const { return rotation() * kUp; }
  // Turns about the object's own axes by Euler angles (degrees), Z then X then Y.
  void Rotate(const Vec3& eulerDegrees);
  // Turns the object so that its forward points at `point`, its up towards world up.
  void LookAt(const Vec3& point);
  void Translate(const Vec3& worldDelta) { SetPosition(position() + worldDelta); }
  // Object-to-world matrix, scale included.
  Mat4 worldMatrix() const;
  Vec3 lossyScale() const;
  // Bumped on every change of this object's or any parent's placement.
  uint64_t placementVersion() const;

  // --- hierarchy
  SceneObject* parent() const { return parent_; }
  // keepWorld: the world placement stays and the local one is recomputed; otherwise the local
  // placement is kept and the world placement follows the new parent.
  void SetParent(SceneObject* parent, bool keepWorld = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  SceneObject* child(int index) const { return children_.at(index); }
  const std::vector<SceneObject*>& children() const { return children_; }
  // First direct child of that name, or null.
  SceneObject* FindChild(const std::string& name) const;
  // First descendant of that name (depth first), or null.
  SceneObject* FindDescendant(const std::string& name) const;

  // --- components
  template <class T>
  T* Get() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  T* GetInChildren() const {
    if (auto* t = Get<T>()) return t;
    for (auto* c : children_)
      if (auto* t = c->GetInChildren<T>()) return t;
    return nullptr;
  }
  // Adds a component. Scripts added here get OnCreated at once (and OnEnabled when active).
  template <class T, class... Args>
  T* Add(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    AddComponent(std::move(c));
    return raw;
  }
  Component* AddComponent(std::unique_ptr<Component> c);
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  const std::vector<GameScript*>& scripts() const { return scripts_; }
  // The first script of the exact registered type name, or null.
  GameScript* FindScript(const std::string& typeName) const;

  // Survives scene loads (with its children).
  bool survivesSceneLoad = false;
  // The template path this object was made from ("" for scene objects).
  std::string templatePath;

 private:
  friend class Engine;
  void UpdateActiveInHierarchy(bool parentActive, bool notify);
  void MarkPlacementChanged();

  Engine* engine_;
  uint64_t id_ = 0;
  std::string name_;
  std::shared_ptr<SceneObject*> slot_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;  // false until the engine puts the object in the world
  bool inWorld_ = false;
  bool destroyed_ = false;
  bool destroyPending_ = false;
  Vec3 localPosition_{0};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1};
  uint64_t placementVersion_ = 0;
  SceneObject* parent_ = nullptr;
  std::vector<SceneObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<GameScript*> scripts_;
};

}  // namespace hh
