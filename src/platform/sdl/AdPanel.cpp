/*
 * Draws the simulated ads into an ImGui draw list and turns SDL presses and keys into clicks and
 * closes on the ad simulation. Layout is worked out in drawable pixels: drawing scales the result
 * down to ImGui coordinates, while input scales event positions up to pixels. Drawing and hit
 * testing call the same placement functions, so they agree only while SetScreen holds the same
 * pixel size that DrawAdPanel is given. Between events, pressInAd_ remembers that a press went to
 * an ad, so that its release and drag follow it.
 */
#include "platform/sdl/AdPanel.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

#include "platform/Ads.h"
#include "platform/AdsLayout.h"
#include "platform/Engine.h"
#include "platform/UI.h"
#include "platform/sdl/Fonts.h"

namespace hh::gl {

namespace {

ImU32 ToImColor(const Color& c) {
  return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a));
}

void TextCentered(ImDrawList& list, ImFont* font, float size, float cx, float y, ImU32 colour,
                  const std::string& text) {
  // The huge maximum width and the wrap width of 0 keep the text on one line, so extent.x is its
  // full width and half of it centres the text on cx.
  const ImVec2 extent = font->CalcTextSizeA(size, 1e9f, 0, text.c_str());
  list.AddText(font, size, ImVec2(cx - extent.x * 0.5f, y), colour, text.c_str());
}

// The rectangle r is in pixels and every coordinate is multiplied by k on its way to ImGui.
void DrawView(ImDrawList& list, const FontSet& fonts, const AdSimulation::AdView& v, const Rect& r,
              float k) {
  const ImVec2 a(r.x * k, r.y * k), b((r.x + r.w) * k, (r.y + r.h) * k);
  // A fully transparent background counts as unset and gets an opaque near-black.
  const Color bg = v.background.a > 0 ? v.background : Color(0.08f, 0.08f, 0.1f, 1);
  list.AddRectFilled(a, b, ToImColor(bg));
  list.AddRect(a, b, IM_COL32(200, 170, 90, 255), 0, 0, std::max(1.0f, 2 * k));
  const bool banner = v.format == "banner";
  // Text scales with the view's height. In a banner 100 pixels high the title is 34 high from 12
  // down to 46, and the second line is 0.7 of that, about 24, from 56 to 80, so the two don't
  // overlap.
  const float size = (banner ? r.h * 0.34f : r.h * 0.12f) * k;
  ImFont* font = fonts.ForSize(size);
  const float cx = (r.x + r.w * 0.5f) * k;
  TextCentered(list, font, size, cx, (r.y + r.h * (banner ? 0.12f : 0.3f)) * k,
               IM_COL32(240, 220, 160, 255), banner ? "AD  ·  Hollow House" : "AD");
  TextCentered(list, font, size * 0.7f, cx, (r.y + r.h * (banner ? 0.56f : 0.5f)) * k,
               IM_COL32(170, 170, 170, 255), banner ? "simulated banner" : "simulated rectangle");
}

void DrawFullScreen(ImDrawList& list, const FontSet& fonts, const AdSimulation::FullScreenAd& ad,
                    float W, float H, float k) {
  list.AddRectFilled(ImVec2(0, 0), ImVec2(W * k, H * k), IM_COL32(10, 10, 14, 255));
  const float s = UILayout::Scale(W, H);
  const float cx = W * 0.5f * k;
  ImFont* font = fonts.large();
  TextCentered(list, font, 64 * s * k, cx, H * 0.28f * k, IM_COL32(240, 220, 160, 255),
               "ADVERTISEMENT");
  TextCentered(list, font, 30 * s * k, cx, H * 0.42f * k, IM_COL32(190, 190, 190, 255),
               fmt::format("{} · {}", ad.network, ad.format));
  // Rounding up keeps the countdown honest: 0.2 seconds left still reads 1, and the finished text
  // appears only once nothing remains.
  const int left = static_cast<int>(std::ceil(ad.remaining()));
  std::string countdown =
      ad.rewarded ? (left > 0 ? fmt::format("Reward in {} s", left) : std::string("Reward earned"))
                  : (left > 0 ? fmt::format("Ad ends in {} s", left) : std::string("Ad finished"));
  TextCentered(list, font, 40 * s * k, cx, H * 0.56f * k, IM_COL32(255, 255, 255, 255), countdown);
  // The countdown as a bar along the bottom.
  const float done = ad.length > 0 ? std::min(1.0f, ad.elapsed / ad.length) : 1.0f;
  // The bar grows from the left: 2 seconds into a 5 second ad gives 0.4, or 512 of 1280 pixels. An
  // ad with no length shows a full bar, and the cap at 1 stops it running past the screen.
  list.AddRectFilled(ImVec2(0, (H - 10 * s) * k), ImVec2(W * done * k, H * k),
                     IM_COL32(200, 150, 60, 255));
  // Press tests this same rectangle, so the button must be drawn from it and not from separate
  // numbers.
  const Rect c = AdCloseButtonRect(W, H);
  const ImVec2 a(c.x * k, c.y * k), b((c.x + c.w) * k, (c.y + c.h) * k);
  list.AddRectFilled(a, b, IM_COL32(60, 60, 66, 255), 8 * s * k);
  const float m = c.w * 0.3f * k;
  list.AddLine(ImVec2(a.x + m, a.y + m), ImVec2(b.x - m, b.y - m), IM_COL32(255, 255, 255, 255),
               5 * s * k);
  list.AddLine(ImVec2(b.x - m, a.y + m), ImVec2(a.x + m, b.y - m), IM_COL32(255, 255, 255, 255),
               5 * s * k);
}

}  // namespace

