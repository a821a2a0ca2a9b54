// MapImage: an RGBA picture that the route map paints with plain software drawing (no window,
// no GL): filled polygons, antialiased thick lines and discs, alpha blending, PNG output.
//
// Coordinates are pixels with (0, 0) the top-left corner of the top-left pixel; a pixel's centre
// is at (x + 0.5, y + 0.5). Drawing outside the picture is clipped.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace hh::routemap {

struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 255;
  bool operator==(const Rgba&) const = default;
};

class MapImage {
 public:
  MapImage(int width, int height, Rgba background);

  int width() const { return width_; }
  int height() const { return height_; }
  Rgba At(int x, int y) const;
  const std::vector<uint8_t>& pixels() const { return pixels_; }

  // Mixes `color` into one pixel by `coverage` (0..1) times the colour's own alpha.
  void Blend(int x, int y, Rgba color, float coverage = 1.0f);
  void FillRect(float x0, float y0, float x1, float y1, Rgba color);
  // Any simple or self-overlapping polygon (even-odd rule), sampled at pixel centres.
  void FillPolygon(const std::vector<Vec2>& points, Rgba color);
  void FillTriangle(const Vec2& a, const Vec2& b, const Vec2& c, Rgba color) {
    FillPolygon({a, b, c}, color);
  }
  // A segment `width` pixels thick with round ends, edges smoothed over one pixel.
  void Line(const Vec2& a, const Vec2& b, float width, Rgba color);
  void Disc(const Vec2& centre, float radius, Rgba color);
  void Ring(const Vec2& centre, float radius, float width, Rgba color);
  void PolygonOutline(const std::vector<Vec2>& points, float width, Rgba color);

  // False with `error` when the file cannot be written.
  bool WritePng(const std::string& path, std::string& error) const;

 private:
  int width_, height_;
  std::vector<uint8_t> pixels_;
};

}  // namespace hh::routemap
