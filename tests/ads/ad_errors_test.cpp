// Load and show errors of both networks: the log line each one writes and how each recovers.
#include <gtest/gtest.h>

#include <functional>

#include "ads/AdWorld.h"
#include "support/CaseNames.h"

namespace hh::test {
namespace {

json Rule(const char* op, const char* unit, const char* error, const char* message = "") {
  json r = {{"op", op}, {"error", error}, {"count", 1}};
  if (*unit) r["unit"] = unit;
  if (*message) r["message"] = message;
  return r;
}

struct ErrorCase {
  const char* name;
  const char* network;  // "zenith" or "orbit": where the rule goes
  json rule;
  int priority;                             // the manager's; the request below goes to this network
  bool request;                             // ask for an interstitial after start-up
  const char* logLine;                      // the line the error writes
  float recoverSeconds;                     // then, this long later ...
  std::function<bool(AdWorld&)> recovered;  // ... this holds
};

void PrintTo(const ErrorCase& c, std::ostream* os) {
  *os << c.name;
}

bool MediationInterstitialReady(AdWorld& a) {
  return a.zenith().IsInterstitialReady(a.manager()->InterstitialAdUnitId);
}
bool SecondInterstitialLoaded(AdWorld&) {
  return InterstitialAdExample::_Instance->Adloaded;
}

class AdErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(AdErrors, AreLoggedAsWrittenAndRecover) {
  const ErrorCase& c = GetParam();
  AdWorld a(json{{c.network, {{"failures", {c.rule}}}}});
  a.Start(0.02f);
  a.manager()->FirstAdNetworkPriority = c.priority;
  a.StepSeconds(3.0f);
  if (c.request) {
    a.Call("ShowInterstitial");
    a.StepSeconds(a.manager()->IntestetailAdbreakDelay + 0.1f);
  }
  EXPECT_EQ(a.Count(c.logLine), 1) << a.Log();
  EXPECT_FALSE(a.sim().showing());
  a.StepSeconds(c.recoverSeconds);
  if (c.recovered) {
    EXPECT_TRUE(c.recovered(a)) << a.Log();
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Ads, AdErrors, ::testing::Values(
  ErrorCase{"MediationInterstitialLoad", "zenith", Rule("load", "491c56e02090ca82", "NetworkError"),
            0, false, "Interstitial failed to load with error code: NetworkError",
            2.0f, MediationInterstitialReady},  // retried 2 s after the failure at 1.5 s
  ErrorCase{"MediationInterstitialShow", "zenith", Rule("show", "491c56e02090ca82", "DisplayFailed"),
            0, true, "Interstitial failed to display with error code: DisplayFailed",
            1.1f, MediationInterstitialReady},
  ErrorCase{"SecondInterstitialLoad", "orbit", Rule("load", "interstitial-android", "Timeout", "slow"),
            1, false, "Error loading Ad Unit: interstitial-android - Timeout - slow",
            5.0f, SecondInterstitialLoaded},  // 5 s after the failure at 1.5 s, then 1 s to load
  ErrorCase{"SecondInterstitialShow", "orbit", Rule("show", "interstitial-android", "PlayerError"),
            1, true, "Error showing Ad Unit interstitial-android: PlayerError - show failed",
            6.1f, SecondInterstitialLoaded},
  ErrorCase{"SecondRewardedLoad", "orbit", Rule("load", "rewarded-android", "NoFill"),
            1, false, "Error loading Ad Unit rewarded-android: NoFill - load failed",
            10.0f, [](AdWorld& a) {
              return !RewardedAdsButton::_Instance->Adloaded && a.reward() == kRewardFailed;
            }},  // no new load
  ErrorCase{"SecondNetworkStartUp", "orbit", Rule("init", "", "Internal"),
            1, false, "Orbit Ads Initialization Failed: Internal - start-up failed",
            0.0f, [](AdWorld& a) { return !a.w->ads().orbit().isInitialized(); }},
  ErrorCase{"BannerLoad", "zenith", Rule("load", "37f93a070955b889", "NoFill"),
            1, false, "Banner ad failed to load with error code: NoFill",
            70.0f, [](AdWorld& a) {
              return !a.sim().FindView(a.manager()->BannerAdUnitId)->loaded;
            }},  // no retry
  ErrorCase{"RectangleLoad", "zenith", Rule("load", "78af483b6442b598", "NoFill"),
            1, false, "MRec ad failed to load with error code: NoFill",
            0.0f, nullptr}),
  CaseName());
// clang-format on

}  // namespace
}  // namespace hh::test
