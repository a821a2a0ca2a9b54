// The input pass of a frame: pointer presses go to the UI (buttons, the stick, the look field)
// and, except for presses that start on the stick, to the world as taps.
//
// Look drags are measured in the UI's reference units (a 1280x720 screen), so the same share of
// any screen turns the view by the same angle. A press that travels more than kTapTravel before
// its release is a look: its world tap is cancelled, so a swipe that starts on a door opens
// nothing.
#include <algorithm>

#include "platform/Components.h"
#include "platform/Engine.h"
#include "platform/GameScript.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/physics/PhysicsWorld.h"

namespace hh {

namespace {

void SendTap(SceneObject* obj, bool down) {
  if (!obj) return;
  for (auto* s : std::vector<GameScript*>(obj->scripts())) {
    if (obj->destroyed()) return;
    if (!s->isActiveAndEnabled()) continue;
    if (down)
      s->OnTapDown();
    else
      s->OnTapUp();
  }
}

void SendTapCancel(SceneObject* obj) {
  if (!obj) return;
  for (auto* s : std::vector<GameScript*>(obj->scripts())) {
    if (obj->destroyed()) return;
    if (s->isActiveAndEnabled()) s->OnTapCancel();
  }
}

}  // namespace

Vec2 StickValue(const Rect& r, const Vec2& p) {
  const Vec2 c{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
  const float radius = std::max(1.0f, std::min(r.w, r.h) * 0.5f);
  Vec2 v{(p.x - c.x) / radius, -(p.y - c.y) / radius};
  const float len = glm::length(v);
  if (len <= kStickDeadZone) return Vec2{0};
  // Past the dead zone the value grows from 0 again, so a resting thumb does not creep.
  const float scaled = std::min(1.0f, (len - kStickDeadZone) / (1.0f - kStickDeadZone));
  return v * (scaled / len);
}

void Engine::ProcessInput() {
  // The look field reports movement since the previous frame only.
  const float toReference = 1.0f / PixelsPerReferenceUnit();
  for (auto* e : uiElements_)
    if (e->kind == UIKind::LookField && e->object().activeInHierarchy())
      e->value = input_.lookDelta * toReference;
  input_.lookDelta = Vec2{0};

  input_.pointersUp.clear();
  for (const auto& e : input_.TakeEvents()) {
    if (e.phase == PointerPhase::Up) input_.pointersUp.push_back(e.id);
    HandlePointer(e);
  }
  FeedStick();
}

void Engine::FeedStick() {
  for (auto* e : uiElements_) {
    if (e->kind != UIKind::Stick || !e->object().activeInHierarchy()) continue;
    if (input_.stickOverride) {
      e->value = input_.stickValue;
      continue;
    }
    bool held = false;
    for (auto& [id, ps] : pointers_)
      if (ps.uiObject.get() == &e->object()) held = true;
    if (held) continue;
    // Keyboard axes drive the stick while no finger holds it.
    Vec2 v{input_.GetAxis("Horizontal"), input_.GetAxis("Vertical")};
    if (glm::length(v) > 1.0f) v = glm::normalize(v);
    e->value = v;
  }
}

float Engine::PixelsPerReferenceUnit() const {
  const float scale = UILayout::Scale(static_cast<float>(device_.screenWidth),
                                      static_cast<float>(device_.screenHeight));
  return scale > 0.0f ? scale : 1.0f;
}

void Engine::TrackTravel(PointerState& ps, const Vec2& position) {
  if (ps.look) return;
  if (glm::length(position - ps.start) / PixelsPerReferenceUnit() <= kTapTravel) return;
  ps.look = true;
  SceneObject* tapped = ps.tapObject.get();
  ps.tapObject = ObjectRef();
  SendTapCancel(tapped);
}

void Engine::HandlePointer(const PointerEvent& e) {
  const float sw = static_cast<float>(device_.screenWidth);
  const float sh = static_cast<float>(device_.screenHeight);
  switch (e.phase) {
    case PointerPhase::Down: {
      PointerState ps;
      ps.start = e.position;
      ps.last = e.position;
      UIElement* hit = UIElementAt(e.position);
      pointerOverUI_ = hit != nullptr;
      bool onStick = false;
      if (hit) {
        ps.uiObject = hit->object().ref();
        if (hit->kind == UIKind::Stick) {
          onStick = true;
          hit->value = StickValue(UILayout::ScreenRect(*hit, sw, sh), e.position);
        } else if (hit->kind == UIKind::Button && hit->interactable) {
          SetSelectedElement(&hit->object());
        }
        hit->pressed = hit->kind == UIKind::Button ? hit->interactable : true;
      }
      if (!onStick) {
        Vec3 origin, dir;
        RayHit rh;
        if (ScreenRay(e.position, origin, dir) &&
            physics_->Raycast(origin, dir, rh, -1, kTapLayers)) {
          ps.tapObject = rh.object ? rh.object->ref() : ObjectRef();
          SendTap(rh.object, true);
        }
      }
      pointers_[e.id] = ps;
      break;
    }
    case PointerPhase::Move: {
      auto it = pointers_.find(e.id);
      if (it == pointers_.end()) break;
      PointerState& ps = it->second;
      if (auto* obj = ps.uiObject.get()) {
        if (auto* el = obj->Get<UIElement>()) {
          if (el->kind == UIKind::Stick)
            el->value = StickValue(UILayout::ScreenRect(*el, sw, sh), e.position);
          else if (el->kind == UIKind::LookField)
            el->value += (e.position - ps.last) / PixelsPerReferenceUnit();
        }
      }
      ps.last = e.position;
      TrackTravel(ps, e.position);
      break;
    }
    case PointerPhase::Up: {
      auto it = pointers_.find(e.id);
      if (it == pointers_.end()) break;
      PointerState ps = it->second;
      pointers_.erase(it);
      // A release far from the press is a look even when no move came between them.
      TrackTravel(ps, e.position);
      if (auto* obj = ps.uiObject.get()) {
        if (auto* el = obj->Get<UIElement>()) {
          const bool wasPressed = el->pressed;
          el->pressed = false;
          if (el->kind == UIKind::Stick) el->value = Vec2{0};
          if (el->kind == UIKind::Button && wasPressed && el->interactable &&
              UIElementAt(e.position) == el)
            ClickButton(*el);
        }
      }
      pointerOverUI_ = UIElementAt(e.position) != nullptr;
      // The release goes to the object the press began on, wherever the pointer is now.
      SendTap(ps.tapObject.get(), false);
      break;
    }
  }
}

bool Engine::PressButton(const std::string& objectName) {
  SceneObject* obj = Find(objectName);
  if (!obj) return false;
  auto* el = obj->Get<UIElement>();
  if (!el) return false;
  SetSelectedElement(obj);
  if (el->interactable) ClickButton(*el);
  return true;
}

}  // namespace hh
