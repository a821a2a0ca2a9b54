#include "platform/sdl/Renderer.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cstdio>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/Components.h"
#include "platform/Engine.h"
#include "platform/navigation/NavAgent.h"
#include "platform/sdl/FigurePose.h"
#include "platform/sdl/Flicker.h"
#include "platform/sdl/FogBoxes.h"
#include "platform/sdl/Shaders.h"
#include "platform/sdl/Utf8.h"

namespace hh::gl {

namespace {

using Mat3 = glm::mat3;

constexpr float kUnitBoxRadius = 0.8660254f;  // half the diagonal of the unit cube

// Planes (xyz normal, w offset) of a view-projection's frustum, normals pointing inwards.
std::array<Vec4, 6> FrustumPlanes(const Mat4& m) {
  auto row = [&](int i) { return Vec4{m[0][i], m[1][i], m[2][i], m[3][i]}; };
  Vec4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
  return {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
}

// Metres from `eye` to the nearest point of the item's box (every shape fills the unit box):
// the order that draws near surfaces first, so the depth test rejects what they hide.
float NearestDistance(const Renderer::Item& it, const Vec3& eye) {
  Vec3 local = glm::clamp(Vec3(it.toLocal * Vec4(eye, 1)), Vec3(-0.5f), Vec3(0.5f));
  return glm::length(Vec3(it.model * Vec4(local, 1)) - eye);
}

bool SphereVisible(const std::array<Vec4, 6>& planes, const Vec3& c, float radius) {
  for (const Vec4& p : planes) {
    float len = glm::length(Vec3(p));
    if (glm::dot(Vec3(p), c) + p.w < -radius * len) return false;
  }
  return true;
}

// The blob shadow: a see-through black disc just above the ground under a mesh's unit box,
// a little wider than the box, its texture stretched once over it. Raised off the ground by a
// few millimetres so the depth test keeps it over the floor at any distance in a room.
constexpr float kBlobLift = 0.015f;  // metres
constexpr float kBlobSpread = 1.7f;  // times the box's footprint
constexpr float kBlobFigureSpread = 1.8f;
constexpr float kBlobOpacity = 0.7f;
// Metres from the camera beyond which a blob is not drawn: in the dark and at that size it
// no longer shows, and each one is a blended draw the software rasteriser pays for.
constexpr float kBlobFarDistance = 9.0f;

Mat4 BlobModel(const Mat4& world, float spread) {
  return glm::translate(Mat4{1}, Vec3{0, kBlobLift, 0}) * world *
         glm::translate(Mat4{1}, Vec3{0, -0.5f, 0}) * glm::scale(Mat4{1}, Vec3{spread, 1, spread});
}

// The animator that poses a figure: on its object or the nearest parent with one.
const Animator* FindAnimator(const SceneObject& obj) {
  for (const SceneObject* o = &obj; o; o = o->parent())
    if (auto* a = o->Get<Animator>()) return a;
  return nullptr;
}

// How fast a figure moves over the ground: its own navigation agent or its nearest parent's.
float GroundSpeed(const SceneObject& obj) {
  for (const SceneObject* o = &obj; o; o = o->parent())
    if (auto* agent = o->Get<NavAgent>()) {
      Vec3 v = agent->velocity();
      return std::sqrt(v.x * v.x + v.z * v.z);
    }
  return 0;
}

// How bright a lamp object's light is this frame: below 1 while a flickering bulb stutters.
float LampLevel(const SceneObject& lampObj, const Light& light, uint64_t seed, double time) {
  if (!(light.flicker > 0)) return 1.0f;
  return FlickerLevel(seed, FlickerKey(lampObj.name()), time, light.flicker);
}

// The light a glowing mesh belongs to: its bulb dims with a flickering lamp.
const Light* OwningLamp(const SceneObject& obj) {
  const SceneObject* p = obj.parent();
  return p ? p->Get<Light>() : nullptr;
}

}  // namespace

Mat4 CameraView(const SceneObject& cameraObject) {
  Mat4 camToWorld =
      glm::translate(Mat4{1}, cameraObject.position()) * glm::mat4_cast(cameraObject.rotation());
  // Mirror Z: game forward (+Z) becomes OpenGL's -Z.
  return glm::scale(Mat4{1}, Vec3{1, 1, -1}) * glm::inverse(camToWorld);
}

float FogCullDistance(float density) {
  // exp(-density * d) below 1/256: under one step of 8-bit colour even at full brightness.
  return density > 0 ? std::log(256.0f) / density : FLT_MAX;
}

Mat4 CameraProjection(const Camera& camera, float aspect) {
  float nearClip = std::max(camera.nearClip, 0.001f);
  float farClip = std::max(camera.farClip, nearClip * 2);
  return glm::perspective(std::clamp(camera.fieldOfView, 1.0f, 179.0f) * kDeg2Rad,
                          std::max(aspect, 0.01f), nearClip, farClip);
}

bool Renderer::Init(std::string* error) {
  // The per-pixel program (spot lights) and the depth pre-pass are made the first time a frame
  // needs them: most scenes never do, and each program costs start-up time and the driver's
  // memory.
  if (!BuildMeshProgram(vertexLit_, kMeshVertexShader, kMeshFragmentShader, error)) return false;
  textProgram_ = BuildProgram(kTextVertexShader, kTextFragmentShader, error);
  if (!textProgram_) return false;
  textMvp_ = glGetUniformLocation(textProgram_, "uMVP");
  textColor_ = glGetUniformLocation(textProgram_, "uColor");
  textTex_ = glGetUniformLocation(textProgram_, "uTex");

  textures_.Create();

  glGenVertexArrays(1, &textVao_);
  glBindVertexArray(textVao_);
  glGenBuffers(1, &textVbo_);
  glBindBuffer(GL_ARRAY_BUFFER, textVbo_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float),
                        reinterpret_cast<void*>(2 * sizeof(float)));
  glBindVertexArray(0);
  if (GLenum err = glGetError(); err != GL_NO_ERROR) {
    if (error) *error = "OpenGL error " + std::to_string(err) + " while creating the renderer";
    return false;
  }
  return true;
}

bool Renderer::BuildMeshProgram(MeshProgram& p, const char* vs, const char* fs,
                                std::string* error) {
  p.id = BuildProgram(vs, fs, error);
  if (!p.id) return false;
  auto loc = [&](const char* name) { return glGetUniformLocation(p.id, name); };
  p.u = {loc("uViewProj"),   loc("uModel"),         loc("uNormalMat"),  loc("uScale"),
         loc("uTexST"),      loc("uColor"),         loc("uEmissive"),   loc("uTwoSided"),
         loc("uAmbientSky"), loc("uAmbientGround"), loc("uDirToLight"), loc("uDirColor"),
         loc("uLightCount"), loc("uLightPos"),      loc("uLightColor"), loc("uLightSpot"),
         loc("uCamPos"),     loc("uFog"),           loc("uTex")};
  return true;
}

bool Renderer::EnsurePixelLit() {
  if (pixelLit_.id) return true;
  if (pixelLitFailed_) return false;
  std::string error;
  if (!BuildMeshProgram(pixelLit_, kMeshPixelVertexShader, kMeshPixelFragmentShader, &error)) {
    std::fprintf(stderr, "hollowhouse: spot lights are lit per vertex: %s\n", error.c_str());
    pixelLitFailed_ = true;
    return false;
  }
  return true;
}

bool Renderer::EnsureDepthProgram() {
  if (depthProgram_) return true;
  if (depthFailed_) return false;
  std::string error;
  depthProgram_ = BuildProgram(kDepthVertexShader, kDepthFragmentShader, &error);
  if (!depthProgram_) {
    std::fprintf(stderr, "hollowhouse: no depth pre-pass: %s\n", error.c_str());
    depthFailed_ = true;
    return false;
  }
  depthViewProj_ = glGetUniformLocation(depthProgram_, "uViewProj");
  depthModel_ = glGetUniformLocation(depthProgram_, "uModel");
  return true;
}

void Renderer::Shutdown() {
  meshes_.Clear();
  textures_.Destroy();
  if (textVbo_) glDeleteBuffers(1, &textVbo_);
  if (textVao_) glDeleteVertexArrays(1, &textVao_);
  for (MeshProgram* p : {&vertexLit_, &pixelLit_})
    if (p->id) glDeleteProgram(p->id);
  vertexLit_ = pixelLit_ = {};
  if (textProgram_) glDeleteProgram(textProgram_);
  if (depthProgram_) glDeleteProgram(depthProgram_);
  textVbo_ = textVao_ = textProgram_ = depthProgram_ = 0;
  pixelLitFailed_ = depthFailed_ = false;
}

void Renderer::Gather(Engine& engine) {
  items_.clear();
  texts_.clear();
  lights_.clear();
  fogBoxes_.clear();
  cameras_.clear();
  hasSun_ = false;
  float sunStrength = -1;
  const float time = static_cast<float>(engine.time().time);
  const uint64_t seed = engine.config().seed;
  for (SceneObject* obj : engine.AllObjects()) {
    if (!obj->activeInHierarchy() || obj->destroyed()) continue;
    const unsigned layerBit = 1u << (obj->layer & 31);
    for (const auto& c : obj->components()) {
      Component* comp = c.get();
      if (auto* mr = dynamic_cast<MeshRenderer*>(comp)) {
        if (!mr->enabled) continue;
        Vec4 texST{mr->textureScale, mr->textureOffset};
        GLuint tex = textures_.Get(mr->texture);
        Mat4 world = obj->worldMatrix();
        if (mr->shape == MeshShape::Figure) {
          const Animator* anim = FindAnimator(*obj);
          FigurePose pose = anim ? PoseFromParams(anim->params) : FigurePose::Idle;
          pose = GaitFor(mr->figure, pose, GroundSpeed(*obj));
          AddBlob(world, kBlobFigureSpread, layerBit);
          for (const FigurePart& p : BuildFigure(mr->figure, pose, time, mr->color)) {
            items_.emplace_back(p.shape, world * p.local, p.color, textures_.Get(""),
                                Vec4{1, 1, 0, 0}, p.emissive || mr->emissive, layerBit);
            items_.back().maxSegments = kFigureRoundSegments;
          }
        } else {
          Color color = mr->color;
          if (mr->emissive)
            if (const Light* lamp = OwningLamp(*obj); lamp && lamp->enabled) {
              const float level = LampLevel(*obj->parent(), *lamp, seed, engine.time().time);
              color = {color.r * level, color.g * level, color.b * level, color.a};
            }
          items_.emplace_back(mr->shape, world, color, tex, texST, mr->emissive, layerBit);
          if (mr->blobShadow) AddBlob(world, kBlobSpread, layerBit);
        }
      } else if (auto* cam = dynamic_cast<Camera*>(comp)) {
        if (cam->enabled) cameras_.emplace_back(obj, cam);
      } else if (auto* light = dynamic_cast<Light*>(comp)) {
        if (!light->enabled || light->intensity <= 0) continue;
        Vec3 color = Vec3(light->color) * light->intensity *
                     LampLevel(*obj, *light, seed, engine.time().time);
        if (light->type == LightType::Directional) {
          float strength = light->intensity;
          if (strength > sunStrength) {
            sunStrength = strength;
            hasSun_ = true;
            sunToLight_ = -obj->forward();
            sunColor_ = color;
          }
        } else {
          float half = std::clamp(light->spotAngle, 1.0f, 179.0f) * 0.5f * kDeg2Rad;
          lights_.push_back({obj->position(), obj->forward(), color, std::max(light->range, 0.01f),
                             std::cos(half), light->type == LightType::Spot, layerBit,
                             std::max({color.r, color.g, color.b})});
        }
      } else if (auto* fog = dynamic_cast<FogVolume*>(comp)) {
        fogBoxes_.push_back({obj->position(), fog->size, fog->density, fog->fade, Vec3(fog->color),
                             fog->color.a > 0});
      } else if (auto* text = dynamic_cast<Text3D*>(comp)) {
        if (!text->text.empty())
          texts_.push_back({obj->worldMatrix(), text->text, text->size, text->color, layerBit});
      }
    }
  }
  std::stable_sort(cameras_.begin(), cameras_.end(),
                   [](const auto& a, const auto& b) { return a.second->depth < b.second->depth; });
  // Every camera fills the screen: one that clears the colour hides all drawn before it (the
  // fly-over camera over the player's), so those are not drawn at all.
  for (size_t i = cameras_.size(); i-- > 1;)
    if (!cameras_[i].second->clearDepthOnly) {
      cameras_.erase(cameras_.begin(), cameras_.begin() + static_cast<long>(i));
      break;
    }
  bandedCount_ = 0;
  // The pools seen from where the world camera stands (the first one drawn, which clears the
  // screen).
  const Vec3 viewer = cameras_.empty() ? Vec3{0} : cameras_.front().first->position();
  for (Item& it : items_) {
    Prepare(it);
    // A lamp within a metre of a big surface lights a pool finer than its cells.
    if (std::max({it.scale.x, it.scale.y, it.scale.z}) <= kLightCellSize ||
        std::abs(it.det) < 1e-12f)
      continue;
    nearLamps_.clear();
    for (const LightItem& l : lights_)
      if (NearestDistance(it, l.position) < kNearLightDistance)
        nearLamps_.push_back({Vec3(it.toLocal * Vec4(l.position, 1)),
                              FarStepsFor(glm::length(l.position - viewer))});
    if (nearLamps_.empty()) continue;
    if (it.shape != MeshShape::Box) {
      const int far = FarStepsFor(NearestDistance(it, viewer));
      it.cuts =
          DivisionsFor(it.shape, it.scale,
                       std::min(kNearLightCellSize * static_cast<float>(1 << far), kLightCellSize));
      continue;
    }
    // A box is cut finely only round its lamps.
    if (bandedCount_ == banded_.size()) banded_.emplace_back();
    banded_[bandedCount_] = BandedCutLines(it.scale, nearLamps_);
    it.banded = static_cast<int>(bandedCount_++);
  }
}

void Renderer::AddBlob(const Mat4& world, float spread, unsigned layerBit) {
  const Mat4 model = BlobModel(world, spread);
  const float w = glm::length(Vec3(model[0])), d = glm::length(Vec3(model[2]));
  if (!(w > 1e-4f && d > 1e-4f)) return;
  // Box-mapped from metres: once over the disc, its middle at the texture's centre.
  items_.emplace_back(MeshShape::Plane, model, Color{0, 0, 0, kBlobOpacity},
                      textures_.Get(kBlobTextureName), Vec4{1 / w, 1 / d, 0.5f, 0.5f}, true,
                      layerBit);  // black whatever the light: drawn unlit, fogged
  items_.back().blob = true;
}

void Renderer::Prepare(Item& it) {
  const Mat3 linear{it.model};
  it.det = glm::determinant(linear);
  it.scale = {glm::length(linear[0]), glm::length(linear[1]), glm::length(linear[2])};
  if (std::abs(it.det) >= 1e-12f) {
    it.normalMat = glm::transpose(glm::inverse(linear));
    it.toLocal = glm::inverse(it.model);
  }
  it.cuts = DivisionsFor(it.shape, it.scale);
  it.centre = Vec3{it.model[3]};
  it.radius = kUnitBoxRadius * std::max({it.scale.x, it.scale.y, it.scale.z});
}

void Renderer::Draw(Engine& engine, int width, int height, const ImFont* font, GLuint fontTexture) {
  stats_ = {};
  Gather(engine);
  glViewport(0, 0, width, height);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  if (cameras_.empty()) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return;
  }
  for (auto& [obj, cam] : cameras_) DrawCamera(*obj, *cam, width, height, font, fontTexture);
  meshes_.Sweep(frame_++);
  // Leave the state the overlay pass expects.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glFrontFace(GL_CCW);
  glBindVertexArray(0);
  glUseProgram(0);
}

