#include "platform/sdl/Shaders.h"

#include <vector>

namespace hh::gl {

namespace {

// Compiles one stage and returns its shader object, which the caller must delete, or 0 with
// nothing left allocated. A null `error` drops the message but not the failure.
GLuint Compile(GLenum stage, const char* source, std::string* error) {
  GLuint s = glCreateShader(stage);
  glShaderSource(s, 1, &source, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint len = 0;
    glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
    // One byte more than GL reports, all zero: a driver that gives no log has length 0, and data()
    // must still be a terminated string.
    std::vector<char> log(static_cast<size_t>(len) + 1, '\0');
    glGetShaderInfoLog(s, len, nullptr, log.data());
    if (error)
      *error =
          std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log.data();
    glDeleteShader(s);
    return 0;
  }
  return s;
}

}  // namespace

// The caller owns the program returned. `error` is written only on failure, so an old message in
// it survives a successful build.
GLuint BuildProgram(const char* vertexSource, const char* fragmentSource, std::string* error) {
  GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, error);
  if (!vs) return 0;
  GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, error);
  if (!fs) {
    // The vertex stage has already compiled here and would leak without this.
    glDeleteShader(vs);
    return 0;
  }
  GLuint p = glCreateProgram();
  glAttachShader(p, vs);
  glAttachShader(p, fs);
  glLinkProgram(p);
  // An attached shader is only marked for deletion, so the program keeps both stages until it is
  // deleted itself. Doing this before the link check covers the failure path too.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    GLint len = 0;
    glGetProgramiv(p, GL_INFO_LOG_LENGTH, &len);
    std::vector<char> log(static_cast<size_t>(len) + 1, '\0');
    glGetProgramInfoLog(p, len, nullptr, log.data());
    if (error) *error = std::string("link: ") + log.data();
    glDeleteProgram(p);
    return 0;
  }
  return p;
}

// World-space lighting, worked out per vertex: the software rasteriser pays for every shaded
// pixel, so the fragment stage only samples the texture and applies what the vertex stage
// found. Big faces are cut into cells of about a metre (Meshes.h), which keeps a lamp's pool
// round on a floor. Texture coordinates are box-mapped from the object-space position times
// the object's scale, so a texture repeats once per metre of surface (times uTexST.xy)
// whatever the size of the box.
//
// uLightPos: xyz position (metres), w range (metres). uLightColor: rgb colour times intensity,
// w 1 for a spot. uLightSpot: xyz the direction it shines, w cosine of the half cone angle.
// uFog: rgb the colour things fade to, w density (per metre).
//
// The outputs fold colour, light and fog into one multiply-add per pixel:
// pixel = texel * vMul.rgb + fog colour * vMul.a, with vMul.rgb = colour * light * f and
// vMul.a = 1 - f; the alpha is the colour's own. Each value handed on costs the software
// rasteriser work per triangle and per pixel, so there are only six.
const char* const kMeshVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
uniform mat4 uViewProj;
uniform mat4 uModel;
uniform mat3 uNormalMat;
uniform vec3 uScale;
uniform vec4 uTexST;
uniform vec4 uColor;
uniform float uEmissive;
uniform float uTwoSided;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uDirToLight;
uniform vec3 uDirColor;
uniform int uLightCount;
uniform vec4 uLightPos[8];
uniform vec4 uLightColor[8];
uniform vec4 uLightSpot[8];
uniform vec3 uCamPos;
uniform vec4 uFog;
invariant gl_Position;  // the depth pre-pass must land on the very same depths
out vec2 vUV;
out vec4 vMul;
void main() {
  vec4 w = uModel * vec4(aPos, 1.0);
  vec3 toCam = uCamPos - w.xyz;
  vec3 light = vec3(1.0);
  if (uEmissive < 0.5) {
    vec3 n = normalize(uNormalMat * aNormal);
    // A two-sided surface is lit on the side the camera sees.
    if (uTwoSided > 0.5 && dot(n, toCam) < 0.0) n = -n;
    light = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    light += uDirColor * max(dot(n, uDirToLight), 0.0);
    for (int i = 0; i < 8; i++) {
      if (i >= uLightCount) break;
      vec3 l = uLightPos[i].xyz - w.xyz;
      float d = length(l);
      float q = min(d / uLightPos[i].w, 1.0);
      l /= max(d, 0.0001);
      float fall = 1.0 - q * q;
      float k = fall * fall * max(dot(n, l), 0.0);
      if (uLightColor[i].w > 0.5) {
        float cosA = dot(-l, uLightSpot[i].xyz);
        k *= smoothstep(uLightSpot[i].w, uLightSpot[i].w + 0.08, cosA);
      }
      light += uLightColor[i].rgb * k;
    }
  }
  float f = exp(-uFog.w * length(toCam));
  vMul = vec4(uColor.rgb * light * f, 1.0 - f);
  vec3 p = aPos * uScale;
  vec3 an = abs(aNormal);
  vec2 uv = an.x > max(an.y, an.z) ? p.zy : (an.y > an.z ? p.xz : p.xy);
  vUV = uv * uTexST.xy + uTexST.zw;
  gl_Position = uViewProj * w;
}
)";

