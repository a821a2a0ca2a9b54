// The in-game panels: the settings panel and its sensitivity steps, the safe-zone panel, the
// timed instructions, the achievements panel and the frame-rate overlay.
#include <gtest/gtest.h>

#include <cmath>

#include "ScreenWorld.h"
#include "core/VariblesGlobalText.h"
#include "screens/AdRequests.h"
#include "screens/FPS.h"
#include "screens/PanelSetup.h"

namespace hh::test {
namespace {

using V = VariblesGlobal;

// Runs the in-game panels on small scenes written as JSON and on the built menu scenes, pressing
// buttons by name and reading labels, time scale, save text and requests afterwards. Settings
// loads the scene below, whose Texts object carries the script that the label checks compare with.
// Press acts at once on values such as the sensitivity, while opened, closed and loaded things are
// looked at after a further Step. Interstitial requests are counted outside the world, so the
// tests compare against a count taken beforehand.
constexpr const char* kPlayScreen = R"({"scene": "play", "objects": [
  {"name": "Texts", "scripts": [{"type": "VariblesGlobalText"}]},
  {"name": "Canvas", "components": {"canvas": {}}, "children": [
    {"template": "UI/IcoSetup"}]}]})";

class Settings : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(w.Load(kPlayScreen));
    w.Step(1);
  }
  // An ASSERT in a helper leaves only the helper, so a missing icon marks the test as failed but
  // the test body still runs on.
  void Open() {
    ASSERT_TRUE(w.Press("IcoSetup"));
    w.Step(1);
  }
  ScreenWorld w;
};

TEST_F(Settings, IconPausesTheGameUnderThePanelAndAsksForAnInterstitial) {
  const int before = InterstitialRequests();
  Open();
  SceneObject* panel = w.Find("PanelSetup");
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->parent(), w.Find("Canvas"));
  EXPECT_EQ(w->time().timeScale, 0.0f);
  EXPECT_EQ(InterstitialRequests(), before + 1);
  EXPECT_EQ(w.Label("TextSensitivity"), "0.4");
  EXPECT_EQ(w.Label("TextTitleSens"), VariblesGlobalText::Text24);
  EXPECT_EQ(w.Label("MainMenuText"), VariblesGlobalText::Text31);
}

TEST_F(Settings, CloseRemovesThePanelAndTheGameRunsAgain) {
  Open();
  w.Press("BtnCloseSetup");
  w.Step(1);
  EXPECT_FALSE(w->FindAny("PanelSetup"));
  EXPECT_EQ(w->time().timeScale, 1.0f);
}

// Closing the first panel already sets the time scale back to 1, although the second one is still
// open: time is not held until the last panel goes.
TEST_F(Settings, TwoPanelsCloseOneAtATime) {
  Open();
  Open();
  w.Press("BtnCloseSetup");
  w.Step(1);
  EXPECT_TRUE(w.Find("PanelSetup")) << "the second panel stays";
  EXPECT_EQ(w->time().timeScale, 1.0f);
}

// The press only requests the scene, and the next frame loads it. That is why the request and the
// loading panel are read before the step and the scene after it.
TEST_F(Settings, MainMenuButtonLeadsToMenuOneWithTimeRunning) {
  Open();
  w.Press("BtnMainMenu");
  EXPECT_EQ(w.Requested(), "1");
  EXPECT_EQ(w.LoadingPanels(), 1);
  EXPECT_EQ(w->time().timeScale, 1.0f);
  w.Step(1);
  EXPECT_EQ(w.Scene(), "1");
}

// Each press moves the value by 0.05: 0.4 up to 0.45, then twice down to 0.35. The save text is
// searched for the short decimal, so a value written as 0.449999 would fail here.
TEST_F(Settings, PlusAndMinusStepTheSensitivityAndSaveEachChange) {
  Open();
  w.Press("BtnSensPlus");
  EXPECT_FLOAT_EQ(V::Sensitivity, 0.45f);
  EXPECT_EQ(w.Label("TextSensitivity"), "0.45");
  EXPECT_NE(w.SaveFile().find("\"Sensitivity\": 0.45"), std::string::npos) << w.SaveFile();
  w.Press("BtnSensMinus");
  w.Press("BtnSensMinus");
  EXPECT_FLOAT_EQ(V::Sensitivity, 0.35f);
  EXPECT_NE(w.SaveFile().find("\"Sensitivity\": 0.35"), std::string::npos) << w.SaveFile();
}

// In menu scene 1 the button has nowhere to lead, so the request stays empty. The panel is opened
// by a direct call because no settings icon is pressed here.
TEST(SettingsInMenuOne, MainMenuButtonOnlyCloses) {
  ScreenWorld w("1");
  OpenSettingsPanel(w.engine());
  w.Step(1);
  w.Press("BtnMainMenu");
  w.Step(1);
  EXPECT_EQ(w.Requested(), "");
  EXPECT_FALSE(w->FindAny("PanelSetup"));
  EXPECT_EQ(w->time().timeScale, 1.0f);
}

