#include "platform/sdl/Fonts.h"

#include <backends/imgui_impl_opengl3.h>

#include <chrono>
#include <cstdint>
#include <fstream>

#include "platform/sdl/Utf8.h"

namespace hh::gl {

std::string FirstExisting(const std::vector<std::string>& candidates) {
  for (const auto& c : candidates)
    if (std::ifstream(c, std::ios::binary)) return c;
  return "";
}

std::vector<std::string> LatinFontCandidates() {
  return {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
          "/usr/share/fonts/dejavu/DejaVuSans.ttf", "/usr/share/fonts/TTF/DejaVuSans.ttf",
          "/usr/local/share/fonts/DejaVuSans.ttf"};
}

std::vector<std::string> CjkFontCandidates() {
  return {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
          "/usr/share/opentype/noto/NotoSansCJK-Regular.ttc",
          "/usr/share/fonts/noto-cjk/NotoSansCJK-Regular.ttc",
          "/usr/share/fonts/google-noto-cjk/NotoSansCJK-Regular.ttc",
          "/usr/local/share/fonts/NotoSansCJK-Regular.ttc"};
}

bool FontSet::Init(const std::vector<char32_t>& glyphs, std::string* error, std::string* warning) {
  std::string latin = FirstExisting(LatinFontCandidates());
  if (latin.empty() || !latinData_.Open(latin)) {
    if (error)
      *error = "font DejaVuSans.ttf not found (install fonts-dejavu-core); looked in " +
               LatinFontCandidates().front() + " and similar places";
    return false;
  }
  std::string cjk = FirstExisting(CjkFontCandidates());
  if (cjk.empty() || !cjkData_.Open(cjk)) {
    if (warning)
      *warning =
          "font NotoSansCJK-Regular.ttc not found (install fonts-noto-cjk): Chinese, "
          "Japanese and Korean text will not show";
  }
  for (char32_t c : glyphs) Request(c);
  Rebuild();
  return true;
}

void FontSet::SetLanguageGlyphs(const std::vector<char32_t>& glyphs) {
  requested_.reset();
  requestedList_.clear();
  for (char32_t c : glyphs) Request(c);
  dirty_ = true;
}

void FontSet::Request(char32_t c) {
  if (c >= 0x10000 || c < 0x20 || requested_.test(c)) return;  // ImWchar is 16 bits here
  requested_.set(c);
  requestedList_.push_back(c);
  dirty_ = true;
}

bool FontSet::Note(std::string_view utf8) {
  bool before = dirty_;
  for (char32_t c : DecodeUtf8(utf8)) {
    // The base ranges are always baked.
    if (c < 0x100 || (c >= 0x400 && c < 0x530)) continue;
    Request(c);
  }
  return dirty_ && !before;
}

void FontSet::Rebuild() {
  auto start = std::chrono::steady_clock::now();
  ImGuiIO& io = ImGui::GetIO();
  ImFontAtlas* atlas = io.Fonts;
  atlas->Clear();

  ImFontGlyphRangesBuilder builder;
  builder.AddRanges(atlas->GetGlyphRangesDefault());
  builder.AddRanges(atlas->GetGlyphRangesCyrillic());
  for (char32_t c : requestedList_) builder.AddChar(static_cast<ImWchar>(c));
  ranges_.clear();
  builder.BuildRanges(&ranges_);

  // The CJK collection is large (its pages count as the program's memory once read): it is
  // merged only while a requested character needs it.
  bool needCjk = false;
  for (char32_t c : requestedList_) needCjk |= c >= 0x2E80;
  // The atlas copies font bytes it does not own (20 MB per size for the CJK collection), so it
  // is handed the mapped files as if it owned them, and disowned of them once built.
  auto addSize = [&](float px) {
    ImFontConfig cfg;
    cfg.FontDataOwnedByAtlas = true;
    cfg.OversampleH = 1;  // the sizes are baked near their use
    cfg.OversampleV = 1;
    cfg.PixelSnapH = true;
    ImFont* font = atlas->AddFontFromMemoryTTF(
        latinData_.data(), static_cast<int>(latinData_.size()), px, &cfg, ranges_.Data);
    if (!cjkData_.empty() && needCjk) {
      ImFontConfig merge;
      merge.FontDataOwnedByAtlas = true;
      merge.MergeMode = true;
      merge.FontNo = 0;  // the Japanese face of the collection
      merge.OversampleH = 1;
      merge.OversampleV = 1;
      merge.PixelSnapH = true;
      atlas->AddFontFromMemoryTTF(cjkData_.data(), static_cast<int>(cjkData_.size()),
                                  px * kCjkScale, &merge, ranges_.Data);
    }
    return font;
  };
  small_ = addSize(kSmallSize);
  large_ = addSize(kLargeSize);
  atlas->Build();
  for (ImFontConfig& cfg : atlas->ConfigData) cfg.FontDataOwnedByAtlas = false;  // ours, mapped
  if (backendReady_) UploadAtlas();
  dirty_ = false;
  lastBakeMs_ =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void FontSet::StartBackend() {
  // The backend would convert the atlas to RGBA and upload it (4 MB for 1024 x 1024), only for
  // the one channel we need to replace it: it is handed a 1 x 1 stand-in atlas to upload.
  ImGuiIO& io = ImGui::GetIO();
  ImFontAtlas* ours = io.Fonts;
  {
    ImFontAtlas standIn;
    standIn.TexPixelsRGBA32 = static_cast<unsigned int*>(IM_ALLOC(sizeof(unsigned int)));
    *standIn.TexPixelsRGBA32 = 0xffffffffu;
    standIn.TexWidth = standIn.TexHeight = 1;
    io.Fonts = &standIn;
    ImGui_ImplOpenGL3_CreateDeviceObjects();
    ImGui_ImplOpenGL3_DestroyFontsTexture();
    io.Fonts = ours;
  }
  backendReady_ = true;
  UploadAtlas();
}

void FontSet::UploadAtlas() {
  ImFontAtlas* atlas = ImGui::GetIO().Fonts;
  unsigned char* px = nullptr;
  int w = 0, h = 0;
  atlas->GetTexDataAsAlpha8(&px, &w, &h);
  if (!texture_) glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Coverage in the red channel, read as white with that alpha: what the overlay's shader and
  // the world text expect of the atlas.
  const GLint swizzle[] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
  glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, w, h, 0, GL_RED, GL_UNSIGNED_BYTE, px);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glBindTexture(GL_TEXTURE_2D, 0);
  atlas->SetTexID(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(texture_)));
  atlas->ClearTexData();  // uploaded: the CPU copy can go
}

void FontSet::ReleaseTexture() {
  if (texture_) glDeleteTextures(1, &texture_);
  texture_ = 0;
  ImGui::GetIO().Fonts->SetTexID(nullptr);
}

GLuint FontSet::atlasTexture() const {
  return static_cast<GLuint>(reinterpret_cast<intptr_t>(ImGui::GetIO().Fonts->TexID));
}

bool FontSet::HasGlyph(char32_t c) const {
  return large_ && c < 0x10000 && large_->FindGlyphNoFallback(static_cast<ImWchar>(c)) != nullptr;
}

}  // namespace hh::gl
