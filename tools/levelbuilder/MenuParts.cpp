/*
 * Turns screen positions, sizes, texts and colours into objects whose "ui" component is a JSON
 * record. Panels, labels, buttons and images placed at a point start from the same four-key record
 * and then add the keys of their kind; the full panel writes a stretched record of its own. No
 * state is kept between calls: each builder returns a new Obj, and nesting it under the canvas is
 * left to the caller.
 */
#include "MenuParts.h"

namespace lb {

namespace {

json Pair(V2 v) {
  return json::array({v.x, v.y});
}

json Element(const std::string& kind, V2 anchor, V2 pos, V2 size) {
  return {{"kind", kind}, {"anchor", Pair(anchor)}, {"position", Pair(pos)}, {"size", Pair(size)}};
}

}  // namespace

Obj MenuCanvas() {
  return Object("Canvas").Comp("canvas", json::object());
}

Obj TextTableFiller() {
  return Object("Texts").Script("VariblesGlobalText");
}

Obj AdBootstrap() {
  return Object("AdBootstrap").Script("adInitialize");
}

// The two anchors span the parent from corner to corner, so the size is what is added to the
// parent's own: zero covers it exactly.
Obj UiFullPanel(const std::string& name, const RGB& color) {
  return Obj(name).Comp("ui", {{"kind", "panel"},
                               {"anchorMin", {0, 0}},
                               {"anchorMax", {1, 1}},
                               {"size", {0, 0}},
                               {"color", Arr(color)}});
}

Obj UiPanel(const std::string& name, V2 anchor, V2 pos, V2 size, const RGB& color) {
  json ui = Element("panel", anchor, pos, size);
  ui["color"] = Arr(color);
  return Obj(name).Comp("ui", ui);
}

Obj UiLabel(const std::string& name, V2 anchor, V2 pos, V2 size, const std::string& text,
            double fontSize, const RGB& color) {
  json ui = Element("label", anchor, pos, size);
  ui["text"] = text;
  ui["fontSize"] = fontSize;
  ui["textColor"] = Arr(color);
  ui["raycastTarget"] = false;
  return Obj(name).Comp("ui", ui);
}

Obj UiButton(const std::string& name, V2 anchor, V2 pos, V2 size, const std::string& text,
             const Calls& calls, const RGB& color, double fontSize, const std::string& labelName) {
  json ui = Element("button", anchor, pos, size);
  ui["color"] = Arr(color);
  // The text goes either into the button's own record or into the child label, so it is not shown
  // twice.
  if (labelName.empty()) {
    ui["text"] = text;
    ui["fontSize"] = fontSize;
    ui["textColor"] = Arr(kInk);
  }
  json clicks = json::array();
  for (const auto& [target, op] : calls) clicks.push_back({{"target", target}, {"op", op}});
  ui["onClick"] = clicks;
  Obj b = Obj(name).Comp("ui", ui);
  // The label stretches over the button less 24 by 12: on a 360 x 90 button it is 336 x 78. It is
  // no raycast target, which leaves the clicks to the button.
  if (!labelName.empty())
    b.Child(Obj(labelName).Comp("ui", {{"kind", "label"},
                                       {"anchorMin", {0, 0}},
                                       {"anchorMax", {1, 1}},
                                       {"size", {-24, -12}},
                                       {"text", text},
                                       {"fontSize", fontSize},
                                       {"textColor", Arr(kInk)},
                                       {"raycastTarget", false}}));
  return b;
}

Obj UiImage(const std::string& name, V2 anchor, V2 pos, V2 size, const RGB& color,
            const std::string& picture) {
  json ui = Element("image", anchor, pos, size);
  ui["color"] = Arr(color);
  if (!picture.empty()) ui["image"] = picture;
  ui["raycastTarget"] = false;
  return Obj(name).Comp("ui", ui);
}

}  // namespace lb
