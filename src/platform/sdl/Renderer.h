// The world pass: every enabled camera in depth order draws the meshes, figures and world text
// of the layers in its culling mask, lit by one directional light and the point and spot lights
// nearest to it, with distance fog in the camera's background colour.
//
// Game coordinates are left-handed (Z forward); the view matrix mirrors Z into OpenGL's
// right-handed eye space, so front faces wind clockwise on screen.
#pragma once

#include <cfloat>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/sdl/FogBoxes.h"
#include "platform/sdl/GlApi.h"
#include "platform/sdl/Meshes.h"
#include "platform/sdl/Occlusion.h"
#include "platform/sdl/OcclusionGrid.h"
#include "platform/sdl/Textures.h"

struct ImFont;

namespace hh {
class Engine;
class Camera;
class SceneObject;
}  // namespace hh

namespace hh::gl {

// The look of the lighting, shared by every scene: a dark house at night, where the few weak
// lamps make pools of light and the corners stay dark. The ambient is a faint cold night glow,
// just enough that a wall out of every lamp's reach still shows its shape.
struct LightingLook {
  Vec3 ambientSky{0.125f, 0.125f, 0.155f};
  Vec3 ambientGround{0.055f, 0.05f, 0.055f};
  float fogDensity = 0.03f;  // per metre
};

// Metres beyond which fog of `density` (per metre) leaves less than one step of 8-bit colour
// of what is there: things further away are not drawn. Infinite without fog.
float FogCullDistance(float density);

struct RenderStats {
  int cameras = 0;
  int drawCalls = 0;
  int triangles = 0;  // sent to be drawn (a box's faces turned away are not sent)
  int culled = 0;
  int localLights = 0;   // most local lights on one mesh
  int fogCulled = 0;     // of `culled`: hidden by the fog
  int occluded = 0;      // of `culled`: entirely behind a wall, floor or other big box
  float fogDensity = 0;  // per metre, where the last camera drawn stands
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
  // Opaque meshes of at least this bounding radius (metres) lay down their depths before any
  // mesh is shaded, so that a floor is not shaded under the furniture standing on it. Off
  // (FLT_MAX) by default: with lighting per vertex, shading a pixel costs little more than the
  // depth-only pass over the walls and floors, which also costs start-up time for its shaders.
  float prepassMinRadius = FLT_MAX;
  // Metres: a light this close to a mesh bigger than a light cell cuts the mesh finer.
  static constexpr float kNearLightDistance = 1.0f;
  // Metres the eye keeps from a box beyond the near plane's margin for the box to hide things.
  static constexpr float kOccluderEyeGap = 0.1f;

 public:
  // One mesh to draw this frame.
  struct Item {
    Item(MeshShape shape, const Mat4& model, const Color& color, GLuint texture, const Vec4& texST,
         bool emissive, unsigned layerBit)
        : shape(shape),
          model(model),
          color(color),
          texture(texture),
          texST(texST),
          emissive(emissive),
          layerBit(layerBit) {}
    MeshShape shape;
    Mat4 model;
    Color color;
    GLuint texture;
    Vec4 texST;
    bool emissive;
    unsigned layerBit;
    int maxSegments = kRoundSegments;  // a figure's round parts stay low-poly however near
    bool blob = false;  // a blob shadow: not drawn far from the camera, where it cannot show
    // Worked out once a frame by Prepare.
    float det = 0;  // of the model's linear part: 0 squashed flat, < 0 mirrored
    glm::mat3 normalMat{1};
    Mat4 toLocal{1};  // inverse of `model`
    Vec3 scale{1};    // metres per unit of shape along its axes
    Divisions cuts;   // of the mesh, for its size
    int banded = -1;  // a box cut round its lamps: index of its lines (banded_)
    Vec3 centre{0};   // bounding sphere, metres
    float radius = 0;
    float distance = 0;  // from the current camera to the nearest point of the box, metres
  };

 private:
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
    float strength;  // brightest channel of `color`
  };
  struct Uniforms {
    GLint viewProj, model, normalMat, scale, texST, color, emissive, twoSided, ambientSky,
        ambientGround, dirToLight, dirColor, lightCount, lightPos, lightColor, lightSpot, camPos,
        fog, tex;
  };
  struct MeshProgram {
    GLuint id = 0;
    Uniforms u{};
    std::vector<int> uploadedLights;  // indices into visibleLights_ of what it holds
  };

  void Gather(Engine& engine);
  static void Prepare(Item& item);
  // A blob shadow under the unit box of `world`, `spread` times as wide.
  void AddBlob(const Mat4& world, float spread, unsigned layerBit);
  void DrawCamera(const SceneObject& camObj, const Camera& cam, int width, int height,
                  const ImFont* font, GLuint fontTexture);
  // Drops the visible items that lie entirely behind a big opaque box (OcclusionCuller), then
  // those behind several of them together (OcclusionGrid).
  void CullHidden(const Mat4& viewProj, const Vec3& eye, float nearClip);
  void DrawItem(const Item& item);
  // The same mesh and faces for the depth pre-pass as for the lit pass, or their depths differ.
  const GpuMesh& MeshFor(const Item& item);
  unsigned FacesSeen(const Item& item) const;  // of a box, from the current camera
  // Picks the lights (of the camera's visible ones) that shine brightest on the item into
  // itemLights_; true when one of them is a spot.
  bool ChooseLights(const Item& item);
  void UploadLights(MeshProgram& program);
  bool BuildMeshProgram(MeshProgram& p, const char* vs, const char* fs, std::string* error);
  // Make the per-pixel program and the depth pre-pass's the first time they are needed; false
  // (said once on stderr) when this OpenGL cannot build them.
  bool EnsurePixelLit();
  bool EnsureDepthProgram();
  void DrawTexts(const Mat4& viewProj, unsigned mask, const ImFont* font, GLuint fontTexture);

  MeshProgram vertexLit_, pixelLit_;
  MeshProgram* current_ = nullptr;
  bool pixelLitFailed_ = false, depthFailed_ = false;
  GLuint textProgram_ = 0, depthProgram_ = 0;
  GLint depthViewProj_ = -1, depthModel_ = -1;
  GLint textMvp_ = -1, textColor_ = -1, textTex_ = -1;
  GLuint textVao_ = 0, textVbo_ = 0;
  MeshCache meshes_;
  TextureSet textures_;
  OcclusionCuller occlusion_;
  OcclusionGrid occlusionGrid_;
  std::vector<Item> items_;
  std::vector<TextItem> texts_;
  std::vector<LightItem> lights_;
  std::vector<FogBox> fogBoxes_;
  bool hasSun_ = false;
  Vec3 sunToLight_{0, 1, 0}, sunColor_{0};
  std::vector<std::pair<const SceneObject*, const Camera*>> cameras_;
  std::vector<const Item*> opaque_, blended_;
  std::vector<const LightItem*> visibleLights_;  // of the current camera
  std::vector<std::pair<float, int>> lightScores_;
  std::vector<int> itemLights_;
  std::vector<float> textVerts_;
  GLuint boundTexture_ = 0;
  Vec3 eye_{0};                   // of the camera being drawn
  std::vector<CutLines> banded_;  // this frame's boxes cut round lamps; the first bandedCount_
  size_t bandedCount_ = 0;
  std::vector<NearLamp> nearLamps_;
  long frame_ = 0;
  RenderStats stats_;
};

}  // namespace hh::gl
