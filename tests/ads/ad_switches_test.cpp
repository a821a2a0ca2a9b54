// Ads switched off, the keys kept out of the log, and the small switches: the banner and
// rectangle operations, the rectangle that follows its panel, the orientation layouts.
#include <gtest/gtest.h>

#include "ads/AdWorld.h"
#include "platform/UI.h"
#include "support/CaseNames.h"

namespace hh::test {
namespace {

// Covers the ways of turning ads and their parts off, and what must stay quiet when they are. With
// ads disabled the manager still exists and accepts calls, but the simulation gets no events or
// views, and a rewarded request ends as a failure at once. The log tests run both networks and
// search the collected lines for configured keys and ids. The remaining tests switch views and
// layouts through the facade's operations or by activating objects, and read the resulting state
// directly.
enum class Off { Settings, CommandLine };

struct OffCase {
  const char* name;
  Off how;
};
void PrintTo(const OffCase& c, std::ostream* os) {
  *os << c.name;
}

class AdsOff : public ::testing::TestWithParam<OffCase> {};

TEST_P(AdsOff, NothingIsRequestedNothingShowsAndRewardedAsksEndAsFailedShows) {
  const bool bySettings = GetParam().how == Off::Settings;
  AdWorld a(json::object(), bySettings ? json{{"ads", false}} : json::object());
  // Has to come before the start, so that the manager's start-up already finds the ads off.
  if (!bySettings) a.w->ads().ForceOff();  // what --no-ads does
  a.Start(5.0f);
  ASSERT_NE(a.manager(), nullptr) << "the manager is there, quiet";
  // Call returns true because the operation exists and was run, even though it has no effect with
  // ads off.
  for (const char* op : {"ShowInterstitial", "ShowBanner", "ShowNative", "MediationDebugger"})
    EXPECT_TRUE(a.Call(op)) << op;
  a.StepSeconds(5.0f);
  EXPECT_TRUE(a.lines.empty()) << a.Log();
  EXPECT_FALSE(a.sim().showing());
  EXPECT_TRUE(a.sim().views().empty());
  // No pending events means that nothing was even asked of the networks, not just that their
  // answers have yet to come.
  EXPECT_EQ(a.sim().pendingEvents(), 0u);
  EXPECT_FALSE(a.manager()->ShowIntestetial);
  EXPECT_FALSE(a.manager()->Notice()->activeSelf());

  // Still 0 after ten seconds: with ads off the placeholder unit is not loaded, so its usual
  // failures do not write a 2.
  EXPECT_EQ(a.reward(), kRewardNothing);
  a.Call("ShowRewardedVideo");
  // No frame passes between the call and this check. The failure is written inside the call, so a
  // game waiting for an outcome gets one without any network event.
  EXPECT_EQ(a.reward(), kRewardFailed) << "as after a failed show";
  a.w->prefs().SetInt(kRewardPreference, kRewardNothing);
  // Goes to the second network's script directly, past the manager, which shows that the script
  // handles the off state by itself. The reset above makes its own write visible.
  RewardedAdsButton::_Instance->ShowAd();
  EXPECT_EQ(a.reward(), kRewardFailed);
  a.StepSeconds(1.0f);
  EXPECT_TRUE(a.lines.empty()) << a.Log();
}

INSTANTIATE_TEST_SUITE_P(Ads, AdsOff,
                         ::testing::Values(OffCase{"BySettings", Off::Settings},
                                           OffCase{"ByTheCommandLine", Off::CommandLine}),
                         CaseName());

TEST(AdsOff, TheCommandLineWinsOverSettingsReadAgain) {
  AdWorld a;
  a.w->ads().ForceOff();
  // These settings leave ads on, so a second reading would enable them again if the forced switch
  // were not kept apart from the settings.
  a.w->ads().Configure(a.w->settings(), 1);
  EXPECT_FALSE(a.w->ads().enabled());
}

TEST(AdLog, NoLineEverHoldsTheKeyOrAGameId) {
  // A run through every kind of line: start-up, both networks' ads, failures, the debugger.
  AdWorld a(json{
      {"zenith",
       {{"failures", {Fail("load", "", "NoFill", 1, 1), Fail("show", "", "DisplayFailed", 1, 1)}}}},
      {"orbit", {{"failures", {Fail("show", "interstitial-android", "PlayerError", 1, 1)}}}}});
  a.Start(8.0f);
  // Alternating the order puts each network first twice, so the lines of both networks and their
  // fallbacks reach the log.
  for (int priority : {0, 1, 0, 1}) {
    a.manager()->FirstAdNetworkPriority = priority;
    a.manager()->adNetworkpriority = AdpriorityName(priority);
    a.Call("ShowInterstitial");
    // Eight seconds cover a full 5 second ad and leave time for the next load before another
    // request is made.
    a.StepSeconds(8.0f);
    a.Call("ShowRewardedVideo");
    a.StepSeconds(8.0f);
  }
  a.Call("MediationDebugger");
  a.Call("HideBanner");
  a.Call("ShowNative");
  a.StepSeconds(1.0f);
  // Guards the search below: with an empty or nearly empty log it would pass without having
  // checked anything.
  ASSERT_GT(a.lines.size(), 40u);
  const std::string secrets[] = {a.zenithSetting("sdkKey"), a.orbitSetting("gameIdAndroid"),
                                 a.orbitSetting("gameIdIOS")};
  for (const auto& secret : secrets) {
    // An empty string is found at position 0 of any line, so a missing setting would turn up as a
    // false leak in each of them. Stopping here names the real cause.
    ASSERT_FALSE(secret.empty());
    for (const auto& l : a.lines) EXPECT_EQ(l.text.find(secret), std::string::npos) << l.text;
  }
  // Together with the next check this confirms that ads were really shown and finished, so their
  // lines were among those searched.
  EXPECT_GT(a.Count("Interstitial dismissed"), 0) << a.Log();
  EXPECT_GT(a.Count("Orbit Ads Rewarded Ad Completed"), 0) << a.Log();
}

TEST(AdLog, AMissingKeyIsNamedBySettingNotByValue) {
  AdWorld a(json::object(), json{{"adNetworks", {{"zenith", {{"sdkKey", ""}}}}}});
  a.Start(3.0f);
  // The line names the path of the setting, which tells the user where to look without printing a
  // value.
  EXPECT_EQ(a.CountStarting("ads: Zenith has no SDK key (setting adNetworks.zenith.sdkKey)"), 1)
      << a.Log();
  EXPECT_EQ(a.Count("Zenith SDK Initialized"), 0);
  EXPECT_EQ(a.manager()->adNetworkpriority, "");
}

// --- banner and rectangle switches

TEST(AdViews, TheFacadeHidesAndShowsTheBannerAndTheRectangle) {
  AdWorld a;
  a.Start(3.0f);
  // The view is looked up again on each call, so the result is the current state. The lambdas
  // dereference it unchecked and may be used only once the start-up has created the views.
  auto banner = [&] { return a.sim().FindView(a.manager()->BannerAdUnitId)->onScreen(); };
  auto mrec = [&] { return a.sim().FindView(a.manager()->MRecAdUnitId)->onScreen(); };
  ASSERT_TRUE(banner());
  a.Call("HideBanner");
  EXPECT_FALSE(banner());
  a.Call("ShowBanner");
  EXPECT_TRUE(banner());
  EXPECT_FALSE(mrec());
  a.Call("ShowNative");
  EXPECT_TRUE(mrec());
  a.Call("HideNative");
  EXPECT_FALSE(mrec());
  // The operations have to exist, since Call returns true for each, but the banner must survive
  // even DestroyBanner.
  for (const char* op : {"RequestBanner", "DestroyBanner", "RequestNative", "DestroyNative",
                         "RequestInterstitial", "RequestRewarded"})
    EXPECT_TRUE(a.Call(op)) << op;
  EXPECT_TRUE(banner()) << "the request and destroy operations do nothing";
}

TEST(AdViews, TheRectangleFollowsThePanelThatCarriesItsSwitch) {
  AdWorld a;
  // The second argument adds an object to the started scene. The panel begins inactive, so the
  // rectangle is still hidden at the first check.
  a.Start(3.0f, R"({"name": "PanelShop", "active": false,
                    "scripts": [{"type": "MBREnableDisable"}]})");
  auto mrec = [&] { return a.sim().FindView(a.manager()->MRecAdUnitId)->onScreen(); };
  SceneObject* panel = a.w->FindAny("PanelShop");
  ASSERT_FALSE(mrec());
  // No frame is stepped after the change: the rectangle appears and disappears within SetActive
  // itself.
  panel->SetActive(true);
  EXPECT_TRUE(mrec());
  panel->SetActive(false);
  EXPECT_FALSE(mrec());
  panel->SetActive(true);
  // The panel acts when it is switched, not in each frame, so a later call from the facade can
  // hide the rectangle while the panel stays on.
  a.Call("HideNative");
  EXPECT_FALSE(mrec()) << "the facade still rules it";
}

TEST(AdViews, TheRectangleSwitchWithoutAManagerDoesNothing) {
  TestWorld w;
  // There is no manager in this scene. The switch runs when the panel is loaded and again when it
  // is turned off below, and both times it has to cope with an empty AdManager::_Instance.
  ASSERT_TRUE(w.Load(R"({"scene": "t", "objects": [
      {"name": "PanelShop", "scripts": [{"type": "MBREnableDisable"}, {"type": "TW_AdsManager"}]}]})"));
  w.Step(2);
  w.Find("PanelShop")->SetActive(false);
  EXPECT_TRUE(w->CallOperation(*w->FindAny("PanelShop"), "ShowInterstitial"));
  EXPECT_EQ(AdManager::_Instance, nullptr);
}

