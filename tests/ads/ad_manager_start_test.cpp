// The ad manager's life: made once by the bootstrap, started in order, kept across scene loads,
// every later copy removing itself.
#include <gtest/gtest.h>

#include "ads/AdWorld.h"

namespace hh::test {
namespace {

// Runs the ad scripts in a simulated world and checks how many managers live, and what their
// start-up leaves behind. AdWorld starts the scene, steps time and collects log lines, which the
// tests count to tell one start-up from two. The manager and the second network's scripts are
// reached through static _Instance pointers, so a surplus copy must not replace them and the end
// of a world must clear them. Several tests compare the pointer before and after a scene load or a
// second instantiation.
TEST(AdManagerStart, TheBootstrapMakesOneManagerThatStartsBothNetworksAndLoadsEveryFormat) {
  AdWorld a;
  a.Start(3.0f);
  ASSERT_NE(a.manager(), nullptr);
  EXPECT_NE(a.w.Find("AdManager(Clone)"), nullptr);
  EXPECT_EQ(a.Count("Zenith SDK Initialized"), 1) << a.Log();
  EXPECT_EQ(a.Count("OrbitAds will be displayed first."), 1) << a.Log();
  EXPECT_EQ(a.Count("Orbit Ads initialization complete."), 1) << a.Log();
  EXPECT_EQ(a.Count("Loading Ad: interstitial-android"), 1) << a.Log();
  EXPECT_EQ(a.Count("Loading Ad: rewarded-android"), 1) << a.Log();
  EXPECT_EQ(a.Count("Ad Loaded: rewarded-android"), 1) << a.Log();
  EXPECT_EQ(a.Count("Rewarded ad loaded"), 1) << a.Log();
  EXPECT_EQ(a.Count("Banner ad loaded"), 1) << a.Log();
  EXPECT_EQ(a.Count("MRec ad loaded"), 1) << a.Log();
  EXPECT_EQ(a.manager()->adNetworkpriority, "OrbitAds");
  EXPECT_TRUE(a.zenith().IsInterstitialReady(a.manager()->InterstitialAdUnitId));
  EXPECT_TRUE(a.zenith().IsRewardedAdReady(a.manager()->RewardedAdUnitId));
  EXPECT_TRUE(InterstitialAdExample::_Instance->Adloaded);
  EXPECT_TRUE(RewardedAdsButton::_Instance->Adloaded);
  EXPECT_EQ(a.manager()->_gameId, a.orbitSetting("gameIdAndroid"));
}

TEST(AdManagerStart, TheIdsComeFromTheSettingsNotTheTemplate) {
  // The second argument overrides settings by key. The sdkKey checked below is not given here and
  // still has its 86 characters, so the overlay is merged rather than replacing the zenith block.
  AdWorld a(json::object(),
            json{{"adNetworks", {{"zenith", {{"interstitialUnit", "00000000000000aa"}}}}}});
  a.Start(0.1f);
  ASSERT_NE(a.manager(), nullptr);
  EXPECT_EQ(a.manager()->InterstitialAdUnitId, "00000000000000aa");
  EXPECT_EQ(a.manager()->ZenithSdkKey, a.zenithSetting("sdkKey"));
  EXPECT_EQ(a.manager()->ZenithSdkKey.size(), 86u);
}

TEST(AdManagerStart, BannerShowsAtOnceOnLoadAndTheRectangleWaits) {
  AdWorld a;
  a.Start(3.0f);
  // Views are looked up by unit id. Both must exist before the checks below dereference them,
  // which is why the assert comes first.
  const auto* banner = a.sim().FindView(a.manager()->BannerAdUnitId);
  const auto* mrec = a.sim().FindView(a.manager()->MRecAdUnitId);
  ASSERT_TRUE(banner && mrec);
  EXPECT_TRUE(banner->onScreen());
  EXPECT_EQ(banner->position, AdPosition::TopCenter);
  EXPECT_EQ(banner->background, Color(0, 0, 0, 1));
  // Loaded and on screen are separate states: the rectangle finishes its load here yet stays
  // hidden until something shows it.
  EXPECT_TRUE(mrec->loaded);
  EXPECT_FALSE(mrec->onScreen());
  EXPECT_EQ(mrec->position, AdPosition::BottomCenter);
  EXPECT_EQ(a.Count("Banner ad revenue paid"), 1) << a.Log();
}

TEST(AdManagerStart, WithoutAutoShowTheBannerLoadsButStaysHidden) {
  AdWorld a;
  // The start is kept this short so that AutoShowBanner can be cleared before the banner's load is
  // reported. After the three seconds of the test above the banner would already be on screen.
  a.Start(0.02f);
  ASSERT_NE(a.manager(), nullptr);
  a.manager()->AutoShowBanner = false;
  a.StepSeconds(3.0f);
  const auto* banner = a.sim().FindView(a.manager()->BannerAdUnitId);
  ASSERT_TRUE(banner);
  EXPECT_TRUE(banner->loaded);
  EXPECT_FALSE(banner->onScreen());
}

TEST(AdManagerStart, RequestsBeforeTheMediationSdkIsReadyDoNothing) {
  AdWorld a;
  a.Start(0.1f);  // started, not ready yet
  // adNetworkpriority stays empty until the mediation SDK has started, so the empty name proves
  // that the two requests below come too early.
  ASSERT_EQ(a.manager()->adNetworkpriority, "");
  a.Call("ShowInterstitial");
  a.Call("ShowRewardedVideo");
  EXPECT_FALSE(a.manager()->ShowIntestetial);
  EXPECT_FALSE(a.manager()->Notice()->activeSelf());
  // Letting the start-up finish shows that the early requests were dropped and not queued: no ad
  // appears once the networks are ready.
  a.StepSeconds(3.0f);
  EXPECT_FALSE(a.sim().showing());
  EXPECT_EQ(a.reward(), kRewardFailed) << "only the placeholder unit's failed loads";
}

TEST(AdManagerStart, ASecondManagerRemovesItselfAndTheFirstKeepsItsAdsAndCounters) {
  // The failing load gives the first manager a retry counter above zero. With a counter of 0, a
  // reset caused by the second copy would go unnoticed.
  AdWorld a(json{{"zenith", {{"failures", {Fail("load", "", "NoFill")}}}}});
  a.Start(3.0f);
  AdManager* first = a.manager();
  const int attempts = first->interstitialRetryAttempt;
  ASSERT_GT(attempts, 0);
  SceneObject* copy = a.w->Instantiate("AdManager");
  (void)copy;  // already removed: never touched
  EXPECT_EQ(a.manager(), first);
  // No frame is stepped between reading the counter and this check, so a due retry cannot have
  // changed it.
  EXPECT_EQ(first->interstitialRetryAttempt, attempts);
  int managers = 0;
  // Objects marked destroyed are skipped, so a removed copy that is still in the list does not
  // count as a manager.
  for (SceneObject* o : a.w->AllObjects())
    if (!o->destroyed() && o->FindScript("AdManager")) ++managers;
  EXPECT_EQ(managers, 1);
  EXPECT_TRUE(InterstitialAdExample::_Instance->Adloaded) << "the first one's second network";
  a.StepSeconds(1.0f);
  EXPECT_EQ(a.Count("Zenith SDK Initialized"), 1) << "no second start-up";
}

TEST(AdManagerStart, AManagerPlacedInALaterSceneRemovesItself) {
  AdWorld a;
  a.Start(3.0f);
  AdManager* first = a.manager();
  // The first manager is carried over into this scene and meets the one the scene itself places.
  // The pointer must still be the old one after the load.
  ASSERT_TRUE(a.w.Load(R"({"scene": "later", "objects": [{"template": "AdManager"}]})"));
  a.StepSeconds(1.0f);
  EXPECT_EQ(a.manager(), first);
  int managers = 0;
  for (SceneObject* o : a.w->AllObjects())
    if (!o->destroyed() && o->FindScript("AdManager")) ++managers;
  EXPECT_EQ(managers, 1);
  EXPECT_TRUE(InterstitialAdExample::_Instance && InterstitialAdExample::_Instance->Adloaded)
      << "the second network's scripts are still the first manager's";
}

TEST(AdManagerStart, TheBootstrapInEverySceneMakesTheManagerOnlyInTheFirst) {
  AdWorld a;
  a.Start(3.0f);
  AdManager* first = a.manager();
  // Two loads, each with its own bootstrap, show that the check for an existing manager holds more
  // than once.
  for (int load = 0; load < 2; ++load) {
    ASSERT_TRUE(a.w.Load(R"({"scene": "next", "objects": [
        {"name": "AdBootstrap", "scripts": [{"type": "adInitialize"}]}]})"));
    a.StepSeconds(0.5f);
    EXPECT_EQ(a.manager(), first) << "the manager survived the load";
  }
  int copies = 0;
  // Counting by the clone's name finds what the bootstrap instantiated, whichever scene load made
  // it.
  for (SceneObject* o : a.w->AllObjects())
    if (!o->destroyed() && o->name() == "AdManager(Clone)") ++copies;
  EXPECT_EQ(copies, 1);
  EXPECT_EQ(a.Count("Zenith SDK Initialized"), 1);
  EXPECT_TRUE(a.zenith().IsInterstitialReady(first->InterstitialAdUnitId));
}

TEST(AdManagerStart, AGoneManagerLeavesNoLiveInstance) {
  {
    // The inner scope ends the world before the checks. The instance pointers are static and
    // outlive it, so one left set would point at a destroyed object when the next test starts.
    AdWorld a;
    a.Start(0.1f);
    ASSERT_NE(AdManager::_Instance, nullptr);
    ASSERT_NE(InterstitialAdExample::_Instance, nullptr);
  }
  EXPECT_EQ(AdManager::_Instance, nullptr);
  EXPECT_EQ(InterstitialAdExample::_Instance, nullptr);
  EXPECT_EQ(RewardedAdsButton::_Instance, nullptr);
}

}  // namespace
}  // namespace hh::test