void DrawAdPanel(Engine& engine, ImDrawList& list, const FontSet& fonts, float W, float H,
                 float pixelsPerPoint) {
  AdServices& ads = engine.ads();
  if (!ads.enabled()) return;
  // With 2 pixels per point k is 0.5, so pixel 300 is drawn at 150.
  const float k = 1.0f / pixelsPerPoint;  // screen pixels to ImGui coordinates
  const std::vector<Rect> keepClear = AdKeepClearRects(engine, W, H);
  for (const auto& v : ads.sim().views()) {
    if (!v.onScreen()) continue;
    const Vec2 size = v.format == "banner" ? kBannerDesignSize : kMRecDesignSize;
    // A view for which no place is found is left out here, and Press skips it in the same way.
    if (auto r = PlaceAdView(v.position, size, W, H, keepClear)) DrawView(list, fonts, v, *r, k);
  }
  // Drawn last so that the full-screen ad covers the banners and rectangles.
  if (const auto* ad = ads.sim().shown()) DrawFullScreen(list, fonts, *ad, W, H, k);
}

// The sizes are kept as floats so that the ratios in HandleEvent aren't cut to whole numbers. Call
// it again after a resize, or presses are tested against the old layout.
void AdPanelInput::SetScreen(int windowW, int windowH, int pixelW, int pixelH) {
  windowW_ = static_cast<float>(windowW);
  windowH_ = static_cast<float>(windowH);
  pixelW_ = static_cast<float>(pixelW);
  pixelH_ = static_cast<float>(pixelH);
}

// Takes a position in drawable pixels and returns true when the ad keeps the event.
bool AdPanelInput::Press(Engine& engine, float x, float y, bool down) {
  AdServices& ads = engine.ads();
  if (!ads.enabled()) return false;
  const Vec2 p{x, y};
  if (ads.sim().showing()) {
    if (down) {
      pressInAd_ = true;
    } else if (pressInAd_) {
      // A full-screen ad acts on release, and only if pressInAd_ was set. A finger already held
      // down in the game when the ad appears therefore neither closes nor clicks it when lifted.
      // Where the pointer is released decides between close and click, not where it went down.
      pressInAd_ = false;
      if (AdCloseButtonRect(pixelW_, pixelH_).Contains(p))
        ads.sim().CloseShown();
      else
        ads.sim().ClickShown();
    }
    return true;
  }
  // With no full-screen ad showing, a release belongs to whoever took the press, even if the
  // pointer has moved off the view or the ad has closed in between.
  if (!down) {
    const bool mine = pressInAd_;
    pressInAd_ = false;
    return mine;
  }
  const std::vector<Rect> keepClear = AdKeepClearRects(engine, pixelW_, pixelH_);
  for (const auto& v : ads.sim().views()) {
    if (!v.onScreen()) continue;
    const Vec2 size = v.format == "banner" ? kBannerDesignSize : kMRecDesignSize;
    auto r = PlaceAdView(v.position, size, pixelW_, pixelH_, keepClear);
    if (r && r->Contains(p)) {
      // Unlike the full-screen ad, a view is clicked on the press itself. The flag then only
      // claims the matching release, and the first view containing the point wins.
      ads.sim().ClickView(v.unit);
      pressInAd_ = true;
      return true;
    }
  }
  return false;
}

bool AdPanelInput::HandleEvent(const SDL_Event& e, Engine& engine) {
  // Mouse positions arrive in window units. A 1280 wide window with 2560 pixels gives a factor of
  // 2, so x 100 becomes 200. The lower bound of 1 avoids dividing by zero.
  const float sx = pixelW_ / std::max(1.0f, windowW_), sy = pixelH_ / std::max(1.0f, windowH_);
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // SDL can also send a touch as a mouse event. Fingers are handled below, so acting on the
      // copy would count one tap twice.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
        return engine.ads().covering();
      return Press(engine, e.button.x * sx, e.button.y * sy, e.type == SDL_MOUSEBUTTONDOWN);
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
      // SDL gives finger positions as fractions of the window from 0 to 1, so they are multiplied
      // by the pixel size directly.
      return Press(engine, e.tfinger.x * pixelW_, e.tfinger.y * pixelH_, e.type == SDL_FINGERDOWN);
    case SDL_MOUSEMOTION:
    case SDL_FINGERMOTION:
    case SDL_MOUSEWHEEL:
      // Motion is also withheld while a press that began on an ad is held, so the game sees no
      // drag without a press.
      return engine.ads().covering() || pressInAd_;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
      // The close happens on key up; the key down before it is swallowed as well.
      if (!engine.ads().covering()) return false;
      // Escape, and the phone's back key, close the ad as its close button does.
      if (e.type == SDL_KEYUP &&
          (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK))
        engine.ads().sim().CloseShown();
      return true;
    default:
      return false;
  }
}

}  // namespace hh::gl
