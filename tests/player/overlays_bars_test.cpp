// The black bars of the chapter-one opening and their chapter caption.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hand_rig.h"
#include "platform/Engine.h"
#include "platform/UI.h"
#include "player/CanvasBlack.h"
#include "support/TestWorld.h"

namespace hh::test {
namespace {

// A canvas with an empty "CanvasBlack" overlay holding one bar.
std::string OneBar(float y, int parametr) {
  // The bar is anchored at half the height, so y counts from the middle of the screen. The overlay
  // must be called "CanvasBlack", because Captions finds it by that name. to_string writes six
  // decimals, which keeps test values such as 4.25 exact.
  return R"({"scene": "t", "objects": [{"name": "Canvas", "components": {"canvas": {}},
    "children": [{"name": "CanvasBlack",
      "components": {"ui": {"kind": "panel", "anchorMin": [0, 0], "anchorMax": [1, 1],
                            "size": [0, 0], "raycastTarget": false}},
      "children": [{"name": "Bar",
        "components": {"ui": {"kind": "panel", "anchorMin": [0, 0.5], "anchorMax": [1, 0.5],
                              "size": [0, 360], "position": [0, )" +
         std::to_string(y) + R"(]}},
        "scripts": [{"type": "CanvasBlack", "fields": {"Parametr": )" +
         std::to_string(parametr) + R"(}}]}]}]}]})";
}

float BarY(TestWorld& w, const std::string& name = "Bar") {
  return Any(w, name)->Get<UIElement>()->position.y;
}

int Captions(TestWorld& w) {
  SceneObject* overlay = w->Find("CanvasBlack");
  // A missing overlay gives -1, so a test that expects 0 captions fails instead of passing by
  // accident.
  if (!overlay) return -1;
  int n = 0;
  for (SceneObject* c : overlay->children())
    if (c->name() == "Chapter1" && !c->destroyed()) ++n;
  return n;
}

// The opening as the level intro makes it: a copy of the template named "CanvasBlack".
void OpenChapterOne(TestWorld& w) {
  ASSERT_TRUE(w.Load(R"({"scene": "t", "objects": [{"name": "Canvas",
                           "components": {"canvas": {}}}]})"));
  SceneObject* overlay = w->Instantiate("UI/CanvasBlack");
  // A failed ASSERT leaves only this helper; the calling test carries on.
  ASSERT_NE(overlay, nullptr);
  // Copies carry a "(Clone)" suffix, and the lookups in these tests need the exact name.
  overlay->SetName("CanvasBlack");
  overlay->SetParent(w->Find("Canvas"), false);
}

TEST(OpeningBars, SpeedIsTheScreenHeightOverThirtyInWholeUnits) {
  struct Case {
    int screenHeight;
    float speed;
  };
  for (const Case& c : std::vector<Case>{{1080, 36}, {1079, 35}, {720, 24}, {29, 0}}) {
    SCOPED_TRACE(c.screenHeight);
    TestWorld w;
    // Set before loading, so the bar has this height from its first frame. The division drops the
    // fraction: 1079 / 30 gives 35, and 29 / 30 gives 0, which leaves the bar standing.
    w->device().screenHeight = c.screenHeight;
    ASSERT_TRUE(w.Load(OneBar(100, 2)));
    w.Step(1, 0.25f);
    auto* bar = static_cast<CanvasBlack*>(Any(w, "Bar")->FindScript("CanvasBlack"));
    EXPECT_FLOAT_EQ(bar->Speed, c.speed);
    EXPECT_FLOAT_EQ(BarY(w), 100 + c.speed * 0.25f);
  }
}

TEST(OpeningBars, ParametrPicksTheDirection) {
  struct Case {
    int parametr;
    float after;  // y after one second on a 720-pixel screen
  };
  // At 24 units a second, 1 moves down to 76 and 2 moves up to 124; the other values, negative
  // included, leave the bar at 100.
  for (const Case& c : std::vector<Case>{{1, 76}, {2, 124}, {0, 100}, {3, 100}, {-1, 100}}) {
    SCOPED_TRACE(c.parametr);
    TestWorld w;
    ASSERT_TRUE(w.Load(OneBar(100, c.parametr)));
    w.Step(4, 0.25f);
    EXPECT_FLOAT_EQ(BarY(w), c.after);
  }
}

TEST(OpeningBars, ABarWithinFourOfTheMiddleStaysAndSuppressesTheCaption) {
  struct Case {
    float y;
    int parametr;
    bool moves;
  };
  // The limit itself belongs to the middle zone: 4.0 stays and 4.25 moves. Each direction points
  // away from the middle, so a moving bar cannot enter the zone later.
  for (const Case& c : std::vector<Case>{{4.0f, 2, false},
                                         {-4.0f, 1, false},
                                         {0.0f, 1, false},
                                         {3.5f, 2, false},
                                         {4.25f, 2, true},
                                         {-4.25f, 1, true}}) {
    SCOPED_TRACE(c.y);
    TestWorld w;
    ASSERT_TRUE(w.Load(OneBar(c.y, c.parametr)));
    // Eleven seconds run past the caption time of ten. A bar from 4.25 is then at 4.25 + 24 * 11 =
    // 268.25, well over the 200 asked for.
    w.StepSeconds(11.0f, 0.25f);
    if (c.moves) {
      EXPECT_GT(std::abs(BarY(w)), 200.0f);
      EXPECT_EQ(Captions(w), 1);
    } else {
      EXPECT_FLOAT_EQ(BarY(w), c.y);
      EXPECT_EQ(Captions(w), 0);
    }
  }
}

TEST(OpeningBars, ABarMovingTowardsTheMiddleStopsThereAndAddsNoCaption) {
  TestWorld w;
  ASSERT_TRUE(w.Load(OneBar(50, 1)));  // 24 units per second downwards
  // Each frame moves the bar 6 units, so it goes from 50 to 8 and then 2, where it stops after 2
  // s. The zone is 8 units wide, so a step of 6 cannot jump across it.
  w.StepSeconds(15.0f, 0.25f);
  EXPECT_LE(std::abs(BarY(w)), 4.0f);
  EXPECT_EQ(Captions(w), 0);
}

TEST(OpeningBars, ABarThatStaysAwayFromTheMiddleAddsOneCaptionAtTenSeconds) {
  TestWorld w;
  // Parametr 0 keeps the bar still at 100, which shows that the caption depends on the distance
  // from the middle and not on movement.
  ASSERT_TRUE(w.Load(OneBar(100, 0)));
  // Quarter seconds add up exactly in binary, so 39 frames give 9.75 and the next gives exactly
  // 10.
  w.StepSeconds(9.75f, 0.25f);
  EXPECT_EQ(Captions(w), 0);
  w.Step(1, 0.25f);  // 10.0 s
  EXPECT_EQ(Captions(w), 1);
  w.StepSeconds(20.0f, 0.25f);
  EXPECT_EQ(Captions(w), 1);
}

TEST(OpeningBars, TheOpeningTemplateAddsOneCaptionPerBar) {
  TestWorld w;
  OpenChapterOne(w);
  // Half a second is left on either side of the ten-second mark, so the test does not hang on how
  // the default frame times add up.
  w.StepSeconds(9.5f);
  EXPECT_EQ(Captions(w), 0);
  w.StepSeconds(1.0f);
  EXPECT_EQ(Captions(w), 2);  // both bars slid away from the middle
  w.StepSeconds(10.0f);
  EXPECT_EQ(Captions(w), 2);
  SceneObject* caption = w->Find("Chapter1");
  ASSERT_NE(caption, nullptr);
  // Captions are added beneath the overlay, which is also where Captions counts them.
  EXPECT_EQ(caption->parent(), w->Find("CanvasBlack"));
  EXPECT_NE(caption->Get<UIElement>(), nullptr);
}

TEST(OpeningBars, TheOpeningBarsSlideApartAndKeepGoing) {
  TestWorld w;
  OpenChapterOne(w);
  const float top0 = BarY(w, "BarTop"), bottom0 = BarY(w, "BarBottom");
  // Both bars must start outside the middle zone, or they would stay put and add no caption.
  EXPECT_GT(top0, 4.0f);
  EXPECT_LT(bottom0, -4.0f);
  w.StepSeconds(30.0f, 0.25f);
  // 24 * 30 = 720 units in 30 s: neither the caption at ten seconds nor the screen edge stops the
  // bars.
  EXPECT_FLOAT_EQ(BarY(w, "BarTop"), top0 + 24.0f * 30.0f);
  EXPECT_FLOAT_EQ(BarY(w, "BarBottom"), bottom0 - 24.0f * 30.0f);
}

TEST(OpeningBars, ABarOutsideTheUiMovesItsWorldHeight) {
  TestWorld w;
  ASSERT_TRUE(w.Load(R"({"scene": "t", "objects": [
    {"name": "CanvasBlack"},
    {"name": "Bar", "position": [1, 100, 2],
     "scripts": [{"type": "CanvasBlack", "fields": {"Parametr": 1}}]}]})"));
  w.Step(4, 0.25f);
  // This bar has no UIElement, so BarY cannot read it; the script moves the object's own position,
  // and only its height: 100 becomes 76 while x stays 1.
  EXPECT_FLOAT_EQ(Any(w, "Bar")->position().y, 100.0f - 24.0f);
  EXPECT_FLOAT_EQ(Any(w, "Bar")->position().x, 1.0f);
}

}  // namespace
}  // namespace hh::test
