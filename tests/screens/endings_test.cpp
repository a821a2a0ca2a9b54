// The ending scenes and their scripts: the panels at their times, the buttons' routes, the two
// chapter-two endings chosen by the escape, the death counter, the signs and the intro moves.
#include <gtest/gtest.h>

#include "ScreenWorld.h"
#include "core/VariblesGlobalText.h"
#include "platform/Components.h"
#include "screens/AdRequests.h"
#include "screens/Endings.h"

namespace hh::test {
namespace {

using V = VariblesGlobal;

TEST(FinalScene, CarReachesTheFinishThenWinAndTheRatePanelShow) {
  ScreenWorld w("final");
  EXPECT_FALSE(w.Shown("Panel"));
  EXPECT_FALSE(w.Shown("Panel2"));
  w.StepSeconds(8.0f);
  EXPECT_TRUE(w.Shown("Panel"));
  EXPECT_EQ(w.Label("FinishText"), VariblesGlobalText::Text29);
  // 13.5 seconds in all by now: the win panel is due within the first 8, the rate panel within the
  // next 5.5.
  w.StepSeconds(5.5f);
  EXPECT_TRUE(w.Shown("Panel2"));
  EXPECT_EQ(w.Label("TextMain"), VariblesGlobalText::Text31);
  w.Press("BtnMain");
  EXPECT_EQ(w.LoadingPanels(), 1);
  // Checks the request, not the active scene, because no frame has run since the press.
  EXPECT_EQ(w.Requested(), "main");
}

TEST(FinalScene, ContinueLeadsToTheNightChapterAndRateOpensTheStorePage) {
  ScreenWorld w("final");
  w.StepSeconds(14.0f);
  w.Press("BtnRate");
  // Must stop the test when nothing was opened, since the next line reads the first entry.
  ASSERT_EQ(w->device().openedUrls.size(), 1u);
  EXPECT_EQ(w->device().openedUrls[0], w->settings().GetString("web.storePage"));
  w.Press("BtnContinue");
  EXPECT_EQ(w.Requested(), "game");
}

TEST(FinalScene, CameraPlaysBothCrashSoundsAndSettlesDownTheRoad) {
  ScreenWorld w("final");
  auto* cam = static_cast<CameraFinish*>(w.Find("CameraMain")->FindScript("CameraFinish"));
  // The steps bracket each change: State2 turns 1 between 1.0 and 1.2 seconds, State3 between 1.2
  // and 1.7, and State has reached 2 by 21.7.
  w.StepSeconds(1.0f);
  EXPECT_EQ(cam->State2, 0);
  w.StepSeconds(0.2f);
  EXPECT_EQ(cam->State2, 1);
  EXPECT_EQ(cam->State3, 0);
  w.StepSeconds(0.5f);
  EXPECT_EQ(cam->State3, 1);
  w.StepSeconds(20.0f);
  EXPECT_EQ(cam->State, 2);
  EXPECT_NEAR(w.Find("CameraMain")->eulerAngles().y, 90.0f, 3.0f);
}

struct Final2Case {
  const char* name;
  int final2;
  const char* stays;
  const char* goes;
};
const Final2Case kFinal2[] = {{"CanoeEscapeKeepsTheCanoe", 0, "Canoe", "Walker"},
                              {"BridgeEscapeKeepsTheWalk", 1, "Walker", "Canoe"}};

class Final2Endings : public ::testing::TestWithParam<Final2Case> {};

TEST_P(Final2Endings, OnlyTheMatchingEndingStays) {
  // Built without a scene because the escape has to be set before Open, which loads the scene and
  // runs its first frame.
  ScreenWorld w;
  V::game2_Final = GetParam().final2;
  w.Open("final2");
  w.Step(1);
  EXPECT_TRUE(w.Shown(GetParam().stays));
  // FindAny rather than Shown: the other ending must be gone from the scene, not just hidden.
  EXPECT_FALSE(w->FindAny(GetParam().goes));
}

INSTANTIATE_TEST_SUITE_P(Escapes, Final2Endings, ::testing::ValuesIn(kFinal2),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Final2Scene, PanelsShowAfter18And28SecondsWhileTheMusicFades) {
  ScreenWorld w("final2");
  EXPECT_EQ(w.Label("FinishText"), VariblesGlobalText::Text29);
  // The times add up to 17.9, 18.1, 27.8 and 28.1 seconds, so each panel is checked shortly before
  // and shortly after it is due.
  w.StepSeconds(17.9f);
  EXPECT_FALSE(w.Shown("PanelWin"));
  w.StepSeconds(0.2f);
  EXPECT_TRUE(w.Shown("PanelWin"));
  // Taken as the win panel appears and compared 9.7 seconds later, so the fade must be under way
  // before the rate panel shows.
  const float volume = w.Find("Finish1")->Get<AudioSource>()->volume;
  w.StepSeconds(9.7f);
  EXPECT_FALSE(w.Shown("PanelRate"));
  EXPECT_LT(w.Find("Finish1")->Get<AudioSource>()->volume, volume);
  w.StepSeconds(0.3f);
  EXPECT_TRUE(w.Shown("PanelRate"));
  w.Press("BtnMain");
  EXPECT_EQ(w.Requested(), "1");
  EXPECT_EQ(w.LoadingPanels(), 1);
  // No frame has run since BtnMain, so the scene is still up and its other button still works.
  w.Press("BtnRate");
  ASSERT_EQ(w->device().openedUrls.size(), 1u);
  EXPECT_EQ(w->device().openedUrls[0],
            w->settings().GetString("web.storeDetailsPrefix") + w->device().packageId);
}

// The label's text is the count the script watches, so the tests play a catch by writing a number
// into it. The panel starts inactive.
constexpr const char* kDeathCounter = R"({"scene": "play", "objects": [
  {"name": "Canvas", "components": {"canvas": {}}, "children": [
    {"name": "IcoSkullText", "components": {"ui": {"kind": "label", "text": "0"}}},
    {"name": "FailPanel", "active": false}]},
  {"name": "Counter", "scripts": [{"type": "failure", "fields": {"failpanel": "FailPanel"}}]}]})";

