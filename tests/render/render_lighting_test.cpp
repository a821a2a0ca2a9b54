// Lighting worked out at the vertices still shows what a player looks for: a lamp's pool on a
// big floor, every lamp along a long corridor, and nothing drawn that the fog has swallowed.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "render/RenderTestScene.h"
#include "support/TestWorld.h"

namespace hh::test {
namespace {

using LightingTest = RenderTest;
constexpr int kW = 480, kH = 270;  // the render tests' window

// The pixel a world point lands on through the camera.
Vec2 ToScreen(const SceneObject& camObj, const Vec3& p) {
  const Camera& cam = *camObj.Get<Camera>();
  Vec4 clip =
      gl::CameraProjection(cam, static_cast<float>(kW) / kH) * gl::CameraView(camObj) * Vec4(p, 1);
  Vec2 ndc = Vec2(clip) / clip.w;
  return {(ndc.x * 0.5f + 0.5f) * kW, (0.5f - ndc.y * 0.5f) * kH};
}

PixelRect Around(const Vec2& px, int half) {
  int x = static_cast<int>(px.x), y = static_cast<int>(px.y);
  return {std::max(0, x - half), std::max(0, y - half), std::min(kW, x + half),
          std::min(kH, y + half)};
}

SceneObject* AddLamp(Engine& e, const std::string& name, const Vec3& pos, float range) {
  SceneObject* lamp = e.CreateObject(name);
  lamp->SetPosition(pos);
  auto* l = lamp->Add<Light>();
  l->type = LightType::Point;
  l->color = {1.0f, 0.78f, 0.5f, 1};
  l->intensity = 1.4f;
  l->range = range;
  return lamp;
}

SceneObject* TopCamera(Engine& e, float height) {
  SceneObject* cam = e.CreateObject("Camera");
  cam->SetPosition({0, height, 0});
  cam->LookAt({0, 0, 0.001f});
  cam->Add<Camera>()->background = {0, 0, 0, 1};
  return cam;
}

TEST_F(LightingTest, ALampLightsAPoolInTheMiddleOfABigFloor) {
  static_assert(kW == kWidth && kH == kHeight);
  // The floor's corners are all out of the lamp's reach: lit only at its corners, the floor
  // would stay dark under the lamp.
  TestWorld w;
  SceneObject* cam = TopCamera(w.engine(), 12);
  AddBox(w.engine(), "Floor", {0, -0.1f, 0}, {24, 0.2f, 24}, {0.7f, 0.7f, 0.7f, 1});
  AddLamp(w.engine(), "Lamp", {0, 2.7f, 0}, 8);
  Image img = Render(w.engine());
  const float under = MeanLuma(img, Around(ToScreen(*cam, {0, 0, 0}), 6));
  const float away = MeanLuma(img, Around(ToScreen(*cam, {9, 0, 0}), 6));
  EXPECT_GT(under, 0.25f);
  EXPECT_GT(under, away * 3) << "a pool of light, not a flat floor";
  // The pool fades smoothly: half way out it is between the two.
  const float half = MeanLuma(img, Around(ToScreen(*cam, {3.5f, 0, 0}), 6));
  EXPECT_LT(half, under);
  EXPECT_GT(half, away);
}

TEST_F(LightingTest, ALampJustUnderTheCeilingLightsAGlowAboveIt) {
  // Seen from below: the lamp hangs 0.3 m under a big ceiling, off the ceiling's usual cell
  // corners. The glow right above it is far brighter than a metre aside.
  TestWorld w;
  SceneObject* cam = w->CreateObject("Camera");
  cam->SetPosition({0, -6, 0});
  cam->LookAt({0, 0, 0.001f});
  cam->Add<Camera>()->background = {0, 0, 0, 1};
  AddBox(w.engine(), "Ceiling", {0, 0.1f, 0}, {12, 0.2f, 12}, {0.7f, 0.7f, 0.7f, 1});
  AddLamp(w.engine(), "Lamp", {1, -0.3f, 1}, 8);
  Image img = Render(w.engine());
  const float above = MeanLuma(img, Around(ToScreen(*cam, {1, 0, 1}), 2));
  const float aside = MeanLuma(img, Around(ToScreen(*cam, {2, 0, 1}), 2));
  EXPECT_GT(above, aside * 1.8f);
}

TEST_F(LightingTest, EveryLampAlongALongFloorShowsItsPool) {
  // One floor under six lamps: a wide surface takes more than the usual cap of lights.
  TestWorld w;
  SceneObject* cam = TopCamera(w.engine(), 16);
  cam->Get<Camera>()->fieldOfView = 90;
  AddBox(w.engine(), "Floor", {0, -0.1f, 0}, {40, 0.2f, 4}, {0.7f, 0.7f, 0.7f, 1});
  const float xs[] = {-15, -9, -3, 3, 9, 15};  // metres apart: 6, each reaching 4
  for (int i = 0; i < 6; ++i)
    AddLamp(w.engine(), "Lamp" + std::to_string(i), {xs[i], 2.5f, 0}, 4.0f);
  Image img = Render(w.engine());
  for (int i = 0; i < 6; ++i) {
    const float lit = MeanLuma(img, Around(ToScreen(*cam, {xs[i], 0, 0}), 3));
    const float gap = MeanLuma(img, Around(ToScreen(*cam, {xs[i] + 3, 0, 0}), 3));
    EXPECT_GT(lit, 0.15f) << "lamp " << i;
    EXPECT_GT(lit, gap * 2) << "lamp " << i;
  }
}

TEST_F(LightingTest, ThingsLostInTheFogAreNotDrawn) {
  EXPECT_EQ(gl::FogCullDistance(0), FLT_MAX) << "no fog, no limit";
  const float density = 0.2f;
  const float limit = gl::FogCullDistance(density);
  EXPECT_LE(std::exp(-density * limit), 1.0f / 255) << "beyond it, under one colour step";

  TestWorld w;
  SceneObject* cam = w->CreateObject("Camera");
  cam->Add<Camera>()->background = {0.1f, 0.1f, 0.12f, 1};
  SceneObject* box = AddBox(w.engine(), "Far", {0, 0, limit + 5}, {4, 4, 1}, {1, 0, 0, 1});
  box->Get<MeshRenderer>()->emissive = true;
  gl::Renderer& r = window_->renderer();
  const float saved = r.look.fogDensity;
  r.look.fogDensity = density;
  Image far = Render(w.engine());
  const gl::RenderStats farStats = r.stats();
  box->SetPosition({0, 0, limit * 0.25f});
  Image near = Render(w.engine());
  const gl::RenderStats nearStats = r.stats();
  r.look.fogDensity = saved;

  EXPECT_EQ(farStats.fogCulled, 1);
  EXPECT_EQ(farStats.drawCalls, 0);
  EXPECT_EQ(PixelsNear(far, Whole(far), {0.1f, 0.1f, 0.12f}, 0.01f), kWidth * kHeight);
  EXPECT_EQ(nearStats.fogCulled, 0);
  EXPECT_EQ(nearStats.drawCalls, 1);
  const PixelRect centre{kWidth / 2 - 3, kHeight / 2 - 3, kWidth / 2 + 3, kHeight / 2 + 3};
  EXPECT_GT(far.At(kWidth / 2, kHeight / 2).x + 0.05f, 0.1f);
  EXPECT_GT(MeanLuma(near, centre), MeanLuma(far, centre)) << "nearer, the red shows through";
}

TEST_F(LightingTest, TheDepthPrepassChangesNoPixel) {
  // The pre-pass and the lit pass must land on the very same depths, or surfaces would vanish
  // where the two passes disagree.
  TestWorld w;
  BuildRoom(w.engine());
  w.Find("Granny")->SetActive(false);  // she breathes from frame to frame
  gl::Renderer& r = window_->renderer();
  const float saved = r.prepassMinRadius;
  r.prepassMinRadius = FLT_MAX;
  Image without = Render(w.engine());
  for (float radius : {2.0f, 0.0f}) {
    r.prepassMinRadius = radius;
    Image with = Render(w.engine());
    EXPECT_EQ(DifferentPixels(without, with, Whole(with), 0.02f), 0) << "radius " << radius;
  }
  r.prepassMinRadius = saved;
}

}  // namespace
}  // namespace hh::test
