/*
 * Gives the world a framebuffer of its own, of any size, and then spreads the picture over the
 * screen. Init makes the quad, Begin binds the target for the world's draws, and Stretch samples
 * its colour texture onto framebuffer 0. Stretch relies on the program and texture that a
 * successful Begin leaves behind, so it must follow a Begin that returned true. All calls need the
 * GL context current.
 */
#include "platform/sdl/WorldTarget.h"

#include <cstdio>

#include "platform/sdl/Shaders.h"

namespace hh::gl {

namespace {

// Positions run from -1 to 1 and become texture coordinates from 0 to 1: corner (-1, -1) reads (0,
// 0) and corner (1, 1) reads (1, 1).
const char* const kStretchVertexShader = R"(#version 330 core
layout(location = 0) in vec2 aPos;
out vec2 vUV;
void main() {
  vUV = aPos * 0.5 + 0.5;
  gl_Position = vec4(aPos, 0.0, 1.0);
}
)";

const char* const kStretchFragmentShader = R"(#version 330 core
in vec2 vUV;
uniform sampler2D uTex;
out vec4 fragColor;
void main() {
  fragColor = texture(uTex, vUV);
}
)";

}  // namespace

bool WorldTarget::Init(std::string* error) {
  (void)error;
  // The stretch's program is made at the first Begin: a world drawn at full size never needs it.
  // The screen as two triangles: the rasteriser sees a rectangle.
  const float quad[] = {-1, -1, 1, -1, -1, 1, 1, 1};
  glGenVertexArrays(1, &vao_);
  glBindVertexArray(vao_);
  glGenBuffers(1, &vbo_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, sizeof(quad), quad, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  // The vertex array records the buffer bound at this moment, so vbo_ has to be bound first.
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
  glBindVertexArray(0);
  return true;
}

void WorldTarget::Shutdown() {
  Release();
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (program_) glDeleteProgram(program_);
  vbo_ = vao_ = program_ = 0;
  // Lets a Begin after the next Init try the program again.
  programFailed_ = false;
}

void WorldTarget::Release() {
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
  if (color_) glDeleteTextures(1, &color_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  fbo_ = color_ = depth_ = 0;
  // A zero size matches no real request, so the next Begin builds the target anew.
  width_ = height_ = 0;
}

// On true the target is bound, but the viewport is left to the caller. The attachments are rebuilt
// only when the size changes.
bool WorldTarget::Begin(int width, int height) {
  if (!program_) {
    // One failed build is remembered, so later frames neither compile again nor repeat the
    // message.
    if (programFailed_) return false;  // drawn at full size instead
    std::string error;
    program_ = BuildProgram(kStretchVertexShader, kStretchFragmentShader, &error);
    if (!program_) {
      std::fprintf(stderr, "hollowhouse: the world is drawn at full size: %s\n", error.c_str());
      programFailed_ = true;
      return false;
    }
    texLoc_ = glGetUniformLocation(program_, "uTex");
  }
  if (width != width_ || height != height_) {
    Release();
    glGenTextures(1, &color_);
    glBindTexture(GL_TEXTURE_2D, color_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter wants mip levels, and this texture has only level 0.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Repeating would let linear filtering blend the opposite edge into the border pixels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
      Release();
      return false;
    }
    // Recorded only once complete: after a failure the size stays 0 and the next call tries again.
    width_ = width;
    height_ = height;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  return true;
}

void WorldTarget::Stretch(int screenW, int screenH) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, screenW, screenH);
  // These states are not put back, so later drawing must set what it needs.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  glUseProgram(program_);
  glUniform1i(texLoc_, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, color_);
  glBindVertexArray(vao_);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  glBindVertexArray(0);
  glBindTexture(GL_TEXTURE_2D, 0);
  glUseProgram(0);
}

}  // namespace hh::gl
