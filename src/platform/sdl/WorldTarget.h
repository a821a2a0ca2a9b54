// The offscreen target the world is drawn into when it is drawn at a fraction of the screen's
// pixels, and the stretch of it over the screen. The stretch is a textured quad with the
// plainest of shaders, which the software rasteriser fills on its fast path (a framebuffer blit
// with filtering costs it several times more).
#pragma once

#include <string>

#include "platform/sdl/GlApi.h"

namespace hh::gl {

class WorldTarget {
 public:
  bool Init(std::string* error);
  void Shutdown();
  // Makes the target `width` x `height` pixels (colour and depth) and binds it for drawing.
  // False (and the screen stays bound) when this OpenGL cannot draw into such a target.
  bool Begin(int width, int height);
  // Draws the target over the whole screen of `screenW` x `screenH` pixels, filtered.
  void Stretch(int screenW, int screenH);
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  void Release();

  GLuint program_ = 0, vao_ = 0, vbo_ = 0;
  bool programFailed_ = false;  // made once at the first Begin; not tried again
  GLint texLoc_ = -1;
  GLuint fbo_ = 0, color_ = 0, depth_ = 0;
  int width_ = 0, height_ = 0;
};

}  // namespace hh::gl
