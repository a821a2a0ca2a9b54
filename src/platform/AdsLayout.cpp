/*
 * Works out where ad views and the close button go on the screen. AdKeepClearRects collects the
 * rectangles that must stay uncovered, and PlaceAdView takes such a list and looks for a place,
 * starting from AdViewNominalRect. Nothing is kept between calls, so a changed screen or control
 * layout needs a fresh list and a fresh placement.
 */
#include "platform/AdsLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Engine.h"

namespace hh {

namespace {

constexpr float kGrid = 8.0f;  // pixels between the places tried

bool Clear(const Rect& r, const std::vector<Rect>& keepClear) {
  for (const Rect& k : keepClear)
    if (Overlaps(r, k)) return false;
  return true;
}

// The length test asks for at least one character after the prefix: "IcoMap" is an icon, plain
// "Ico" is not.
bool IsIconName(const std::string& name) {
  return name.size() > 3 && (name.starts_with("Ico") || name.starts_with("ico"));
}

}  // namespace

// The comparisons are strict, so rectangles that only share an edge do not overlap, and one
// without area overlaps nothing.
bool Overlaps(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h && a.w > 0 &&
         a.h > 0 && b.w > 0 && b.h > 0;
}

// A position outside the enum falls back to column 1, row 0, the top centre. A 640 pixel wide view
// centred on a 1280 pixel screen gets x = 320.
Rect AdViewNominalRect(AdPosition position, Vec2 size, float W, float H) {
  const int p = static_cast<int>(position);
  // Columns and rows: 0 left/top, 1 centre, 2 right/bottom.
  static constexpr int kColumn[kAdPositionCount] = {0, 1, 2, 1, 0, 2, 0, 1, 2};
  static constexpr int kRow[kAdPositionCount] = {0, 0, 0, 1, 1, 1, 2, 2, 2};
  const int col = p >= 0 && p < kAdPositionCount ? kColumn[p] : 1;
  const int row = p >= 0 && p < kAdPositionCount ? kRow[p] : 0;
  const float x = col == 0 ? 0 : col == 1 ? (W - size.x) * 0.5f : W - size.x;
  const float y = row == 0 ? 0 : row == 1 ? (H - size.y) * 0.5f : H - size.y;
  return Rect{x, y, size.x, size.y};
}

std::optional<Rect> PlaceAdView(AdPosition position, Vec2 designSize, float W, float H,
                                const std::vector<Rect>& keepClear) {
  const float scale = UILayout::Scale(W, H);
  // Size goes before position: a larger view anywhere on the grid is preferred to a smaller one at
  // its nominal place. The factors run from 1.0 to 0.5.
  for (int step = 0; step <= 5; ++step) {
    const float shrink = 1.0f - 0.1f * static_cast<float>(step);
    const Vec2 size = designSize * (scale * shrink);
    if (size.x > W || size.y > H) continue;
    const Rect nominal = AdViewNominalRect(position, size, W, H);
    if (Clear(nominal, keepClear)) return nominal;
    std::optional<Rect> best;
    float bestDistance = std::numeric_limits<float>::max();
    // Every grid place inside the screen, the screen's far edges included.
    const int nx = static_cast<int>(std::floor((W - size.x) / kGrid)) + 1;
    const int ny = static_cast<int>(std::floor((H - size.y) / kGrid)) + 1;
    // The extra last index stands for the far edge, which the grid may miss. With 100 pixels to
    // spare, nx is 13: indices 0 to 12 give 0 to 96, and 13 gives 100.
    for (int iy = 0; iy <= ny; ++iy) {
      const float y = iy == ny ? H - size.y : iy * kGrid;
      for (int ix = 0; ix <= nx; ++ix) {
        const float x = ix == nx ? W - size.x : ix * kGrid;
        const Rect r{x, y, size.x, size.y};
        // Both rectangles have the same size, so the distance between their corners equals that
        // between their centres.
        const float d = std::hypot(x - nominal.x, y - nominal.y);
        // The cheap distance test comes first and spares most overlap checks. On a tie the earlier
        // place stays, so the upper one wins, then the left one.
        if (d >= bestDistance || !Clear(r, keepClear)) continue;
        best = r;
        bestDistance = d;
      }
    }
    if (best) return best;
  }
  return std::nullopt;
}

std::vector<Rect> AdKeepClearRects(Engine& engine, float W, float H) {
  std::vector<Rect> out;
  for (SceneObject* obj : engine.AllObjects()) {
    if (obj->destroyed() || !obj->activeInHierarchy()) continue;
    auto* e = obj->Get<UIElement>();
    if (!e) continue;
    if (e->kind == UIKind::Stick || e->kind == UIKind::Button || IsIconName(obj->name()))
      out.push_back(UILayout::ScreenRect(*e, W, H));
  }
  return out;
}

// At scale 1 on a 1280 pixel wide screen the button spans x 1160 to 1256 and y 24 to 120.
Rect AdCloseButtonRect(float W, float H) {
  const float s = UILayout::Scale(W, H) * 96.0f;
  const float margin = UILayout::Scale(W, H) * 24.0f;
  return Rect{W - s - margin, margin, s, s};
}

}  // namespace hh
