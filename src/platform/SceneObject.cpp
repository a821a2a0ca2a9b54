/*
 * Keeps the object tree: names, active state, placement relative to the parent, and attached
 * components. World placement is computed on demand by walking up the parents, and the world
 * setters convert back to local values. Changes to the active flag or the parent of an object in
 * the world run down the tree through UpdateActiveInHierarchy, which notifies the engine; outside
 * the world just the object's own data changes.
 */
#include "platform/SceneObject.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/GameScript.h"

namespace hh {

// Needs object_, which AddComponent sets, so it cannot be used in a component's constructor.
Engine& Component::engine() const {
  return object_->engine();
}

SceneObject::SceneObject(Engine& engine, std::string name)
    : engine_(&engine),
      id_(engine.NextObjectId()),
      name_(std::move(name)),
      slot_(std::make_shared<SceneObject*>(this)) {}

// Anyone still sharing the slot now reads null instead of a dangling pointer.
SceneObject::~SceneObject() {
  *slot_ = nullptr;
}

void SceneObject::SetName(const std::string& name) {
  if (name == name_) return;
  std::string old = std::move(name_);
  name_ = name;
  // A destroyed object is out of the name index for good.
  if (inWorld_ && !destroyed_) engine_->Rename(*this, old);
}

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  if (!inWorld_) return;
  // Hooks called during the walk may destroy this object, so the walk runs inside a hold.
  engine_->BeginHold();
  // A root counts as having an active parent.
  UpdateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true, true);
  engine_->EndHold();
}

void SceneObject::UpdateActiveInHierarchy(bool parentActive, bool notify) {
  const bool now = parentActive && activeSelf_ && !destroyed_;
  const bool changed = now != activeInHierarchy_;
  // Stored before the notification, so a hook already sees the new state.
  activeInHierarchy_ = now;
  if (changed && notify) engine_->NotifyActiveChanged(*this, now);
  // A hook above may have destroyed children (or this object): walk a copy.
  for (auto* c : std::vector<SceneObject*>(children_))
    if (!c->destroyed_ && c->parent_ == this)
      c->UpdateActiveInHierarchy(activeInHierarchy_, notify);
}

void SceneObject::MarkPlacementChanged() {
  ++placementVersion_;
}

uint64_t SceneObject::placementVersion() const {
  uint64_t v = 0;
  // Summing over the ancestors lets a moved parent change its children's versions without visiting
  // them: 2 + 3 = 5 becomes 6.
  for (const SceneObject* o = this; o; o = o->parent_) v += o->placementVersion_;
  return v;
}

void SceneObject::SetLocalPosition(const Vec3& p) {
  localPosition_ = p;
  MarkPlacementChanged();
}
void SceneObject::SetLocalRotation(const Quat& q) {
  localRotation_ = glm::normalize(q);
  MarkPlacementChanged();
}
void SceneObject::SetLocalScale(const Vec3& s) {
  localScale_ = s;
  MarkPlacementChanged();
}

Mat4 SceneObject::worldMatrix() const {
  // Applied from right to left: scale, rotation, then translation.
  Mat4 local = glm::translate(Mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
               glm::scale(Mat4(1), localScale_);
  return parent_ ? parent_->worldMatrix() * local : local;
}

Vec3 SceneObject::position() const {
  if (!parent_) return localPosition_;
  return Vec3(parent_->worldMatrix() * Vec4(localPosition_, 1));
}

Quat SceneObject::rotation() const {
  return parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
}

Vec3 SceneObject::lossyScale() const {
  return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

void SceneObject::SetPosition(const Vec3& p) {
  if (!parent_) {
    SetLocalPosition(p);
    return;
  }
  SetLocalPosition(Vec3(glm::inverse(parent_->worldMatrix()) * Vec4(p, 1)));
}

void SceneObject::SetRotation(const Quat& q) {
  if (!parent_) {
    SetLocalRotation(q);
    return;
  }
  // World rotation is parent * local, so local is inverse(parent) * world.
  SetLocalRotation(glm::inverse(parent_->rotation()) * q);
}

void SceneObject::Rotate(const Vec3& eulerDegrees) {
  // Multiplying on the right turns about the object's own axes.
  SetLocalRotation(localRotation_ * EulerToQuat(eulerDegrees));
}

void SceneObject::LookAt(const Vec3& point) {
  const Vec3 dir = point - position();
  if (glm::length(dir) < 1e-6f) return;
  SetRotation(LookRotation(dir, kUp));
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorld) {
  if (parent == parent_) return;
  // Walks up from the new parent; meeting this object would mean a cycle.
  for (SceneObject* p = parent; p; p = p->parent_)
    if (p == this) return;  // never under our own child
  // Read before the parent changes, since these are computed through it.
  const Vec3 wp = position();
  const Quat wr = rotation();
  const Vec3 ws = lossyScale();
  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (keepWorld) {
    SetPosition(wp);
    SetRotation(wr);
    const Vec3 ps = parent_ ? parent_->lossyScale() : Vec3(1);
    // World scale 6 under a parent scale of 2 gives 3. An axis where the parent's scale is 0 keeps
    // the world value to avoid dividing by zero.
    SetLocalScale(Vec3(ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y,
                       ps.z != 0 ? ws.z / ps.z : ws.z));
  } else {
    // The setters in the other branch already do this.
    MarkPlacementChanged();
  }
  if (inWorld_) {
    engine_->BeginHold();
    UpdateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true, true);
    engine_->EndHold();
  }
}

SceneObject* SceneObject::FindChild(const std::string& name) const {
  for (auto* c : children_)
    if (c->name_ == name) return c;
  return nullptr;
}

SceneObject* SceneObject::FindDescendant(const std::string& name) const {
  // Depth first: a child's whole subtree is searched before its next sibling.
  for (auto* c : children_) {
    if (c->name_ == name) return c;
    if (auto* d = c->FindDescendant(name)) return d;
  }
  return nullptr;
}

Component* SceneObject::AddComponent(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->object_ = this;
  components_.push_back(std::move(c));
  if (auto* s = dynamic_cast<GameScript*>(raw)) {
    // A second, non-owning list; components_ holds the ownership.
    scripts_.push_back(s);
    if (inWorld_) {
      engine_->BeginHold();  // OnCreated may destroy this object
      engine_->ScriptAttached(*s);
      engine_->EndHold();
    }
  } else if (inWorld_) {
    raw->Attached();
  }
  return raw;
}

// Returns the first match in the order of attachment.
GameScript* SceneObject::FindScript(const std::string& typeName) const {
  for (auto* s : scripts_)
    if (s->typeName() == typeName) return s;
  return nullptr;
}

}  // namespace hh
