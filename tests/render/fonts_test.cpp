// Glyph baking and label layout. The atlas is baked on the CPU; no window needed.
#include <gtest/gtest.h>

#include <imgui.h>

#include <filesystem>
#include <fstream>

#include "platform/sdl/Fonts.h"
#include "platform/sdl/Png.h"
#include "platform/sdl/UIOverlay.h"
#include "support/TestWorld.h"

namespace hh::gl {
namespace {

// Each test gets its own ImGui context and a freshly baked FontSet that was given just two
// katakana. As a member, the FontSet is destroyed after TearDown, when the context is already
// gone.
class FontTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ImGui::CreateContext();
    std::string warning;
    ASSERT_TRUE(fonts.Init({U'ス', U'タ'}, &error, &warning)) << error;
    // A warning fails the set-up as well as an error, so no test body runs on a partly loaded set.
    ASSERT_TRUE(warning.empty()) << warning;
  }
  void TearDown() override { ImGui::DestroyContext(); }
  FontSet fonts;
  std::string error;
};

TEST_F(FontTest, BakesTheBaseRangesAndTheGivenCharacters) {
  // None of these were passed to Init: ASCII, accented Latin and Cyrillic have to come from the
  // base ranges.
  for (char32_t c : std::u32string(U"Az09éßЖя"))
    EXPECT_TRUE(fonts.HasGlyph(c)) << "U+" << std::hex << static_cast<int>(c);
  EXPECT_TRUE(fonts.HasGlyph(U'ス'));
  EXPECT_TRUE(fonts.HasGlyph(U'タ'));
  // The next test relies on this character being absent at first.
  EXPECT_FALSE(fonts.HasGlyph(U'ト')) << "only the characters in use are baked";
  EXPECT_FALSE(fonts.NeedsRebuild());
}

TEST_F(FontTest, NewCharactersInSceneTextAskForARebake) {
  EXPECT_FALSE(fonts.Note("Start Старт")) << "base ranges are always there";
  EXPECT_FALSE(fonts.NeedsRebuild());
  // Two of these four characters came in through Init; the long-vowel mark and the last one are
  // new, which is enough for Note to return true.
  EXPECT_TRUE(fonts.Note("スタート"));
  EXPECT_TRUE(fonts.NeedsRebuild());
  fonts.Rebuild();
  EXPECT_TRUE(fonts.HasGlyph(U'ト'));
  EXPECT_TRUE(fonts.HasGlyph(U'ー'));
  EXPECT_TRUE(fonts.HasGlyph(U'ス')) << "earlier characters stay";
  EXPECT_FALSE(fonts.Note("スタート")) << "nothing new";
  // Chinese and Korean come from the same merged face.
  fonts.Note("开始 시작");
  fonts.Rebuild();
  EXPECT_TRUE(fonts.HasGlyph(U'开'));
  EXPECT_TRUE(fonts.HasGlyph(U'시'));
}

TEST_F(FontTest, CjkGlyphsAreBakedLargerThanLatinOnes) {
  // The no-fallback lookup returns null for a missing glyph; the plain lookup would hand back a
  // substitute, and its height would be compared instead.
  const ImFontGlyph* latin = fonts.large()->FindGlyphNoFallback(L'H');
  const ImFontGlyph* kana = fonts.large()->FindGlyphNoFallback(static_cast<ImWchar>(U'タ'));
  ASSERT_TRUE(latin && kana);
  // Y0 and Y1 bound the drawn shape, not the line. With an H 20 high, the kana has to be more than
  // 19 high.
  EXPECT_GT(kana->Y1 - kana->Y0, (latin->Y1 - latin->Y0) * 0.95f);
}

TEST_F(FontTest, BadUtf8DoesNotBreakNoting) {
  // E3 82 starts a three-byte sequence whose last byte is cut off; FF and FE on the next line
  // never occur in UTF-8.
  EXPECT_NO_THROW(fonts.Note(std::string("\xE3\x82", 2)));
  EXPECT_NO_THROW(fonts.Note(std::string("\xFF\xFE ok", 5)));
}

