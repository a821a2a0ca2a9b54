// Shader programs of the world pass: lit meshes and world text. The sources keep to what
// GLSL ES 3.00 also has (no doubles, no geometry stages), so the same code ports to phones.
#pragma once

#include <string>

#include "platform/sdl/GlApi.h"

namespace hh::gl {

// Compiles and links a program from vertex and fragment sources. 0 with `error` set on failure.
GLuint BuildProgram(const char* vertexSource, const char* fragmentSource, std::string* error);

// Lit, textured, fogged meshes (see the uniform list in Shaders.cpp).
extern const char* const kMeshVertexShader;
extern const char* const kMeshFragmentShader;
// Depth only, for the pre-pass of opaque meshes.
extern const char* const kDepthVertexShader;
extern const char* const kDepthFragmentShader;
// Glyph quads in the world sampling the font atlas's alpha.
extern const char* const kTextVertexShader;
extern const char* const kTextFragmentShader;

// Most point and spot lights one mesh is lit by.
inline constexpr int kMaxLocalLights = 8;

}  // namespace hh::gl
