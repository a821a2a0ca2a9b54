/*
 * Draws the game's UI into an ImGui draw list, keeping no state between calls. DrawCanvases
 * collects the outermost active canvases, sorts them, and hands each to DrawTree, which walks it
 * parent first and lets DrawElement paint by kind. Rectangles come from UILayout in screen pixels
 * and are divided by `ppp` (pixels per point) just before drawing, while text is laid out in
 * points from the start. Whatever is added to the list later covers what came before, so the order
 * of the walk is the stacking order.
 */
#include "platform/sdl/UIOverlay.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/sdl/Fonts.h"
#include "platform/sdl/Icons.h"

namespace hh::gl {

namespace {

constexpr float kMinTextSize = 6.0f;  // pixels; below this a label gives up shrinking

// `darken` scales the colour channels only; alpha is kept, so a darkened button stays as opaque as
// it was.
ImU32 ToImColor(const Color& c, float darken = 1.0f) {
  return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r * darken, c.g * darken, c.b * darken, c.a));
}

// Words of a paragraph wrapped into lines no wider than `maxW` (a single long word stays whole).
std::vector<std::string> WrapParagraph(const ImFont& font, float size, const std::string& para,
                                       float maxW) {
  std::vector<std::string> lines;
  std::string line;
  size_t i = 0;
  auto width = [&](const std::string& s) {
    return font.CalcTextSizeA(size, FLT_MAX, 0, s.c_str()).x;
  };
  // `<=` gives an empty paragraph one pass and so one empty line, which keeps blank lines their
  // height.
  while (i <= para.size()) {
    size_t sp = para.find(' ', i);
    if (sp == std::string::npos) sp = para.size();
    std::string word = para.substr(i, sp - i);
    std::string candidate = line.empty() ? word : line + " " + word;
    // The first word of a line is taken whatever its width; otherwise a word wider than the box
    // would push an empty line ahead of itself.
    if (!line.empty() && width(candidate) > maxW) {
      lines.push_back(line);
      line = word;
    } else {
      line = candidate;
    }
    i = sp + 1;
  }
  lines.push_back(line);
  return lines;
}

void DrawLabel(ImDrawList& list, const FontSet& fonts, const UIElement& e, const Rect& r,
               float scale, float ppp) {
  if (e.text.empty() || e.textColor.a <= 0) return;
  // Font size times the screen scale is pixels, and over ppp points: 30 at scale 2 and ppp 2 is 30
  // points.
  float want = e.fontSize * scale / ppp;
  const ImFont* font = fonts.ForSize(want);
  if (!font) return;
  TextLayout layout = LayoutText(*font, e.text, want, r.w / ppp, r.h / ppp, e.align);
  ImU32 col = ToImColor(e.textColor);
  // Text that is still too big at the smallest size is cut at the element's edges.
  ImVec4 clip(r.x / ppp, r.y / ppp, (r.x + r.w) / ppp, (r.y + r.h) / ppp);
  for (const auto& line : layout.lines)
    list.AddText(font, layout.size, ImVec2(clip.x + line.x, clip.y + line.y), col,
                 line.text.c_str(), nullptr, 0, &clip);
}

void DrawStick(ImDrawList& list, const UIElement& e, const Rect& r, float ppp) {
  ImVec2 c((r.x + r.w / 2) / ppp, (r.y + r.h / 2) / ppp);
  float radius = std::min(r.w, r.h) / 2 / ppp;
  Color ring = e.color;
  // The ring keeps some opacity even when the element's colour is fully clear, so the stick can be
  // seen.
  ring.a = std::max(ring.a, 0.35f);
  list.AddCircle(c, radius, ToImColor(ring), 40, std::max(2.0f, radius * 0.06f));
  Vec2 v = e.value;
  float len = glm::length(v);
  // Longer values are pulled back to the ring, (3, 4) becoming (0.6, 0.8). Shorter ones, zero
  // included, are never divided.
  if (len > 1) v /= len;
  ImVec2 knob(c.x + v.x * radius, c.y - v.y * radius);  // value is y up
  Color k = ring;
  k.a = std::min(1.0f, ring.a + 0.25f);
  list.AddCircleFilled(knob, radius * 0.38f, ToImColor(k, e.pressed ? 0.8f : 1.0f), 28);
}

