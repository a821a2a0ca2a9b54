// The window's start: its font atlas is baked on a worker while the GL context is made, and must
// be whole, the overlay's, and on the GPU when Create returns (a start that fails while it bakes:
// tests/e2e/window_start_run_test.cpp).
#include <gtest/gtest.h>

#include <imgui.h>

#include "render/RenderTestScene.h"

namespace hh::test {
namespace {

gl::WindowOptions Hidden() {
  gl::WindowOptions o;
  o.width = 320;
  o.height = 180;
  o.hidden = true;
  o.vsync = false;
  o.glyphs = {U'ス'};
  return o;
}

TEST(WindowStart, TheFirstAtlasHoldsTheAskedCharactersAndIsUploaded) {
  std::string error;
  bool noDisplay = false;
  auto window = gl::GameWindow::Create(Hidden(), &error, &noDisplay);
  if (!window && noDisplay) GTEST_SKIP() << "no OpenGL 3.3 context can be made here: " << error;
  ASSERT_TRUE(window) << error;
  gl::FontSet& fonts = window->fonts();
  for (char32_t c : std::u32string(U"AzéЖスo"))
    EXPECT_TRUE(fonts.HasGlyph(c)) << "U+" << std::hex << static_cast<int>(c);
  EXPECT_FALSE(fonts.HasGlyph(U'ト'));
  EXPECT_FALSE(fonts.NeedsRebuild());
  EXPECT_NE(fonts.atlasTexture(), 0u);
  // The overlay draws from the same atlas, as the texture uploaded from it.
  ImFontAtlas* atlas = ImGui::GetIO().Fonts;
  ASSERT_NE(fonts.small(), nullptr);
  EXPECT_EQ(fonts.small()->ContainerAtlas, atlas);
  EXPECT_EQ(fonts.large()->ContainerAtlas, atlas);
  EXPECT_EQ(atlas->TexID,
            reinterpret_cast<ImTextureID>(static_cast<intptr_t>(fonts.atlasTexture())));
  EXPECT_GT(atlas->TexWidth, 1);
}

}  // namespace
}  // namespace hh::test
