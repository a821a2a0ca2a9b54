// The game's icons as vector drawings, by the image name a UI element gives ("ico_drop"). Each
// is drawn in light ink over the element's own colour, centred and sized to its rectangle, so it
// stays sharp on every screen.
#pragma once

#include <string>
#include <vector>

#include <imgui.h>

namespace hh::gl {

// True when `name` has a drawing.
bool HasIconDrawing(const std::string& name);
// Every name with a drawing, in table order.
std::vector<std::string> IconNames();
// Draws the icon into the rectangle a..b (ImGui coordinates). False, drawing nothing, when the
// name has no drawing or the rectangle is too small to show one.
bool DrawIcon(ImDrawList& list, const std::string& name, ImVec2 a, ImVec2 b);

}  // namespace hh::gl
