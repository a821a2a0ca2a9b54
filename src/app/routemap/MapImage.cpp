/*
 * A small software canvas for drawing maps, with four bytes per pixel, stored row by row from the
 * top. The drawing methods clip their bounds to the picture and hand each pixel to Blend, the one
 * place that changes pixels after construction. Later shapes cover earlier ones, so the order of
 * calls decides what stays visible. WritePng saves the buffer as it stands.
 */
#include "app/routemap/MapImage.h"

#include <algorithm>
#include <cmath>

// stb's writer is compiled here with internal linkage, so it cannot clash with the copy the
// window's screenshot code carries. The header's own code is not ours to fix.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace hh::routemap {

namespace {

// Pixel bounds become ints: a point that is not finite or lies absurdly far off the picture (a
// route point of a broken run) is not drawn at all.
constexpr float kFarOff = 1.0e6f;
bool Drawable(const Vec2& p) {
  return std::isfinite(p.x) && std::isfinite(p.y) && std::abs(p.x) < kFarOff &&
         std::abs(p.y) < kFarOff;
}

}  // namespace

// Sizes below 1 become 1, so the buffer is never empty and a bad size still gives a valid picture.
MapImage::MapImage(int width, int height, Rgba background)
    : width_(std::max(width, 1)), height_(std::max(height, 1)) {
  pixels_.resize(static_cast<size_t>(width_) * height_ * 4);
  for (size_t i = 0; i < pixels_.size(); i += 4) {
    pixels_[i] = background.r;
    pixels_[i + 1] = background.g;
    pixels_[i + 2] = background.b;
    pixels_[i + 3] = background.a;
  }
}

// Outside the picture the answer is fully transparent black, so callers need no bounds test.
Rgba MapImage::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
  // The cast makes the product size_t, out of reach of int overflow. In a picture 100 wide, pixel
  // (3, 2) starts at byte (2 * 100 + 3) * 4 = 812.
  const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

void MapImage::Blend(int x, int y, Rgba c, float coverage) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  // Callers pass raw edge distances as coverage, which may be negative or above 1; the clamp turns
  // them into none or full.
  const float a = std::clamp(coverage, 0.0f, 1.0f) * (c.a / 255.0f);
  if (a <= 0) return;
  uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
  // Moves the old value towards the new by the share a: from 100 to 200 at 0.25 gives 125.
  auto mix = [a](uint8_t dst, uint8_t src) {
    return static_cast<uint8_t>(std::lround(dst + (src - dst) * a));
  };
  p[0] = mix(p[0], c.r);
  p[1] = mix(p[1], c.g);
  p[2] = mix(p[2], c.b);
  // Alpha only ever grows towards 255, so an opaque background stays opaque under translucent
  // colours.
  p[3] = static_cast<uint8_t>(std::lround(p[3] + (255 - p[3]) * a));
}

void MapImage::FillRect(float x0, float y0, float x1, float y1, Rgba color) {
  if (!Drawable({x0, y0}) || !Drawable({x1, y1})) return;
  // The corners may come in either order. Edges round to whole pixels and the far one is left out,
  // so rectangles sharing an edge neither overlap nor leave a gap: 2.4 to 5.6 fills columns 2 to
  // 5.
  const int ix0 = std::max(0, static_cast<int>(std::lround(std::min(x0, x1))));
  const int ix1 = std::min(width_, static_cast<int>(std::lround(std::max(x0, x1))));
  const int iy0 = std::max(0, static_cast<int>(std::lround(std::min(y0, y1))));
  const int iy1 = std::min(height_, static_cast<int>(std::lround(std::max(y0, y1))));
  for (int y = iy0; y < iy1; ++y)
    for (int x = ix0; x < ix1; ++x) Blend(x, y, color);
}

