// TW_AdsManager: the ad operations UI buttons can call, each passed to the single ad manager.
// It keeps no state; with no manager every operation does nothing. The Request* and Destroy*
// operations do nothing at all: the manager loads and creates every format by itself.
#include "ads/AdManager.h"
#include "platform/ScriptRegistry.h"

namespace hh {

class TW_AdsManager : public GameScript {
 public:
  template <void (AdManager::*Op)()>
  static void OnManager() {
    if (AdManager::_Instance) (AdManager::_Instance->*Op)();
  }
  void ShowBanner() { OnManager<&AdManager::ShowBanner>(); }
  void HideBanner() { OnManager<&AdManager::HideBanner>(); }
  void ShowNative() { OnManager<&AdManager::ShowMRec>(); }
  void HideNative() { OnManager<&AdManager::HideMRec>(); }
  void ShowInterstitial() { OnManager<&AdManager::ShowInterstitial>(); }
  void ShowRewardedVideo() { OnManager<&AdManager::showRewardedVideo>(); }
  void MediationDebugger() { OnManager<&AdManager::MediationDebugger>(); }
  void Nothing() {}
};

HH_SCRIPT(TW_AdsManager) {
  r.Op("ShowBanner", &TW_AdsManager::ShowBanner);
  r.Op("HideBanner", &TW_AdsManager::HideBanner);
  r.Op("ShowNative", &TW_AdsManager::ShowNative);
  r.Op("HideNative", &TW_AdsManager::HideNative);
  r.Op("ShowInterstitial", &TW_AdsManager::ShowInterstitial);
  r.Op("ShowRewardedVideo", &TW_AdsManager::ShowRewardedVideo);
  r.Op("MediationDebugger", &TW_AdsManager::MediationDebugger);
  for (const char* op : {"RequestBanner", "DestroyBanner", "RequestNative", "DestroyNative",
                         "RequestInterstitial", "RequestRewarded"})
    r.Op(op, &TW_AdsManager::Nothing);
}

}  // namespace hh
