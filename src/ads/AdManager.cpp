#include "ads/AdManager.h"

#include "platform/Engine.h"
#include "platform/ScriptRegistry.h"

namespace hh {

AdManager* AdManager::_Instance = nullptr;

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
  if (_Instance == this) _Instance = nullptr;
}

void AdManager::OnCreated() {
  MakeSingleton();
}

void AdManager::MakeSingleton() {
  if (_Instance && _Instance != this) {
    DestroyNow(&self());
    return;
  }
  _Instance = this;
  self().survivesSceneLoad = true;
}

void AdManager::OnFirstFrame() {}
void AdManager::OnFrame() {}
void AdManager::InitializeOrbitAds() {}
// Until the mediation SDK reports ready the priority is unset and a request does nothing.
void AdManager::ShowInterstitial() {}
void AdManager::ShowIntestetialafterdelay() {}
void AdManager::showRewardedVideo() {}
void AdManager::ShowRewardedInterstitialAd() {}
void AdManager::LoadInterstitial() {}
void AdManager::LoadRewardedAd() {}
void AdManager::LoadRewardedInterstitialAd() {}
void AdManager::ShowBanner() {}
void AdManager::HideBanner() {}
void AdManager::ShowMRec() {}
void AdManager::HideMRec() {}
void AdManager::MediationDebugger() {}
void AdManager::OnInitializationComplete() {}
void AdManager::OnInitializationFailed(OrbitInitError, const std::string&) {}
void AdManager::InitializeInterstitialAds() {}
void AdManager::InitializeRewardedAds() {}
void AdManager::InitializeRewardedInterstitialAds() {}
void AdManager::InitializeBannerAds() {}
void AdManager::InitializeMRecAds() {}
SceneObject* AdManager::Notice() const {
  return self().childCount() > 0 ? self().child(0) : nullptr;
}

HH_SCRIPT(AdManager) {
  r.Field("FirstAdNetworkPriority", &AdManager::FirstAdNetworkPriority);
  r.Field("BannerPosition", &AdManager::BannerPosition);
  r.Field("MBRPosition", &AdManager::MBRPosition);
  r.Field("AutoShowBanner", &AdManager::AutoShowBanner);
  r.Field("IntestetailAdbreakDelay", &AdManager::IntestetailAdbreakDelay);
  r.Op("ShowInterstitial", &AdManager::ShowInterstitial);
  r.Op("showRewardedVideo", &AdManager::showRewardedVideo);
  r.Op("ShowRewardedInterstitialAd", &AdManager::ShowRewardedInterstitialAd);
  r.Op("ShowBanner", &AdManager::ShowBanner);
  r.Op("HideBanner", &AdManager::HideBanner);
  r.Op("ShowMRec", &AdManager::ShowMRec);
  r.Op("HideMRec", &AdManager::HideMRec);
  r.Op("MediationDebugger", &AdManager::MediationDebugger);
}

}  // namespace hh