TEST(DeathCounter, FirstCatchBringsOneInterstitialSecondThePanelAndAnother) {
  ScreenWorld w;
  ASSERT_TRUE(w.Load(kDeathCounter));
  // Only differences from this value are compared, so requests made by earlier tests do not
  // matter.
  const int before = InterstitialRequests();
  w.Step(5);
  EXPECT_EQ(InterstitialRequests(), before);
  w.Find("IcoSkullText")->Get<UIElement>()->text = "1";
  // Thirty frames at "1" may bring only one request; asking on every frame would give 30.
  w.Step(30);
  EXPECT_EQ(InterstitialRequests(), before + 1);
  w.Find("IcoSkullText")->Get<UIElement>()->text = "2";
  w.Step(1);
  EXPECT_TRUE(w.Shown("FailPanel"));
  // The second catch also sets the label back to "0", yet a later "3" must bring no further
  // request.
  EXPECT_EQ(w.Label("IcoSkullText"), "0");
  EXPECT_EQ(InterstitialRequests(), before + 2);
  w.Find("IcoSkullText")->Get<UIElement>()->text = "3";
  w.Step(10);
  EXPECT_EQ(InterstitialRequests(), before + 2);
}

TEST(DeathCounter, StartSetsTheGameTimeRunning) {
  ScreenWorld w;
  // Stopped before the load, so the 1 read after the first frame must come from the scene's start.
  w->time().timeScale = 0;
  ASSERT_TRUE(w.Load(kDeathCounter));
  w.Step(1);
  EXPECT_EQ(w->time().timeScale, 1.0f);
}

