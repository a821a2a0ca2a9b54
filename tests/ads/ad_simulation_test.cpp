// The simulated networks themselves: events at the start of a frame and in order, failure
// rules by attempt, seeded fill draws, one full-screen ad at a time, settings of a wrong shape.
#include <gtest/gtest.h>

#include "ads/AdWorld.h"
#include "support/CaseNames.h"

namespace hh::test {
namespace {

// Tests the simulation beneath the ad scripts, first alone and then inside a running world.
// Networks post their events with a delay and an advance of time delivers those that are due,
// while failure rules and seeded fill draws decide how a request ends. The tests on a bare
// AdSimulation call Post, Advance, Attempt and Fills directly, and those with AdWorld read the
// results from the log. The settings tests go through the same reader as this helper, which turns
// JSON into a config and reports a test failure when the JSON is refused.
AdSimConfig Config(const json& j) {
  AdSimConfig c;
  std::string error;
  // EXPECT and not ASSERT, because GoogleTest's fatal checks return without a value and cannot be
  // used in a function that returns one.
  EXPECT_TRUE(ReadAdSimConfig(j, c, error)) << error;
  return c;
}

TEST(AdSimulation, EventsComeInDueOrderAndWhatTheyPostWaitsForTheNextAdvance) {
  AdSimulation sim;
  sim.Configure({}, 1);
  std::vector<std::string> seen;
  // Posted first but due last, so an order by posting time would be caught.
  sim.Post(0.5f, [&] { seen.push_back("late"); });
  sim.Post(0.2f, [&] {
    seen.push_back("early");
    // Posted with no delay from inside a running event. It still waits for the next advance, so an
    // event that keeps reposting itself cannot hold up a frame forever.
    sim.Post(0, [&] { seen.push_back("posted by early"); });
  });
  // Due at the same moment as "early". Events with equal due times keep the order in which they
  // were posted.
  sim.Post(0.2f, [&] { seen.push_back("early too"); });
  sim.Advance(0.1f);
  EXPECT_TRUE(seen.empty());
  // Time is now 0.1 + 0.5 = 0.6 seconds, past both 0.2 and 0.5, so three events run in this one
  // advance and the one posted during it stays pending.
  sim.Advance(0.5f);
  EXPECT_EQ(seen, (std::vector<std::string>{"early", "early too", "late"}));
  // An advance by zero still delivers what is already due.
  sim.Advance(0);
  EXPECT_EQ(seen.back(), "posted by early");
  EXPECT_EQ(sim.pendingEvents(), 0u);
}

TEST(AdSimulation, AnEngineFrameDeliversTheNetworksEventsBeforeAnyScriptRuns) {
  AdWorld a;
  a.Start(0.02f);
  long deliveredIn = -1;
  a.sim().Post(0, [&] { deliveredIn = a.w->time().frameCount; });
  // The event should see the number of the frame that delivers it. Delivery before the frame
  // counter moves on would record one less.
  const long next = a.w->time().frameCount + 1;
  a.w.Step();
  EXPECT_EQ(deliveredIn, next);
}

struct RuleCase {
  const char* name;
  // Attempts count from 1. A count of -1 has no end and a count of 0 covers nothing, so from 2
  // with count 2 fails attempts 2 and 3.
  int from, count;
  std::vector<bool> fails;  // attempts 1.. in order
};
void PrintTo(const RuleCase& c, std::ostream* os) {
  *os << c.name;
}

class FailureRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(FailureRules, CoverTheirAttemptsOnly) {
  const RuleCase& c = GetParam();
  AdSimulation sim;
  AdNetworkSimConfig net;
  net.failures.push_back({"load", "u1", "NoFill", "", "", c.from, c.count});
  for (size_t i = 0; i < c.fails.size(); ++i) {
    // Attempt both counts the try and looks up its rule, with nullptr meaning that no rule
    // applies. It must therefore be called exactly once for each simulated try.
    EXPECT_EQ(sim.Attempt("n", net, "load", "u1") != nullptr, c.fails[i]) << "attempt " << i + 1;
    // These calls also show that attempts are counted for each unit and operation apart. If they
    // moved the counter of "u1", the pattern expected on the next turn would shift.
    EXPECT_EQ(sim.Attempt("n", net, "load", "u2"), nullptr) << "another unit";
    EXPECT_EQ(sim.Attempt("n", net, "show", "u1"), nullptr) << "another operation";
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Ads, FailureRules, ::testing::Values(
    RuleCase{"Always",             1, -1, {true, true, true, true}},
    RuleCase{"FirstOnly",          1,  1, {true, false, false, false}},
    RuleCase{"SecondAndThird",     2,  2, {false, true, true, false}},
    RuleCase{"FromTheThirdOn",     3, -1, {false, false, true, true}},
    RuleCase{"NoneWithCountZero",  1,  0, {false, false, false, false}}),
    CaseName());
// clang-format on

std::vector<bool> FillDraws(uint64_t seed) {
  // A new simulation for each call, so the draws begin at the start of the seed's sequence.
  AdSimulation sim;
  sim.Configure({}, seed);
  AdNetworkSimConfig net;
  net.fillRate = 0.5f;
  std::vector<bool> draws;
  for (int i = 0; i < 64; ++i) draws.push_back(sim.Fills(net));
  return draws;
}

TEST(AdSimulation, FillDrawsRepeatUnderASeedAndDifferUnderAnother) {
  EXPECT_EQ(FillDraws(7), FillDraws(7));
  EXPECT_NE(FillDraws(7), FillDraws(8));
  const auto d = FillDraws(7);
  const auto filled = std::count(d.begin(), d.end(), true);
  // Half of 64 is 32, with a standard deviation of 4, so 16 and 48 lie four deviations away. The
  // bounds catch a draw that ignores the rate without demanding an exact count.
  EXPECT_GT(filled, 16);
  EXPECT_LT(filled, 48);
}

TEST(AdSimulation, AdsDoNotChangeTheGamesRandomNumbers) {
  auto draws = [](bool adsOn) {
    // At a fill rate of 0.5 the ads need random draws of their own. If they took them from the
    // game's generator, the eight numbers below would differ between the runs with ads on and off.
    AdWorld a(json{{"zenith", {{"fillRate", 0.5}}}}, json{{"ads", adsOn}});
    a.Start(5.0f);
    std::vector<int> v;
    for (int i = 0; i < 8; ++i) v.push_back(a.w->random().Range(0, 1000));
    return v;
  };
  EXPECT_EQ(draws(true), draws(false));
}

TEST(AdSimulation, TheSameSeedGivesTheSameAdRun) {
  auto run = [](uint64_t seed) {
    AdWorld a(json{{"zenith", {{"fillRate", 0.5}}}, {"orbit", {{"fillRate", 0.5}}}}, json::object(),
              seed);
    // Forty seconds leave time for failed fills and their retries, so many draws shape the log
    // that is compared.
    a.Start(40.0f);
    return a.Log();  // lines with their times
  };
  EXPECT_EQ(run(3), run(3));
  EXPECT_NE(run(3), run(4));
}

TEST(AdSimulation, OneFullScreenAdAtATime) {
  AdWorld a(json{{"orbit", {{"failures", {Fail("load", "interstitial-android", "NoFill")}}}}},
            json{{"adNetworks", {{"zenith", {{"rewardedInterstitialUnit", "0123456789abcdef"}}}}}});
  a.Start(3.0f);
  // Calls the network directly, past the manager's choice, so that exactly these two formats
  // compete for the screen.
  a.zenith().ShowInterstitial(a.manager()->InterstitialAdUnitId);
  ASSERT_TRUE(a.sim().showing());
  a.zenith().ShowRewardedAd(a.manager()->RewardedAdUnitId);
  a.StepSeconds(0.05f);
  // The second show is refused through the ordinary display failure event. The refused ad stays
  // loaded and the first ad stays on screen.
  EXPECT_EQ(a.Count("Rewarded ad failed to display with error code: AlreadyShowing"), 1) << a.Log();
  EXPECT_TRUE(a.zenith().IsRewardedAdReady(a.manager()->RewardedAdUnitId)) << "not used up";
  EXPECT_EQ(a.sim().shown()->format, "interstitial");
}

TEST(AdSimulation, APressOnTheAdIsAClickAndTheCloseButtonItsHiddenEvent) {
  // A closing time of 100 seconds keeps the simulated player from closing the ad within the 10
  // seconds this test lets it run.
  AdWorld a(json{{"headlessCloseSeconds", 100}},
            json{{"adNetworks", {{"zenith", {{"rewardedInterstitialUnit", "0123456789abcdef"}}}}}});
  a.Start(3.0f);
  a.manager()->FirstAdNetworkPriority = 0;
  // The start-up has already turned the priority number into this name, so changing the number
  // alone would come too late.
  a.manager()->adNetworkpriority = "HalcyonAds";
  a.Call("ShowRewardedVideo");
  a.StepSeconds(1.0f);
  a.sim().ClickShown();
  // Ten seconds in total pass the 5 second countdown, so the reward is earned before the close and
  // must be reported once.
  a.StepSeconds(9.0f);
  ASSERT_TRUE(a.sim().showing()) << "no player to close it: it stays";
  a.sim().CloseShown();
  a.StepSeconds(0.05f);
  EXPECT_EQ(a.Count("Rewarded ad clicked"), 1) << a.Log();
  EXPECT_EQ(a.Count("Rewarded ad received reward"), 1);
  EXPECT_EQ(a.Count("Rewarded ad dismissed"), 1);
}

TEST(AdSimulation, BannerClicksAreTheBannersOwn) {
  AdWorld a;
  a.Start(3.0f);
  a.sim().ClickView(a.manager()->BannerAdUnitId);
  a.sim().ClickView(a.manager()->MRecAdUnitId);  // not on screen: no click
  a.StepSeconds(0.05f);
  EXPECT_EQ(a.Count("Banner ad clicked"), 1);
  EXPECT_EQ(a.Count("MRec ad clicked"), 0);
}

struct BadConfig {
  const char* name;
  json simulation;
  const char* error;
};
void PrintTo(const BadConfig& c, std::ostream* os) {
  *os << c.name;
}

class SimulationSettings : public ::testing::TestWithParam<BadConfig> {};

// The message gives the full path to the bad value, with the index inside a list, as in
// failures[0].from, so a user can find it in the settings.
TEST_P(SimulationSettings, OfAWrongShapeAreRefusedNamingTheKey) {
  AdSimConfig c;
  std::string error;
  EXPECT_FALSE(ReadAdSimConfig(GetParam().simulation, c, error));
  EXPECT_EQ(error, GetParam().error);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Ads, SimulationSettings, ::testing::Values(
    BadConfig{"NotAnObject", json::array(), "adNetworks.simulation: expected an object"},
    BadConfig{"TextForANumber", json{{"adSeconds", "5"}},
              "adNetworks.simulation.adSeconds: expected a number"},
    BadConfig{"NetworkNotAnObject", json{{"zenith", 3}},
              "adNetworks.simulation.zenith: expected an object"},
    BadConfig{"FailuresNotAList", json{{"orbit", {{"failures", {{"op", "load"}}}}}},
              "adNetworks.simulation.orbit.failures: expected an array"},
    BadConfig{"UnknownOperation", json{{"zenith", {{"failures", {{{"op", "click"}}}}}}},
              "adNetworks.simulation.zenith.failures[0].op: expected \"init\", \"load\" or \"show\""},
    BadConfig{"FractionalAttempt", json{{"zenith", {{"failures", {{{"op", "load"}, {"from", 1.5}}}}}}},
              "adNetworks.simulation.zenith.failures[0].from: expected a whole number"}),
    CaseName());
// clang-format on

TEST(AdSimulation, OutOfRangeNumbersAreClamped) {
  // A number of the right type but outside its range is accepted and moved to the nearest limit:
  // -3 and -1 seconds become 0, and a fill rate of 4 becomes 1.
  const AdSimConfig c =
      Config(json{{"adSeconds", -3}, {"zenith", {{"fillRate", 4}, {"loadSeconds", -1}}}});
  EXPECT_EQ(c.adSeconds, 0);
  EXPECT_EQ(c.zenith.fillRate, 1);
  EXPECT_EQ(c.zenith.loadSeconds, 0);
}

TEST(AdSimulation, ABrokenSimulationSettingKeepsTheDefaultsAndSaysSo) {
  AdWorld a(json{{"adSeconds", "long"}});
  EXPECT_EQ(a.sim().config().adSeconds, AdSimConfig{}.adSeconds);
  ASSERT_EQ(a.lines.size(), 0u) << "configured before the test's log";
  std::vector<std::string> seen;
  // The world read its settings before a log was attached, so the listener is set now and the same
  // settings are read again to catch the message.
  a.w->ads().SetLog([&](const std::string& l) { seen.push_back(l); });
  a.w->ads().Configure(a.w->settings(), 1);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0],
            "ads: settings: adNetworks.simulation.adSeconds: expected a number (the simulation "
            "keeps its defaults)");
}

TEST(AdSimulation, AListenerThatComesAfterTheStartUpStillHearsOfIt) {
  AdWorld a;
  a.Start(3.0f);
  int ready = 0, complete = 0;
  // This listener subscribes after the SDK has started. The repeated InitializeSdk call is what
  // brings it the news, without making the manager log a second start-up.
  a.zenith().initialized += [&](const ZenithSdkConfiguration&) { ++ready; };
  a.zenith().InitializeSdk();
  OrbitInitListener l;
  l.OnInitializationComplete = [&] { ++complete; };
  a.w->ads().orbit().Initialize("4817251", true, l);
  a.StepSeconds(0.05f);
  EXPECT_EQ(ready, 1);
  EXPECT_EQ(complete, 1);
  EXPECT_EQ(a.Count("Zenith SDK Initialized"), 1) << "the manager's own start-up ran once";
}

TEST(ZenithUnits, AreSixteenLowerCaseHexDigits) {
  EXPECT_TRUE(ZenithSdk::IsUnitId("0123456789abcdef"));
  EXPECT_FALSE(ZenithSdk::IsUnitId("0123456789ABCDEF"));
  EXPECT_FALSE(ZenithSdk::IsUnitId("0123456789abcde"));
  // Descriptive text in place of an id is refused, which is why loads of the placeholder unit end
  // in UnknownUnit.
  EXPECT_FALSE(ZenithSdk::IsUnitId("put the rewarded interstitial unit here"));
}

}  // namespace
}  // namespace hh::test