void Renderer::DrawCamera(const SceneObject& camObj, const Camera& cam, int width, int height,
                          const ImFont* font, GLuint fontTexture) {
  ++stats_.cameras;
  const Vec3 camPos = camObj.position();
  eye_ = camPos;
  const Fog fog = FogAt(fogBoxes_, camPos, {look.fogDensity, Vec3(cam.background)});
  if (cam.clearDepthOnly) {
    glClear(GL_DEPTH_BUFFER_BIT);
  } else {
    glClearColor(fog.colour.r, fog.colour.g, fog.colour.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  const Mat4 viewProj =
      CameraProjection(cam, static_cast<float>(width) / std::max(height, 1)) * CameraView(camObj);
  const auto planes = FrustumPlanes(viewProj);
  const unsigned mask = cam.cullingMask;
  const float fogDensity = fog.density;
  const float fogFar = FogCullDistance(fogDensity);
  stats_.fogDensity = fogDensity;
  // Pixels per metre at one metre from the eye.
  const float focalPx = 0.5f * static_cast<float>(height) /
                        std::tan(0.5f * std::clamp(cam.fieldOfView, 1.0f, 179.0f) * kDeg2Rad);

  // Visible items: opaque ones front to back (the rasteriser skips hidden pixels early),
  // see-through ones back to front.
  opaque_.clear();
  blended_.clear();
  for (Item& it : items_) {
    if (!(it.layerBit & mask) || std::abs(it.det) < 1e-12f) continue;  // flat: nothing to see
    it.distance = NearestDistance(it, camPos);
    if (it.distance > fogFar) {
      ++stats_.culled;
      ++stats_.fogCulled;
      continue;
    }
    if (it.blob && it.distance > kBlobFarDistance) {
      ++stats_.culled;
      continue;
    }
    if (!SphereVisible(planes, it.centre, it.radius)) {
      ++stats_.culled;
      continue;
    }
    if (it.cuts.segments > 0) {
      float across = std::max(it.scale.x, it.scale.z) * focalPx / std::max(it.distance, 0.01f);
      it.cuts.segments = std::min(RoundSegmentsFor(across), it.maxSegments);
    }
    (it.color.a < 0.999f ? blended_ : opaque_).push_back(&it);
  }
  CullHidden(viewProj, camPos, cam.nearClip);
  std::sort(opaque_.begin(), opaque_.end(),
            [](const Item* a, const Item* b) { return a->distance < b->distance; });
  std::sort(blended_.begin(), blended_.end(),
            [](const Item* a, const Item* b) { return a->distance > b->distance; });

  // The local lights in view (and not lost in the fog), nearest to the camera first.
  visibleLights_.clear();
  for (const LightItem& l : lights_)
    if (SphereVisible(planes, l.position, l.range) &&
        glm::length(l.position - camPos) - l.range < fogFar)
      visibleLights_.push_back(&l);
  std::stable_sort(visibleLights_.begin(), visibleLights_.end(),
                   [&](const LightItem* a, const LightItem* b) {
                     return glm::length(a->position - camPos) < glm::length(b->position - camPos);
                   });

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  if (prepassMinRadius < FLT_MAX && EnsureDepthProgram()) {
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glUseProgram(depthProgram_);
    glUniformMatrix4fv(depthViewProj_, 1, GL_FALSE, glm::value_ptr(viewProj));
    for (const Item* it : opaque_) {
      if (it->radius < prepassMinRadius) continue;
      glUniformMatrix4fv(depthModel_, 1, GL_FALSE, glm::value_ptr(it->model));
      glFrontFace(it->det > 0 ? GL_CW : GL_CCW);
      bool twoSided = it->shape == MeshShape::Plane;
      if (twoSided) glDisable(GL_CULL_FACE);
      MeshFor(*it).DrawFaces(FacesSeen(*it));
      if (twoSided) glEnable(GL_CULL_FACE);
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  }

  const Vec3 sunDir = hasSun_ ? glm::normalize(sunToLight_) : Vec3{0, 1, 0};
  const Vec3 sunCol = hasSun_ ? sunColor_ : Vec3{0};
  for (const LightItem* l : visibleLights_)
    if (l->spot) {
      EnsurePixelLit();
      break;
    }
  for (MeshProgram* p : {&vertexLit_, &pixelLit_}) {
    if (!p->id) continue;
    const Uniforms& u = p->u;
    glUseProgram(p->id);
    glUniformMatrix4fv(u.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform3fv(u.ambientSky, 1, glm::value_ptr(look.ambientSky));
    glUniform3fv(u.ambientGround, 1, glm::value_ptr(look.ambientGround));
    glUniform3fv(u.dirToLight, 1, glm::value_ptr(sunDir));
    glUniform3fv(u.dirColor, 1, glm::value_ptr(sunCol));
    glUniform3fv(u.camPos, 1, glm::value_ptr(camPos));
    glUniform4f(u.fog, fog.colour.r, fog.colour.g, fog.colour.b, fogDensity);
    glUniform1i(u.tex, 0);
    p->uploadedLights.assign(1, -1);  // nothing uploaded yet for this camera
  }
  current_ = nullptr;
  glActiveTexture(GL_TEXTURE0);
  boundTexture_ = 0;

  for (const Item* it : opaque_) DrawItem(*it);
  glDepthMask(GL_TRUE);
  if (!blended_.empty()) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (const Item* it : blended_) DrawItem(*it);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
  }
  DrawTexts(viewProj, mask, font, fontTexture);
}

void Renderer::CullHidden(const Mat4& viewProj, const Vec3& eye, float nearClip) {
  occlusion_.Begin(eye, 2 * std::max(nearClip, 0.0f) + kOccluderEyeGap);
  for (const Item* it : opaque_)
    if (it->shape == MeshShape::Box) occlusion_.Offer(it->model, it->toLocal, it);
  occlusion_.Choose();
  auto hidden = [&](const Item* it) {
    if (!occlusion_.Hidden(it->model, it)) return false;
    ++stats_.culled;
    ++stats_.occluded;
    return true;
  };
  std::erase_if(opaque_, hidden);
  std::erase_if(blended_, hidden);

  // Then what is behind several of them together: the big boxes left in view fill a coarse
  // grid of depths, and whatever lies behind it wherever it would show goes too.
  occlusionGrid_.Begin(viewProj, nearClip);
  for (const Item* it : opaque_)
    if (it->shape == MeshShape::Box && OcclusionCuller::BigEnough(it->scale))
      occlusionGrid_.AddOccluder(it->model, FacesSeen(*it));
  auto behindGrid = [&](const Item* it) {
    if (!occlusionGrid_.Hidden(it->model)) return false;
    ++stats_.culled;
    ++stats_.occluded;
    return true;
  };
  std::erase_if(opaque_, behindGrid);
  std::erase_if(blended_, behindGrid);
}

void Renderer::DrawItem(const Item& it) {
  const bool spotLit = !it.emissive && ChooseLights(it);
  MeshProgram& p = spotLit && pixelLit_.id ? pixelLit_ : vertexLit_;
  if (current_ != &p) {
    glUseProgram(p.id);
    current_ = &p;
  }
  const Uniforms& u = p.u;
  glUniformMatrix4fv(u.model, 1, GL_FALSE, glm::value_ptr(it.model));
  glUniformMatrix3fv(u.normalMat, 1, GL_FALSE, glm::value_ptr(it.normalMat));
  glUniform3fv(u.scale, 1, glm::value_ptr(it.scale));
  glUniform4fv(u.texST, 1, glm::value_ptr(it.texST));
  glUniform4fv(u.color, 1, glm::value_ptr(it.color));
  glUniform1f(u.emissive, it.emissive ? 1.0f : 0.0f);
  if (!it.emissive) UploadLights(p);
  if (it.texture != boundTexture_) {
    glBindTexture(GL_TEXTURE_2D, it.texture);
    boundTexture_ = it.texture;
  }
  // The Z mirror of the view turns outward faces clockwise; a mirrored object turns them back.
  glFrontFace(it.det > 0 ? GL_CW : GL_CCW);
  bool twoSided = it.shape == MeshShape::Plane;
  glUniform1f(u.twoSided, twoSided ? 1.0f : 0.0f);
  if (twoSided) glDisable(GL_CULL_FACE);
  const int triangles = MeshFor(it).DrawFaces(FacesSeen(it));
  if (twoSided) glEnable(GL_CULL_FACE);
  ++stats_.drawCalls;
  stats_.triangles += triangles;
}

const GpuMesh& Renderer::MeshFor(const Item& it) {
  return it.banded >= 0 ? meshes_.Get(banded_[it.banded], frame_) : meshes_.Get(it.shape, it.cuts);
}

unsigned Renderer::FacesSeen(const Item& it) const {
  return BoxFacesSeenFrom(Vec3(it.toLocal * Vec4(eye_, 1)));
}

bool Renderer::ChooseLights(const Item& it) {
  // Each light that reaches the bounds, scored by how bright it is at their nearest point. A
  // wide surface (a floor under many lamps) is reached by all of them at full strength: it
  // keeps the ones nearest the camera (the list's order), where the player looks.
  const bool wide = it.radius > kWideRadius;
  lightScores_.clear();
  for (size_t i = 0; i < visibleLights_.size(); ++i) {
    const LightItem& l = *visibleLights_[i];
    float gap = std::max(0.0f, glm::length(l.position - it.centre) - it.radius);
    if (gap >= l.range) continue;
    float q = gap / l.range, fall = 1 - q * q;
    lightScores_.emplace_back(wide ? static_cast<float>(i) : -l.strength * fall * fall,
                              static_cast<int>(i));
  }
  const size_t cap = wide ? kMaxLocalLightsWide : kMaxLocalLights;
  if (lightScores_.size() > cap) {
    std::partial_sort(lightScores_.begin(), lightScores_.begin() + static_cast<long>(cap),
                      lightScores_.end());
    lightScores_.resize(cap);
  }
  // In the order of the camera's list, so that neighbours with the same lights share an upload.
  std::sort(lightScores_.begin(), lightScores_.end(),
            [](const auto& a, const auto& b) { return a.second < b.second; });
  itemLights_.clear();
  bool spot = false;
  for (const auto& [score, i] : lightScores_) {
    itemLights_.push_back(i);
    spot = spot || visibleLights_[i]->spot;
  }
  return spot;
}

void Renderer::UploadLights(MeshProgram& p) {
  if (itemLights_ == p.uploadedLights) return;
  p.uploadedLights = itemLights_;
  const Uniforms& u = p.u;
  Vec4 pos[kMaxLocalLightsWide], col[kMaxLocalLightsWide], spot[kMaxLocalLightsWide];
  const int n = static_cast<int>(itemLights_.size());
  for (int k = 0; k < n; ++k) {
    const LightItem& l = *visibleLights_[itemLights_[k]];
    pos[k] = Vec4{l.position, l.range};
    col[k] = Vec4{l.color, l.spot ? 1.0f : 0.0f};
    spot[k] = Vec4{glm::normalize(l.direction), l.cosHalfAngle};
  }
  glUniform1i(u.lightCount, n);
  if (n > 0) {
    glUniform4fv(u.lightPos, n, glm::value_ptr(pos[0]));
    glUniform4fv(u.lightColor, n, glm::value_ptr(col[0]));
    glUniform4fv(u.lightSpot, n, glm::value_ptr(spot[0]));
  }
  stats_.localLights = std::max(stats_.localLights, n);
}

void Renderer::DrawTexts(const Mat4& viewProj, unsigned mask, const ImFont* font,
                         GLuint fontTexture) {
  if (!font || !fontTexture || texts_.empty()) return;
  // Glyph quads of every text in object space (metres, x right, y up, centred on the origin).
  textVerts_.clear();
  std::vector<std::pair<size_t, size_t>> ranges;  // first vertex, vertex count per text
  for (const TextItem& t : texts_) {
    size_t first = textVerts_.size() / 4;
    if (t.layerBit & mask) {
      const float s = t.size / font->FontSize;  // metres per font pixel
      std::vector<std::string> lines;
      for (size_t start = 0;;) {
        size_t nl = t.text.find('\n', start);
        lines.push_back(t.text.substr(start, nl == std::string::npos ? nl : nl - start));
        if (nl == std::string::npos) break;
        start = nl + 1;
      }
      float top = lines.size() * font->FontSize * 0.5f;
      for (size_t li = 0; li < lines.size(); ++li) {
        float w = font->CalcTextSizeA(font->FontSize, FLT_MAX, 0, lines[li].c_str()).x;
        float x = -w * 0.5f, lineTop = li * font->FontSize;
        for (char32_t c : DecodeUtf8(lines[li])) {
          const ImFontGlyph* g = font->FindGlyph(static_cast<ImWchar>(c < 0x10000 ? c : 0xFFFD));
          if (!g) continue;
          if (g->Visible) {
            float x0 = (x + g->X0) * s, x1 = (x + g->X1) * s;
            float y0 = top * s - (lineTop + g->Y0) * s, y1 = top * s - (lineTop + g->Y1) * s;
            const float q[6][4] = {{x0, y0, g->U0, g->V0}, {x1, y0, g->U1, g->V0},
                                   {x1, y1, g->U1, g->V1}, {x0, y0, g->U0, g->V0},
                                   {x1, y1, g->U1, g->V1}, {x0, y1, g->U0, g->V1}};
            for (const auto& v : q) textVerts_.insert(textVerts_.end(), v, v + 4);
          }
          x += g->AdvanceX;
        }
      }
    }
    ranges.emplace_back(first, textVerts_.size() / 4 - first);
  }
  if (textVerts_.empty()) return;
  glUseProgram(textProgram_);
  glBindVertexArray(textVao_);
  glBindBuffer(GL_ARRAY_BUFFER, textVbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(textVerts_.size() * sizeof(float)),
               textVerts_.data(), GL_STREAM_DRAW);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, fontTexture);
  boundTexture_ = fontTexture;
  glUniform1i(textTex_, 0);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  for (size_t i = 0; i < texts_.size(); ++i) {
    if (ranges[i].second == 0) continue;
    Mat4 mvp = viewProj * texts_[i].model;
    glUniformMatrix4fv(textMvp_, 1, GL_FALSE, glm::value_ptr(mvp));
    glUniform4fv(textColor_, 1, glm::value_ptr(texts_[i].color));
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(ranges[i].first),
                 static_cast<GLsizei>(ranges[i].second));
    ++stats_.drawCalls;
  }
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glEnable(GL_CULL_FACE);
  glBindVertexArray(0);
}

}  // namespace hh::gl
