// MapText: labels on the route map, drawn from DejaVu Sans (the font the overlay uses) with a
// software rasteriser. Without the font file the map is drawn without words and says so once.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/routemap/MapImage.h"

namespace hh::routemap {

class MapText {
 public:
  // Reads the first font file found; loaded() is false when there is none.
  MapText();
  ~MapText();
  MapText(const MapText&) = delete;
  MapText& operator=(const MapText&) = delete;
  bool loaded() const { return !font_.empty(); }

  // Pixel width of `text` at `px` pixels of line height.
  float Width(const std::string& text, float px);
  // Draws `text` with its top-left corner at (x, y); returns the width drawn.
  float Draw(MapImage& image, float x, float y, const std::string& text, float px, Rgba color);
  // The same text with a halo of `halo` (a readable label over a busy map).
  void DrawHaloed(MapImage& image, float x, float y, const std::string& text, float px, Rgba color,
                  Rgba halo);

 private:
  struct Glyph {
    int width = 0, height = 0, xoff = 0, yoff = 0;
    float advance = 0;
    std::vector<unsigned char> coverage;
  };
  const Glyph& GlyphOf(char32_t c, float px);
  float Ascent(float px) const;

  std::vector<unsigned char> font_;
  struct Info;
  Info* info_ = nullptr;
  std::map<std::pair<char32_t, int>, Glyph> glyphs_;
};

// The code points of UTF-8 text (a broken sequence reads as '?').
std::u32string DecodeUtf8Text(const std::string& text);

}  // namespace hh::routemap
