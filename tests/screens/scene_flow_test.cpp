// The routes between the screens: each trigger leads where the flow goes, with its loading
// panel and its saves; the splash timing; the consent screen's panels.
#include <gtest/gtest.h>

#include <filesystem>

#include "ScreenWorld.h"
#include "core/VariblesGlobalText.h"
#include "platform/Storage.h"
#include "screens/AdRequests.h"

namespace hh::test {
namespace {

using V = VariblesGlobal;

// Checks the routes between the scenes by pressing buttons in a ScreenWorld and reading what was
// requested, shown, saved or opened. A button that changes the scene at once leaves a request that
// the next Step carries out, so the request is read before the step and the scene after it. The
// delayed routes are stepped to just before and just after their moment. Game state lives in the
// globals of VariblesGlobal, so a test that needs a certain start sets them after building its
// world and before opening the scene. The table rows each get a world of their own.
struct FlowRow {
  const char* name;  // the case, as a sentence fragment
  const char* from;
  const char* button;
  const char* to;
  bool loadingPanel;
};

// One row per button that changes the scene at once (the delayed ones have their own tests).
const FlowRow kFlow[] = {
    {"ConsentYesLeadsToMain", "Policy", "BtnYes", "main", false},
    {"MainStartLeadsToPregame", "main", "BtnStart", "pregame", true},
    {"MainPrivacyLeadsToPolicy", "main", "BtnPolicy", "Policy", false},
    {"MainCharactersLeadToInfocharacter", "main", "BtnCharacters", "infocharacter", false},
    {"MenuOneStartLeadsToPregame", "1", "BtnStart", "pregame", true},
    {"LanguageBackLeadsToMain", "main", "BtnLanguageBack", "main", false},
    {"LanguageChoiceLeadsToMain", "1", "BtnGerman", "main", false},
    {"ChapterTwoButtonLoadsGame2", "chapters", "BtnChapter2", "game2", true},
};

class SceneFlow : public ::testing::TestWithParam<FlowRow> {};

TEST_P(SceneFlow, ButtonLeadsToItsScene) {
  const FlowRow& row = GetParam();
  ScreenWorld w(row.from);
  // Panels that start hidden are opened the way a player opens them.
  if (std::string(row.button).starts_with("BtnLanguage") ||
      row.button == std::string("BtnGerman")) {
    ASSERT_TRUE(w.Press("BtnSetting"));
  }
  ASSERT_TRUE(w.Press(row.button)) << row.button;
  EXPECT_EQ(w.Requested(), row.to);
  // Only whether a loading panel is there counts here, not how many there are.
  EXPECT_EQ(w.LoadingPanels() > 0, row.loadingPanel);
  w.Step(1);
  // Scenes that are not built yet only show the request.
  if (std::filesystem::exists(SourceDir() + "/assets/scenes/" + row.to + ".json")) {
    EXPECT_EQ(w.Scene(), row.to);
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, SceneFlow, ::testing::ValuesIn(kFlow),
                         [](const auto& info) { return std::string(info.param.name); });

// The two steps add up to 4.9 and then 5.1 seconds. Positions in the build list count from 0, so
// position one is the second scene. The name is checked as well, so reordering the list fails this
// test even if the splash follows it.
TEST(Splash, LoadsBuildPositionOneAfterFiveSeconds) {
  ScreenWorld w("splash");
  w.StepSeconds(4.9f);
  EXPECT_EQ(w.Scene(), "splash");
  w.StepSeconds(0.2f);
  EXPECT_EQ(w.Scene(), w->buildList().at(1));
  EXPECT_EQ(w.Scene(), "Policy");
}

TEST(Splash, ShortSplashLoadsBuildPositionOneAfterThreeSeconds) {
  ScreenWorld w;
  ASSERT_TRUE(w.Load(R"({"scene": "short", "objects": [
      {"name": "S", "scripts": [{"type": "GotoSampleScene"}]}]})"));
  w.StepSeconds(2.9f);
  EXPECT_EQ(w.Requested(), "");
  w.StepSeconds(0.2f);
  EXPECT_EQ(w.Scene(), "Policy");
}

// These are 360 frames, six seconds at 60 frames a second and so longer than the splash lasts with
// time running. The wait therefore follows game time, not the number of frames.
TEST(Splash, PausedGameTimeHoldsTheSplash) {
  ScreenWorld w("splash");
  w->time().timeScale = 0;
  w.Step(6 * 60);
  EXPECT_EQ(w.Scene(), "splash");
}

class Consent : public ::testing::Test {
 protected:
  // Looks at all three panels, so a second panel left open fails as surely as the wanted one
  // missing.
  void ExpectOnly(const char* shown) {
    for (const char* p : {"Panel1", "Panel2", "Panel3"})
      EXPECT_EQ(w.Shown(p), std::string(p) == shown) << p << " while " << shown << " shows";
  }
  ScreenWorld w{"Policy"};
};

TEST_F(Consent, StartsOnTheQuestion) {
  ExpectOnly("Panel1");
}

// Stands outside the Consent fixture because that one opens Policy while it is being built. The
// save has to be on disk before the scene opens, since opening is what loads it.
TEST(ConsentStart, LoadsTheSavedProgress) {
  ScreenWorld w;
  std::filesystem::create_directories(w.dataDir() + "/progress");
  AtomicWriteFile(w.dataDir() + "/progress/save.txt.json",
                  R"({"Sensitivity": 0.7, "Level": 2, "Achievement1": 1, "Achievement2": 0,)"
                  R"( "Achievement3": 0, "Achievement4": 0})");
  w.Open("Policy");
  EXPECT_FLOAT_EQ(V::Sensitivity, 0.7f);
  EXPECT_EQ(V::Level, 2);
}

TEST_F(Consent, PartnersAndBackShowOnePanelAtATime) {
  w.Press("BtnPartners");
  ExpectOnly("Panel2");
  w.Press("BtnPanel2Back");
  ExpectOnly("Panel1");
}

TEST_F(Consent, NoMarksAdsUnpersonalisedSavesAndShowsTheNotice) {
  // With the old save gone, a save that is not empty can only come from the presses that follow.
  std::filesystem::remove(w.dataDir() + "/progress/save.txt.json");
  w.Press("BtnNo");
  EXPECT_EQ(V::AdmobNPA, 1);
  EXPECT_FALSE(w.SaveFile().empty());
  ExpectOnly("Panel3");
  EXPECT_EQ(w.Requested(), "");
  w.Press("BtnPanel3Back");
  ExpectOnly("Panel1");
  w.Press("BtnNo");
  w.Press("BtnPanel3Agree");
  w.Step(1);
  EXPECT_EQ(w.Scene(), "main");
}

// No comes first so that the flag is 1 and Yes has something to change. No saves as well, so the
// file is removed after it and only the save made by Yes can satisfy the last check.
TEST_F(Consent, YesAfterNoMarksAdsPersonalisedAndSaves) {
  w.Press("BtnNo");
  w.Press("BtnPanel3Back");
  std::filesystem::remove(w.dataDir() + "/progress/save.txt.json");
  w.Press("BtnYes");
  EXPECT_EQ(V::AdmobNPA, 0);
  EXPECT_FALSE(w.SaveFile().empty());
}

TEST_F(Consent, EmptyPolicyAddressOpensNothingAndSaysNothing) {
  // Opening the scene may have logged lines already; clearing them leaves just what the press
  // adds.
  w.log.clear();
  w.Press("BtnPolicyWeb");
  EXPECT_TRUE(w->device().openedUrls.empty());
  EXPECT_TRUE(w.log.empty());
}

TEST(MainMenu, StartWritesLabelsAndVersionAndHidesThePanels) {
  ScreenWorld w;
  // The version is set before the scene opens because the label is written on opening.
  w->device().version = "1.2";
  w.Open("main");
  EXPECT_EQ(w.Label("TextStart"), VariblesGlobalText::Text25);
  EXPECT_EQ(w.Label("TextSetting"), "SETTINGS");
  EXPECT_EQ(w.Label("TextVersion"), "ver. 1.2");
  EXPECT_FALSE(w.Shown("PanelAchievements"));
  EXPECT_FALSE(w.Shown("PanelLanguage"));
  EXPECT_FALSE(w.Shown("Panel2"));
  EXPECT_TRUE(w.Shown("BtnStart"));
}

TEST(MainMenu, EmptiesTheHand) {
  ScreenWorld w;
  V::SelectObject = "Axe";
  V::SelectObjectOld = "KeyDark";
  w.Open("main");
  EXPECT_EQ(V::SelectObject, "");
  EXPECT_EQ(V::SelectObjectOld, "");
}

// Both menus are opened in one world, since the count of showings has to carry over from the first
// to the second. The first showing hides Panel2 and brings the count to 1; the second leaves the
// panel as the scene file has it, which is visible.
TEST(MainMenu, SecondShowingInARunKeepsPanelTwoAsTheSceneHasIt) {
  ScreenWorld w("main");
  EXPECT_FALSE(w.Shown("Panel2"));
  EXPECT_EQ(V::MainMenuLoadCols, 1);
  w.Open("1");
  EXPECT_TRUE(w.Shown("Panel2"));
  w.Press("BtnPanel2Close");
  EXPECT_FALSE(w.Shown("Panel2"));
}

// Tap goes by screen position where Press goes by name, so a hidden panel lying over the button
// and catching the tap would fail this test.
TEST(MainMenu, TapOnStartReachesTheButtonNotAHiddenPanel) {
  ScreenWorld w("main");
  w.Tap({640, 320});
  w.Step(1);
  EXPECT_EQ(w.Scene(), "pregame");
}

// The offset is a whole-number quarter of the width. 1081 does not divide by four: 1081 / 4 is cut
// to 270, so the pictures differ by 50 pixels, where a fractional quarter of 270.25 would give
// 49.75.
TEST(MainMenu, PicturesMoveByWholeFractionsOfTheScreen) {
  ScreenWorld plain("main", 1280, 720);
  auto rect = [](ScreenWorld& w, const char* name) {
    return UILayout::ScreenRect(*w.Find(name)->Get<UIElement>(),
                                static_cast<float>(w->device().screenWidth),
                                static_cast<float>(w->device().screenHeight));
  };
  ScreenWorld wide("main", 1081, 720);
  // The layout itself stretches with the width, so compare each picture with the title above it.
  for (const char* pic : {"ImageBG_granny", "ImageBG_grandpa"}) {
    const float fromTitle = rect(wide, pic).x - rect(wide, "MenuTitle").x;
    const float plainFromTitle = rect(plain, pic).x - rect(plain, "MenuTitle").x;
    // 1280 / 4 = 320 pixels to the left against 1081 / 4 = 270.
    EXPECT_FLOAT_EQ(fromTitle - plainFromTitle, 320.0f - 270.0f) << pic;
  }
  // Both screens are 720 high, so a change of width alone must leave the vertical place as it is.
  EXPECT_FLOAT_EQ(rect(wide, "GermanDog").y, rect(plain, "GermanDog").y);
}

TEST(MainMenu, ButtonsOpenPanelsTheStorePageAndQuit) {
  ScreenWorld w("main");
  w.Press("BtnAchievements");
  EXPECT_TRUE(w.Shown("PanelAchievements"));
  w.Press("BtnCloseAchievements");
  EXPECT_FALSE(w.Shown("PanelAchievements"));
  w.Press("BtnSetting");
  EXPECT_TRUE(w.Shown("PanelLanguage"));
  w.Press("BtnRate");
  ASSERT_EQ(w->device().openedUrls.size(), 1u);
  EXPECT_EQ(w->device().openedUrls[0], w->settings().GetString("web.storePage"));
  w.Press("BtnExit");
  EXPECT_TRUE(w->device().quitRequested);
}

// Mode 2 is set before the scene opens, so the 1 found afterwards shows that opening resets an
// earlier choice.
TEST(Pregame, OpeningAfterHardResetsToClassic) {
  ScreenWorld w;
  V::GameMode = 2;
  w.Open("pregame");
  EXPECT_EQ(V::GameMode, 1);
  EXPECT_EQ(w.Label("TextDesc"), VariblesGlobalText::Text41);
  EXPECT_EQ(w.Label("TextTitle"), VariblesGlobalText::Text43);
  EXPECT_EQ(w.Label("TextEasy"), VariblesGlobalText::Text55);
  EXPECT_EQ(w.Label("TextGhost"), VariblesGlobalText::Text37);
}

TEST(Pregame, GhostThenHardLeavesOnlyHardTicked) {
  ScreenWorld w("pregame");
  w.Press("BtnGhost");
  EXPECT_EQ(V::GameMode, 0);
  w.Press("BtnHard");
  EXPECT_EQ(V::GameMode, 2);
  EXPECT_EQ(w.Label("TextDesc"), VariblesGlobalText::Text42);
  // All four boxes are checked, so the tick that Ghost set must have been taken back by Hard.
  for (const char* box : {"Ghost", "Easy", "Classic", "Hard"})
    EXPECT_EQ(w.Find(box)->Get<UIElement>()->image,
              std::string(box) == "Hard" ? "check_on" : "check_off")
        << box;
}

TEST(Pregame, EasyChoiceSetsModeThree) {
  ScreenWorld w("pregame");
  w.Press("BtnEasy");
  EXPECT_EQ(V::GameMode, 3);
  EXPECT_EQ(w.Label("TextDesc"), VariblesGlobalText::Text56);
}

// Unlike the start button of the main menu, this one makes no request on the press itself: the
// panel shows first and the request follows in the next frame. The mode chosen before must survive
// the change of scene.
TEST(Pregame, StartShowsTheLoadingPanelAndTheNextFrameLoadsChapters) {
  ScreenWorld w("pregame");
  w.Press("BtnHard");
  w.Press("BtnStartGame");
  EXPECT_EQ(w.LoadingPanels(), 1);
  EXPECT_EQ(w.Requested(), "");
  w.Step(1);
  EXPECT_EQ(w.Scene(), "chapters");
  EXPECT_EQ(V::GameMode, 2);
}

// The first press starts a count of one second, and the second press changes the target without
// starting it over. Nothing is requested at 0.95 seconds, and at 1.05 the second button's scene
// is, only 0.55 seconds after its own press.
TEST(Chapters, SecondPressHalfASecondLaterLoadsItsSceneOnTheFirstCount) {
  ScreenWorld w("chapters");
  w.Press("BtnChapter1");
  w.StepSeconds(0.5f);
  w.Press("BtnChapter1Night");
  EXPECT_EQ(w.LoadingPanels(), 2);
  w.StepSeconds(0.45f);
  EXPECT_EQ(w.Requested(), "");
  w.StepSeconds(0.1f);
  EXPECT_EQ(w.Requested(), "game");
}

// A quarter is exact in binary, so four of them make exactly 1.0 with no rounding. The comparison
// is therefore strict: 1.0 does not load, 1.25 does.
TEST(Chapters, FrameOfExactlyOneSecondDoesNotLoadTheNextOneDoes) {
  ScreenWorld w("chapters");
  w.Press("BtnChapter1");
  w.Step(1, 1.0f / 4);  // the count starts at 0.25 s ...
  w.Step(3, 1.0f / 4);  // ... and reaches 1.0 exactly
  EXPECT_EQ(w.Requested(), "");
  w.Step(1, 1.0f / 4);
  EXPECT_EQ(w.Scene(), "gameplay");
}

TEST(Chapters, DelayedPlayLoadsGameplayAndAsksForAnInterstitial) {
  ScreenWorld w("chapters");
  const int before = InterstitialRequests();
  ASSERT_TRUE(w->CallOperation(*w.Find("Chapters"), "loading_play"));
  EXPECT_TRUE(w.Shown("LoadingScreen"));
  w.StepSeconds(4.9f);
  EXPECT_EQ(w.Requested(), "");
  w.StepSeconds(0.2f);
  EXPECT_EQ(w.Scene(), "gameplay");
  EXPECT_EQ(InterstitialRequests(), before + 1);
}

TEST(Chapters, LoadingScreenBackHidesIt) {
  ScreenWorld w("chapters");
  w->CallOperation(*w.Find("Chapters"), "loading_play");
  w.Press("BtnLoadingBack");
  EXPECT_FALSE(w.Shown("LoadingScreen"));
}

TEST(Chapters, PrivacyButtonOpensThePrivacyPage) {
  ScreenWorld w("chapters");
  w.Press("BtnPrivacy");
  ASSERT_EQ(w->device().openedUrls.size(), 1u);
  EXPECT_EQ(w->device().openedUrls[0], w->settings().GetString("web.privacyPolicy"));
}

// No step follows the call, so this checks the request alone and the game scene is never loaded.
TEST(ContinuePanel, ContinueLoadsGame) {
  ScreenWorld w;
  ASSERT_TRUE(w.Load(R"({"scene": "t", "objects": [
      {"name": "P", "scripts": [{"type": "PanelLoad2"}]}]})"));
  w->CallOperation(*w.Find("P"), "btnContinue");
  EXPECT_EQ(w.Requested(), "game");
}

}  // namespace
}  // namespace hh::test
