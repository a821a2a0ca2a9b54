// Lighting worked out at the vertices still shows what a player looks for: a lamp's pool on a
// big floor, every lamp along a long corridor, and nothing drawn that the fog has swallowed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

#include "platform/sdl/Shaders.h"
#include "render/RenderTestScene.h"
#include "support/CaseNames.h"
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

// A lamp of the house's kind lights what is near it more than what is far, under the dark
// look: the pools of light that show the way.
struct PoolCase {
  const char* name;
  float intensity, range;
};

class LampPool : public RenderTest, public ::testing::WithParamInterface<PoolCase> {};

TEST_P(LampPool, LightsTheFloorUnderItMoreThanAFarPart) {
  const PoolCase& c = GetParam();
  TestWorld w;
  SceneObject* cam = TopCamera(w.engine(), 12);
  AddBox(w.engine(), "Floor", {0, -0.1f, 0}, {24, 0.2f, 24}, {0.7f, 0.7f, 0.7f, 1});
  AddLamp(w.engine(), "Lamp", {0, 2.7f, 0}, c.range)->Get<Light>()->intensity = c.intensity;
  Image img = Render(w.engine());
  const float under = MeanLuma(img, Around(ToScreen(*cam, {0.5f, 0, 0}), 4));
  const float far = MeanLuma(img, Around(ToScreen(*cam, {c.range * 0.95f, 0, 0}), 4));
  EXPECT_GT(under, far + 0.05f);
  EXPECT_GT(under, far * 2);
}

INSTANTIATE_TEST_SUITE_P(Cases, LampPool,
                         ::testing::Values(PoolCase{"weak corner lamp", 0.6f, 5},
                                           PoolCase{"room lamp", 1.1f, 8},
                                           PoolCase{"bright yard lamp", 1.3f, 11}),
                         CaseName());

class FlickerRender : public RenderTest {
 protected:
  // The mean brightness of each of 90 frames of a floor under one failing lamp.
  std::vector<float> Frames(uint64_t seed) {
    TestWorld w("", seed);
    TopCamera(w.engine(), 8);
    AddBox(w.engine(), "Floor", {0, -0.1f, 0}, {10, 0.2f, 10}, {0.7f, 0.7f, 0.7f, 1});
    AddLamp(w.engine(), "FailingLamp", {0, 2.7f, 0}, 8)->Get<Light>()->flicker = 1.0f;
    std::vector<float> out;
    for (int i = 0; i < 90; ++i) {
      Image img = Render(w.engine());
      out.push_back(MeanLuma(img, Whole(img)));
    }
    return out;
  }
};

TEST_F(FlickerRender, AFlickeringLampDrawsTheSameFramesUnderTheSameSeed) {
  const auto first = Frames(5);
  const auto again = Frames(5);
  EXPECT_EQ(first, again);
  const auto [lo, hi] = std::minmax_element(first.begin(), first.end());
  EXPECT_GT(*hi - *lo, 0.02f) << "the bulb stutters within a second and a half";
  EXPECT_NE(first, Frames(6)) << "another run seed, other stutters";
}

TEST_F(LightingTest, MoreLampsThanOneMeshTakesStillDrawAndLightNearTheCamera) {
  // Thirty-six lamps over one floor, more than any mesh is lit by: the frame still draws, the
  // floor takes the lamps nearest the camera, and small boxes far off keep their own lamp.
  TestWorld w;
  SceneObject* cam = w->CreateObject("Camera");
  cam->SetPosition({-10, 9, -10});
  cam->LookAt({-10, 0, -9.999f});
  cam->Add<Camera>()->background = {0, 0, 0, 1};
  AddBox(w.engine(), "Floor", {0, -0.1f, 0}, {30, 0.2f, 30}, {0.7f, 0.7f, 0.7f, 1});
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j) {
      const float x = -12.5f + 5 * i, z = -12.5f + 5 * j;
      AddLamp(w.engine(), "Lamp" + std::to_string(i * 6 + j), {x, 2.5f, z}, 4.5f);
      AddBox(w.engine(), "Crate" + std::to_string(i * 6 + j), {x + 1, 0.3f, z}, {0.6f, 0.6f, 0.6f},
             {0.7f, 0.7f, 0.7f, 1});
    }
  Image img = Render(w.engine());
  const gl::RenderStats& stats = window_->renderer().stats();
  EXPECT_GT(stats.drawCalls, 1);
  EXPECT_EQ(stats.localLights, gl::kMaxLocalLightsWide) << "bounded, and the bound is used";
  // The lamp under the camera lights its pool; between lamps it is darker.
  const float under = MeanLuma(img, Around(ToScreen(*cam, {-12.5f, 0, -7.5f}), 4));
  const float between = MeanLuma(img, Around(ToScreen(*cam, {-10, 0, -10}), 4));
  EXPECT_GT(under, 0.15f);
  EXPECT_GT(under, between);
  // The top of a crate at the edge of the view is lit by the lamp beside it.
  const float crate = MeanLuma(img, Around(ToScreen(*cam, {-6.5f, 0.6f, -7.5f}), 2));
  EXPECT_GT(crate, 0.15f);
}

