// Draws the canvas trees (panels, images, labels, buttons, the stick) into an ImGui draw list.
// Canvases draw in sort order; within one, elements draw in hierarchy order, children over
// their parents. Inactive objects and their subtrees are skipped.
#pragma once

#include <string>
#include <vector>

#include <imgui.h>

#include "platform/UI.h"

namespace hh {
class Engine;
}

namespace hh::gl {

class FontSet;

// One line of a laid-out label, in pixels relative to the label's rectangle.
struct TextLine {
  std::string text;
  float x = 0, y = 0, width = 0;
};

// A label laid out in a box: lines wrapped at spaces to the box width, the size shrunk until the
// block fits (down to a floor of 6 pixels), each line aligned, the block centred vertically.
struct TextLayout {
  float size = 0;  // pixel height the text is drawn at
  std::vector<TextLine> lines;
};
TextLayout LayoutText(const ImFont& font, const std::string& text, float size, float boxW,
                      float boxH, TextAlign align);

// Draws every active canvas of the engine. `pixelsPerPoint` converts screen pixels (the
// layout's unit) into ImGui coordinates (1 unless the window is high-DPI).
void DrawCanvases(Engine& engine, ImDrawList& list, const FontSet& fonts, float screenW,
                  float screenH, float pixelsPerPoint);

}  // namespace hh::gl
