// RewardedAdsButton: the second network's rewarded ad. A view watched to its end writes 1 into
// the preference "reward" and loads the placement again at once; a failed load or show writes
// 2 and stops until LoadAd is called again. A skipped or undetermined view changes nothing.
#pragma once

#include <string>

#include "platform/GameScript.h"

namespace hh {

class RewardedAdsButton : public GameScript {
 public:
  static RewardedAdsButton* _Instance;  // the live one, or null

  ~RewardedAdsButton() override;

  std::string _androidAdUnitId;  // placement ids: settings
  std::string _iOsAdUnitId;
  std::string _adUnitId;  // the one of this platform
  bool Adloaded = false;

  void OnCreated() override;
  void LoadAd();
  void ShowAd();

 private:
  void Load();
};

}  // namespace hh
