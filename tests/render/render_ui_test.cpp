// The canvas overlay and world text, drawn through the real window.
#include <gtest/gtest.h>

#include "render/RenderTestScene.h"
#include "support/TestWorld.h"

namespace hh::test {
namespace {

using OverlayTest = RenderTest;

// Draws small scenes and judges them by counting changed or matching pixels in chosen regions,
// usually between two renders with one change in between. RectOf lays an element out with the
// engine's own device size, and ToPixelRect turns the result into a region to count in. The tests
// that use RectOf render at least once before asking for it. Each test builds its own TestWorld,
// so no scene carries over, while the window and its fonts come from the fixture.
Rect RectOf(Engine& e, const UIElement& el) {
  return UILayout::ScreenRect(el, static_cast<float>(e.device().screenWidth),
                              static_cast<float>(e.device().screenHeight));
}

TEST_F(OverlayTest, LabelTextDrawsInsideItsRectOnly) {
  TestWorld w;
  BuildRoom(w.engine());
  // The label starts empty so that the first image already holds everything but the glyphs, and
  // the difference is the text alone.
  UIElement* label = AddLabel(w.engine(), "", {300, 80}, 40);
  Image before = Render(w.engine());
  label->text = "Hollow House";
  Image after = Render(w.engine());
  PixelRect inside = ToPixelRect(RectOf(w.engine(), *label));
  int changedInside = DifferentPixels(before, after, inside);
  EXPECT_GT(changedInside, 150) << "the text's glyphs";
  // The rect is part of the whole image, so equal counts mean that no pixel outside it changed.
  EXPECT_EQ(DifferentPixels(before, after, Whole(before)), changedInside)
      << "nothing is drawn outside the label's rect";
}

TEST_F(OverlayTest, LongLabelShrinksToFitItsBox) {
  TestWorld w;
  BuildRoom(w.engine());
  // The font size of 60 is twice the box's height of 30, so the text cannot fit at the size asked
  // for.
  UIElement* label = AddLabel(w.engine(), "", {120, 30}, 60);
  Image before = Render(w.engine());
  label->text = "A label far too long for its little box";
  Image after = Render(w.engine());
  PixelRect inside = ToPixelRect(RectOf(w.engine(), *label));
  EXPECT_GT(DifferentPixels(before, after, inside), 30);
  // Growing the box by one pixel tolerates rounding at its edge; a change any further out makes
  // the whole-image count larger.
  EXPECT_EQ(DifferentPixels(before, after, Whole(before)),
            DifferentPixels(before, after, Grow(inside, 1)))
      << "the text stays in its box";
}

TEST_F(OverlayTest, JapaneseLabelDrawsRealGlyphs) {
  TestWorld w;
  BuildRoom(w.engine());
  UIElement* label = AddLabel(w.engine(), "スタート", {300, 80}, 40);
  Image japanese = Render(w.engine());
  for (char32_t c : std::u32string(U"スタート"))
    EXPECT_TRUE(window_->fonts().HasGlyph(c)) << "U+" << std::hex << static_cast<int>(c);
  // Characters no font has draw the same fallback box each; real glyphs differ from that.
  label->text = "\uE000\uE001\uE002\uE003";
  // Four characters again, as in the Japanese text, so this is how that label would look if its
  // glyphs were missing.
  Image boxes = Render(w.engine());
  EXPECT_FALSE(window_->fonts().HasGlyph(0xE000));
  label->text = "";
  Image empty = Render(w.engine());
  PixelRect inside = ToPixelRect(RectOf(w.engine(), *label));
  // The empty label proves that something was drawn; the boxes below prove that it was not just
  // the fallback.
  EXPECT_GT(DifferentPixels(empty, japanese, inside), 150);
  EXPECT_GT(DifferentPixels(boxes, japanese, inside), 100);
}

TEST_F(OverlayTest, ChildrenDrawOverParentsAndInactiveOnesDoNot) {
  TestWorld w;
  SceneObject* canvas = w->CreateObject("Canvas");
  canvas->Add<Canvas>();
  SceneObject* parentObj = w->CreateObject("Parent", canvas);
  auto* parent = parentObj->Add<UIElement>();
  parent->size = {400, 300};
  parent->color = {0, 0, 1, 1};
  SceneObject* childObj = w->CreateObject("Child", parentObj);
  auto* child = childObj->Add<UIElement>();
  child->size = {100, 100};
  child->color = {1, 0, 0, 1};
  // Six pixels each way, with the far edges exclusive, so a count of 36 means every pixel in the
  // region matches.
  const PixelRect centre{kWidth / 2 - 3, kHeight / 2 - 3, kWidth / 2 + 3, kHeight / 2 + 3};
  Image img = Render(w.engine());
  EXPECT_EQ(PixelsNear(img, centre, {1, 0, 0}, 0.02f), 36);
  PixelRect parentEdge = ToPixelRect(RectOf(w.engine(), *parent));
  // A strip at the parent's left edge shows the parent only: a child 100 wide centred in 400
  // leaves 150 free on each side.
  parentEdge.x1 = parentEdge.x0 + 5;
  EXPECT_EQ(PixelsNear(img, parentEdge, {0, 0, 1}, 0.02f),
            (parentEdge.x1 - parentEdge.x0) * (parentEdge.y1 - parentEdge.y0));

  childObj->SetActive(false);
  Image noChild = Render(w.engine());
  EXPECT_EQ(PixelsNear(noChild, centre, {0, 0, 1}, 0.02f), 36);
  // The child is already inactive here, so the blue that disappears is the parent's own.
  parentObj->SetActive(false);
  Image none = Render(w.engine());
  EXPECT_EQ(PixelsNear(none, centre, {0, 0, 1}, 0.02f), 0);
}

TEST_F(OverlayTest, CanvasesDrawInSortOrder) {
  TestWorld w;
  auto addCanvas = [&](const char* name, int order, const Color& c) {
    SceneObject* cv = w->CreateObject(name);
    cv->Add<Canvas>()->sortOrder = order;
    auto* panel = w->CreateObject(std::string(name) + "Panel", cv)->Add<UIElement>();
    panel->size = {200, 200};
    panel->color = c;
  };
  // The panels share one place and size, so only the last one drawn shows. The higher order is
  // added first, so drawing in creation order would leave red on top and fail.
  addCanvas("Top", 5, {0, 1, 0, 1});
  addCanvas("Bottom", -1, {1, 0, 0, 1});
  const PixelRect centre{kWidth / 2 - 3, kHeight / 2 - 3, kWidth / 2 + 3, kHeight / 2 + 3};
  Image img = Render(w.engine());
  EXPECT_EQ(PixelsNear(img, centre, {0, 1, 0}, 0.02f), 36);
}

TEST_F(OverlayTest, PressedButtonIsDarker) {
  TestWorld w;
  SceneObject* canvas = w->CreateObject("Canvas");
  canvas->Add<Canvas>();
  auto* button = w->CreateObject("Button", canvas)->Add<UIElement>();
  button->kind = UIKind::Button;
  button->size = {300, 120};
  button->color = {0.8f, 0.8f, 0.8f, 1};
  button->text = "PLAY";
  Image up = Render(w.engine());
  PixelRect r = ToPixelRect(RectOf(w.engine(), *button));
  // A 4 by 4 patch, one pixel in from the edge and away from the caption, so it measures the
  // button's fill.
  const PixelRect corner{r.x0 + 1, r.y0 + 1, r.x0 + 5, r.y0 + 5};
  button->pressed = true;
  Image down = Render(w.engine());
  // If the corner reads 0.8 when up, it must read below 0.64 when pressed; the next check keeps it
  // from passing by turning black or vanishing.
  EXPECT_LT(MeanLuma(down, corner), MeanLuma(up, corner) * 0.8f);
  EXPECT_GT(MeanLuma(down, corner), 0.1f);
}

TEST_F(OverlayTest, StickKnobFollowsItsValue) {
  TestWorld w;
  SceneObject* canvas = w->CreateObject("Canvas");
  canvas->Add<Canvas>();
  auto* stick = w->CreateObject("Stick", canvas)->Add<UIElement>();
  stick->kind = UIKind::Stick;
  stick->size = {200, 200};
  stick->color = {1, 1, 1, 0.5f};
  Image centred = Render(w.engine());
  Rect r = RectOf(w.engine(), *stick);
  const float cx = r.x + r.w / 2, cy = r.y + r.h / 2, radius = r.w / 2;
  auto spot = [](float x, float y) {
    return PixelRect{static_cast<int>(x) - 2, static_cast<int>(y) - 2, static_cast<int>(x) + 2,
                     static_cast<int>(y) + 2};
  };
  // The stick's value comes from the input (here the test override) each frame.
  w->input().stickOverride = true;
  w->input().stickValue = {1, 0};
  Image right = Render(w.engine());
  w->input().stickValue = {0, 1};  // y up: the knob goes up the screen
  Image upward = Render(w.engine());
  // At 0.85 of the radius the spot is near the rim, which a fully pushed knob covers and a centred
  // one leaves clear.
  const PixelRect knobRight = spot(cx + radius * 0.85f, cy);
  // Screen y grows downwards, so up is cy minus the offset.
  const PixelRect knobUp = spot(cx, cy - radius * 0.85f);
  EXPECT_GT(MeanLuma(right, knobRight), MeanLuma(centred, knobRight) + 0.2f);
  EXPECT_GT(MeanLuma(upward, knobUp), MeanLuma(centred, knobUp) + 0.2f);
  // The centre must lose its brightness too, which shows that the knob moved and was not drawn a
  // second time.
  EXPECT_GT(MeanLuma(centred, spot(cx, cy)), MeanLuma(right, spot(cx, cy)) + 0.2f);
}

TEST_F(OverlayTest, LookFieldDrawsNothing) {
  TestWorld w;
  BuildRoom(w.engine());
  Image before = Render(w.engine());
  SceneObject* canvas = w->CreateObject("Canvas");
  canvas->Add<Canvas>();
  auto* look = w->CreateObject("Look", canvas)->Add<UIElement>();
  look->kind = UIKind::LookField;
  // An opaque white panel of this size would change the picture, so a zero difference means that
  // this kind is not painted at all.
  look->size = {1280, 720};
  look->color = {1, 1, 1, 1};
  Image after = Render(w.engine());
  EXPECT_EQ(DifferentPixels(before, after, Whole(before)), 0);
}

using WorldTextTest = RenderTest;

TEST_F(WorldTextTest, Text3DDrawsGlyphsWhereItStands) {
  TestWorld w;
  Room room = BuildRoom(w.engine());
  SceneObject* sign = w->CreateObject("Sign");
  // Two units straight ahead and turned like the camera, so the text lands in the middle of the
  // picture.
  sign->SetPosition(room.camera->position() + room.camera->forward() * 2.0f);
  sign->SetRotation(room.camera->rotation());
  auto* text = sign->Add<Text3D>();
  text->size = 0.3f;
  text->color = {1, 1, 0, 1};
  Image blank = Render(w.engine());
  text->text = "4 8 1 5";
  Image written = Render(w.engine());
  const PixelRect middle{kWidth / 4, kHeight / 3, kWidth * 3 / 4, kHeight * 2 / 3};
  EXPECT_GT(DifferentPixels(blank, written, middle), 100);
  // The middle region holds all the changed pixels, so no glyph strays towards the edges.
  EXPECT_EQ(DifferentPixels(blank, written, Whole(blank)), DifferentPixels(blank, written, middle));
  EXPECT_GT(PixelsNear(written, middle, {1, 1, 0}, 0.15f), 30);
}

}  // namespace
}  // namespace hh::test
