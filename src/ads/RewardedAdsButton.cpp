/*
 * Loads and shows one rewarded placement and turns the network's reports into the reward
 * preference. Calls from outside enter through LoadAd and ShowAd; both hand over listeners that do
 * their work later, when the network answers. Load is shared by LoadAd and by the listener of a
 * completed view, which closes the loop. OnCreated must have chosen the placement id before either
 * is used.
 */
#include "ads/RewardedAdsButton.h"

#include "persistence/SaveLoadG.h"
#include "platform/Ads.h"
#include "platform/Engine.h"
#include "platform/ScriptRegistry.h"

namespace hh {

RewardedAdsButton* RewardedAdsButton::_Instance = nullptr;

RewardedAdsButton::~RewardedAdsButton() {
  if (_Instance == this) _Instance = nullptr;
}

void RewardedAdsButton::OnCreated() {
  _Instance = this;
  const Settings& s = engine().settings();
  if (_androidAdUnitId.empty()) _androidAdUnitId = s.GetString("adNetworks.orbit.rewardedAndroid");
  if (_iOsAdUnitId.empty()) _iOsAdUnitId = s.GetString("adNetworks.orbit.rewardedIOS");
  _adUnitId = kAdsOnIOS ? _iOsAdUnitId : _androidAdUnitId;
}

void RewardedAdsButton::LoadAd() {
  if (!engine().ads().enabled()) return;
  engine().Log("Loading Ad: " + _adUnitId);
  Load();
}

// The reload after a paid view comes straight here, without LoadAd's test of the ads switch and
// its log line.
void RewardedAdsButton::Load() {
  const ObjectRef alive = self().ref();
  OrbitLoadListener l;
  l.OnAdLoaded = [this, alive](const std::string& unit) {
    if (!alive) return;
    engine().Log("Ad Loaded: " + unit);
    // A report for another placement is logged but does not mark this one as ready.
    if (unit == _adUnitId) Adloaded = true;
  };
  l.OnAdFailedToLoad = [this, alive](const std::string& unit, OrbitLoadError error,
                                     const std::string& message) {
    if (!alive) return;
    engine().prefs().SetInt(kRewardPreference, kRewardFailed);
    engine().Log("Error loading Ad Unit " + unit + ": " + OrbitErrorName(error) + " - " + message);
  };
  engine().ads().orbit().Load(_adUnitId, std::move(l));
}

void RewardedAdsButton::ShowAd() {
  // Cleared ahead of the switch test, so the flag is false on both ways out.
  Adloaded = false;
  if (!engine().ads().enabled()) {
    // Nothing shows; the game hears of it as of a failed show.
    engine().prefs().SetInt(kRewardPreference, kRewardFailed);
    return;
  }
  const ObjectRef alive = self().ref();
  OrbitShowListener l;
  l.OnShowFailure = [this, alive](const std::string& unit, OrbitShowError error,
                                  const std::string& message) {
    if (!alive) return;
    engine().prefs().SetInt(kRewardPreference, kRewardFailed);
    engine().Log("Error showing Ad Unit " + unit + ": " + OrbitErrorName(error) + " - " + message);
  };
  l.OnShowComplete = [this, alive](const std::string& unit, OrbitShowCompletion outcome) {
    // Only a full view of this placement passes. Any other outcome returns before Load, so the
    // next ad then needs a LoadAd call.
    if (!alive || unit != _adUnitId || outcome != OrbitShowCompletion::Completed) return;
    engine().Log("Orbit Ads Rewarded Ad Completed");
    engine().prefs().SetInt(kRewardPreference, kRewardPaid);
    Load();
  };
  engine().ads().orbit().Show(_adUnitId, std::move(l));
}

HH_SCRIPT(RewardedAdsButton) {
  r.Op("LoadAd", &RewardedAdsButton::LoadAd);
  r.Op("ShowAd", &RewardedAdsButton::ShowAd);
}

}  // namespace hh
