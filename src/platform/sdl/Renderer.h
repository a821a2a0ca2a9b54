// The world pass: every enabled camera in depth order draws the meshes, figures and world text
// of the layers in its culling mask, lit by one directional light and the point and spot lights
// nearest to it, with distance fog in the camera's background colour.
//
// Game coordinates are left-handed (Z forward); the view matrix mirrors Z into OpenGL's
// right-handed eye space, so front faces wind clockwise on screen.
#pragma once

#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/sdl/GlApi.h"
#include "platform/sdl/Meshes.h"
#include "platform/sdl/Textures.h"

struct ImFont;

namespace hh {
class Engine;
class Camera;
class SceneObject;
}  // namespace hh

namespace hh::gl {

// The look of the lighting, shared by every scene: a dark house lit by warm lamps.
struct LightingLook {
  Vec3 ambientSky{0.20f, 0.20f, 0.24f};
  Vec3 ambientGround{0.10f, 0.09f, 0.09f};
  float fogDensity = 0.03f;  // per metre
};

struct RenderStats {
  int cameras = 0;
  int drawCalls = 0;
  int culled = 0;
  int localLights = 0;  // most local lights on one mesh
};

// View and projection of a camera for a screen of `aspect` (width / height).
Mat4 CameraView(const SceneObject& cameraObject);
Mat4 CameraProjection(const Camera& camera, float aspect);

class Renderer {
 public:
  bool Init(std::string* error);
  void Shutdown();
  // Draws the world into the current framebuffer, `width` x `height` pixels. `font` and
  // `fontTexture` draw world text (from the UI font atlas).
  void Draw(Engine& engine, int width, int height, const ImFont* font, GLuint fontTexture);
  const RenderStats& stats() const { return stats_; }
  LightingLook look;

 private:
  struct Item {
    int shape;
    Mat4 model;
    Color color;
    GLuint texture;
    Vec4 texST;
    bool emissive;
    unsigned layerBit;
    float distance;  // to the camera, for sorting
    Vec3 centre;     // bounding sphere, metres
    float radius;
  };
  struct TextItem {
    Mat4 model;
    std::string text;
    float size;
    Color color;
    unsigned layerBit;
  };
  struct LightItem {
    Vec3 position, direction;
    Vec3 color;  // times intensity
    float range, cosHalfAngle;
    bool spot;
    unsigned layerBit;
  };
  struct Uniforms {
    GLint viewProj, model, normalMat, scale, texST, color, emissive, ambientSky, ambientGround,
        dirToLight, dirColor, lightCount, lightPos, lightColor, lightSpot, camPos, fog, tex;
  };

  void Gather(Engine& engine);
  void DrawCamera(const SceneObject& camObj, const Camera& cam, int width, int height,
                  const ImFont* font, GLuint fontTexture);
  void DrawItem(const Item& item);
  // Uploads the lights (of the camera's visible ones) that reach the item, nearest first.
  void SetItemLights(const Item& item);
  void DrawTexts(const Mat4& viewProj, unsigned mask, const ImFont* font, GLuint fontTexture);

  GLuint meshProgram_ = 0, textProgram_ = 0, depthProgram_ = 0;
  GLint depthViewProj_ = -1, depthModel_ = -1;
  Uniforms u_{};
  GLint textMvp_ = -1, textColor_ = -1, textTex_ = -1;
  GLuint textVao_ = 0, textVbo_ = 0;
  ShapeMeshes meshes_{};
  TextureSet textures_;
  std::vector<Item> items_;
  std::vector<TextItem> texts_;
  std::vector<LightItem> lights_;
  bool hasSun_ = false;
  Vec3 sunToLight_{0, 1, 0}, sunColor_{0};
  std::vector<std::pair<const SceneObject*, const Camera*>> cameras_;
  std::vector<const Item*> opaque_, blended_;
  std::vector<const LightItem*> visibleLights_;  // of the current camera, nearest reach first
  std::vector<int> itemLights_, uploadedLights_;
  std::vector<float> textVerts_;
  GLuint boundTexture_ = 0;
  RenderStats stats_;
};

}  // namespace hh::gl
