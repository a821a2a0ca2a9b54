#include "platform/UI.h"

#include <algorithm>

#include "platform/Engine.h"

namespace hh {

bool UIElement::visible() const {
  return object().activeInHierarchy();
}

void UIElement::Attached() {
  engine().AddUIElement(this);
}

void UIElement::Detached() {
  engine().RemoveUIElement(this);
}

float UILayout::Scale(float screenW, float screenH) {
  (void)screenW;
  return screenH / kDesignHeight;
}

namespace {

// The nearest ancestor with a UI element or a canvas decides the parent rectangle.
Rect ParentRect(const SceneObject& obj, float sw, float sh) {
  for (SceneObject* p = obj.parent(); p; p = p->parent()) {
    if (auto* e = p->Get<UIElement>()) return UILayout::ScreenRect(*e, sw, sh);
    if (p->Get<Canvas>()) break;
  }
  return Rect{0, 0, sw, sh};
}

}  // namespace

Rect UILayout::ScreenRect(const UIElement& e, float sw, float sh) {
  const float scale = Scale(sw, sh);
  const Rect parent = ParentRect(e.object(), sw, sh);
  const Vec3 s = e.object().localScale();
  // Anchors are fractions of the parent, measured from its bottom-left (layouts are y up).
  const float ax0 = parent.x + e.anchorMin.x * parent.w;
  const float ax1 = parent.x + e.anchorMax.x * parent.w;
  const float ayBottom = parent.y + parent.h - e.anchorMin.y * parent.h;
  const float ayTop = parent.y + parent.h - e.anchorMax.y * parent.h;
  const float w = std::max(0.0f, ((ax1 - ax0) + e.size.x * scale) * s.x);
  const float h = std::max(0.0f, ((ayBottom - ayTop) + e.size.y * scale) * s.y);
  const float px = ax0 + (ax1 - ax0) * e.pivot.x + e.position.x * scale;
  const float py = ayBottom + (ayTop - ayBottom) * e.pivot.y - e.position.y * scale;
  return Rect{px - e.pivot.x * w, py - (1.0f - e.pivot.y) * h, w, h};
}

}  // namespace hh
