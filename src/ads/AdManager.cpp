/*
 * Serves interstitial, rewarded, banner and MREC requests from two ad networks, with a configured
 * priority deciding which is tried first. MakeSingleton reads keys and unit ids, OnFirstFrame
 * starts the networks, and OnSdkInitialized then settles the priority and sets up each ad kind, so
 * the order of these three matters. From there SDK events drive the loading: a closed or failed
 * full-screen ad leads to the next load. Interstitials wait behind a notice that OnFrame times,
 * while rewarded ads show at once and leave their outcome in a preference.
 */
#include "ads/AdManager.h"

#include <algorithm>
#include <cmath>

#include "ads/InterstitialAdExample.h"
#include "ads/RewardedAdsButton.h"
#include "persistence/SaveLoadG.h"
#include "platform/Engine.h"
#include "platform/ScriptRegistry.h"

namespace hh {

// Set by MakeSingleton and cleared by the destructor of the same object; it does not own the
// manager.
AdManager* AdManager::_Instance = nullptr;

namespace {

// A missing instance counts as "nothing loaded", so callers can go straight on to the other
// network.
bool OrbitInterstitialLoaded() {
  return InterstitialAdExample::_Instance && InterstitialAdExample::_Instance->Adloaded;
}
bool OrbitRewardedLoaded() {
  return RewardedAdsButton::_Instance && RewardedAdsButton::_Instance->Adloaded;
}

}  // namespace

// The result is compared as text by ShowInterstitial and showRewardedVideo. A priority outside the
// enum gives an empty name, which matches neither network there, so no ad is chosen.
const char* AdpriorityName(int priority) {
  switch (priority) {
    case static_cast<int>(Adpriority::HalcyonAds):
      return "HalcyonAds";
    case static_cast<int>(Adpriority::OrbitAds):
      return "OrbitAds";
    default:
      return "";
  }
}

AdManager::~AdManager() {
  // The test matters for a duplicate manager: its destruction must not clear the pointer to the
  // first one.
  if (_Instance == this) _Instance = nullptr;
}

// Doubles the wait with each failure in a row, up to a ceiling: attempt 1 gives 2, attempt 3 gives
// 8, attempt 6 and all later ones give 64. Callers raise their counter before asking, so the first
// retry waits 2, not 1.
float AdManager::RetryDelay(int attempt) {
  return std::pow(2.0f, static_cast<float>(std::clamp(attempt, 0, 6)));
}

void AdManager::Log(const std::string& line) const {
  engine().Log(line);
}
bool AdManager::AdsOn() const {
  return engine().ads().enabled();
}
ZenithSdk& AdManager::sdk() const {
  return engine().ads().zenith();
}
// Both rewarded kinds write the same preference, so a later outcome replaces an earlier one
// whichever kind it came from.
void AdManager::WriteReward(int value) const {
  engine().prefs().SetInt(kRewardPreference, value);
}

// The notice is found by position, not by name: it has to stay the first child. Without children
// there is none, and callers test for null.
SceneObject* AdManager::Notice() const {
  return self().childCount() > 0 ? self().child(0) : nullptr;
}

// --- creation and start-up

void AdManager::OnCreated() {
  MakeSingleton();
}

void AdManager::MakeSingleton() {
  if (_Instance && _Instance != this) {
    DestroyNow(&self());  // the first manager keeps its loaded ads and counters
    // Leaving here keeps the duplicate from taking over _Instance.
    return;
  }
  _Instance = this;
  // The static pointer is used across scenes, so the object behind it has to outlast them.
  self().survivesSceneLoad = true;
  // The account key and the unit ids are settings, never part of a scene or template.
  const Settings& s = engine().settings();
  ZenithSdkKey = s.GetString("adNetworks.zenith.sdkKey");
  InterstitialAdUnitId = s.GetString("adNetworks.zenith.interstitialUnit");
  RewardedAdUnitId = s.GetString("adNetworks.zenith.rewardedUnit");
  RewardedInterstitialAdUnitId = s.GetString("adNetworks.zenith.rewardedInterstitialUnit");
  BannerAdUnitId = s.GetString("adNetworks.zenith.bannerUnit");
  MRecAdUnitId = s.GetString("adNetworks.zenith.mrecUnit");
  OrbitAdUnitAndroid = s.GetString("adNetworks.orbit.gameIdAndroid");
  OrbitAdUnitIOS = s.GetString("adNetworks.orbit.gameIdIOS");
}

void AdManager::OnFirstFrame() {
  if (!AdsOn()) return;  // ads off: nothing is started, nothing is ever asked for
  // The handlers below capture a plain pointer to this manager and can be called after its object
  // is gone. Each tests this reference before touching a member; new handlers need the same test.
  const ObjectRef alive = self().ref();
  // Subscribed before InitializeSdk, so the event cannot be missed even if it is raised during
  // that call.
  sdk().initialized += [this, alive](const ZenithSdkConfiguration& c) {
    if (alive) OnSdkInitialized(c);
  };
  InitializeOrbitAds();
  sdk().SetSdkKey(ZenithSdkKey);
  sdk().InitializeSdk();
}

void AdManager::InitializeOrbitAds() {
  _gameId = kAdsOnIOS ? OrbitAdUnitIOS : OrbitAdUnitAndroid;
  // The second network starts with the manager as its listener unless the settings say that
  // the platform leaves it off (then every choice falls to the mediation SDK).
  const Settings& s = engine().settings();
  const nlohmann::json* start = s.Find("adNetworks.orbit.startWithManager");
  // Only a boolean false stops the start; a missing key or a value of another type lets it go on.
  if (start && start->is_boolean() && !start->get<bool>()) return;
  const nlohmann::json* test = s.Find("adNetworks.orbit.testMode");
  // Test mode is the default. Only a boolean false turns it off: with the key missing, or holding
  // the string "false", this is still true.
  const bool testMode = !(test && test->is_boolean() && !test->get<bool>());
  const ObjectRef alive = self().ref();
  OrbitInitListener l;
  l.OnInitializationComplete = [this, alive] {
    if (alive) OnInitializationComplete();
  };
  l.OnInitializationFailed = [this, alive](OrbitInitError e, const std::string& message) {
    if (alive) OnInitializationFailed(e, message);
  };
  engine().ads().orbit().Initialize(_gameId, testMode, std::move(l));
}

// Asks for the first ad of each kind from the second network. Either helper may be absent from the
// scene, hence the tests.
void AdManager::OnInitializationComplete() {
  Log("Orbit Ads initialization complete.");
  if (InterstitialAdExample::_Instance) InterstitialAdExample::_Instance->LoadAd();
  if (RewardedAdsButton::_Instance) RewardedAdsButton::_Instance->LoadAd();
}

void AdManager::OnInitializationFailed(OrbitInitError error, const std::string& message) {
  Log(std::string("Orbit Ads Initialization Failed: ") + OrbitErrorName(error) + " - " + message);
}

void AdManager::OnSdkInitialized(const ZenithSdkConfiguration&) {
  Log("Zenith SDK Initialized");
  // The priority and both positions must be set before the Initialize calls below, because the
  // banner and MREC are created with those positions.
  adNetworkpriority = AdpriorityName(FirstAdNetworkPriority);
  Log(adNetworkpriority + " will be displayed first.");
  // The clamp comes before the cast so that a number from scene data always lands on a valid
  // position: -3 becomes 0, and anything too large becomes the last one.
  position = static_cast<AdPosition>(std::clamp(BannerPosition, 0, kAdPositionCount - 1));
  MBRposition = static_cast<AdPosition>(std::clamp(MBRPosition, 0, kAdPositionCount - 1));
  InitializeInterstitialAds();
  InitializeRewardedAds();
  InitializeRewardedInterstitialAds();
  InitializeBannerAds();
  InitializeMRecAds();
}

// --- interstitial

void AdManager::InitializeInterstitialAds() {
  // Handlers are attached before the first load at the end, so its result is already heard. After
  // that the events keep one ad in stock: a dismissed or undisplayable ad is replaced at once, a
  // failed load is retried later.
  const ObjectRef alive = self().ref();
  auto& ev = sdk().Interstitial;
  // A success ends the row of failures, so the next failure starts again at the shortest wait.
  ev.loaded += [this, alive](const std::string&, const ZenithAdInfo&) {
    if (alive) interstitialRetryAttempt = 0;
  };
  ev.loadFailed += [this, alive](const std::string&, const ZenithErrorInfo& e) {
    if (!alive) return;
    ++interstitialRetryAttempt;
    const float delay = RetryDelay(interstitialRetryAttempt);
    Log(std::string("Interstitial failed to load with error code: ") + ZenithErrorName(e.code));
    // Retries have no upper count; the wait just stops growing at 64. The load goes through
    // LoadInterstitial, which tests again whether ads are on.
    Invoke([this] { LoadInterstitial(); }, delay);
  };
  ev.displayFailed += [this, alive](const std::string&, const ZenithErrorInfo& e,
                                    const ZenithAdInfo&) {
    if (!alive) return;
    Log(std::string("Interstitial failed to display with error code: ") + ZenithErrorName(e.code));
    LoadInterstitial();
  };
  ev.hidden += [this, alive](const std::string&, const ZenithAdInfo&) {
    if (!alive) return;
    Log("Interstitial dismissed");
    LoadInterstitial();
  };
  ev.revenuePaid += [this, alive](const std::string&, const ZenithAdInfo&) {
    if (alive) Log("Interstitial revenue paid");
  };
  LoadInterstitial();
}

void AdManager::LoadInterstitial() {
  if (AdsOn()) sdk().LoadInterstitial(InterstitialAdUnitId);
}

// Shows nothing itself. It picks the network into AdIndex (0 for the mediation SDK, 1 for the
// second network), puts up the notice and sets the flag that makes OnFrame count down. If neither
// network has an ad it returns before the notice appears.
void AdManager::ShowInterstitial() {
  if (!AdsOn()) return;  // ads off: no request; the caller goes on as after a failed show
  Log("Interstitial requested");
  if (adNetworkpriority == "HalcyonAds") {
    if (sdk().IsInterstitialReady(InterstitialAdUnitId))
      AdIndex = 0;
    else if (OrbitInterstitialLoaded())
      AdIndex = 1;
    else
      return;
  } else if (adNetworkpriority == "OrbitAds") {
    AdIndex = 1;  // written first: it stays 1 also when the request stops here
    if (!OrbitInterstitialLoaded()) {
      // The fallback: with the second network first but empty, and the mediation SDK ready,
      // AdIndex goes from 1 to 0.
      if (sdk().IsInterstitialReady(InterstitialAdUnitId))
        AdIndex = 0;
      else
        return;
    }
  } else {
    return;  // the mediation SDK is not ready yet
  }
  if (SceneObject* notice = Notice()) notice->SetActive(true);
  ShowIntestetial = true;  // timecounter runs on: a second request does not lengthen the wait
}

// Counts the ad break and fires once per armed wait. With a delay of 2 and frames of 0.5, the
// fourth frame reaches 2 and shows the ad; a delay of 0 fires on the first frame after the
// request.
void AdManager::OnFrame() {
  if (!ShowIntestetial) return;
  // Real time, so the ad break also ends while the settings panel holds the game at scale 0.
  timecounter += time().unscaledDeltaTime;
  if (timecounter < IntestetailAdbreakDelay) return;
  // Flag and counter are both cleared before the show, so the next request starts a full wait.
  ShowIntestetial = false;
  timecounter = 0;
  ShowIntestetialafterdelay();
}

// Acts on the network chosen when the request was made, without choosing again after the wait.
void AdManager::ShowIntestetialafterdelay() {
  if (SceneObject* notice = Notice()) notice->SetActive(false);
  if (AdIndex == 1) {
    // Tested again because the helper may have gone away during the break.
    if (InterstitialAdExample::_Instance) InterstitialAdExample::_Instance->ShowAd();
  } else if (AdIndex == 0) {
    sdk().ShowInterstitial(InterstitialAdUnitId);  // readiness is not tested again
  }
}

// --- rewarded and rewarded interstitial

void AdManager::InitializeRewardedAds() {
  // Works like the interstitial set-up, but also records outcomes: a failed load or display writes
  // kRewardFailed, and only the reward event writes kRewardPaid.
  const ObjectRef alive = self().ref();
  auto& ev = sdk().Rewarded;
  ev.loaded += [this, alive](const std::string&, const ZenithAdInfo&) {
    if (!alive) return;
    Log("Rewarded ad loaded");
    rewardedRetryAttempt = 0;
  };
  ev.loadFailed += [this, alive](const std::string&, const ZenithErrorInfo& e) {
    if (!alive) return;
    ++rewardedRetryAttempt;
    const float delay = RetryDelay(rewardedRetryAttempt);
    Log(std::string("Rewarded ad failed to load with error code: ") + ZenithErrorName(e.code));
    WriteReward(kRewardFailed);
    Invoke([this] { LoadRewardedAd(); }, delay);
  };
  ev.displayFailed += [this, alive](const std::string&, const ZenithErrorInfo& e,
                                    const ZenithAdInfo&) {
    if (!alive) return;
    Log(std::string("Rewarded ad failed to display with error code: ") + ZenithErrorName(e.code));
    WriteReward(kRewardFailed);
    LoadRewardedAd();
  };
  ev.displayed += [this, alive](const std::string&, const ZenithAdInfo&) {
    if (alive) Log("Rewarded ad displayed");
  };
  ev.clicked += [this, alive](const std::string&, const ZenithAdInfo&) {
    if (alive) Log("Rewarded ad clicked");
  };
  // Closing the ad is no proof of a reward, so this handler leaves the preference alone and just
  // loads the next ad.
  ev.hidden += [this, alive](const std::string&, const ZenithAdInfo&) {
    if (!alive) return;
    Log("Rewarded ad dismissed");
    LoadRewardedAd();
  };
  ev.rewardReceived += [this, alive](const std::string&, const ZenithReward&, const ZenithAdInfo&) {
    if (!alive) return;
    WriteReward(kRewardPaid);
    Log("Rewarded ad received reward");
  };
  ev.revenuePaid += [this, alive](const std::string&, const ZenithAdInfo&) {
    if (alive) Log("Rewarded ad revenue paid");
  };
  LoadRewardedAd();
}

void AdManager::InitializeRewardedInterstitialAds() {
  // Same flow as the rewarded ads with a retry counter of its own, so failures of one kind do not
  // lengthen the waits of the other.
  const ObjectRef alive = self().ref();
  auto& ev = sdk().RewardedInterstitial;
  ev.loaded += [this, alive](const std::string&, const ZenithAdInfo&) {
    if (!alive) return;
    Log("Rewarded interstitial ad loaded");
    rewardedInterstitialRetryAttempt = 0;
  };
  ev.loadFailed += [this, alive](const std::string&, const ZenithErrorInfo& e) {
    if (!alive) return;
    ++rewardedInterstitialRetryAttempt;
    const float delay = RetryDelay(rewardedInterstitialRetryAttempt);
    Log(std::string("Rewarded interstitial ad failed to load with error code: ") +
        ZenithErrorName(e.code));
    WriteReward(kRewardFailed);
    Invoke([this] { LoadRewardedInterstitialAd(); }, delay);
  };
  ev.displayFailed +=
      [this, alive](const std::string&, const ZenithErrorInfo& e, const ZenithAdInfo&) {
        if (!alive) return;
        Log(std::string("Rewarded interstitial ad failed to display with error code: ") +
            ZenithErrorName(e.code));
        WriteReward(kRewardFailed);
        LoadRewardedInterstitialAd();
      };
  ev.displayed += [this, alive](const std::string&, const ZenithAdInfo&) {
    if (alive) Log("Rewarded interstitial ad displayed");
  };
  ev.clicked += [this, alive](const std::string&, const ZenithAdInfo&) {
    if (alive) Log("Rewarded interstitial ad clicked");
  };
  ev.hidden += [this, alive](const std::string&, const ZenithAdInfo&) {
    if (!alive) return;
    Log("Rewarded interstitial ad dismissed");
    LoadRewardedInterstitialAd();
  };
  ev.rewardReceived += [this, alive](const std::string&, const ZenithReward&, const ZenithAdInfo&) {
    if (!alive) return;
    WriteReward(kRewardPaid);
    Log("Rewarded interstitial ad received reward");
  };
  ev.revenuePaid += [this, alive](const std::string&, const ZenithAdInfo&) {
    if (alive) Log("Rewarded interstitial ad revenue paid");
  };
  LoadRewardedInterstitialAd();
}

// The ads-on test sits in the load itself because it is reached from event handlers, delayed
// retries and the script operation alike.
void AdManager::LoadRewardedAd() {
  if (AdsOn()) sdk().LoadRewardedAd(RewardedAdUnitId);
}

void AdManager::LoadRewardedInterstitialAd() {
  if (AdsOn()) sdk().LoadRewardedInterstitialAd(RewardedInterstitialAdUnitId);
}

// Shows at once, with no notice or break. The priority sets the order of attempts, and the first
// network with a loaded ad wins.
void AdManager::showRewardedVideo() {
  if (!AdsOn()) {
    WriteReward(kRewardFailed);  // ads off: the player hears of it as of a failed show
    return;
  }
  const bool rewarded = sdk().IsRewardedAdReady(RewardedAdUnitId);
  const bool rewardedInterstitial =
      sdk().IsRewardedInterstitialAdReady(RewardedInterstitialAdUnitId);
  // Within the mediation SDK a plain rewarded ad goes before a rewarded interstitial; the second
  // network comes last here and first in the other branch.
  if (adNetworkpriority == "HalcyonAds") {
    if (rewarded)
      sdk().ShowRewardedAd(RewardedAdUnitId);
    else if (rewardedInterstitial)
      sdk().ShowRewardedInterstitialAd(RewardedInterstitialAdUnitId);
    else if (OrbitRewardedLoaded())
      RewardedAdsButton::_Instance->ShowAd();
  } else if (adNetworkpriority == "OrbitAds") {
    if (OrbitRewardedLoaded())
      RewardedAdsButton::_Instance->ShowAd();
    else if (rewarded)
      sdk().ShowRewardedAd(RewardedAdUnitId);
    else if (rewardedInterstitial)
      sdk().ShowRewardedInterstitialAd(RewardedInterstitialAdUnitId);
  }
}

// Asks the mediation SDK alone; neither the priority nor the second network plays a part.
void AdManager::ShowRewardedInterstitialAd() {
  if (!AdsOn()) {
    WriteReward(kRewardFailed);
    return;
  }
  if (sdk().IsRewardedInterstitialAdReady(RewardedInterstitialAdUnitId))
    sdk().ShowRewardedInterstitialAd(RewardedInterstitialAdUnitId);
}

// --- banner and MREC

void AdManager::InitializeBannerAds() {
  const ObjectRef alive = self().ref();
  auto& ev = sdk().Banner;
  ev.loaded += [this, alive](const std::string&, const ZenithAdInfo&) {
    if (!alive) return;
    Log("Banner ad loaded");
    // AutoShowBanner is read at each load, so a change to it takes effect with the next banner
    // that arrives.
    if (AutoShowBanner) ShowBanner();
  };
  ev.loadFailed += [this, alive](const std::string&, const ZenithErrorInfo& e) {
    if (alive)
      Log(std::string("Banner ad failed to load with error code: ") + ZenithErrorName(e.code));
  };
  ev.clicked += [this, alive](const std::string&, const ZenithAdInfo&) {
    if (alive) Log("Banner ad clicked");
  };
  ev.revenuePaid += [this, alive](const std::string&, const ZenithAdInfo&) {
    if (alive) Log("Banner ad revenue paid");
  };
  // Created after the handlers are attached, so the loaded event that may show the banner is not
  // missed.
  sdk().CreateBanner(BannerAdUnitId, position);
  sdk().SetBannerBackgroundColor(BannerAdUnitId, Color(0, 0, 0, 1));
}

void AdManager::InitializeMRecAds() {
  // Unlike the banner, a loaded MREC is only logged; it stays off screen until ShowMRec is called.
  const ObjectRef alive = self().ref();
  auto& ev = sdk().MRec;
  ev.loaded += [this, alive](const std::string&, const ZenithAdInfo&) {
    if (alive) Log("MRec ad loaded");
  };
  ev.loadFailed += [this, alive](const std::string&, const ZenithErrorInfo& e) {
    if (alive)
      Log(std::string("MRec ad failed to load with error code: ") + ZenithErrorName(e.code));
  };
  ev.clicked += [this, alive](const std::string&, const ZenithAdInfo&) {
    if (alive) Log("MRec ad clicked");
  };
  ev.revenuePaid += [this, alive](const std::string&, const ZenithAdInfo&) {
    if (alive) Log("MRec ad revenue paid");
  };
  sdk().CreateMRec(MRecAdUnitId, MBRposition);
}

// This and the four methods below test for ads themselves, since scripts can call them while ads
// are off and the SDK was never started.
void AdManager::ShowBanner() {
  if (AdsOn()) sdk().ShowBanner(BannerAdUnitId);
}
void AdManager::HideBanner() {
  if (AdsOn()) sdk().HideBanner(BannerAdUnitId);
}
void AdManager::ShowMRec() {
  if (AdsOn()) sdk().ShowMRec(MRecAdUnitId);
}
void AdManager::HideMRec() {
  if (AdsOn()) sdk().HideMRec(MRecAdUnitId);
}
void AdManager::MediationDebugger() {
  if (AdsOn()) sdk().ShowMediationDebugger();
}

// The strings are the names by which data reaches these members, so renaming one breaks whatever
// uses it. Keys and unit ids are left out on purpose: they come from the settings.
HH_SCRIPT(AdManager) {
  r.Field("FirstAdNetworkPriority", &AdManager::FirstAdNetworkPriority);
  r.Field("BannerPosition", &AdManager::BannerPosition);
  r.Field("MBRPosition", &AdManager::MBRPosition);
  r.Field("AutoShowBanner", &AdManager::AutoShowBanner);
  r.Field("IntestetailAdbreakDelay", &AdManager::IntestetailAdbreakDelay);
  r.Op("ShowInterstitial", &AdManager::ShowInterstitial);
  r.Op("showRewardedVideo", &AdManager::showRewardedVideo);
  r.Op("ShowRewardedInterstitialAd", &AdManager::ShowRewardedInterstitialAd);
  r.Op("LoadInterstitial", &AdManager::LoadInterstitial);
  r.Op("LoadRewardedAd", &AdManager::LoadRewardedAd);
  r.Op("LoadRewardedInterstitialAd", &AdManager::LoadRewardedInterstitialAd);
  r.Op("ShowBanner", &AdManager::ShowBanner);
  r.Op("HideBanner", &AdManager::HideBanner);
  r.Op("ShowMRec", &AdManager::ShowMRec);
  r.Op("HideMRec", &AdManager::HideMRec);
  r.Op("MediationDebugger", &AdManager::MediationDebugger);
}

}  // namespace hh
