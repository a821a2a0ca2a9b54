// The death panel: its caption, the button held back for its first 5 s and shown from then on,
// and the way out to "gameplay" by a tap on the button.
#include <gtest/gtest.h>

#include "core/VariblesGlobalText.h"
#include "platform/Engine.h"
#include "platform/UI.h"
#include "player/PanelDeath.h"
#include "support/CaseNames.h"
#include "support/TestWorld.h"

namespace hh::test {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The caption is set before the panel opens so that its label can take it. The checks are EXPECT
// because ASSERT returns from the function, which a constructor does not allow.
struct PanelWorld {
  PanelWorld() {
    VariblesGlobalText::Text31 = "MAIN MENU";
    EXPECT_TRUE(w.Load(R"({"scene": "badend", "objects": [
        {"name": "Canvas", "components": {"canvas": {}}},
        {"name": "Eyes", "position": [0, 1, 0], "components": {"camera": {}}}]})"));
    w.Step();
    panel = OpenDeathPanel(w.engine());
    EXPECT_NE(panel, nullptr);
    w.Step();  // the panel's first frame
  }
  // The tests read activeSelf() of a hidden button through this, so the lookup has to find
  // inactive objects too.
  SceneObject* button() { return w->FindAny("MainMenu"); }
  TestWorld w;
  SceneObject* panel = nullptr;
};

TEST(DeathPanel, OpensUnderTheCanvasAsMPanelDeadWithItsCaption) {
  PanelWorld p;
  ASSERT_NE(p.panel, nullptr);
  EXPECT_EQ(p.panel->name(), "mPanelDead");
  EXPECT_EQ(p.panel->parent(), p.w.Find("Canvas"));
  EXPECT_EQ(p.w->FindAny("TextMainMenu")->Get<UIElement>()->text, "MAIN MENU");
}

struct DelayCase {
  const char* name;
  float after;  // seconds of the panel's life
  bool shown;
};

class DeathPanelButton : public ::testing::TestWithParam<DelayCase> {};

TEST_P(DeathPanelButton, IsHiddenForFiveSecondsAndShownAfterwards) {
  PanelWorld p;
  // The constructor has already stepped the panel's first frame, so one frame is taken off: for
  // 4.9 s, 1/60 s passed there and about 4.883 s pass here.
  p.w.StepSeconds(GetParam().after - kFrame);
  EXPECT_EQ(p.button()->activeSelf(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Delays, DeathPanelButton,
                         ::testing::Values(DelayCase{"at the start", 0.1f, false},
                                           DelayCase{"just before five seconds", 4.9f, false},
                                           DelayCase{"just after five seconds", 5.1f, true},
                                           DelayCase{"long after", 60.0f, true}),
                         CaseName());

TEST(DeathPanel, TheButtonStaysShownWhenSomethingHidesIt) {
  PanelWorld p;
  p.w.StepSeconds(5.5f);
  // Hidden after the five seconds are over, so one more step tells whether the panel shows the
  // button once or keeps doing it.
  p.button()->SetActive(false);
  p.w.Step();
  EXPECT_TRUE(p.button()->activeSelf()) << "shown again in every later frame";
}

TEST(DeathPanel, ATapOnTheButtonLoadsGameplayWithoutAnAdManager) {
  PanelWorld p;
  EXPECT_FALSE(p.w.Press("MainMenu")) << "a hidden button cannot be pressed";
  // A step is given before the scene is checked, so a load requested by the refused press would
  // show.
  p.w.Step();
  EXPECT_EQ(p.w->activeSceneName(), "badend");
  p.w.StepSeconds(5.1f);
  // The tap below goes by position and not by name, so the button must be active and lie under the
  // point (640, 561.6), since 720 * 0.78 = 561.6.
  ASSERT_TRUE(p.button()->activeInHierarchy());
  // The button's middle on the 1280 x 720 screen.
  p.w.Tap({640, 720 * (1 - 0.22f)});
  p.w.Step();
  EXPECT_EQ(p.w->activeSceneName(), PanelDeath::kPlayScene);
}

}  // namespace
}  // namespace hh::test