TEST_F(LightingTest, FurnitureAndFiguresCastASoftShadowOnTheFloor) {
  // Seen from above under a lamp: the floor right beside a box with a shadow is darker than
  // the floor the same distance from one without, the floor far from both is not touched, and
  // a figure always has its disc.
  TestWorld w;
  SceneObject* cam = TopCamera(w.engine(), 9);
  AddBox(w.engine(), "Floor", {0, -0.1f, 0}, {14, 0.2f, 14}, {0.7f, 0.7f, 0.7f, 1});
  AddLamp(w.engine(), "Lamp", {0, 4, 0}, 12)->Get<Light>()->intensity = 2;
  SceneObject* shaded =
      AddBox(w.engine(), "Shaded", {-2, 0.4f, 0}, {1, 0.8f, 1}, {0.3f, 0.3f, 0.3f, 1});
  shaded->Get<MeshRenderer>()->blobShadow = true;
  AddBox(w.engine(), "Plain", {2, 0.4f, 0}, {1, 0.8f, 1}, {0.3f, 0.3f, 0.3f, 1});
  SceneObject* figure = w->CreateObject("Figure");
  figure->SetPosition({0, 0.9f, -3});
  figure->SetLocalScale({0.6f, 1.8f, 0.6f});
  figure->Add<MeshRenderer>()->shape = MeshShape::Figure;
  Image img = Render(w.engine());
  const float besideShaded = MeanLuma(img, Around(ToScreen(*cam, {-2, 0, 0.55f}), 1));
  const float besidePlain = MeanLuma(img, Around(ToScreen(*cam, {2, 0, 0.55f}), 1));
  EXPECT_LT(besideShaded, besidePlain * 0.9f);
  const float farLeft = MeanLuma(img, Around(ToScreen(*cam, {-2, 0, 2.5f}), 2));
  const float farRight = MeanLuma(img, Around(ToScreen(*cam, {2, 0, 2.5f}), 2));
  EXPECT_NEAR(farLeft, farRight, 0.03f) << "the disc ends near its box";
  const float besideFigure = MeanLuma(img, Around(ToScreen(*cam, {0.3f, 0, -3}), 1));
  const float awayFromFigure = MeanLuma(img, Around(ToScreen(*cam, {0.3f, 0, -1.5f}), 1));
  EXPECT_LT(besideFigure, awayFromFigure * 0.85f);
}

TEST_F(LightingTest, ABlobShadowShowsFromAPlayersEyeHeight) {
  // Looked at across the room, not from above: the disc lies a hair over the floor, and the
  // depth test must still let it through.
  TestWorld w;
  SceneObject* cam = w->CreateObject("Camera");
  cam->SetPosition({0, 1.6f, -4.5f});
  cam->LookAt({0, 0, 0});
  cam->Add<Camera>()->background = {0, 0, 0, 1};
  AddBox(w.engine(), "Floor", {0, -0.1f, 0}, {14, 0.2f, 14}, {0.7f, 0.7f, 0.7f, 1});
  AddLamp(w.engine(), "Lamp", {0, 3, 0}, 12)->Get<Light>()->intensity = 2;
  SceneObject* table =
      AddBox(w.engine(), "Table", {-1.2f, 0.4f, 0}, {1.4f, 0.8f, 1}, {0.3f, 0.3f, 0.3f, 1});
  table->Get<MeshRenderer>()->blobShadow = true;
  AddBox(w.engine(), "Plain", {1.2f, 0.4f, 0}, {1.4f, 0.8f, 1}, {0.3f, 0.3f, 0.3f, 1});
  Image img = Render(w.engine());
  const float besideTable = MeanLuma(img, Around(ToScreen(*cam, {-1.2f, 0, -0.6f}), 2));
  const float besidePlain = MeanLuma(img, Around(ToScreen(*cam, {1.2f, 0, -0.6f}), 2));
  EXPECT_LT(besideTable, besidePlain * 0.85f);
}

TEST_F(LightingTest, TheFogThickensWhereTheCameraStandsInAMistBox) {
  TestWorld w;
  SceneObject* cam = w->CreateObject("Camera");
  cam->Add<Camera>()->background = {0.1f, 0.1f, 0.12f, 1};
  SceneObject* wall = AddBox(w.engine(), "Wall", {0, 0, 12}, {8, 8, 1}, {1, 0.2f, 0.2f, 1});
  wall->Get<MeshRenderer>()->emissive = true;
  SceneObject* mist = w->CreateObject("Mist");
  auto* fog = mist->Add<FogVolume>();
  fog->density = 0.25f;
  fog->size = {10, 10, 10};
  fog->fade = 1;
  mist->SetPosition({0, 0, -20});  // away from the camera: the look's own fog
  Image clear = Render(w.engine());
  const float clearDensity = window_->renderer().stats().fogDensity;
  mist->SetPosition({0, 0, 0});  // round the camera
  Image misty = Render(w.engine());
  EXPECT_FLOAT_EQ(clearDensity, window_->renderer().look.fogDensity);
  EXPECT_FLOAT_EQ(window_->renderer().stats().fogDensity, 0.25f);
  const PixelRect centre{kW / 2 - 3, kH / 2 - 3, kW / 2 + 3, kH / 2 + 3};
  EXPECT_GT(MeanLuma(clear, centre), MeanLuma(misty, centre) + 0.05f)
      << "the red wall fades into the mist";
}

}  // namespace
}  // namespace hh::test