TEST_F(FontTest, ShortLabelKeepsItsSizeAndAligns) {
  const ImFont& f = *fonts.large();
  TextLayout left = LayoutText(f, "Play", 30, 400, 100, TextAlign::Left);
  TextLayout centre = LayoutText(f, "Play", 30, 400, 100, TextAlign::Center);
  TextLayout right = LayoutText(f, "Play", 30, 400, 100, TextAlign::Right);
  ASSERT_EQ(centre.lines.size(), 1u);
  EXPECT_EQ(centre.size, 30);
  EXPECT_EQ(left.lines[0].x, 0);
  EXPECT_NEAR(centre.lines[0].x, (400 - centre.lines[0].width) / 2, 0.01f);
  EXPECT_NEAR(right.lines[0].x + right.lines[0].width, 400, 0.01f);
  // A line is as high as the font size, so the top sits at (100 - 30) / 2 = 35.
  EXPECT_NEAR(centre.lines[0].y, (100 - 30) / 2.0f, 0.01f) << "centred vertically";
}

TEST_F(FontTest, LongLabelWrapsAtSpacesWithinTheWidth) {
  const ImFont& f = *fonts.large();
  const std::string text = "Find the key to the front door before she finds you";
  TextLayout t = LayoutText(f, text, 24, 200, 400, TextAlign::Left);
  // At 24 per line the 400-high box has room for 16 lines, so only the width is tight here.
  EXPECT_EQ(t.size, 24) << "wrapping alone makes it fit";
  ASSERT_GT(t.lines.size(), 2u);
  std::string joined;
  for (const auto& l : t.lines) {
    EXPECT_LE(l.width, 200.0f) << l.text;
    // The words match again only if the layout drops the space at each break; a kept one would
    // appear twice.
    joined += (joined.empty() ? "" : " ") + l.text;
  }
  EXPECT_EQ(joined, text) << "no word lost or split";
}

TEST_F(FontTest, LabelShrinksUntilItFitsAndKeepsNewlines) {
  const ImFont& f = *fonts.large();
  TextLayout t = LayoutText(f, "GAME OVER\nTry again", 60, 150, 60, TextAlign::Center);
  // Two lines at 60 need a height of 120 in a box of 60, so the size has to fall to 30 or less.
  EXPECT_LT(t.size, 60);
  ASSERT_GE(t.lines.size(), 2u);
  EXPECT_EQ(t.lines.front().text, "GAME OVER");
  EXPECT_LE(t.size * t.lines.size(), 60.0f);
  for (const auto& l : t.lines) EXPECT_LE(l.width, 150.0f);
  // A box too small for anything stops at the smallest size rather than vanishing.
  TextLayout tiny = LayoutText(f, "Unbelievably", 40, 2, 2, TextAlign::Center);
  EXPECT_GT(tiny.size, 0);
}

TEST(FontFilesTest, CandidatesAreSearchedInOrder) {
  std::string dir = test::MakeTempDir();
  std::string present = dir + "/b.ttf";
  std::ofstream(present) << "x";
  EXPECT_EQ(FirstExisting({dir + "/a.ttf", present, dir + "/c.ttf"}), present);
  EXPECT_EQ(FirstExisting({dir + "/a.ttf"}), "");
  std::filesystem::remove_all(dir);
}

TEST(PngTest, WritesAFileWithThePngSignature) {
  std::string dir = test::MakeTempDir();
  std::vector<uint8_t> px(4 * 3 * 4, 200);
  ASSERT_TRUE(WritePng(dir + "/shot.png", px, 4, 3));
  std::ifstream f(dir + "/shot.png", std::ios::binary);
  // Zeroed first, so a short read fails the comparison. The signature's first byte is not a
  // letter, hence the offset of one below.
  char sig[8] = {};
  f.read(sig, 8);
  EXPECT_EQ(std::string(sig + 1, 3), "PNG");
  // 40 by 30 pixels need 4800 bytes, and the buffer holds 48.
  EXPECT_FALSE(WritePng(dir + "/small.png", px, 40, 30)) << "fewer pixels than the size says";
  EXPECT_FALSE(WritePng(dir + "/none/shot.png", px, 4, 3)) << "a folder that does not exist";
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace hh::gl