struct StepCase {
  const char* name;
  float from;
  bool plus;
  float to;
};

// Steps are 0.05 wide between 0.05 and 2, and from 2 upwards plus goes straight to 3. Minus does
// not mirror that jump: from 3 it gives 2.95, not 2.
const StepCase kSteps[] = {
    {"PlusFromTheStart", 0.4f, true, 0.45f}, {"PlusTo2", 1.95f, true, 2.0f},
    {"PlusPast2JumpsTo3", 2.0f, true, 3.0f}, {"PlusAt3Stays", 3.0f, true, 3.0f},
    {"MinusFrom3", 3.0f, false, 2.95f},      {"MinusAtTheLowestStays", 0.05f, false, 0.05f},
    {"MinusFromATenth", 0.1f, false, 0.05f},
};

class SensitivityStepTable : public ::testing::TestWithParam<StepCase> {};

TEST_P(SensitivityStepTable, StepsAsTheButtonsDo) {
  const auto& c = GetParam();
  EXPECT_FLOAT_EQ(SensitivityStep(c.from, c.plus), c.to);
}

INSTANTIATE_TEST_SUITE_P(Steps, SensitivityStepTable, ::testing::ValuesIn(kSteps),
                         [](const auto& info) { return std::string(info.param.name); });

// From 0.4 to 2.0 is 1.6, or 32 steps of 0.05. A sum that drifted to just under 2.0 would need a
// 33rd step and fail the count, and the limit of 100 ends the loop if the value stops rising.
// Downwards, 3.0 to 0.05 takes 59 steps, so the remaining 41 of the 100 check that the lowest
// value holds.
TEST(SensitivitySteps, PlusWalksFromTheStartThroughTwoTo3AndMinusBackToTheLowest) {
  float s = 0.4f;
  int plus = 0;
  while (s < 2.0f && plus < 100) {
    s = SensitivityStep(s, true);
    ++plus;
  }
  EXPECT_EQ(plus, 32) << "0.45, 0.5, ... 2.0";
  EXPECT_FLOAT_EQ(s, 2.0f);
  EXPECT_FLOAT_EQ(SensitivityStep(s, true), 3.0f);
  s = 3.0f;
  for (int i = 0; i < 100; ++i) s = SensitivityStep(s, false);
  EXPECT_FLOAT_EQ(s, 0.05f);
  EXPECT_EQ(SensitivityText(0.45f), "0.45");
  EXPECT_EQ(SensitivityText(3.0f), "3");
}

TEST(SafeZonePanel, WritesItsTextsRatesAndCloses) {
  ScreenWorld w;
  ASSERT_TRUE(w.Load(R"({"scene": "play", "objects": [
    {"name": "Texts", "scripts": [{"type": "VariblesGlobalText"}]},
    {"name": "Canvas", "components": {"canvas": {}}, "children": [
      {"template": "UI/PanelSafeZone", "name": "PanelSafeZone"}]}]})"));
  w.Step(1);
  EXPECT_EQ(w.Label("TextRateSafe"), VariblesGlobalText::Text34);
  EXPECT_EQ(w.Label("TextCloseBtn"), VariblesGlobalText::Text32);
  EXPECT_EQ(w.Label("TextRateSafe2"), VariblesGlobalText::Text35);
  EXPECT_EQ(w.Label("TextRateZone68"), VariblesGlobalText::Text33);
  w.Press("BtnRateSafe");
  ASSERT_EQ(w->device().openedUrls.size(), 1u);
  EXPECT_EQ(w->device().openedUrls[0],
            w->settings().GetString("web.storeDetailsPrefix") + w->device().packageId);
  w.Press("BtnCloseSafe");
  w.Step(1);
  EXPECT_FALSE(w->FindAny("PanelSafeZone"));
}

// The steps bracket both moments: about 9.9 and 10.1 seconds for the help to appear, then about
// 34.9 and 35.2 for it to go, which is 10 plus 25. The interstitial is counted on both sides of
// the end, so asking early fails too.
TEST(Instructions, HideTheUiForTenSecondsShowTwentyFiveThenAskForAnInterstitial) {
  ScreenWorld w;
  ASSERT_TRUE(w.Load(R"({"scene": "play", "objects": [
    {"name": "LevelUI"},
    {"name": "Help", "active": false},
    {"name": "I", "scripts": [{"type": "instruction",
        "fields": {"Canvas": "LevelUI", "instruction_panel": "Help"}}]}]})"));
  const int before = InterstitialRequests();
  w.Step(1);
  EXPECT_FALSE(w.Shown("LevelUI"));
  w.StepSeconds(9.9f);
  EXPECT_FALSE(w.Shown("Help"));
  w.StepSeconds(0.2f);
  EXPECT_TRUE(w.Shown("Help"));
  w.StepSeconds(24.8f);
  EXPECT_TRUE(w.Shown("Help"));
  EXPECT_EQ(InterstitialRequests(), before);
  w.StepSeconds(0.3f);
  EXPECT_FALSE(w.Shown("Help"));
  EXPECT_TRUE(w.Shown("LevelUI"));
  EXPECT_EQ(InterstitialRequests(), before + 1);
}

