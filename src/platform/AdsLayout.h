// AdsLayout: where the banner, the medium rectangle and the full-screen ad's close button go on
// the screen. Pure geometry on screen pixels (origin top-left, y down), shared by the client
// that draws them and the tests.
//
// A banner or MREC goes to its position's place at the screen's edge (or centre) unless that
// covers a rectangle that must stay clear: the movement stick, every button and every screen
// icon (objects named "Ico..." or "ico...", as the game names them). Then it goes to the
// nearest clear place (centre distance, on an 8-pixel grid), shrinking in steps of a tenth down
// to half its size when no place fits; with no clear place at all it is not shown.
#pragma once

#include <optional>
#include <vector>

#include "platform/AdsTypes.h"
#include "platform/Math.h"
#include "platform/UI.h"

namespace hh {

class Engine;

// Sizes in design pixels (1280x720 design, scaled by the screen height like the UI).
constexpr Vec2 kBannerDesignSize{640, 80};
constexpr Vec2 kMRecDesignSize{300, 250};

bool Overlaps(const Rect& a, const Rect& b);
// The place of a `size` (pixels) view at `position` on a W x H screen.
Rect AdViewNominalRect(AdPosition position, Vec2 size, float screenW, float screenH);
// Where the view goes, or nullopt when no place keeps `keepClear` uncovered.
std::optional<Rect> PlaceAdView(AdPosition position, Vec2 designSize, float screenW, float screenH,
                                const std::vector<Rect>& keepClear);
// The rectangles of the engine's visible sticks, buttons and icons, in pixels.
std::vector<Rect> AdKeepClearRects(Engine& engine, float screenW, float screenH);
// The close button of a full-screen ad: the top-right corner.
Rect AdCloseButtonRect(float screenW, float screenH);

}  // namespace hh