// Scanline fill, tested at pixel centres and without soft edges. One undrawable point drops the
// whole polygon.
void MapImage::FillPolygon(const std::vector<Vec2>& pts, Rgba color) {
  if (pts.size() < 3) return;
  for (const Vec2& p : pts)
    if (!Drawable(p)) return;
  float minY = pts[0].y, maxY = pts[0].y;
  for (const Vec2& p : pts) {
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  const int y0 = std::max(0, static_cast<int>(std::floor(minY)));
  const int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(maxY)));
  std::vector<float> xs;
  for (int y = y0; y <= y1; ++y) {
    const float cy = y + 0.5f;
    xs.clear();
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
      const Vec2& a = pts[i];
      const Vec2& b = pts[j];
      // Counting a corner on the row's centre to one side only keeps the number of crossings even,
      // and horizontal edges are skipped, so the division below never meets zero.
      if ((a.y <= cy) == (b.y <= cy)) continue;  // the edge does not cross this row's centre
      xs.push_back(a.x + (cy - a.y) / (b.y - a.y) * (b.x - a.x));
    }
    std::sort(xs.begin(), xs.end());
    // Crossings pair up as entry and exit, so concave outlines fill correctly, and where an
    // outline overlaps itself the even-odd rule applies.
    for (size_t k = 0; k + 1 < xs.size(); k += 2) {
      // Pixels whose centre lies inside the span.
      const int xa = std::max(0, static_cast<int>(std::ceil(xs[k] - 0.5f)));
      // A span from 2.2 to 5.7 fills pixels 2 to 5, whose centres run from 2.5 to 5.5.
      const int xb = std::min(width_ - 1, static_cast<int>(std::floor(xs[k + 1] - 0.5f)));
      for (int x = xa; x <= xb; ++x) Blend(x, y, color);
    }
  }
}

void MapImage::Line(const Vec2& a, const Vec2& b, float width, Rgba color) {
  // Written as a negated less-than so that a NaN width is refused too.
  if (!Drawable(a) || !Drawable(b) || !(width < kFarOff)) return;
  const float half = std::max(width, 0.5f) / 2;
  // The extra pixel on each side leaves room for the soft edge.
  const int x0 = std::max(0, static_cast<int>(std::floor(std::min(a.x, b.x) - half - 1)));
  const int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(std::max(a.x, b.x) + half + 1)));
  const int y0 = std::max(0, static_cast<int>(std::floor(std::min(a.y, b.y) - half - 1)));
  const int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(std::max(a.y, b.y) + half + 1)));
  const Vec2 ab = b - a;
  const float len2 = glm::dot(ab, ab);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const Vec2 p{x + 0.5f, y + 0.5f};
      // The nearest point of the segment, as a share of its length; clamping it rounds the ends.
      // With a and b equal it stays 0, which Disc relies on.
      const float t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
      const float d = glm::length(p - (a + ab * t));
      // Coverage fades over one pixel across the edge: for width 4 it is full up to 1.5 from the
      // line, half at 2 and gone at 2.5.
      Blend(x, y, color, half + 0.5f - d);
    }
}

// A line of no length with round ends is a disc.
void MapImage::Disc(const Vec2& c, float radius, Rgba color) {
  Line(c, c, radius * 2, color);
}

void MapImage::Ring(const Vec2& c, float radius, float width, Rgba color) {
  if (!Drawable(c) || !(radius + width < kFarOff)) return;
  const int x0 = std::max(0, static_cast<int>(std::floor(c.x - radius - width)));
  const int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(c.x + radius + width)));
  const int y0 = std::max(0, static_cast<int>(std::floor(c.y - radius - width)));
  const int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(c.y + radius + width)));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      // Distance from the circle itself, so the stroke lies half inside the radius and half
      // outside.
      const float d = std::abs(glm::length(Vec2{x + 0.5f, y + 0.5f} - c) - radius);
      Blend(x, y, color, width / 2 + 0.5f - d);
    }
}

void MapImage::PolygonOutline(const std::vector<Vec2>& pts, float width, Rgba color) {
  // The last point joins the first. Edges overlap at the corners, so a translucent colour comes
  // out stronger there.
  for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++)
    Line(pts[j], pts[i], width, color);
}

bool MapImage::WritePng(const std::string& path, std::string& error) const {
  // The final argument is the bytes per row; stb returns 0 on failure, and only then is `error`
  // written.
  if (stbi_write_png(path.c_str(), width_, height_, 4, pixels_.data(), width_ * 4) != 0)
    return true;
  error = "--route-map: cannot write " + path;
  return false;
}

}  // namespace hh::routemap
