// Rewarded ads: the choice between the networks, and what reaches the game through the
// preference "reward" (1 paid, 2 failed) and the reward display.
#include <gtest/gtest.h>

#include "ads/AdWorld.h"
#include "platform/UI.h"
#include "support/CaseNames.h"

namespace hh::test {
namespace {

// Follows a rewarded request from the manager's choice of network to the value left in the
// preference "reward", then from that value to the text of the display. Failure rules and the
// closing time, given to AdWorld as simulation settings, decide which ad is available and how it
// ends. The ad scripts write the preference and the ShowReward script reads and clears it, so the
// two halves meet in that one number. Failed loads write to it too, and for that reason many tests
// reset it just before the request they examine.
constexpr const char* kOrbitRewarded = "rewarded-android";
constexpr const char* kValidUnit = "0123456789abcdef";

// Settings where the rewarded interstitial has a real unit (its placeholder fails every load
// and writes 2 on its own).
json WithRewardedInterstitialUnit() {
  // kValidUnit has sixteen lower-case hex digits, the shape ZenithSdk::IsUnitId accepts, so loads
  // of this unit can succeed.
  return {{"adNetworks", {{"zenith", {{"rewardedInterstitialUnit", kValidUnit}}}}}};
}

struct RewardCase {
  const char* name;
  // With 1 the second network is asked first, with 0 the mediation. The other one serves as the
  // fallback.
  int priority;
  json zenithFailures;
  json orbitFailures;
  float closeAfter;     // seconds until the ad is closed (its countdown is 5)
  const char* network;  // shown, "" = nothing
  const char* format;   // format of the shown ad
  int reward;           // the preference afterwards
  const char* logLine;  // a line the log must hold ("" = none)
};

// GoogleTest finds this overload through the argument's namespace and prints the case name in
// place of the raw bytes of the struct.
void PrintTo(const RewardCase& c, std::ostream* os) {
  *os << c.name;
}

class RewardedChoice : public ::testing::TestWithParam<RewardCase> {};

TEST_P(RewardedChoice, TheRequestShowsTheFirstAvailableAdAndReportsItsOutcome) {
  const RewardCase& c = GetParam();
  AdWorld a(json{{"headlessCloseSeconds", c.closeAfter},
                 {"zenith", {{"failures", c.zenithFailures}}},
                 {"orbit", {{"failures", c.orbitFailures}}}},
            WithRewardedInterstitialUnit());
  a.Start(0.02f);
  // The order is set before the mediation SDK has started, so the start-up picks it up. A test
  // that changes it later has to set adNetworkpriority as well.
  a.manager()->FirstAdNetworkPriority = c.priority;
  a.StepSeconds(3.0f);
  // Loads that failed during the start-up have already written 2. Without this reset a skipped ad,
  // which writes nothing, would appear to have failed.
  a.w->prefs().SetInt(kRewardPreference, kRewardNothing);
  a.Call("ShowRewardedVideo");
  // A few frames are enough, since the networks deliver their events at the start of a later frame
  // and not inside the call.
  a.StepSeconds(0.05f);
  if (std::string(c.network).empty()) {
    EXPECT_FALSE(a.sim().showing());
  } else {
    ASSERT_TRUE(a.sim().showing()) << a.Log();
    EXPECT_EQ(a.sim().shown()->network, c.network);
    EXPECT_EQ(a.sim().shown()->format, c.format);
  }
  // Six seconds outlast the longest closing time in the table, 5, so the ad has closed and its
  // outcome has been written.
  a.StepSeconds(6.0f);
  EXPECT_FALSE(a.sim().showing());
  EXPECT_EQ(a.reward(), c.reward) << a.Log();
  // Tests the first character: an empty string has its terminator there, which means the case
  // expects no particular line.
  if (*c.logLine) {
    EXPECT_EQ(a.Count(c.logLine), 1) << a.Log();
  }
}

const json kNone = json::array();
// The outer braces make an array with one rule, as the failures key requires. The rule applies to
// this unit id alone, so it has to stay equal to the rewarded unit in the settings or the load
// will succeed.
const json kMediationRewardedFails = {Fail("load", "9621f8650c3dceda", "NoFill")};
// With both mediation formats failing, the request has to go past the rewarded and the rewarded
// interstitial to reach the second network.
const json kMediationBothFail = {Fail("load", "9621f8650c3dceda", "NoFill"),
                                 Fail("load", kValidUnit, "NoFill")};
const json kSecondRewardedFails = {Fail("load", kOrbitRewarded, "NoFill")};

// clang-format off
INSTANTIATE_TEST_SUITE_P(Ads, RewardedChoice, ::testing::Values(
  RewardCase{"SecondNetworkWatchedToTheEndPays", 1, kNone, kNone, 5, OrbitAds::kName, "video",
             kRewardPaid, "Orbit Ads Rewarded Ad Completed"},
  RewardCase{"SecondNetworkSkippedWritesNothing", 1, kNone, kNone, 2, OrbitAds::kName, "video",
             kRewardNothing, ""},
  RewardCase{"SecondNetworkUndeterminedWritesNothing", 1, kNone,
             json{{{"op", "show"}, {"unit", kOrbitRewarded}, {"outcome", "Undetermined"}}}, 5,
             OrbitAds::kName, "video", kRewardNothing, ""},
  RewardCase{"SecondNetworkShowFailureWritesTwo", 1, kNone,
             json{{{"op", "show"}, {"unit", kOrbitRewarded}, {"error", "PlayerError"},
                   {"message", "the video broke"}}}, 5, "", "", kRewardFailed,
             "Error showing Ad Unit rewarded-android: PlayerError - the video broke"},
  RewardCase{"SecondFirstFallsToTheMediationRewarded", 1, kNone, kSecondRewardedFails, 5,
             ZenithSdk::kName, "rewarded", kRewardPaid, "Rewarded ad received reward"},
  RewardCase{"MediationWatchedToTheEndPays", 0, kNone, kNone, 5, ZenithSdk::kName, "rewarded",
             kRewardPaid, "Rewarded ad received reward"},
  RewardCase{"MediationClosedEarlyPaysNothing", 0, kNone, kNone, 2, ZenithSdk::kName, "rewarded",
             kRewardNothing, "Rewarded ad dismissed"},
  RewardCase{"MediationFallsToItsRewardedInterstitial", 0, kMediationRewardedFails, kNone, 5,
             ZenithSdk::kName, "rewarded interstitial", kRewardPaid,
             "Rewarded interstitial ad received reward"},
  RewardCase{"MediationFallsToTheSecondNetworkLast", 0, kMediationBothFail, kNone, 5,
             OrbitAds::kName, "video", kRewardPaid, "Orbit Ads Rewarded Ad Completed"},
  RewardCase{"MediationDisplayFailureWritesTwo", 0,
             json{Fail("show", "9621f8650c3dceda", "DisplayFailed")}, kNone, 5, "", "",
             kRewardFailed, "Rewarded ad failed to display with error code: DisplayFailed"}),
  CaseName());
// clang-format on

TEST(Rewarded, WithNothingAvailableTheRequestDoesNothingAndWritesNothing) {
  // The mediation ads never finish loading; the second network's rewarded load fails once.
  AdWorld a(json{{"zenith", {{"loadSeconds", 100}}},
                 {"orbit", {{"failures", {Fail("load", kOrbitRewarded, "NoFill")}}}}});
  // The 3 seconds here and the 1 second after the request stay far below the 100 second load time,
  // so no mediation ad can become ready during the test.
  a.Start(3.0f);
  ASSERT_EQ(a.reward(), kRewardFailed) << "the failed load of the second network";
  a.w->prefs().SetInt(kRewardPreference, kRewardNothing);
  a.Call("ShowRewardedVideo");
  a.StepSeconds(1.0f);
  EXPECT_FALSE(a.sim().showing());
  EXPECT_EQ(a.reward(), kRewardNothing);
}

TEST(Rewarded, ACompletedSecondNetworkViewLoadsAgainAtOnceAndASkippedOneDoesNot) {
  // 5 seconds reaches the end of the countdown and counts as watched. 2 seconds closes the ad
  // early, as a skip.
  for (float closeAfter : {5.0f, 2.0f}) {
    AdWorld a(json{{"headlessCloseSeconds", closeAfter}}, WithRewardedInterstitialUnit());
    a.Start(3.0f);
    a.Call("ShowRewardedVideo");
    a.StepSeconds(7.0f);
    // One line comes from the load at start-up. A completed view adds a second, giving 2, while a
    // skipped one leaves the count at 1 and the flag down.
    const int loads = a.Count(std::string("Ad Loaded: ") + kOrbitRewarded);
    EXPECT_EQ(loads, closeAfter >= 5.0f ? 2 : 1) << "closed after " << closeAfter << "\n"
                                                 << a.Log();
    EXPECT_EQ(RewardedAdsButton::_Instance->Adloaded, closeAfter >= 5.0f);
  }
}

TEST(Rewarded, ALoadedReportForAnotherPlacementLeavesTheRewardedFlagDown) {
  AdWorld a;
  a.Start(3.0f);
  // Both flags are already up from the start-up loads, so they are lowered by hand. Otherwise the
  // final checks could not tell a new report from the old one.
  RewardedAdsButton::_Instance->Adloaded = false;
  InterstitialAdExample::_Instance->Adloaded = false;
  a.w->ads().orbit().Load("another-placement", {});  // loads the network's ad for another id
  // Both scripts' load listeners, told of another placement:
  RewardedAdsButton* rewarded = RewardedAdsButton::_Instance;
  // The id is changed just for the request. It is put back below before time advances, so the
  // report arrives for a placement that differs from the script's current one.
  rewarded->_adUnitId = "rewarded-elsewhere";
  rewarded->LoadAd();
  InterstitialAdExample* interstitial = InterstitialAdExample::_Instance;
  interstitial->_adUnitId = "interstitial-elsewhere";
  interstitial->LoadAd();
  rewarded->_adUnitId = kOrbitRewarded;  // the script's own placement is not the one loaded
  a.StepSeconds(1.1f);
  EXPECT_EQ(a.Count("Ad Loaded: rewarded-elsewhere"), 1) << a.Log();
  EXPECT_FALSE(rewarded->Adloaded);
  EXPECT_TRUE(interstitial->Adloaded) << "the interstitial script takes any placement";
}

TEST(Rewarded, ThePlaceholderUnitFailsAtStartAndAgainAfterTheBackOffWritingTwoEachTime) {
  // A load time of 0 leaves the back-off as the only real delay between two failures, so the gaps
  // measured below are the waits themselves.
  AdWorld a(json{{"zenith", {{"loadSeconds", 0}}}});
  a.Start(0.02f);
  std::vector<double> twos;  // times at which "reward" turned 2
  // The waits add up to 190 seconds. The last second makes room for the start-up before the first
  // failure and for rounding to frames.
  const double end = 2 + 4 + 8 + 16 + 32 + 64 + 64 + 1;
  while (a.w->time().unscaledTime < end) {
    a.w.Step();
    // Checked after each single frame, so the recorded time is that of the frame in which the
    // failure was reported.
    if (a.reward() == kRewardFailed) {
      twos.push_back(a.w->time().unscaledTime);
      a.w->prefs().SetInt(kRewardPreference, kRewardNothing);  // the display's reset
    }
  }
  // Eight failures are the first one plus one after each of the seven waits, which double from 2
  // and stop growing at 64.
  ASSERT_EQ(twos.size(), 8u) << a.Log();
  const double waits[] = {2, 4, 8, 16, 32, 64, 64};
  // Entry i is the wait between failure i + 1 and the next, so the loop stops one short of the
  // end. The tolerance of 2.5 / 60 is about 0.042 seconds, two and a half frames at 60 a second.
  for (size_t i = 0; i + 1 < twos.size(); ++i)
    EXPECT_NEAR(twos[i + 1] - twos[i], waits[i], 2.5 / 60) << "after failure " << i + 1;
  EXPECT_EQ(a.Count("Rewarded interstitial ad failed to load with error code: UnknownUnit"), 8);
}

TEST(Rewarded, TheMediationRewardedLoadFailureWritesTwoAndRetries) {
  // The rule covers one attempt starting with the first, so the retry succeeds. The valid rewarded
  // interstitial unit matters here: its placeholder would write the 2 by itself and hide a missing
  // write by the rewarded ad.
  AdWorld a(
      json{{"zenith", {{"failures", {Fail("load", "9621f8650c3dceda", "NetworkError", 1, 1)}}}}},
      WithRewardedInterstitialUnit());
  // Late enough for the first load to have failed, and early enough that its retry has not yet
  // succeeded.
  a.Start(1.6f);
  EXPECT_EQ(a.reward(), kRewardFailed);
  EXPECT_EQ(a.Count("Rewarded ad failed to load with error code: NetworkError"), 1) << a.Log();
  a.StepSeconds(3.5f);
  EXPECT_EQ(a.Count("Rewarded ad loaded"), 1) << a.Log();
  // A successful load sets the counter back to 0, so a later failure begins again with the
  // shortest wait.
  EXPECT_EQ(a.manager()->rewardedRetryAttempt, 0);
}

// --- the reward display

struct DisplayCase {
  const char* name;
  int stored;         // the preference before the frame
  const char* shown;  // the label afterwards
  int after;          // the preference afterwards
};

void PrintTo(const DisplayCase& c, std::ostream* os) {
  *os << c.name;
}

class RewardDisplay : public ::testing::TestWithParam<DisplayCase> {};

// This world has no ad manager. The display depends on the preference alone, so a stored number is
// all it takes to drive it.
TEST_P(RewardDisplay, TurnsEachOutcomeIntoOneMessageAndClearsIt) {
  const DisplayCase& c = GetParam();
  TestWorld w;
  w->prefs().SetInt(kRewardPreference, c.stored);  // left from an earlier run
  // The Result field names the label object that the script writes to. The label starts empty, so
  // even the text "Loaded" must have come from the script.
  ASSERT_TRUE(w.Load(R"({"scene": "t", "objects": [
      {"name": "Canvas", "components": {"canvas": {}}, "children": [
        {"name": "ResultText", "components": {"ui": {"kind": "label", "text": ""}}}]},
      {"name": "Reward", "scripts": [{"type": "ShowReward", "fields": {"Result": "ResultText"}}]}
    ]})"));
  w.Step(1);
  EXPECT_EQ(w.Find("ResultText")->Get<UIElement>()->text, c.shown);
  // Values 1 and 2 are consumed and become 0. A value the display does not know, such as 7, is
  // left as it was.
  EXPECT_EQ(w->prefs().GetInt(kRewardPreference, 0), c.after);
  // The preference reads 0 during these frames for a paid or failed case, yet "Loaded" must not
  // overwrite the message.
  w.Step(5);
  EXPECT_EQ(w.Find("ResultText")->Get<UIElement>()->text, c.shown) << "the text stays";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Ads, RewardDisplay, ::testing::Values(
  DisplayCase{"NothingToReport", 0, "Loaded", 0},
  DisplayCase{"Paid",            1, "Congratulation you got your reward", 0},
  DisplayCase{"Failed",          2, "Sorry! Video failed to load", 0},
  DisplayCase{"AnOtherValue",    7, "Loaded", 7}),
  CaseName());
// clang-format on

TEST(RewardDisplayFlow, AFailureShowsOnceAndThePreferenceReadsZeroAfterwards) {
  TestWorld w;
  ASSERT_TRUE(w.Load(R"({"scene": "t", "objects": [
      {"name": "Canvas", "components": {"canvas": {}}, "children": [
        {"name": "ResultText", "components": {"ui": {"kind": "label", "text": ""}}}]},
      {"name": "Reward", "scripts": [{"type": "ShowReward", "fields": {"Result": "ResultText"}}]}
    ]})"));
  // The display first settles on its idle text, so the change that follows is caused by the new
  // value and not by the start of the script.
  w.Step(2);
  EXPECT_EQ(w.Find("ResultText")->Get<UIElement>()->text, "Loaded");
  w->prefs().SetInt(kRewardPreference, kRewardFailed);
  w.Step(1);
  EXPECT_EQ(w.Find("ResultText")->Get<UIElement>()->text, "Sorry! Video failed to load");
  // The default of -1 tells a stored 0 from a missing key: the display has to write the 0, not
  // delete the entry.
  EXPECT_EQ(w->prefs().GetInt(kRewardPreference, -1), 0);
  // A second outcome replaces the message of the first, so the display keeps watching after it has
  // reported once.
  w->prefs().SetInt(kRewardPreference, kRewardPaid);
  w.Step(1);
  EXPECT_EQ(w.Find("ResultText")->Get<UIElement>()->text, "Congratulation you got your reward");
}

}  // namespace
}  // namespace hh::test
