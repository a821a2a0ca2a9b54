// The chapter-one house ("gameplay") drawn through the real window: the lamps light it, a pick-up
// puts its message on screen, a cabinet shows its own view, and a Japanese message draws glyphs.
#include <gtest/gtest.h>

#include <string>

#include "core/VariblesGlobal.h"
#include "core/VariblesGlobalText.h"
#include "platform/physics/PhysicsWorld.h"
#include "player/CameraHide.h"
#include "render/RenderTestScene.h"
#include "support/TestWorld.h"

namespace hh::test {
namespace {

// Where the player stands to reach the energy can on "sideTable_4" and the battery on the pantry
// shelf (metres, degrees).
const Vec3 kByTheCan{-8.2f, 0, -1.0f};
constexpr float kFacingWest = 270;
const Vec3 kByTheBattery{8.2f, 0, 4.8f};
constexpr float kFacingEast = 90;

class SliceRender : public RenderTest {
 protected:
  // Loads the scene with the player placed before its first frame (the look starts from there).
  void LoadGameplay(const Vec3* at = nullptr, float yaw = 0) {
    ASSERT_TRUE(w->LoadSceneNow("gameplay"));
    if (at) {
      SceneObject* player = w.Find("FPSController");
      player->SetPosition(*at);
      player->SetEulerAngles({0, yaw, 0});
    }
    w.Step(60);
  }

  // A screen point whose ray meets `name` first, searched on a grid of the window.
  bool ScreenPointOn(const std::string& name, Vec2& out) {
    for (int y = 4; y < kHeight; y += 4)
      for (int x = 4; x < kWidth; x += 4) {
        Vec3 origin, dir;
        RayHit hit;
        if (w->ScreenRay({float(x), float(y)}, origin, dir) &&
            w->physics().Raycast(origin, dir, hit) && hit.object && hit.object->name() == name) {
          out = {float(x), float(y)};
          return true;
        }
      }
    return false;
  }

  Rect RectOf(const UIElement& el) {
    return UILayout::ScreenRect(el, float(w->device().screenWidth),
                                float(w->device().screenHeight));
  }

  // Taps a counter pick-up from beside it; returns the info box's label, or null.
  UIElement* Take(const std::string& name) {
    Vec2 p;
    EXPECT_TRUE(ScreenPointOn(name, p)) << name << " is in view";
    w.Tap(p);
    w.Step(1);
    SceneObject* label = w.Find("infoboxText");
    return label ? label->Get<UIElement>() : nullptr;
  }

  TestWorld w;
};

TEST_F(SliceRender, TheHouseIsDrawnAndItsLampsLightIt) {
  LoadGameplay();
  Image lit = Render(w.engine());
  EXPECT_GT(DistinctColours(lit), 150)
      << "walls, floor, furniture and overlay; a blank frame has a few";
  // The lamps' share of the picture, without the icons that shine the same either way.
  for (SceneObject* obj : w->AllObjects())
    if (obj->Get<Canvas>()) obj->SetActive(false);
  Image world = Render(w.engine());
  for (SceneObject* obj : w->AllObjects())
    if (auto* light = obj->Get<Light>()) light->enabled = false;
  Image dark = Render(w.engine());
  const PixelRect all = Whole(world);
  EXPECT_GT(MeanLuma(world, all), 2.0f * MeanLuma(dark, all) + 0.05f);
}

TEST_F(SliceRender, TakingTheEnergyCanPutsItsMessageInTheInfoBox) {
  LoadGameplay(&kByTheCan, kFacingWest);
  Image before = Render(w.engine());
  UIElement* label = Take("BankaEnergy1");
  ASSERT_TRUE(label) << "the info box is on screen";
  EXPECT_EQ(label->text, VariblesGlobalText::Text57);
  EXPECT_EQ(VariblesGlobal::BankaEnergy, 1);
  Image after = Render(w.engine());
  const PixelRect text = ToPixelRect(RectOf(*label));
  EXPECT_GT(DifferentPixels(before, after, text), 300) << "the box and its text";
  EXPECT_GT(PixelsNear(after, text, Vec3{label->textColor}, 0.12f), 40) << "the text's glyphs";
  // The box sits at the top; the pick-up took the can away from the table below it.
  const PixelRect box = ToPixelRect(RectOf(*w.Find("infobox")->Get<UIElement>()));
  EXPECT_LT(box.y1, kHeight / 2);
}

TEST_F(SliceRender, HidingInACabinetShowsTheViewFromInside) {
  LoadGameplay();
  Image room = Render(w.engine());
  auto* cabinet = w.Find("CabinetBedroom")->Get<CameraHide>();
  ASSERT_TRUE(cabinet);
  cabinet->HideMe();
  w.Step(1);
  ASSERT_EQ(VariblesGlobal::PlayerHide, 1);
  Image inside = Render(w.engine());
  EXPECT_GT(DifferentPixels(room, inside, Whole(room)), kWidth * kHeight / 2);
  // The slit frames the view: the rows at the top and bottom edge are the dark door.
  EXPECT_LT(MeanLuma(inside, {0, 0, kWidth, 6}), 0.1f);
  EXPECT_LT(MeanLuma(inside, {0, kHeight - 6, kWidth, kHeight}), 0.1f);
  ASSERT_TRUE(w.Press("icoShowMe"));
  w.Step(1);
  Image out = Render(w.engine());
  EXPECT_LT(DifferentPixels(room, out, Whole(room)), kWidth * kHeight / 20)
      << "leaving the cabinet gives the room view back";
}

TEST_F(SliceRender, AJapaneseMessageDrawsRealGlyphs) {
  VariblesGlobal::SelectLanguage = "Japanese";
  LoadGameplay(&kByTheBattery, kFacingEast);
  const std::string english = "You picked up the stun gun ammunition.";
  Image before = Render(w.engine());
  UIElement* label = Take("Battery1");
  ASSERT_TRUE(label);
  ASSERT_NE(label->text, english) << "the Japanese slot";
  Image japanese = Render(w.engine());
  std::u32string codes;
  for (size_t i = 0; i < label->text.size();) {  // UTF-8 to code points
    const unsigned char c = label->text[i];
    const int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    char32_t cp = n == 1 ? c : c & (0x7F >> n);
    for (int k = 1; k < n; ++k) cp = (cp << 6) | (label->text[i + k] & 0x3F);
    codes.push_back(cp);
    i += n;
  }
  for (char32_t c : codes)
    EXPECT_TRUE(window_->fonts().HasGlyph(c)) << "U+" << std::hex << static_cast<int>(c);
  const PixelRect text = ToPixelRect(RectOf(*label));
  EXPECT_GT(DifferentPixels(before, japanese, text), 300);
  // The same box with the English text looks different.
  label->text = english;
  Image englishImg = Render(w.engine());
  EXPECT_GT(DifferentPixels(englishImg, japanese, text), 100);
}

}  // namespace
}  // namespace hh::test
