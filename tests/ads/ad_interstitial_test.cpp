// Interstitial requests: which network the priority picks, the real-time ad break, one ad for
// many requests, and the retries with back-off.
#include <gtest/gtest.h>

#include <cmath>

#include "ads/AdWorld.h"
#include "support/CaseNames.h"

namespace hh::test {
namespace {

constexpr const char* kOrbitInterstitial = "interstitial-android";

struct PriorityCase {
  const char* name;
  int priority;          // Adpriority
  bool mediationLoads;   // the mediation interstitial is ready at the request
  bool secondLoads;      // the second network's interstitial is loaded at the request
  const char* expected;  // network shown after the delay; "" = no ad and no notice
};

// GoogleTest finds this overload by argument lookup and prints the row's name where it would
// otherwise dump the struct's bytes.
void PrintTo(const PriorityCase& c, std::ostream* os) {
  *os << c.name;
}

class InterstitialPriority : public ::testing::TestWithParam<PriorityCase> {};

TEST_P(InterstitialPriority, TheRequestShowsTheFirstAvailableNetworkAfterTheDelay) {
  const PriorityCase& c = GetParam();
  // Both lists start empty, so a network without a rule loads normally. A rule made with Fail's
  // defaults starts at the first load and has no limit, so the retries during start-up cannot make
  // that network ready before the request.
  json zenith = {{"failures", json::array()}}, orbit = {{"failures", json::array()}};
  if (!c.mediationLoads) zenith["failures"].push_back(Fail("load", "", "NoFill"));
  if (!c.secondLoads) orbit["failures"].push_back(Fail("load", kOrbitInterstitial, "NoFill"));
  AdWorld a(json{{"zenith", zenith}, {"orbit", orbit}});
  // 0.02 s rounds to a single frame, enough for the manager to exist. The priority is set then,
  // ahead of the 3 s in which start-up (0.5 s) and loading (1 s) finish, and the assertion below
  // checks that the manager took it over.
  a.Start(0.02f);
  a.manager()->FirstAdNetworkPriority = c.priority;
  a.StepSeconds(3.0f);
  ASSERT_EQ(a.manager()->adNetworkpriority, AdpriorityName(c.priority));

  a.Call("ShowInterstitial");
  // The conversion to std::string makes this a comparison of text; two const char pointers would
  // be compared by address.
  const bool expectAd = std::string(c.expected) != "";
  EXPECT_EQ(a.manager()->ShowIntestetial, expectAd);
  EXPECT_EQ(a.manager()->Notice()->activeSelf(), expectAd) << "the ad-break notice";
  a.StepSeconds(a.manager()->IntestetailAdbreakDelay + 0.1f);
  EXPECT_FALSE(a.manager()->Notice()->activeSelf());
  if (!expectAd) {
    EXPECT_FALSE(a.sim().showing());
    return;
  }
  ASSERT_TRUE(a.sim().showing()) << a.Log();
  EXPECT_EQ(a.sim().shown()->network, c.expected);
  // The simulated ad lasts 5 s and has been up for at most about 0.1 s, so 6 s covers its close
  // and the events that follow.
  a.StepSeconds(6.0f);  // the ad closes itself (no player), its hidden event follows
  EXPECT_FALSE(a.sim().showing());
  if (std::string(c.expected) == ZenithSdk::kName) {
    EXPECT_EQ(a.Count("Interstitial dismissed"), 1) << a.Log();
    EXPECT_EQ(a.Count("Interstitial revenue paid"), 1) << a.Log();
  } else {
    EXPECT_EQ(a.Count(std::string("Showing Ad: ") + kOrbitInterstitial), 1) << a.Log();
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Ads, InterstitialPriority, ::testing::Values(
    //            name                               priority  mediation second  shown
    PriorityCase{"SecondFirstWithBothLoaded",        1,        true,     true,   OrbitAds::kName},
    PriorityCase{"SecondFirstFallsToTheMediation",   1,        true,     false,  ZenithSdk::kName},
    PriorityCase{"SecondFirstWithNeitherStops",      1,        false,    false,  ""},
    PriorityCase{"SecondFirstWithOnlyItsOwn",        1,        false,    true,   OrbitAds::kName},
    PriorityCase{"MediationFirstWithBothLoaded",     0,        true,     true,   ZenithSdk::kName},
    PriorityCase{"MediationFirstFallsToTheSecond",   0,        false,    true,   OrbitAds::kName},
    PriorityCase{"MediationFirstWithNeitherStops",   0,        false,    false,  ""},
    PriorityCase{"AnUnknownPriorityStopsEveryTime",  7,        true,     true,   ""}),
    CaseName());
// clang-format on

TEST(Interstitial, ThreeRequestsInOneSecondGiveOneNoticeAndOneAdAfterTheFirstRequestsDelay) {
  AdWorld a;
  a.Start(3.0f);
  const float delay = a.manager()->IntestetailAdbreakDelay;
  const double first = a.w->time().unscaledTime;
  // The requests fall at 0, 0.4 and 0.8 s, and the notice must be up at each one. The loop ends
  // 1.2 s after the first, so the measurement below relies on a delay no shorter than that.
  for (int i = 0; i < 3; ++i) {
    a.Call("ShowInterstitial");
    EXPECT_TRUE(a.manager()->Notice()->activeSelf());
    a.StepSeconds(0.4f);
  }
  while (!a.sim().showing() && a.w->time().unscaledTime < first + 10) a.w.Step();
  ASSERT_TRUE(a.sim().showing());
  // The tolerance is one and a half frames. A delay restarted by the third request would end 0.8 s
  // late and fail here.
  EXPECT_NEAR(a.w->time().unscaledTime - first, delay, 1.5 / 60) << "not lengthened by the others";
  // Ten seconds outlast the 5 s ad and leave time for a wrongly queued second one, which would add
  // its own show and close lines to the two expected. The requests themselves are still logged
  // three times.
  a.StepSeconds(10.0f);
  EXPECT_EQ(a.CountStarting("ads: ["), 2) << "one show and its close\n" << a.Log();
  EXPECT_EQ(a.Count("Interstitial requested"), 3);
}

TEST(Interstitial, TheAdBreakRunsInRealTimeWhileTheGameIsPaused) {
  AdWorld a;
  a.Start(3.0f);
  // StepSeconds counts real frames, so the wait below passes although game time stands still; a
  // delay measured in game time would never run out.
  a.w->time().timeScale = 0;  // the settings panel pauses the game
  a.Call("ShowInterstitial");
  a.StepSeconds(a.manager()->IntestetailAdbreakDelay + 0.05f);
  EXPECT_TRUE(a.sim().showing()) << a.Log();
}

TEST(Interstitial, AShownAdHoldsTheGameTimeUntilItCloses) {
  AdWorld a;
  a.Start(3.0f);
  a.Call("ShowInterstitial");
  a.StepSeconds(a.manager()->IntestetailAdbreakDelay + 0.05f);
  ASSERT_TRUE(a.sim().showing());
  // Taken once the ad is up. The first 2 s lie inside its 5 s, so the game time must be exactly
  // equal; after 4 s more the ad has closed and about one second of game time has passed.
  const double gameTime = a.w->time().time;
  a.StepSeconds(2.0f);
  EXPECT_EQ(a.w->time().time, gameTime);
  a.StepSeconds(4.0f);
  EXPECT_FALSE(a.sim().showing());
  EXPECT_GT(a.w->time().time, gameTime);
}

TEST(Interstitial, ARequestFindingNothingWhileOneWaitsTurnsItIntoASecondNetworkShow) {
  // The mediation interstitial loads once only; the second network never has one.
  AdWorld a(json{{"zenith", {{"failures", {Fail("load", "", "NoFill", 2)}}}},
                 {"orbit", {{"failures", {Fail("load", kOrbitInterstitial, "NoFill")}}}}});
  a.Start(3.0f);
  const std::string unit = a.manager()->InterstitialAdUnitId;
  a.Call("ShowInterstitial");
  ASSERT_EQ(a.manager()->AdIndex, 0) << "the mediation ad is picked";
  // The ad is shown straight through the SDK, so the manager's request stays pending while its ad
  // is spent. The rule fails loads from the second on, so no replacement arrives.
  a.zenith().ShowInterstitial(unit);  // and used up by someone else meanwhile
  a.sim().CloseShown();
  a.StepSeconds(0.1f);
  ASSERT_FALSE(a.zenith().IsInterstitialReady(unit));
  ASSERT_TRUE(a.manager()->ShowIntestetial);
  // This request finds no ad and starts no wait of its own, yet it changes AdIndex from 0 to 1.
  // The first request is still waiting and reads the new value when its delay ends.
  a.Call("ShowInterstitial");
  EXPECT_EQ(a.manager()->AdIndex, 1) << "written before the request stopped";
  a.StepSeconds(a.manager()->IntestetailAdbreakDelay);
  // The second network logs the attempt before it finds that nothing is loaded, so one request
  // leaves both this line and the NotReady error, and no ad appears.
  EXPECT_EQ(a.Count(std::string("Showing Ad: ") + kOrbitInterstitial), 1) << a.Log();
  EXPECT_EQ(a.Count(std::string("Error showing Ad Unit ") + kOrbitInterstitial +
                    ": NotReady - no ad is loaded"),
            1)
      << a.Log();
  EXPECT_FALSE(a.sim().showing());
}

TEST(Interstitial, LoadFailuresInARowWaitTwoFourEightSixteenThirtyTwoThenSixtyFourSeconds) {
  // Loads answer at once, and the seventh attempt in a row still fails.
  AdWorld a(
      json{{"zenith", {{"loadSeconds", 0}, {"failures", {Fail("load", "", "NoFill", 1, 7)}}}}});
  a.Start(0.02f);
  // The six waits add up to 126 s, and the seventh is again 64 s, which puts the eighth attempt at
  // about 190.5 s with the 0.5 s start-up. The run ends at 193 s, so a seventh wait doubled to 128
  // s would leave no ad ready.
  a.StepSeconds(2 + 4 + 8 + 16 + 32 + 64 + 64 + 3);
  const auto t = a.TimesOf("Interstitial failed to load with error code: NoFill");
  // Exactly seven failures give six gaps, one for each entry of the array below; more lines would
  // make the loop read past its end.
  ASSERT_EQ(t.size(), 7u) << a.Log();
  const double expected[] = {2, 4, 8, 16, 32, 64};
  for (size_t i = 0; i + 1 < t.size(); ++i)
    EXPECT_NEAR(t[i + 1] - t[i], expected[i], 2.5 / 60) << "wait after failure " << i + 1;
  EXPECT_TRUE(a.zenith().IsInterstitialReady(a.manager()->InterstitialAdUnitId))
      << "the eighth attempt loads";
  // With the count back at zero, a later run of failures starts again from the 2 s wait.
  EXPECT_EQ(a.manager()->interstitialRetryAttempt, 0) << "reset by the load";
}

TEST(Interstitial, ADisplayFailureOfTheMediationAdLogsAndLoadsAgainAtOnce) {
  // Only the first show fails, and the second network has no ad, so the request can pick nothing
  // but the mediation.
  AdWorld a(json{{"zenith", {{"failures", {Fail("show", "", "DisplayFailed", 1, 1)}}}},
                 {"orbit", {{"failures", {Fail("load", kOrbitInterstitial, "NoFill")}}}}});
  a.Start(3.0f);
  a.Call("ShowInterstitial");
  a.StepSeconds(a.manager()->IntestetailAdbreakDelay + 0.1f);
  EXPECT_FALSE(a.sim().showing());
  EXPECT_EQ(a.Count("Interstitial failed to display with error code: DisplayFailed"), 1) << a.Log();
  // A load takes 1 s, so 1.1 s is enough only if it starts right at the failure; the 2 s back-off
  // used for failed loads would still be running.
  a.StepSeconds(1.1f);
  EXPECT_TRUE(a.zenith().IsInterstitialReady(a.manager()->InterstitialAdUnitId));
}

}  // namespace
}  // namespace hh::test
