// AdManager: the game's single ad manager. It starts the mediation SDK, keeps one interstitial,
// one rewarded ad and one rewarded interstitial loaded, creates the banner and the medium
// rectangle (MREC), and picks per request between the mediation SDK and the second network.
//
// One manager per run: the bootstrap `adInitialize` copies the template "AdManager" in the first
// scene that carries it; the copy survives every scene load, and every later manager removes
// itself at creation. Until the mediation SDK reports ready every request does nothing.
//
// Game scripts ask for an interstitial at fixed moments (the settings icon, leaving the death
// panel, after the instructions, after a death count, from the chapter screen):
//
//   if (AdManager::_Instance) AdManager::_Instance->ShowInterstitial();
//
// then go on with what they were doing: a request never blocks, never fails loudly, and with no
// manager (a scene started on its own, a test) or with ads switched off there is simply no ad.
// The ad comes IntestetailAdbreakDelay seconds of real time later, so it also comes while the
// settings panel holds the game-time scale at 0.
//
// A rewarded result reaches the game only through the preference "reward" (1 paid, 2 failed).
#pragma once

#include <string>

#include "platform/Ads.h"
#include "platform/GameScript.h"
#include "platform/Math.h"

namespace hh {

// Which network is asked first.
enum class Adpriority : int { HalcyonAds = 0, OrbitAds = 1 };
const char* AdpriorityName(int priority);  // "HalcyonAds", "OrbitAds", "" for other values

// Where the banner and the MREC sit; passed to the mediation SDK by number.
using BannerPosition = AdPosition;
using MBRPosition = AdPosition;

class AdManager : public GameScript {
 public:
  // The single live manager, or null before the first one is made (and after it is gone).
  static AdManager* _Instance;

  ~AdManager() override;

  // --- settings of the template (positions and the priority as their enum numbers)
  int FirstAdNetworkPriority = static_cast<int>(Adpriority::OrbitAds);
  int BannerPosition = static_cast<int>(AdPosition::TopCenter);
  int MBRPosition = static_cast<int>(AdPosition::BottomCenter);
  bool AutoShowBanner = true;
  float IntestetailAdbreakDelay = 2.0f;  // real seconds from a request to its ad

  // --- account and unit ids: read from the settings at creation, never logged
  std::string ZenithSdkKey;
  std::string InterstitialAdUnitId;
  std::string RewardedAdUnitId;
  std::string RewardedInterstitialAdUnitId;
  std::string BannerAdUnitId;
  std::string MRecAdUnitId;
  std::string OrbitAdUnitAndroid;
  std::string OrbitAdUnitIOS;

  // --- state
  // "HalcyonAds" or "OrbitAds" once the mediation SDK is ready; "" (unset) before.
  std::string adNetworkpriority;
  AdPosition position = AdPosition::TopCenter;        // copy of BannerPosition at SDK ready
  AdPosition MBRposition = AdPosition::BottomCenter;  // copy of MBRPosition at SDK ready
  int interstitialRetryAttempt = 0;
  int rewardedRetryAttempt = 0;
  int rewardedInterstitialRetryAttempt = 0;
  bool ShowIntestetial = false;  // a request waits for its delay
  float timecounter = 0;         // real seconds waited so far for that request
  std::string _gameId;           // the second network's game id for this platform
  int AdIndex = 0;               // network of the waiting interstitial: 0 mediation, 1 second

  // --- hooks
  void OnCreated() override;     // MakeSingleton
  void OnFirstFrame() override;  // SDK start-up
  void OnFrame() override;       // the interstitial delay, in real time

  // --- operations (public ones may be bound to buttons)
  void MakeSingleton();
  void InitializeOrbitAds();
  void ShowInterstitial();
  void ShowIntestetialafterdelay();
  void showRewardedVideo();
  void ShowRewardedInterstitialAd();
  void LoadInterstitial();
  void LoadRewardedAd();
  void LoadRewardedInterstitialAd();
  void ShowBanner();
  void HideBanner();
  void ShowMRec();
  void HideMRec();
  void MediationDebugger();

  // The second network's initialisation listener.
  void OnInitializationComplete();
  void OnInitializationFailed(OrbitInitError error, const std::string& message);

  // Called by the SDK-ready handler: register the format's events, then load or create it.
  void InitializeInterstitialAds();
  void InitializeRewardedAds();
  void InitializeRewardedInterstitialAds();
  void InitializeBannerAds();
  void InitializeMRecAds();

  // The ad-break notice: the first child of the manager's object (null without one).
  SceneObject* Notice() const;

 private:
  void OnSdkInitialized(const ZenithSdkConfiguration& config);
  // Load retry: 2, 4, 8, 16, 32, then 64 seconds of game time after consecutive failures.
  static float RetryDelay(int attempt);
  void Log(const std::string& line) const;
  bool AdsOn() const;
  ZenithSdk& sdk() const;
  void WriteReward(int value) const;
};

}  // namespace hh