struct SignCase {
  const char* name;
  int number;
  int slot;  // -1: the sign keeps its scene text
};
// Numbers 0 and 8 lie just outside the range that has texts, so both ends are covered. The slots
// follow no pattern, so each pair is listed.
const SignCase kSigns[] = {{"Zero", 0, -1},       {"Quote1", 1, 61},    {"Quote2", 2, 62},
                           {"Workbench", 3, 18},  {"Fishing", 4, 35},   {"Village", 5, 46},
                           {"NotWaiting", 6, 47}, {"MomAndDad", 7, 51}, {"Eight", 8, -1}};

class Signs : public ::testing::TestWithParam<SignCase> {};

TEST_P(Signs, ShowTheirSlot) {
  const auto& c = GetParam();
  ScreenWorld w;
  // The number is spliced into the JSON and the tail closes what is open: 3 gives "Number":
  // 3}}]}]}. The Texts object brings in the script that the slots belong to.
  ASSERT_TRUE(w.Load(std::string(R"({"scene": "s", "objects": [
    {"name": "Texts", "scripts": [{"type": "VariblesGlobalText"}]},
    {"name": "Sign", "components": {"text3d": {"text": "scene text"}},
     "scripts": [{"type": "Pictures", "fields": {"Number": )") +
                     std::to_string(c.number) + "}}]}]}"));
  w.Step(1);
  const std::string& shown = w.Find("Sign")->Get<Text3D>()->text;
  EXPECT_EQ(shown, c.slot < 0 ? "scene text" : VariblesGlobalText::Slot(c.slot));
}

INSTANTIATE_TEST_SUITE_P(Numbers, Signs, ::testing::ValuesIn(kSigns),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(IntroWalk, TargetWithinReachRemovesBothOverlaysInTheFirstFrame) {
  ScreenWorld w;
  // The cushion is the walker's target, placed one metre along X so that the walk is over as soon
  // as it begins.
  ASSERT_TRUE(w.Load(R"({"scene": "p", "objects": [
    {"name": "Canvas", "components": {"canvas": {}}},
    {"name": "benchCushion782q1", "position": [1, 0, 0]},
    {"name": "Walker", "scripts": [{"type": "PromoStart"}]}]})"));
  w.Step(1);
  EXPECT_EQ(V::tCanvasBlood, 0);
  w.Step(1);
  // The first frame clears the blood flag; by the end of the second the black overlay and the
  // walker itself are gone.
  EXPECT_FALSE(w->FindAny("CanvasBlack"));
  EXPECT_FALSE(w->FindAny("Walker"));
}

TEST(ChapterTwoIntro, LastsSeventeenSecondsThenShowsTheTitleAndFreesThePursuers) {
  ScreenWorld w;
  ASSERT_TRUE(w.Load(R"({"scene": "p", "objects": [
    {"name": "Canvas", "components": {"canvas": {}}, "children": [{"name": "PanelBlock"}]},
    {"name": "PromoSphere", "position": [10, 1, 10]},
    {"name": "IntroCamera", "position": [0, 2, 0], "components": {"audio": {}},
     "scripts": [{"type": "PromoGame2"}]}]})"));
  w.Step(1);
  EXPECT_TRUE(V::PauseGame);
  auto* intro = static_cast<PromoGame2*>(w.Find("IntroCamera")->FindScript("PromoGame2"));
  w.StepSeconds(8.5f);
  // Checked at 8.5 seconds, half of the 17, where SpeedX should be at about 1; the small excess
  // allows for float rounding.
  EXPECT_LE(intro->SpeedX, 1.0f + 1e-3f);
  EXPECT_GT(intro->SpeedX, 0.98f);
  w.StepSeconds(7.9f);
  // At about 16.4 seconds the pause is already over while the intro camera still shows. At 17.2
  // the camera and the blocking panel are gone and the title is up.
  EXPECT_FALSE(V::PauseGame) << "free during the last second";
  EXPECT_TRUE(w.Shown("IntroCamera"));
  w.StepSeconds(0.8f);
  EXPECT_FALSE(w->FindAny("IntroCamera"));
  EXPECT_TRUE(w.Shown("Chapter2"));
  EXPECT_FALSE(w->FindAny("PanelBlock"));
}

}  // namespace
}  // namespace hh::test