// --- orientation layouts

struct OrientationCase {
  const char* name;
  int width, height;
  // An index into the child array of the test: 0 is Portrait and 1 is Landscape.
  int shownChild;  // the layout shown while the object is on
};
void PrintTo(const OrientationCase& c, std::ostream* os) {
  *os << c.name;
}

class Orientation : public ::testing::TestWithParam<OrientationCase> {};

TEST_P(Orientation, TurningTheObjectOnShowsTheLayoutOfTheScreenAndOffHidesIt) {
  const OrientationCase& c = GetParam();
  TestWorld w;
  // The screen size is set before the object is turned on, because that is the moment at which the
  // layout is chosen.
  w->device().screenWidth = c.width;
  w->device().screenHeight = c.height;
  ASSERT_TRUE(w.Load(R"({"scene": "t", "objects": [
      {"name": "AdLayout", "active": false, "scripts": [{"type": "OrientationChecker"}],
       "children": [{"name": "Portrait", "active": false}, {"name": "Landscape", "active": false}]}
    ]})"));
  SceneObject* layout = w->FindAny("AdLayout");
  // The order must match the index in shownChild. With two entries, 1 - shownChild is the layout
  // that has to stay hidden.
  SceneObject* child[2] = {w->FindAny("Portrait"), w->FindAny("Landscape")};
  layout->SetActive(true);
  EXPECT_TRUE(child[c.shownChild]->activeSelf());
  EXPECT_FALSE(child[1 - c.shownChild]->activeSelf());
  layout->SetActive(false);
  EXPECT_FALSE(child[c.shownChild]->activeSelf());
}

// 1280 by 720 is wider than high and selects child 1. The same numbers swapped select child 0.
INSTANTIATE_TEST_SUITE_P(Ads, Orientation,
                         ::testing::Values(OrientationCase{"Landscape", 1280, 720, 1},
                                           OrientationCase{"Portrait", 720, 1280, 0}),
                         CaseName());

}  // namespace
}  // namespace hh::test
