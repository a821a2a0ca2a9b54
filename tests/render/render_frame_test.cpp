// The world pass as a person would check it: the room is drawn and lit, cameras stack.
#include <gtest/gtest.h>

#include "platform/Layers.h"
#include "render/RenderTestScene.h"
#include "support/CaseNames.h"
#include "support/TestWorld.h"

namespace hh::test {
namespace {

using FrameTest = RenderTest;

TEST_F(FrameTest, RoomIsDrawnWithManyColoursAndSetsTheScreenSize) {
  TestWorld w;
  BuildRoom(w.engine());
  Image img = Render(w.engine());
  ASSERT_EQ(img.width, kWidth);
  ASSERT_EQ(img.height, kHeight);
  EXPECT_GT(DistinctColours(img), 80) << "a textured, lit room has many colours";
  EXPECT_EQ(w->device().screenWidth, kWidth);
  EXPECT_EQ(w->device().screenHeight, kHeight);
}

TEST_F(FrameTest, TheLampLightsItsSideOfTheRoom) {
  // The lamp hangs on the left (x < 0): the left half of the floor is brighter than the right.
  TestWorld w;
  Room room = BuildRoom(w.engine());
  room.table->SetActive(false);
  w.Find("Granny")->SetActive(false);
  w.Find("Barrel")->SetActive(false);
  Image img = Render(w.engine());
  PixelRect leftFloor{0, kHeight * 3 / 4, kWidth / 2, kHeight};
  PixelRect rightFloor{kWidth / 2, kHeight * 3 / 4, kWidth, kHeight};
  EXPECT_GT(MeanLuma(img, leftFloor), MeanLuma(img, rightFloor) * 1.5f);

  // Without the lamp the room is dark.
  room.lamp->Get<Light>()->enabled = false;
  Image dark = Render(w.engine());
  EXPECT_LT(MeanLuma(dark, leftFloor), MeanLuma(img, leftFloor) * 0.6f);
}

}  // namespace
}  // namespace hh::test

