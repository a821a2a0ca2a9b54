/*
 * Loads a TrueType font from the first usable path, decodes UTF-8 and paints text glyph by glyph
 * into a MapImage. Measuring and drawing take the same path: DecodeUtf8Text gives the code points
 * and GlyphOf gives each one's bitmap and advance, cached for the life of the object. Width and
 * Draw return 0 without a font, and that check is what lets GlyphOf and Ascent use info_ without
 * testing it.
 */
#include "app/routemap/MapText.h"

#include <cmath>
#include <fstream>
#include <iterator>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>
#pragma GCC diagnostic pop

namespace hh::routemap {

struct MapText::Info {
  stbtt_fontinfo font;
};

namespace {

// Where Debian and other systems keep DejaVu Sans (fonts-dejavu-core).
const char* const kFontFiles[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/TTF/DejaVuSans.ttf",
};

}  // namespace

// The lead byte gives the length and its top bits, each later byte six bits more. For C3 A9, C3
// announces one more byte and leaves 3, then (3 << 6) | 0x29 = 0xE9.
std::u32string DecodeUtf8Text(const std::string& s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (extra < 0 || i + extra >= s.size()) {  // a stray byte, or a sequence cut short
      out.push_back('?');
      ++i;
      continue;
    }
    char32_t cp = extra == 0 ? c : (c & (0x3F >> extra));
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      const unsigned char cc = static_cast<unsigned char>(s[i + k]);
      if ((cc >> 6) != 2) ok = false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    out.push_back(ok ? cp : U'?');
    // A bad continuation byte costs only the lead byte: reading resumes right after it, so a plain
    // letter there is kept.
    i += ok ? extra + 1 : 1;
  }
  return out;
}

MapText::MapText() {
  for (const char* path : kFontFiles) {
    std::ifstream in(path, std::ios::binary);
    if (!in) continue;
    std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    auto* info = new Info;
    if (data.empty() || !stbtt_InitFont(&info->font, data.data(), 0)) {
      delete info;
      continue;
    }
    // font_ is filled only once stb_truetype has accepted the data, so loaded() also means that
    // info_ is set.
    font_ = std::move(data);
    info->font.data = font_.data();  // the vector's buffer moved with it; point at it again
    info_ = info;
    return;
  }
}

MapText::~MapText() {
  delete info_;
}

float MapText::Ascent(float px) const {
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&info_->font, &ascent, &descent, &gap);
  return ascent * stbtt_ScaleForPixelHeight(&info_->font, px);
}

const MapText::Glyph& MapText::GlyphOf(char32_t c, float px) {
  // Sizes are told apart to a quarter pixel (12 px gives 48); a size that rounds to a known key
  // reuses that glyph.
  const auto key = std::make_pair(c, static_cast<int>(std::lround(px * 4)));
  auto it = glyphs_.find(key);
  if (it != glyphs_.end()) return it->second;
  Glyph g;
  const float scale = stbtt_ScaleForPixelHeight(&info_->font, px);
  int advance = 0, bearing = 0;
  stbtt_GetCodepointHMetrics(&info_->font, static_cast<int>(c), &advance, &bearing);
  g.advance = advance * scale;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  stbtt_GetCodepointBitmapBox(&info_->font, static_cast<int>(c), scale, scale, &x0, &y0, &x1, &y1);
  g.width = x1 - x0;
  g.height = y1 - y0;
  g.xoff = x0;
  g.yoff = y0;
  // A blank such as a space has an empty box: no bitmap, only an advance.
  if (g.width > 0 && g.height > 0) {
    g.coverage.resize(static_cast<size_t>(g.width) * g.height);
    stbtt_MakeCodepointBitmap(&info_->font, g.coverage.data(), g.width, g.height, g.width, scale,
                              scale, static_cast<int>(c));
  }
  // Map nodes stay put, so the reference survives later insertions.
  return glyphs_.emplace(key, std::move(g)).first->second;
}

float MapText::Width(const std::string& text, float px) {
  if (!loaded()) return 0;
  float w = 0;
  for (char32_t c : DecodeUtf8Text(text)) w += GlyphOf(c, px).advance;
  return w;
}

float MapText::Draw(MapImage& image, float x, float y, const std::string& text, float px,
                    Rgba color) {
  if (!loaded()) return 0;
  const int baseline = static_cast<int>(std::lround(y + Ascent(px)));
  float pen = x;
  for (char32_t c : DecodeUtf8Text(text)) {
    const Glyph& g = GlyphOf(c, px);
    // Only the glyph's place is rounded; the pen keeps its fraction, so rounding errors do not add
    // up along the text.
    const int gx = static_cast<int>(std::lround(pen)) + g.xoff;
    const int gy = baseline + g.yoff;
    for (int row = 0; row < g.height; ++row)
      for (int col = 0; col < g.width; ++col)
        if (const unsigned char a = g.coverage[static_cast<size_t>(row) * g.width + col])
          image.Blend(gx + col, gy + row, color, a / 255.0f);
    pen += g.advance;
  }
  return pen - x;
}

// Eight copies, each one pixel off, go down first and the text covers their middle. A translucent
// halo grows denser where the copies overlap.
void MapText::DrawHaloed(MapImage& image, float x, float y, const std::string& text, float px,
                         Rgba color, Rgba halo) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (dx || dy) Draw(image, x + dx, y + dy, text, px, halo);
  Draw(image, x, y, text, px, color);
}

}  // namespace hh::routemap
