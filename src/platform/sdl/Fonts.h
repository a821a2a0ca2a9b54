// The UI fonts: DejaVu Sans with Noto Sans CJK (Japanese face) merged in, baked into the ImGui
// atlas at two sizes. Only the glyphs in use are baked (Latin, Latin-1, Cyrillic, the text
// table's characters and those of the scene's labels), which keeps a bake to a few milliseconds;
// a label with a new character asks for a rebake before the next frame.
#pragma once

#include <bitset>
#include <string>
#include <string_view>
#include <vector>

#include <imgui.h>

#include "platform/sdl/GlApi.h"
#include "platform/sdl/MappedFile.h"

namespace hh::gl {

// First existing file of the candidates, or "".
std::string FirstExisting(const std::vector<std::string>& candidates);
// Where the two font files are looked for, most likely first.
std::vector<std::string> LatinFontCandidates();
std::vector<std::string> CjkFontCandidates();

class FontSet {
 public:
  // Pixel heights of the two baked sizes; the CJK glyphs are baked 1.25x larger to look even.
  static constexpr float kSmallSize = 20.0f;
  static constexpr float kLargeSize = 44.0f;
  static constexpr float kCjkScale = 1.25f;

  // Reads the font files and bakes the first atlas. False with `error` when the Latin font is
  // missing; a missing CJK font only leaves `warning` set (those glyphs draw as boxes).
  bool Init(const std::vector<char32_t>& glyphs, std::string* error, std::string* warning);
  // Replaces the glyphs of the text table's language (a language change): the atlas keeps only
  // those and the scene text noted after this call, and is rebaked before the next drawing.
  void SetLanguageGlyphs(const std::vector<char32_t>& glyphs);
  // Notes the characters of a piece of scene text. True when one of them is not baked yet.
  bool Note(std::string_view utf8);
  bool NeedsRebuild() const { return dirty_; }
  // Rebakes the atlas with every noted character and uploads it. Call outside an ImGui frame.
  void Rebuild();
  // Once the ImGui OpenGL backend is initialised: makes its device objects and uploads the
  // atlas (one channel). Later bakes upload their texture at once, and the atlas keeps no
  // pixels of its own.
  void StartBackend();
  // Deletes the atlas texture; call while the OpenGL context is still current.
  void ReleaseTexture();

  ImFont* small() const { return small_; }
  ImFont* large() const { return large_; }
  // The font to draw at a pixel size.
  ImFont* ForSize(float px) const { return px <= kSmallSize * 1.4f ? small_ : large_; }
  GLuint atlasTexture() const;
  // True when the large font has a real glyph (not the fallback box) for the code point.
  bool HasGlyph(char32_t c) const;
  double lastBakeMilliseconds() const { return lastBakeMs_; }
  bool hasCjk() const { return !cjkData_.empty(); }

 private:
  void Request(char32_t c);
  void UploadAtlas();

  MappedFile latinData_, cjkData_;  // kept for later bakes
  std::bitset<0x10000> requested_;
  std::vector<char32_t> requestedList_;
  ImVector<ImWchar> ranges_;
  bool dirty_ = true;
  bool backendReady_ = false;
  ImFont* small_ = nullptr;
  ImFont* large_ = nullptr;
  double lastBakeMs_ = 0;
  GLuint texture_ = 0;
};

}  // namespace hh::gl