// The flags stand in the order Achievement1 to Achievement4, and 1 means earned.
struct AchievementCase {
  const char* name;
  int flags[4];
};

const AchievementCase kAchievements[] = {
    {"NoneEarned", {0, 0, 0, 0}},
    {"CarAndRadio", {1, 0, 0, 1}},
    {"BridgeOnly", {0, 1, 0, 0}},
    {"AllEarned", {1, 1, 1, 1}},
};

class Achievements : public ::testing::TestWithParam<AchievementCase> {};

TEST_P(Achievements, EarnedOnesKeepTheirTicks) {
  const auto& c = GetParam();
  ScreenWorld w;  // the program-start state, then the flags of the case
  V::Achievement1 = c.flags[0];
  V::Achievement2 = c.flags[1];
  V::Achievement3 = c.flags[2];
  V::Achievement4 = c.flags[3];
  w.Open("main");
  w.Press("BtnAchievements");
  w.Step(2);
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(w.Shown("Acheck" + std::to_string(i + 1)), c.flags[i] == 1) << i + 1;
  EXPECT_EQ(w.Label("TextAchive1"), VariblesGlobalText::Text58);
  // Labels two and three take Text60 and Text59, so the text numbers do not run in the order of
  // the labels.
  EXPECT_EQ(w.Label("TextAchive2"), VariblesGlobalText::Text60);
  EXPECT_EQ(w.Label("TextAchive3"), VariblesGlobalText::Text59);
  EXPECT_EQ(w.Label("TextAchive4"), VariblesGlobalText::Text61);
  // Earned while open: the panel does not change.
  V::Achievement3 = 1;
  w.Step(2);
  // This tells something only where the third flag began as 0: its tick must stay hidden although
  // the flag is now 1.
  EXPECT_EQ(w.Shown("Acheck3"), c.flags[2] == 1);
}

INSTANTIATE_TEST_SUITE_P(Flags, Achievements, ::testing::ValuesIn(kAchievements),
                         [](const auto& info) { return std::string(info.param.name); });

// 1 / 0.0167 is about 59.9 and rounds to 60. A frame time of zero gives 0 instead of a division by
// zero.
TEST(FrameRate, FramesRoundToWholeRates) {
  EXPECT_EQ(FrameRate(0.0167f), 60.0f);
  EXPECT_EQ(FrameRate(0.02f), 50.0f);
  EXPECT_EQ(FrameRate(0.0f), 0.0f);
}

TEST(FrameRate, OverlayKeepsTheLowestAndHighestOfItsWindow) {
  ScreenWorld w;
  ASSERT_TRUE(
      w.Load(R"({"scene": "fps", "objects": [{"name": "F", "scripts": [{"type": "FPS"}]}]})"));
  w.Step(1, 0.02f);
  EXPECT_TRUE(std::find(w.log.begin(), w.log.end(), "#fps") != w.log.end());
  EXPECT_EQ(w->device().vSyncCount, 0);
  EXPECT_EQ(w->device().targetFrameRate, 900);
  // The frames of 0.02 and 1/60 seconds, each followed by a draw, supply the 50 and the 60 of the
  // text below.
  w.Step(1, 0.02f);
  w->DrawOverlays();
  w.Step(1, 1.0f / 60);
  w->DrawOverlays();
  auto* fps = static_cast<FPS*>(w.Find("F")->FindScript("FPS"));
  EXPECT_EQ(fps->Text(), "FPS Min:50 Max:60");
  ASSERT_EQ(w->overlayLabels().size(), 1u);
  EXPECT_EQ(w->overlayLabels()[0].text, "FPS Min:50 Max:60");
  EXPECT_FLOAT_EQ(w->overlayLabels()[0].rect.w, 400.0f);
  EXPECT_FLOAT_EQ(w->overlayLabels()[0].fontSize, 30.0f);
  // A paused frame does not count.
  w->time().timeScale = 0;
  // If a zero frame time were counted, its rate of 0 would pull the minimum down from 50.
  w.Step(1);
  w->DrawOverlays();
  EXPECT_EQ(fps->Text(), "FPS Min:50 Max:60");
}

}  // namespace
}  // namespace hh::test
