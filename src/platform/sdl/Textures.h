// Procedural surface textures, generated at start-up. Each is a light pattern that multiplies
// the mesh colour, and covers one metre of surface at texture scale 1 (see Shaders.cpp).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/sdl/GlApi.h"

namespace hh::gl {

// Names a MeshRenderer may use; "" (and any unknown name) is a flat surface.
inline const char* const kTextureNames[] = {"wood", "brick", "tiles", "grass", "noise", "stripes"};
inline constexpr int kTextureSize = 256;  // texels per side
// A soft dark blot, white with alpha falling from the middle to nothing at the edges: the blob
// shadow under figures and furniture, one disc over the whole texture.
inline const char* const kBlobTextureName = "blob";

// RGBA8 texels (size x size) of a named pattern; empty for an unknown name.
std::vector<uint8_t> TexturePixels(const std::string& name, int size = kTextureSize);

// The GPU textures by name, with a 1x1 white one for flat surfaces (and unknown names).
// A pattern is generated and uploaded the first time it is asked for.
class TextureSet {
 public:
  void Create();
  void Destroy();
  GLuint Get(const std::string& name);

 private:
  std::map<std::string, GLuint> byName_;
  GLuint white_ = 0;
};

}  // namespace hh::gl
