// The textures as the GPU samples them: each reads back texel for texel as the RGBA of its
// pattern, however it is stored.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdl/Shaders.h"
#include "platform/sdl/Textures.h"
#include "render/RenderTestScene.h"
#include "support/CaseNames.h"

namespace hh::test {
namespace {

const char* const kFetchVertexShader = R"(#version 330 core
void main() {
  vec2 p = vec2((gl_VertexID & 1) * 4 - 1, (gl_VertexID & 2) * 2 - 1);
  gl_Position = vec4(p, 0.0, 1.0);
}
)";

// Texel (x, y) of level 0 into pixel (x, y): no filtering between what was stored and seen.
const char* const kFetchFragmentShader = R"(#version 330 core
uniform sampler2D uTex;
out vec4 fragColor;
void main() {
  fragColor = texelFetch(uTex, ivec2(gl_FragCoord.xy), 0);
}
)";

class TextureUpload : public RenderTest, public ::testing::WithParamInterface<std::string> {
 protected:
  // The texture's level 0 as drawn into an RGBA8 target of `size` x `size`.
  static std::vector<uint8_t> Sampled(GLuint texture, int size) {
    std::string error;
    const GLuint program = gl::BuildProgram(kFetchVertexShader, kFetchFragmentShader, &error);
    EXPECT_NE(program, 0u) << error;
    GLuint colour = 0, fbo = 0, vao = 0;
    glGenTextures(1, &colour);
    glBindTexture(GL_TEXTURE_2D, colour);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size, size, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour, 0);
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    glViewport(0, 0, size, size);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glUseProgram(program);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glUniform1i(glGetUniformLocation(program, "uTex"), 0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    std::vector<uint8_t> px(static_cast<size_t>(size) * size * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size, size, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glBindVertexArray(0);
    glUseProgram(0);
    glDeleteVertexArrays(1, &vao);
    glDeleteFramebuffers(1, &fbo);
    glDeleteTextures(1, &colour);
    glDeleteProgram(program);
    return px;
  }
};

TEST_P(TextureUpload, SamplesAsItsPatternsRgba) {
  const std::string& name = GetParam();
  gl::TextureSet set;
  set.Create();
  std::vector<uint8_t> want = gl::TexturePixels(name);
  int size = gl::kTextureSize;
  if (want.empty()) {  // flat: the white texture
    want.assign(4, 255);
    size = 1;
  }
  const std::vector<uint8_t> got = Sampled(set.Get(name), size);
  set.Destroy();
  ASSERT_EQ(got.size(), want.size());
  // The fetch puts texel (x, y) at pixel (x, y), and both are read from row 0 up.
  for (size_t i = 0; i < want.size(); ++i)
    ASSERT_EQ(got[i], want[i]) << name << ": texel " << i / 4 << " channel " << i % 4;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextureUpload,
    ::testing::Values("", "wood", "brick", "tiles", "grass", "noise", "stripes", "blob"),
    CaseNameFrom([](const std::string& n) { return n.empty() ? std::string("flat") : n; }));

}  // namespace
}  // namespace hh::test
