#include "platform/sdl/UIOverlay.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/sdl/Fonts.h"

namespace hh::gl {

namespace {

constexpr float kMinTextSize = 6.0f;  // pixels; below this a label gives up shrinking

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
  while (i <= para.size()) {
    size_t sp = para.find(' ', i);
    if (sp == std::string::npos) sp = para.size();
    std::string word = para.substr(i, sp - i);
    std::string candidate = line.empty() ? word : line + " " + word;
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

// A few pictures drawn as vector shapes over the image colour.
void DrawIcon(ImDrawList& list, const std::string& name, ImVec2 a, ImVec2 b) {
  const ImU32 ink = IM_COL32(240, 240, 240, 230);
  ImVec2 c((a.x + b.x) / 2, (a.y + b.y) / 2);
  float r = std::min(b.x - a.x, b.y - a.y) * 0.32f;
  if (r < 2) return;
  float t = std::max(1.5f, r * 0.16f);
  if (name == "ico_up" || name == "ico_down") {
    float s = name == "ico_up" ? -1.0f : 1.0f;
    list.AddTriangleFilled(ImVec2(c.x - r, c.y - s * r * 0.4f), ImVec2(c.x + r, c.y - s * r * 0.4f),
                           ImVec2(c.x, c.y + s * r * 0.7f), ink);
  } else if (name == "ico_drop") {
    list.AddLine(ImVec2(c.x, c.y - r), ImVec2(c.x, c.y + r * 0.5f), ink, t);
    list.AddTriangleFilled(ImVec2(c.x - r * 0.5f, c.y + r * 0.2f),
                           ImVec2(c.x + r * 0.5f, c.y + r * 0.2f), ImVec2(c.x, c.y + r), ink);
  } else if (name == "ico_shoot") {
    list.AddCircle(c, r, ink, 24, t);
    list.AddLine(ImVec2(c.x - r * 1.2f, c.y), ImVec2(c.x + r * 1.2f, c.y), ink, t);
    list.AddLine(ImVec2(c.x, c.y - r * 1.2f), ImVec2(c.x, c.y + r * 1.2f), ink, t);
  } else if (name == "ico_energy") {
    ImVec2 bolt[] = {ImVec2(c.x + r * 0.2f, c.y - r),
                     ImVec2(c.x - r * 0.5f, c.y + r * 0.1f),
                     ImVec2(c.x, c.y + r * 0.1f),
                     ImVec2(c.x - r * 0.2f, c.y + r),
                     ImVec2(c.x + r * 0.5f, c.y - r * 0.1f),
                     ImVec2(c.x, c.y - r * 0.1f)};
    list.AddPolyline(bolt, 6, ink, ImDrawFlags_Closed, t);
  } else if (name == "skull") {
    list.AddCircleFilled(ImVec2(c.x, c.y - r * 0.15f), r * 0.8f, ink, 24);
    list.AddRectFilled(ImVec2(c.x - r * 0.45f, c.y + r * 0.4f),
                       ImVec2(c.x + r * 0.45f, c.y + r * 0.9f), ink);
    const ImU32 hole = IM_COL32(20, 20, 20, 255);
    list.AddCircleFilled(ImVec2(c.x - r * 0.3f, c.y - r * 0.15f), r * 0.2f, hole, 12);
    list.AddCircleFilled(ImVec2(c.x + r * 0.3f, c.y - r * 0.15f), r * 0.2f, hole, 12);
  } else if (name == "check_on" || name == "check_off") {
    list.AddRect(ImVec2(c.x - r * 1.3f, c.y - r * 1.3f), ImVec2(c.x + r * 1.3f, c.y + r * 1.3f),
                 IM_COL32(30, 30, 30, 255), 3, 0, t);
    if (name == "check_on") {
      ImVec2 tick[] = {ImVec2(c.x - r * 0.8f, c.y), ImVec2(c.x - r * 0.2f, c.y + r * 0.7f),
                       ImVec2(c.x + r * 0.9f, c.y - r * 0.8f)};
      list.AddPolyline(tick, 3, IM_COL32(30, 120, 40, 255), 0, t * 1.6f);
    }
  } else if (name == "granny" || name == "grandpa") {
    // A figure: head, shoulders and body; the granny in a wide skirt, the grandpa with a cap.
    const ImU32 dark = IM_COL32(20, 16, 14, 220);
    float h = (b.y - a.y), w = (b.x - a.x);
    ImVec2 head(c.x, a.y + h * 0.2f);
    list.AddCircleFilled(head, w * 0.16f, dark, 24);
    if (name == "granny") {
      list.AddCircleFilled(ImVec2(head.x, head.y - w * 0.14f), w * 0.09f, dark, 16);  // bun
      list.AddTriangleFilled(ImVec2(c.x, a.y + h * 0.32f), ImVec2(c.x - w * 0.38f, b.y - h * 0.04f),
                             ImVec2(c.x + w * 0.38f, b.y - h * 0.04f), dark);
    } else {
      list.AddRectFilled(ImVec2(head.x - w * 0.2f, head.y - w * 0.17f),
                         ImVec2(head.x + w * 0.2f, head.y - w * 0.08f), dark);  // cap
      list.AddRectFilled(ImVec2(c.x - w * 0.28f, a.y + h * 0.32f),
                         ImVec2(c.x + w * 0.28f, a.y + h * 0.7f), dark, w * 0.08f);
      list.AddRectFilled(ImVec2(c.x - w * 0.22f, a.y + h * 0.68f),
                         ImVec2(c.x - w * 0.04f, b.y - h * 0.04f), dark);
      list.AddRectFilled(ImVec2(c.x + w * 0.04f, a.y + h * 0.68f),
                         ImVec2(c.x + w * 0.22f, b.y - h * 0.04f), dark);
    }
  } else if (name == "dog") {
    const ImU32 dark = IM_COL32(20, 16, 14, 220);
    float h = (b.y - a.y), w = (b.x - a.x);
    list.AddRectFilled(ImVec2(a.x + w * 0.2f, a.y + h * 0.35f),
                       ImVec2(a.x + w * 0.78f, a.y + h * 0.68f), dark, h * 0.12f);
    list.AddCircleFilled(ImVec2(a.x + w * 0.82f, a.y + h * 0.3f), h * 0.17f, dark, 20);
    list.AddTriangleFilled(ImVec2(a.x + w * 0.8f, a.y + h * 0.08f),
                           ImVec2(a.x + w * 0.9f, a.y + h * 0.22f),
                           ImVec2(a.x + w * 0.76f, a.y + h * 0.2f), dark);  // ear
    for (float fx : {0.24f, 0.36f, 0.62f, 0.72f})
      list.AddRectFilled(ImVec2(a.x + w * fx, a.y + h * 0.6f),
                         ImVec2(a.x + w * (fx + 0.06f), b.y - h * 0.08f), dark);
    list.AddLine(ImVec2(a.x + w * 0.22f, a.y + h * 0.42f), ImVec2(a.x + w * 0.08f, a.y + h * 0.22f),
                 dark, h * 0.06f);  // tail
  } else if (name == "gear") {
    for (int i = 0; i < 8; ++i) {
      const float a = static_cast<float>(i) * 3.14159265f / 4;
      list.AddLine(ImVec2(c.x + std::cos(a) * r * 0.7f, c.y + std::sin(a) * r * 0.7f),
                   ImVec2(c.x + std::cos(a) * r * 1.15f, c.y + std::sin(a) * r * 1.15f), ink,
                   t * 1.8f);
    }
    list.AddCircle(c, r * 0.75f, ink, 24, t * 1.4f);
    list.AddCircle(c, r * 0.3f, ink, 16, t);
  } else if (name == "gift") {
    list.AddRectFilled(ImVec2(c.x - r, c.y - r * 0.3f), ImVec2(c.x + r, c.y + r), ink, 2);
    list.AddRectFilled(ImVec2(c.x - r * 1.15f, c.y - r * 0.65f),
                       ImVec2(c.x + r * 1.15f, c.y - r * 0.25f), ink, 2);
    const ImU32 ribbon = IM_COL32(190, 40, 40, 255);
    list.AddRectFilled(ImVec2(c.x - r * 0.15f, c.y - r * 0.65f), ImVec2(c.x + r * 0.15f, c.y + r),
                       ribbon);
    list.AddCircle(ImVec2(c.x - r * 0.35f, c.y - r * 0.85f), r * 0.25f, ribbon, 12, t);
    list.AddCircle(ImVec2(c.x + r * 0.35f, c.y - r * 0.85f), r * 0.25f, ribbon, 12, t);
  } else if (name == "camera") {
    list.AddRect(ImVec2(c.x - r, c.y - r * 0.6f), ImVec2(c.x + r, c.y + r * 0.7f), ink, 2, 0, t);
    list.AddCircle(ImVec2(c.x, c.y + r * 0.05f), r * 0.38f, ink, 20, t);
  }
}

void DrawLabel(ImDrawList& list, const FontSet& fonts, const UIElement& e, const Rect& r,
               float scale, float ppp) {
  if (e.text.empty() || e.textColor.a <= 0) return;
  float want = e.fontSize * scale / ppp;
  const ImFont* font = fonts.ForSize(want);
  if (!font) return;
  TextLayout layout = LayoutText(*font, e.text, want, r.w / ppp, r.h / ppp, e.align);
  ImU32 col = ToImColor(e.textColor);
  ImVec4 clip(r.x / ppp, r.y / ppp, (r.x + r.w) / ppp, (r.y + r.h) / ppp);
  for (const auto& line : layout.lines)
    list.AddText(font, layout.size, ImVec2(clip.x + line.x, clip.y + line.y), col,
                 line.text.c_str(), nullptr, 0, &clip);
}

void DrawStick(ImDrawList& list, const UIElement& e, const Rect& r, float ppp) {
  ImVec2 c((r.x + r.w / 2) / ppp, (r.y + r.h / 2) / ppp);
  float radius = std::min(r.w, r.h) / 2 / ppp;
  Color ring = e.color;
  ring.a = std::max(ring.a, 0.35f);
  list.AddCircle(c, radius, ToImColor(ring), 40, std::max(2.0f, radius * 0.06f));
  Vec2 v = e.value;
  float len = glm::length(v);
  if (len > 1) v /= len;
  ImVec2 knob(c.x + v.x * radius, c.y - v.y * radius);  // value is y up
  Color k = ring;
  k.a = std::min(1.0f, ring.a + 0.25f);
  list.AddCircleFilled(knob, radius * 0.38f, ToImColor(k, e.pressed ? 0.8f : 1.0f), 28);
}

void DrawElement(ImDrawList& list, const FontSet& fonts, const UIElement& e, float sw, float sh,
                 float ppp) {
  Rect r = UILayout::ScreenRect(e, sw, sh);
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
      if (e.kind == UIKind::Button && !e.interactable) darken *= 0.75f;
      if (e.color.a > 0) list.AddRectFilled(a, b, ToImColor(e.color, darken));
      if (!e.image.empty() && e.color.a > 0) DrawIcon(list, e.image, a, b);
      if (e.kind == UIKind::Button) DrawLabel(list, fonts, e, r, scale, ppp);
      return;
    }
    case UIKind::Label:
      DrawLabel(list, fonts, e, r, scale, ppp);
      return;
  }
}

void DrawTree(ImDrawList& list, const FontSet& fonts, const SceneObject& obj, float sw, float sh,
              float ppp) {
  if (!obj.activeInHierarchy() || obj.destroyed()) return;
  if (auto* e = obj.Get<UIElement>()) DrawElement(list, fonts, *e, sw, sh, ppp);
  for (const SceneObject* child : obj.children()) DrawTree(list, fonts, *child, sw, sh, ppp);
}

}  // namespace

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
  float y = (boxH - blockH) / 2;
  for (auto& l : lines) {
    float w = font.CalcTextSizeA(size, FLT_MAX, 0, l.c_str()).x;
    float x = align == TextAlign::Left ? 0 : align == TextAlign::Right ? boxW - w : (boxW - w) / 2;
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
    for (SceneObject* p = obj->parent(); p && !nested; p = p->parent()) nested = p->Get<Canvas>();
    if (!nested) canvases.emplace_back(canvas->sortOrder, obj);
  }
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [order, obj] : canvases) DrawTree(list, fonts, *obj, screenW, screenH, pixelsPerPoint);
}

}  // namespace hh::gl
