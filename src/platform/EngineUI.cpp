// Cameras, screen rays and the UI event queries of the engine.
#include <algorithm>
#include <cmath>

#include "platform/Components.h"
#include "platform/Engine.h"
#include "platform/GameScript.h"
#include "platform/ScriptRegistry.h"

namespace hh {

// The highest depth wins, and because of >= a tie goes to the later object: depths 0, 1, 1 give
// the third camera. Null when no enabled camera on an active object remains after the depth-only
// ones are skipped.
Camera* Engine::ActiveCamera() const {
  Camera* best = nullptr;
  for (auto& o : objects_) {
    if (o->destroyed_ || !o->activeInHierarchy_) continue;
    auto* c = o->Get<Camera>();
    if (!c || !c->enabled || c->clearDepthOnly) continue;
    if (!best || c->depth >= best->depth) best = c;
  }
  return best;
}

// Maps the pixel to -1..1 on both axes, flipping y because screen y grows downwards. On a 1280x720
// screen, (640, 360) gives 0, 0 and so the camera's forward direction. The field of view is
// vertical and in degrees; w / h widens it sideways. On false both outputs stay untouched.
bool Engine::ScreenRay(const Vec2& p, Vec3& origin, Vec3& direction) const {
  Camera* cam = ActiveCamera();
  if (!cam) return false;
  const float w = static_cast<float>(std::max(1, device_.screenWidth));
  const float h = static_cast<float>(std::max(1, device_.screenHeight));
  const float nx = 2.0f * p.x / w - 1.0f;
  const float ny = 1.0f - 2.0f * p.y / h;
  const float t = std::tan(cam->fieldOfView * 0.5f * kDeg2Rad);
  const SceneObject& o = cam->object();
  origin = o.position();
  direction = glm::normalize(o.forward() + o.right() * (nx * t * w / h) + o.up() * (ny * t));
  return true;
}

// Adds a parent before its children, the order UIElementAt relies on. An inactive object hides its
// whole subtree.
void Engine::CollectUI(SceneObject& obj, std::vector<UIElement*>& out) const {
  if (!obj.activeInHierarchy_) return;
  if (auto* e = obj.Get<UIElement>()) out.push_back(e);
  for (auto* c : obj.children_) CollectUI(*c, out);
}

UIElement* Engine::UIElementAt(const Vec2& p) const {
  std::vector<UIElement*> ui;
  // Canvases in sort order; within one, later elements draw over earlier ones.
  std::vector<std::pair<int, SceneObject*>> roots;
  for (auto& o : objects_)
    if (!o->destroyed_ && o->activeInHierarchy_)
      if (auto* c = o->Get<Canvas>()) roots.push_back({c->sortOrder, o.get()});
  // Stable, so canvases with equal sortOrder keep their order in objects_.
  std::stable_sort(roots.begin(), roots.end(), [](auto& a, auto& b) { return a.first < b.first; });
  for (auto& [order, root] : roots) CollectUI(*root, ui);
  const float w = static_cast<float>(device_.screenWidth);
  const float h = static_cast<float>(device_.screenHeight);
  // Walks backwards to meet the topmost element first; one that is no raycast target lets the
  // point through to those beneath.
  for (auto it = ui.rbegin(); it != ui.rend(); ++it) {
    UIElement* e = *it;
    if (!e->raycastTarget) continue;
    if (UILayout::ScreenRect(*e, w, h).Contains(p)) return e;
  }
  return nullptr;
}

// The first script offering the operation handles it and the rest are not asked. The list is
// copied because the operation may change the object's scripts.
bool Engine::CallOperation(SceneObject& target, const std::string& operation) {
  for (auto* s : std::vector<GameScript*>(target.scripts())) {
    const ScriptType* t = ScriptRegistry::Global().Find(s->typeName());
    if (!t) continue;
    auto it = t->operations.find(operation);
    if (it == t->operations.end()) continue;
    it->second(*s);
    return true;
  }
  return false;
}

void Engine::ClickButton(UIElement& button) {
  // An operation may destroy the button or its own object at once: free them after the click.
  ++passDepth_;
  // Iterates a copy, so an operation may change onClick. A binding that fails is logged and the
  // next still runs.
  for (auto& b : std::vector<UIBinding>(button.onClick)) {
    SceneObject* target = b.resolved.get();
    if (!target) target = FindAny(b.target);
    if (!target || !CallOperation(*target, b.operation))
      Log("error: button '" + button.object().name() + "': no operation '" + b.operation +
          "' on '" + b.target + "'");
  }
  --passDepth_;
  FreeDead();
}

}  // namespace hh