namespace hh::test {
namespace {

using CameraTest = RenderTest;

TEST_F(CameraTest, ACameraOfHigherDepthDrawsLastAndChangesTheView) {
  TestWorld w;
  Room room = BuildRoom(w.engine());
  Image first = Render(w.engine());
  SceneObject* top = w->CreateObject("TopCamera");
  top->SetPosition({0, 2.8f, 8});
  top->LookAt({0, 0, 0});
  top->Add<Camera>()->depth = 1;
  Image second = Render(w.engine());
  EXPECT_GT(DifferentPixels(first, second, Whole(first)), kWidth * kHeight / 3);

  // A lower depth draws first and is painted over: the view stays the first camera's.
  top->Get<Camera>()->depth = -1;
  Image under = Render(w.engine());
  EXPECT_LT(DifferentPixels(first, under, Whole(first)), kWidth * kHeight / 100);
  (void)room;
}

TEST_F(CameraTest, ACameraPaintedOverByOneThatClearsTheScreenIsNotDrawnAtAll) {
  // The fly-over camera over the player's: the frame is the fly-over's alone, at its cost alone.
  TestWorld w;
  Room room = BuildRoom(w.engine());
  SceneObject* top = w->CreateObject("TopCamera");
  top->SetPosition({0, 2.8f, 8});
  top->LookAt({0, 0, 0});
  top->Add<Camera>()->depth = 1;
  const Image both = Render(w.engine());
  EXPECT_EQ(window_->renderer().stats().cameras, 1);
  room.camera->Get<Camera>()->enabled = false;
  const Image alone = Render(w.engine());
  EXPECT_EQ(DifferentPixels(both, alone, Whole(both), 0.02f), 0);

  // One that clears only the depth draws over the camera under it: both are drawn.
  room.camera->Get<Camera>()->enabled = true;
  top->Get<Camera>()->clearDepthOnly = true;
  Render(w.engine());
  EXPECT_EQ(window_->renderer().stats().cameras, 2);
}

TEST_F(CameraTest, HandCameraDrawsOnlyItsLayerOverTheWorld) {
  TestWorld w;
  Room room = BuildRoom(w.engine());
  room.camera->Get<Camera>()->cullingMask = kAllLayers & ~LayerBit(kLayerHand);
  // The held object floats right in front of the eye, on the hand layer.
  SceneObject* held =
      AddBox(w.engine(), "Held", room.camera->position() + room.camera->forward() * 0.6f,
             Vec3{0.12f}, {0.1f, 0.2f, 0.95f, 1});
  held->layer = kLayerHand;
  held->Get<MeshRenderer>()->emissive = true;
  const PixelRect centre{kWidth / 2 - 4, kHeight / 2 - 4, kWidth / 2 + 4, kHeight / 2 + 4};
  const Vec3 blue{0.1f, 0.2f, 0.95f};

  Image worldOnly = Render(w.engine());
  EXPECT_EQ(PixelsNear(worldOnly, centre, blue), 0) << "the main camera skips the hand layer";

  SceneObject* handCam = w->CreateObject("CameraFPS", room.camera);
  auto* hc = handCam->Add<Camera>();
  hc->depth = 1;
  hc->clearDepthOnly = true;
  hc->cullingMask = LayerBit(kLayerHand);
  Image withHand = Render(w.engine());
  EXPECT_EQ(PixelsNear(withHand, centre, blue), 64) << "the hand camera draws the held object";
  // It clears only depth: away from the held object the world is still the main camera's.
  const PixelRect corner{0, 0, kWidth / 4, kHeight / 4};
  EXPECT_EQ(DifferentPixels(worldOnly, withHand, corner), 0);

  // Inside a wall the held object still shows: the hand camera's depth starts clear.
  held->SetPosition(room.camera->position() + room.camera->forward() * 0.6f);
  AddBox(w.engine(), "WallInFront", room.camera->position() + room.camera->forward() * 0.5f,
         {3, 3, 0.3f}, {0.9f, 0.9f, 0.9f, 1});
  Image blocked = Render(w.engine());
  EXPECT_EQ(PixelsNear(blocked, centre, blue), 64);
}

TEST_F(CameraTest, WithoutCamerasTheFrameIsBlack) {
  TestWorld w;
  Room room = BuildRoom(w.engine());
  room.camera->Get<Camera>()->enabled = false;
  Image img = Render(w.engine());
  EXPECT_EQ(PixelsNear(img, Whole(img), {0, 0, 0}, 0.01f), kWidth * kHeight);
}

TEST_F(CameraTest, BackgroundColourFillsEmptySpace) {
  TestWorld w;
  SceneObject* cam = w->CreateObject("Camera");
  cam->Add<Camera>()->background = {0.2f, 0.6f, 0.3f, 1};
  Image img = Render(w.engine());
  EXPECT_EQ(PixelsNear(img, Whole(img), {0.2f, 0.6f, 0.3f}, 0.01f), kWidth * kHeight);
}

// Things that must not draw: a red box right in front of the camera, switched off in turn.
struct HiddenCase {
  const char* name;
  void (*hide)(SceneObject& box, Camera& cam);
};

class HiddenObjectTest : public RenderTest, public ::testing::WithParamInterface<HiddenCase> {};

TEST_P(HiddenObjectTest, IsNotDrawn) {
  TestWorld w;
  Room room = BuildRoom(w.engine());
  SceneObject* box =
      AddBox(w.engine(), "Red", room.camera->position() + room.camera->forward() * 2.0f, Vec3{0.6f},
             {1, 0, 0, 1});
  box->Get<MeshRenderer>()->emissive = true;
  const PixelRect centre{kWidth / 2 - 5, kHeight / 2 - 5, kWidth / 2 + 5, kHeight / 2 + 5};
  Image shown = Render(w.engine());
  ASSERT_EQ(PixelsNear(shown, centre, {1, 0, 0}), 100);
  GetParam().hide(*box, *room.camera->Get<Camera>());
  Image hidden = Render(w.engine());
  EXPECT_EQ(PixelsNear(hidden, centre, {1, 0, 0}), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Render, HiddenObjectTest,
    ::testing::Values(
        HiddenCase{"RendererDisabled",
                   [](SceneObject& b, Camera&) { b.Get<MeshRenderer>()->enabled = false; }},
        HiddenCase{"ObjectInactive", [](SceneObject& b, Camera&) { b.SetActive(false); }},
        HiddenCase{"LayerNotInMask",
                   [](SceneObject& b, Camera& c) {
                     b.layer = 4;
                     c.cullingMask &= ~LayerBit(4);
                   }},
        HiddenCase{"BehindTheCamera",
                   [](SceneObject& b, Camera&) {
                     b.Translate(-b.engine().Find("Camera")->forward() * 4.0f);
                   }},
        HiddenCase{"Destroyed", [](SceneObject& b, Camera&) { b.engine().DestroyNow(&b); }}),
    CaseName());

TEST_F(FrameTest, EmissiveSurfacesShowTheirColourInTheDark) {
  TestWorld w;
  Room room = BuildRoom(w.engine());
  room.lamp->Get<Light>()->enabled = false;
  Vec3 ahead = room.camera->position() + room.camera->forward() * 2.0f;
  SceneObject* lit = AddBox(w.engine(), "Glow", ahead + room.camera->right() * -0.5f, Vec3{0.4f},
                            {0.9f, 0.8f, 0.2f, 1});
  lit->Get<MeshRenderer>()->emissive = true;
  AddBox(w.engine(), "Dull", ahead + room.camera->right() * 0.5f, Vec3{0.4f},
         {0.9f, 0.8f, 0.2f, 1});
  Image img = Render(w.engine());
  // The emissive box on the left keeps its colour; the same box unlit on the right is dim.
  const int cy = kHeight / 2;
  PixelRect left{kWidth / 2 - 60, cy - 5, kWidth / 2 - 40, cy + 5};
  PixelRect right{kWidth / 2 + 40, cy - 5, kWidth / 2 + 60, cy + 5};
  EXPECT_GT(PixelsNear(img, left, {0.9f, 0.8f, 0.2f}, 0.05f), 150);
  EXPECT_LT(MeanLuma(img, right), MeanLuma(img, left) * 0.5f);
}

TEST_F(FrameTest, SpotLightLightsOnlyInsideItsCone) {
  TestWorld w;
  SceneObject* cam = w->CreateObject("Camera");
  cam->SetPosition({0, 6, 0});
  cam->LookAt({0, 0, 0.001f});
  cam->Add<Camera>();
  AddBox(w.engine(), "Floor", {0, -0.05f, 0}, {30, 0.1f, 30}, {0.8f, 0.8f, 0.8f, 1});
  SceneObject* spot = w->CreateObject("Spot");
  spot->SetPosition({0, 3, 0});
  spot->LookAt({0, 0, 0.001f});
  auto* l = spot->Add<Light>();
  l->type = LightType::Spot;
  l->spotAngle = 30;
  l->range = 10;
  l->intensity = 2;
  Image img = Render(w.engine());
  PixelRect centre{kWidth / 2 - 10, kHeight / 2 - 10, kWidth / 2 + 10, kHeight / 2 + 10};
  PixelRect edge{0, 0, 20, 20};
  EXPECT_GT(MeanLuma(img, centre), MeanLuma(img, edge) * 3);
}

}  // namespace
}  // namespace hh::test

namespace hh::test {
namespace {

TEST_F(FrameTest, ReducedWorldScaleStillFillsTheScreenAndKeepsTheOverlaySharp) {
  TestWorld w;
  BuildRoom(w.engine());
  UIElement* label = AddLabel(w.engine(), "Hollow House", {300, 80}, 40);
  Image full = Render(w.engine());
  window_->worldScale = 0.5f;
  Image half = Render(w.engine());
  window_->worldScale = 1.0f;
  // The same picture, softer: most pixels close to the full-size frame, none left black.
  EXPECT_LT(DifferentPixels(full, half, Whole(full), 0.15f), kWidth * kHeight / 10);
  EXPECT_GT(DistinctColours(half), 60);
  // The label is drawn at full size over it either way.
  PixelRect inside = ToPixelRect(UILayout::ScreenRect(*label, kWidth, kHeight));
  EXPECT_EQ(PixelsNear(half, inside, {1, 1, 1}, 0.05f), PixelsNear(full, inside, {1, 1, 1}, 0.05f));
}

}  // namespace
}  // namespace hh::test
