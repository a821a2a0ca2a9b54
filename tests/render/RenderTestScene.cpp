/*
 * Builds small scenes, draws them through a hidden window and measures the resulting pixels. The
 * window is made once per suite and kept in static members; SetUp decides from its state whether a
 * test runs, skips or fails. Render lends that window to one engine for a single frame, copies the
 * pixels into an Image and lets the engine go, so several engines can take turns. The statistics
 * work on such copies alone and clip their rectangle to the picture, so a rectangle may reach past
 * its edges.
 */
#include "render/RenderTestScene.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

#include "platform/sdl/Png.h"

namespace hh::test {

// These members belong to RenderTest itself, so suites built on it share them: each suite fills
// the window at its start and releases it at its end.
std::unique_ptr<gl::GameWindow> RenderTest::window_;
std::string RenderTest::error_;
bool RenderTest::noDisplay_ = false;

// The weights add up to 1, so white gives 1 and black 0. They are applied to the stored channel
// values without undoing any gamma.
float Luma(const Vec3& c) {
  return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
}

float MeanLuma(const Image& img, const PixelRect& r) {
  double sum = 0;
  int n = 0;
  for (int y = std::max(r.y0, 0); y < std::min(r.y1, img.height); ++y)
    for (int x = std::max(r.x0, 0); x < std::min(r.x1, img.width); ++x, ++n)
      sum += Luma(img.At(x, y));
  // A rectangle that is empty or wholly outside the picture gives 0, the same value as pure black.
  return n ? static_cast<float>(sum / n) : 0.0f;
}

int DistinctColours(const Image& img) {
  std::set<uint32_t> seen;
  for (size_t i = 0; i + 3 < img.rgba.size(); i += 4)
    seen.insert((img.rgba[i] >> 3) << 10 | (img.rgba[i + 1] >> 3) << 5 | img.rgba[i + 2] >> 3);
  return static_cast<int>(seen.size());
}

// Both frames must have the same size: the rectangle is clipped to `a` only, and `b` is read at
// the same coordinates.
int DifferentPixels(const Image& a, const Image& b, const PixelRect& r, float threshold) {
  int n = 0;
  for (int y = std::max(r.y0, 0); y < std::min(r.y1, a.height); ++y)
    for (int x = std::max(r.x0, 0); x < std::min(r.x1, a.width); ++x) {
      Vec3 d = glm::abs(a.At(x, y) - b.At(x, y));
      // The channel that differs most decides. At the default threshold of 0.08 a step of 20 out
      // of 255 (0.078) is ignored and one of 21 (0.082) counts.
      if (std::max({d.r, d.g, d.b}) > threshold) ++n;
    }
  return n;
}

int PixelsNear(const Image& img, const PixelRect& r, const Vec3& colour, float tolerance) {
  int n = 0;
  for (int y = std::max(r.y0, 0); y < std::min(r.y1, img.height); ++y)
    for (int x = std::max(r.x0, 0); x < std::min(r.x1, img.width); ++x) {
      Vec3 d = glm::abs(img.At(x, y) - colour);
      if (std::max({d.r, d.g, d.b}) <= tolerance) ++n;
    }
  return n;
}

PixelRect Whole(const Image& img) {
  return {0, 0, img.width, img.height};
}

// The result may have negative or too large edges; the counting functions clip them.
PixelRect Grow(const PixelRect& r, int px) {
  return {r.x0 - px, r.y0 - px, r.x1 + px, r.y1 + px};
}

PixelRect ToPixelRect(const Rect& r) {
  // Rounding goes inward, so only pixels the rectangle covers completely remain. With x = 10.3 and
  // w = 5 the result runs from 11 to 15 exclusive. A sliver within one pixel comes out empty or
  // inverted, and the loops then visit nothing.
  return {static_cast<int>(std::ceil(r.x)), static_cast<int>(std::ceil(r.y)),
          static_cast<int>(std::floor(r.x + r.w)), static_cast<int>(std::floor(r.y + r.h))};
}

SceneObject* AddBox(Engine& e, const std::string& name, const Vec3& pos, const Vec3& size,
                    const Color& color, const std::string& texture) {
  SceneObject* o = e.CreateObject(name);
  o->SetPosition(pos);
  o->SetLocalScale(size);
  auto* mr = o->Add<MeshRenderer>();
  mr->shape = MeshShape::Box;
  mr->color = color;
  mr->texture = texture;
  return o;
}

// Boxes are placed by their centres: the floor, 0.1 thick at y = -0.05, has its top at 0, and the
// table, 0.8 high at y = 0.4, stands on it.
Room BuildRoom(Engine& e) {
  Room room;
  AddBox(e, "Floor", {0, -0.05f, 3}, {10, 0.1f, 12}, {0.75f, 0.7f, 0.62f, 1}, "tiles");
  AddBox(e, "BackWall", {0, 1.5f, 9}, {10, 3, 0.2f}, {0.75f, 0.4f, 0.3f, 1}, "brick");
  AddBox(e, "LeftWall", {-5, 1.5f, 3}, {0.2f, 3, 12}, {0.6f, 0.55f, 0.45f, 1}, "wood");
  AddBox(e, "RightWall", {5, 1.5f, 3}, {0.2f, 3, 12}, {0.6f, 0.55f, 0.45f, 1}, "wood");
  AddBox(e, "Ceiling", {0, 3.05f, 3}, {10, 0.1f, 12}, {0.5f, 0.5f, 0.5f, 1}, "noise");
  room.table =
      AddBox(e, "Table", {-1.5f, 0.4f, 4}, {1.4f, 0.8f, 0.8f}, {0.55f, 0.35f, 0.2f, 1}, "wood");
  SceneObject* barrel = e.CreateObject("Barrel");
  barrel->SetPosition({2.5f, 0.5f, 6});
  auto* bm = barrel->Add<MeshRenderer>();
  bm->shape = MeshShape::Cylinder;
  bm->color = {0.3f, 0.45f, 0.3f, 1};
  bm->texture = "stripes";

  SceneObject* granny = e.CreateObject("Granny");
  granny->SetPosition({1.2f, 0.85f, 5});
  granny->SetLocalScale(Vec3{1.7f});
  granny->SetEulerAngles({0, 200, 0});
  auto* gm = granny->Add<MeshRenderer>();
  gm->shape = MeshShape::Figure;
  gm->figure = "granny";
  // Standing: her walk moves her limbs from one frame to the next, and the overlay tests
  // compare two frames of this room pixel for pixel.
  granny->Add<Animator>()->SetBool("idle", true);

  room.lamp = e.CreateObject("Lamp");
  room.lamp->SetPosition({-3.5f, 2.2f, 3});
  auto* light = room.lamp->Add<Light>();
  light->type = LightType::Point;
  light->color = {1.0f, 0.8f, 0.55f, 1};
  light->intensity = 1.6f;
  light->range = 6;
  // The bulb is a child of the lamp, so moving the lamp moves the visible bulb along with the
  // light.
  SceneObject* bulb = e.CreateObject("Bulb", room.lamp);
  bulb->SetLocalScale(Vec3{0.25f});
  auto* bulbMesh = bulb->Add<MeshRenderer>();
  bulbMesh->shape = MeshShape::Sphere;
  bulbMesh->color = {1, 0.9f, 0.6f, 1};
  bulbMesh->emissive = true;

  room.camera = e.CreateObject("Camera");
  room.camera->SetPosition({0, 1.6f, -2.5f});
  room.camera->LookAt({0, 1.0f, 4});
  room.camera->Add<Camera>();
  return room;
}

UIElement* AddLabel(Engine& e, const std::string& text, const Vec2& size, float fontSize,
                    const Vec2& position) {
  // Each call makes its own canvas, so two labels in one engine do not share one.
  SceneObject* canvas = e.CreateObject("Canvas");
  canvas->Add<Canvas>();
  SceneObject* labelObj = e.CreateObject("Label", canvas);
  auto* label = labelObj->Add<UIElement>();
  label->kind = UIKind::Label;
  label->size = size;
  label->position = position;
  label->text = text;
  label->fontSize = fontSize;
  label->textColor = {1, 1, 1, 1};
  return label;
}

void RenderTest::SetUpTestSuite() {
  gl::WindowOptions o;
  o.width = kWidth;
  o.height = kHeight;
  o.hidden = true;
  o.vsync = false;
  // A failure is not reported here; the reason stays in error_ and noDisplay_ for SetUp to judge.
  window_ = gl::GameWindow::Create(o, &error_, &noDisplay_);
}

void RenderTest::TearDownTestSuite() {
  window_.reset();
}

void RenderTest::SetUp() {
  // A machine that cannot give a context skips the tests, while any other failure to make the
  // window fails them in the assertion below.
  if (!window_ && noDisplay_) GTEST_SKIP() << "no OpenGL 3.3 context can be made here: " << error_;
  ASSERT_TRUE(window_) << error_;
}

void RenderTest::TearDown() {
  // TearDown also runs after a skip, when there is no window. Render detaches by itself, so this
  // matters for a body that left an engine attached.
  if (window_) window_->Detach();
}

Image RenderTest::Render(Engine& engine) {
  window_->Attach(engine);
  // Drawing depends on what Update returns, but EndFrame closes the frame either way.
  if (engine.Update(1.0f / 60.0f)) window_->Render(engine);
  engine.EndFrame();
  Image img;
  // The pixels are read before Present, because the back buffer's contents are undefined after a
  // swap. EXPECT is used since ASSERT cannot return from a function that returns a value.
  EXPECT_TRUE(window_->ReadPixels(img.rgba, img.width, img.height));
  // HH_RENDER_DUMP=<folder> keeps every rendered frame as a PNG, to look at.
  if (const char* dir = std::getenv("HH_RENDER_DUMP")) {
    // The number runs on through the whole process, so two frames of one test get different file
    // names.
    static int counter = 0;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(dir) + "/" + (info ? info->name() : "frame") + "-" +
                       std::to_string(counter++) + ".png";
    gl::WritePng(name, img.rgba, img.width, img.height);
  }
  window_->Present();
  window_->Detach();
  return img;
}

}  // namespace hh::test
