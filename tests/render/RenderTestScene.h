// Helpers of the render tests: a small room built through the engine's API, a hidden window
// under the offscreen video driver, and pixel statistics of a rendered frame.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Components.h"
#include "platform/Engine.h"
#include "platform/UI.h"
#include "platform/sdl/GameWindow.h"

namespace hh::test {

// A rendered frame, RGBA8, rows top to bottom.
struct Image {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  Vec3 At(int x, int y) const {
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    return Vec3{p[0], p[1], p[2]} / 255.0f;
  }
};

struct PixelRect {
  int x0, y0, x1, y1;  // x1, y1 exclusive
};

float Luma(const Vec3& c);
float MeanLuma(const Image& img, const PixelRect& r);
// Distinct colours after quantising each channel to 5 bits.
int DistinctColours(const Image& img);
// Pixels of `r` whose colour differs between the two frames by more than `threshold` (0..1).
int DifferentPixels(const Image& a, const Image& b, const PixelRect& r, float threshold = 0.08f);
// Pixels of `r` within `tolerance` of `colour`.
int PixelsNear(const Image& img, const PixelRect& r, const Vec3& colour, float tolerance = 0.1f);
PixelRect Whole(const Image& img);
// The rectangle grown by `px` pixels on every side (edge pixels a shape covers in part).
PixelRect Grow(const PixelRect& r, int px);
PixelRect ToPixelRect(const Rect& r);

// A room about 10 x 3 x 10 metres: tiled floor, brick walls, a warm lamp on the left, a table,
// a granny, and a camera at the front looking in.
struct Room {
  SceneObject* camera = nullptr;
  SceneObject* lamp = nullptr;
  SceneObject* table = nullptr;
};
SceneObject* AddBox(Engine& e, const std::string& name, const Vec3& pos, const Vec3& size,
                    const Color& color, const std::string& texture = "");
Room BuildRoom(Engine& e);
// A canvas with one label; returns the label's element.
UIElement* AddLabel(Engine& e, const std::string& text, const Vec2& size, float fontSize,
                    const Vec2& position = {0, 0});

// A hidden window shared by one test suite; tests skip when no GL context can be made.
class RenderTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 480, kHeight = 270;
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;
  void TearDown() override;
  // Runs one engine frame through the window and reads it back.
  Image Render(Engine& engine);

  static std::unique_ptr<gl::GameWindow> window_;
  static std::string error_;
  static bool noDisplay_;
};

}  // namespace hh::test
