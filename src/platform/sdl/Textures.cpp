#include "platform/sdl/Textures.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/Math.h"

namespace hh::gl {

namespace {

// Repeatable hash noise in [0, 1) for an integer lattice point.
float Hash(int x, int y, int seed) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
               static_cast<uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xffffff) / 16777216.0f;
}

// Smooth value noise that tiles with `period` lattice cells per texture side.
float ValueNoise(float u, float v, int period, int seed) {
  float x = u * period, y = v * period;
  int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  float fx = x - x0, fy = y - y0;
  fx = fx * fx * (3 - 2 * fx);
  fy = fy * fy * (3 - 2 * fy);
  auto at = [&](int i, int j) {
    // Periods are powers of two: a mask wraps negative lattice points too.
    if ((period & (period - 1)) == 0) return Hash(i & (period - 1), j & (period - 1), seed);
    return Hash(((i % period) + period) % period, ((j % period) + period) % period, seed);
  };
  float a = at(x0, y0), b = at(x0 + 1, y0), c = at(x0, y0 + 1), d = at(x0 + 1, y0 + 1);
  return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy;
}

float Fbm(float u, float v, int period, int seed) {
  return 0.5f * ValueNoise(u, v, period, seed) + 0.3f * ValueNoise(u, v, period * 2, seed + 1) +
         0.2f * ValueNoise(u, v, period * 4, seed + 2);
}

// Brightness in 0..1 for texture coordinates u, v in [0, 1).
using Pattern = std::function<float(float, float)>;

float Wood(float u, float v) {
  // Four planks across, each with its own tone, long grain and dark seams.
  int plank = static_cast<int>(u * 4);
  float inPlank = u * 4 - plank;
  float tone = 0.78f + 0.14f * Hash(plank, 0, 7);
  float grain = 0.5f + 0.5f * std::sin((inPlank * 9 + Fbm(u, v, 4, 3) * 6) * (2 * kPi));
  float seam = (inPlank < 0.04f || inPlank > 0.96f) ? 0.55f : 1.0f;
  return tone * (0.85f + 0.15f * grain) * seam;
}

float Brick(float u, float v) {
  // Eight courses of four bricks, every other course offset by half a brick.
  int row = static_cast<int>(v * 8);
  float x = u * 4 + (row % 2 ? 0.5f : 0.0f);
  float fx = x - std::floor(x), fy = v * 8 - row;
  bool mortar = fx < 0.05f || fy < 0.1f;
  if (mortar) return 0.55f + 0.1f * Hash(static_cast<int>(u * 256), static_cast<int>(v * 256), 9);
  int col = static_cast<int>(std::floor(x));
  return 0.8f + 0.15f * Hash(col, row, 5) + 0.08f * (Fbm(u, v, 16, 11) - 0.5f);
}

float Tiles(float u, float v) {
  float fx = u * 4 - std::floor(u * 4), fy = v * 4 - std::floor(v * 4);
  if (fx < 0.04f || fy < 0.04f) return 0.5f;
  return 0.9f + 0.08f * Hash(static_cast<int>(u * 4), static_cast<int>(v * 4), 3);
}

float Grass(float u, float v) {
  float blades = Hash(static_cast<int>(u * 256), static_cast<int>(v * 128), 21);
  return 0.6f + 0.3f * Fbm(u, v, 8, 17) + 0.12f * blades;
}

float Noise(float u, float v) {
  return 0.65f + 0.35f * Fbm(u, v, 8, 31);
}

float Stripes(float u, float /*v*/) {
  return (static_cast<int>(u * 8) % 2) ? 1.0f : 0.6f;
}

}  // namespace

namespace {

// Opacity of the blob at u, v: a rounded square (so a box's corners stay in its shadow), full
// over the middle half, eased out to none at the edges.
float BlobAlpha(float u, float v) {
  float du = u * 2 - 1, dv = v * 2 - 1;
  float r = std::sqrt(std::sqrt(du * du * du * du + dv * dv * dv * dv));
  float t = std::clamp((1 - r) / 0.45f, 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

}  // namespace

std::vector<uint8_t> TexturePixels(const std::string& name, int size) {
  if (name == kBlobTextureName && size > 0) {
    std::vector<uint8_t> px(static_cast<size_t>(size) * size * 4, 255);
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x)
        px[(static_cast<size_t>(y) * size + x) * 4 + 3] = static_cast<uint8_t>(
            std::lround(BlobAlpha((x + 0.5f) / size, (y + 0.5f) / size) * 255));
    return px;
  }
  static const std::map<std::string, Pattern> patterns = {{"wood", Wood},   {"brick", Brick},
                                                          {"tiles", Tiles}, {"grass", Grass},
                                                          {"noise", Noise}, {"stripes", Stripes}};
  auto it = patterns.find(name);
  if (it == patterns.end() || size <= 0) return {};
  std::vector<uint8_t> px(static_cast<size_t>(size) * size * 4);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      float b = std::clamp(it->second((x + 0.5f) / size, (y + 0.5f) / size), 0.0f, 1.0f);
      auto g = static_cast<uint8_t>(std::lround(b * 255));
      uint8_t* p = &px[(static_cast<size_t>(y) * size + x) * 4];
      p[0] = p[1] = p[2] = g;
      p[3] = 255;
    }
  }
  return px;
}

namespace {

// Every texture here is grey (the patterns, the white one) or white with alpha (the blob):
// one channel holds it, a quarter of RGBA, and the swizzle reads it back as the same RGBA.
enum class Channel { Grey, Alpha };

GLuint MakeTexture(const uint8_t* rgba, int size, bool mips, Channel channel) {
  const size_t texels = static_cast<size_t>(size) * size;
  const size_t from = channel == Channel::Grey ? 0 : 3;
  std::vector<uint8_t> one(texels);
  for (size_t i = 0; i < texels; ++i) one[i] = rgba[i * 4 + from];
  GLuint t = 0;
  glGenTextures(1, &t);
  glBindTexture(GL_TEXTURE_2D, t);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size, size, 0, GL_RED, GL_UNSIGNED_BYTE, one.data());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  const GLint grey[] = {GL_RED, GL_RED, GL_RED, GL_ONE};
  const GLint alpha[] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
  glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, channel == Channel::Grey ? grey : alpha);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  // Smooth up close; far away the nearest texel of the nearest mip level. The software
  // rasteriser pays per texel fetched, and a minified texture shows little of the difference.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  mips ? GL_NEAREST_MIPMAP_NEAREST : GL_LINEAR);
  if (mips) glGenerateMipmap(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, 0);
  return t;
}

}  // namespace

void TextureSet::Create() {
  const uint8_t white[4] = {255, 255, 255, 255};
  white_ = MakeTexture(white, 1, false, Channel::Grey);
}

void TextureSet::Destroy() {
  for (auto& [name, t] : byName_)
    if (t != white_) glDeleteTextures(1, &t);
  byName_.clear();
  if (white_) glDeleteTextures(1, &white_);
  white_ = 0;
}

GLuint TextureSet::Get(const std::string& name) {
  if (name.empty()) return white_;
  auto it = byName_.find(name);
  if (it != byName_.end()) return it->second;
  // Made the first time a mesh asks for it: a scene pays only for the patterns it shows.
  auto px = TexturePixels(name);
  // The blob is smooth all over: filtered without mip levels it needs none.
  const bool blob = name == kBlobTextureName;
  GLuint t = px.empty() ? white_
                        : MakeTexture(px.data(), kTextureSize, !blob,
                                      blob ? Channel::Alpha : Channel::Grey);
  byName_.emplace(name, t);
  return t;
}

}  // namespace hh::gl