const char* const kMeshFragmentShader = R"(#version 330 core
precision highp float;
in vec2 vUV;
in vec4 vMul;
uniform sampler2D uTex;
uniform vec4 uColor;
uniform vec4 uFog;
out vec4 fragColor;
void main() {
  vec4 t = texture(uTex, vUV);
  fragColor = vec4(t.rgb * vMul.rgb + uFog.rgb * vMul.a, t.a * uColor.a);
}
)";

// The same lighting worked out per pixel, for meshes lit by a spot light: a cone's pool is
// often smaller than the cells of a mesh. Same uniforms as the per-vertex program.
const char* const kMeshPixelVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
uniform mat4 uViewProj;
uniform mat4 uModel;
uniform mat3 uNormalMat;
uniform vec3 uScale;
uniform vec4 uTexST;
invariant gl_Position;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUV;
void main() {
  vec4 w = uModel * vec4(aPos, 1.0);
  vWorld = w.xyz;
  vNormal = uNormalMat * aNormal;
  vec3 p = aPos * uScale;
  vec3 an = abs(aNormal);
  vec2 uv = an.x > max(an.y, an.z) ? p.zy : (an.y > an.z ? p.xz : p.xy);
  vUV = uv * uTexST.xy + uTexST.zw;
  gl_Position = uViewProj * w;
}
)";

const char* const kMeshPixelFragmentShader = R"(#version 330 core
precision highp float;
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUV;
uniform sampler2D uTex;
uniform vec4 uColor;
uniform float uEmissive;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uDirToLight;
uniform vec3 uDirColor;
uniform int uLightCount;
uniform vec4 uLightPos[8];
uniform vec4 uLightColor[8];
uniform vec4 uLightSpot[8];
uniform vec3 uCamPos;
uniform vec4 uFog;
out vec4 fragColor;
void main() {
  vec4 base = uColor * texture(uTex, vUV);
  vec3 c = base.rgb;
  if (uEmissive < 0.5) {
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 light = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    light += uDirColor * max(dot(n, uDirToLight), 0.0);
    for (int i = 0; i < 8; i++) {
      if (i >= uLightCount) break;
      vec3 l = uLightPos[i].xyz - vWorld;
      float d = length(l);
      float q = min(d / uLightPos[i].w, 1.0);
      l /= max(d, 0.0001);
      float fall = 1.0 - q * q;
      float k = fall * fall * max(dot(n, l), 0.0);
      if (uLightColor[i].w > 0.5) {
        float cosA = dot(-l, uLightSpot[i].xyz);
        k *= smoothstep(uLightSpot[i].w, uLightSpot[i].w + 0.08, cosA);
      }
      light += uLightColor[i].rgb * k;
    }
    c *= light;
  }
  float f = exp(-uFog.w * length(vWorld - uCamPos));
  fragColor = vec4(mix(uFog.rgb, c, f), base.a);
}
)";

// Depth only: the pre-pass that lets the lit pass shade each pixel once.
const char* const kDepthVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPos;
uniform mat4 uViewProj;
uniform mat4 uModel;
invariant gl_Position;
void main() {
  vec4 w = uModel * vec4(aPos, 1.0);
  gl_Position = uViewProj * w;
}
)";

// Empty because depth comes from gl_Position without any help from this stage; there is no colour
// output to write.
const char* const kDepthFragmentShader = R"(#version 330 core
void main() {}
)";

// Glyph quads lie in the z = 0 plane of the text's own space, and uMVP takes them straight to clip
// space. No world position is passed on, so text gets neither light nor fog.
const char* const kTextVertexShader = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUV;
uniform mat4 uMVP;
out vec2 vUV;
void main() {
  vUV = aUV;
  gl_Position = uMVP * vec4(aPos, 0.0, 1.0);
}
)";

const char* const kTextFragmentShader = R"(#version 330 core
precision highp float;
in vec2 vUV;
uniform sampler2D uTex;
uniform vec4 uColor;
out vec4 fragColor;
void main() {
  // Blended with depth writes off, so clear texels need no discard.
  fragColor = vec4(uColor.rgb, texture(uTex, vUV).a * uColor.a);
}
)";

}  // namespace hh::gl