void DrawElement(ImDrawList& list, const FontSet& fonts, const UIElement& e, float sw, float sh,
                 float ppp) {
  Rect r = UILayout::ScreenRect(e, sw, sh);
  // Skips this element only; DrawTree still goes on to its children.
  if (r.w <= 0 || r.h <= 0) return;
  float scale = UILayout::Scale(sw, sh);
  ImVec2 a(r.x / ppp, r.y / ppp), b((r.x + r.w) / ppp, (r.y + r.h) / ppp);
  switch (e.kind) {
    case UIKind::LookField:
      return;
    case UIKind::Stick:
      DrawStick(list, e, r, ppp);
      return;
    case UIKind::Panel:
    case UIKind::Image:
    case UIKind::Button: {
      float darken = (e.kind == UIKind::Button && e.pressed) ? 0.65f : 1.0f;
      // The factors multiply: a button both pressed and not interactable is drawn at 0.65 * 0.75 =
      // 0.49 of its brightness.
      if (e.kind == UIKind::Button && !e.interactable) darken *= 0.75f;
      if (e.color.a > 0) list.AddRectFilled(a, b, ToImColor(e.color, darken));
      if (!e.image.empty() && e.color.a > 0) DrawIcon(list, e.image, a, b);
      // Not tied to the background's alpha, so a button with a clear colour still shows its text.
      if (e.kind == UIKind::Button) DrawLabel(list, fonts, e, r, scale, ppp);
      return;
    }
    case UIKind::Label:
      DrawLabel(list, fonts, e, r, scale, ppp);
      return;
  }
}

// An inactive or destroyed object hides its whole subtree. Children are drawn after their parent
// and later siblings after earlier ones, so they lie on top.
void DrawTree(ImDrawList& list, const FontSet& fonts, const SceneObject& obj, float sw, float sh,
              float ppp) {
  if (!obj.activeInHierarchy() || obj.destroyed()) return;
  if (auto* e = obj.Get<UIElement>()) DrawElement(list, fonts, *e, sw, sh, ppp);
  for (const SceneObject* child : obj.children()) DrawTree(list, fonts, *child, sw, sh, ppp);
}

}  // namespace

// Breaks text at newlines, wraps it to the box and shrinks it until it fits. Positions returned
// are relative to the box's top left corner, in the units of `size`.
TextLayout LayoutText(const ImFont& font, const std::string& text, float size, float boxW,
                      float boxH, TextAlign align) {
  TextLayout out;
  std::vector<std::string> paragraphs;
  for (size_t start = 0;;) {
    size_t nl = text.find('\n', start);
    paragraphs.push_back(text.substr(start, nl == std::string::npos ? nl : nl - start));
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  std::vector<std::string> lines;
  float maxW = 0;
  // Each pass wraps afresh, since smaller text fits more words on a line. Three lines at size 20
  // need 60; in a box 50 high they go through 18 (54) to 16.2 (48.6), which fits. The clamp lands
  // exactly on kMinTextSize, which ends the loop even when nothing fits; a size that starts below
  // it is used as it is.
  for (;;) {
    lines.clear();
    maxW = 0;
    for (const auto& p : paragraphs)
      for (auto& l : WrapParagraph(font, size, p, boxW)) lines.push_back(std::move(l));
    for (const auto& l : lines)
      maxW = std::max(maxW, font.CalcTextSizeA(size, FLT_MAX, 0, l.c_str()).x);
    float h = size * static_cast<float>(lines.size());
    if ((maxW <= boxW && h <= boxH) || size <= kMinTextSize) break;
    size = std::max(kMinTextSize, size * 0.9f);
  }
  out.size = size;
  float blockH = size * static_cast<float>(lines.size());
  // Negative when the block is taller than the box, so the overflow is shared between top and
  // bottom.
  float y = (boxH - blockH) / 2;
  for (auto& l : lines) {
    float w = font.CalcTextSizeA(size, FLT_MAX, 0, l.c_str()).x;
    float x = align == TextAlign::Left ? 0 : align == TextAlign::Right ? boxW - w : (boxW - w) / 2;
    // The line is moved from here, so its width has to be measured before.
    out.lines.push_back({std::move(l), x, y, w});
    y += size;
  }
  return out;
}

void DrawCanvases(Engine& engine, ImDrawList& list, const FontSet& fonts, float screenW,
                  float screenH, float pixelsPerPoint) {
  std::vector<std::pair<int, SceneObject*>> canvases;
  for (SceneObject* obj : engine.AllObjects()) {
    if (!obj->activeInHierarchy() || obj->destroyed()) continue;
    auto* canvas = obj->Get<Canvas>();
    if (!canvas) continue;
    // A canvas inside another canvas's tree is drawn with that tree.
    bool nested = false;
    // Looks at every ancestor, not just the parent, and stops at the first canvas. A nested
    // canvas's own sortOrder therefore has no effect.
    for (SceneObject* p = obj->parent(); p && !nested; p = p->parent()) nested = p->Get<Canvas>();
    if (!nested) canvases.emplace_back(canvas->sortOrder, obj);
  }
  // Higher sortOrder ends up on top. Stable, so canvases with equal order keep the engine's object
  // order instead of swapping between frames.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [order, obj] : canvases) DrawTree(list, fonts, *obj, screenW, screenH, pixelsPerPoint);
}

}  // namespace hh::gl
