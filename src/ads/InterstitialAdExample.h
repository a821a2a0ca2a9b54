// InterstitialAdExample: the second network's interstitial. It loads its placement when asked,
// shows it for the ad manager, and after every show (completed or failed) and every failed load
// loads again 5.0 s of game time later, without limit. `Adloaded` is true while an ad is loaded
// and not yet shown; a loaded report for any placement sets it.
#pragma once

#include <string>

#include "platform/GameScript.h"

namespace hh {

class InterstitialAdExample : public GameScript {
 public:
  static constexpr float kReloadDelay = 5.0f;  // seconds of game time
  static InterstitialAdExample* _Instance;     // the live one, or null

  ~InterstitialAdExample() override;

  std::string _androidAdUnitId;  // placement ids: settings
  std::string _iOsAdUnitId;
  std::string _adUnitId;  // the one of this platform
  bool Adloaded = false;

  void OnCreated() override;
  void LoadAd();
  void ShowAd();
};

}  // namespace hh
