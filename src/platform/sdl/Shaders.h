// Shader programs of the world pass: lit meshes and world text. The sources keep to what
// GLSL ES 3.00 also has (no doubles, no geometry stages), so the same code ports to phones.
#pragma once

#include <string>

#include "platform/sdl/GlApi.h"

namespace hh::gl {

// Compiles and links a program from vertex and fragment sources. 0 with `error` set on failure.
GLuint BuildProgram(const char* vertexSource, const char* fragmentSource, std::string* error);

// Lit, textured, fogged meshes, lit per vertex (see the uniform list in Shaders.cpp).
extern const char* const kMeshVertexShader;
extern const char* const kMeshFragmentShader;
// The same, lit per pixel (for meshes in a spot light's cone).
extern const char* const kMeshPixelVertexShader;
extern const char* const kMeshPixelFragmentShader;
// Depth only, for the pre-pass of opaque meshes.
extern const char* const kDepthVertexShader;
extern const char* const kDepthFragmentShader;
// Glyph quads in the world sampling the font atlas's alpha.
extern const char* const kTextVertexShader;
extern const char* const kTextFragmentShader;

// Most point and spot lights one mesh is lit by: the strongest at the mesh. A surface that
// spans several rooms (a floor, a ceiling, a long wall) takes more, or rooms would go dark.
inline constexpr int kMaxLocalLights = 4;
inline constexpr int kMaxLocalLightsWide = 8;
inline constexpr float kWideRadius = 4.0f;  // metres of bounding radius that make a mesh wide

}  // namespace hh::gl
