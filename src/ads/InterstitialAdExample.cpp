/*
 * Keeps one placement of the second network going round a load, show and reload cycle. OnCreated
 * settles the placement id, so it has to run before LoadAd or ShowAd. The listeners handed to the
 * network queue the next LoadAd through Invoke, so one outside call to LoadAd is enough to start
 * the cycle.
 */
#include "ads/InterstitialAdExample.h"

#include "platform/Ads.h"
#include "platform/Engine.h"
#include "platform/ScriptRegistry.h"

namespace hh {

InterstitialAdExample* InterstitialAdExample::_Instance = nullptr;

InterstitialAdExample::~InterstitialAdExample() {
  // A later instance may have taken the pointer over in OnCreated; it must not be cleared then.
  if (_Instance == this) _Instance = nullptr;
}

void InterstitialAdExample::OnCreated() {
  _Instance = this;
  const Settings& s = engine().settings();
  // An id already set on the object wins over the settings.
  if (_androidAdUnitId.empty())
    _androidAdUnitId = s.GetString("adNetworks.orbit.interstitialAndroid");
  if (_iOsAdUnitId.empty()) _iOsAdUnitId = s.GetString("adNetworks.orbit.interstitialIOS");
  _adUnitId = kAdsOnIOS ? _iOsAdUnitId : _androidAdUnitId;
}

void InterstitialAdExample::LoadAd() {
  if (!engine().ads().enabled()) return;
  engine().Log("Loading Ad: " + _adUnitId);
  // The network may report after this object is gone, so each listener tests its own copy of the
  // reference before touching `this`.
  const ObjectRef alive = self().ref();
  OrbitLoadListener l;
  l.OnAdLoaded = [this, alive](const std::string&) {
    if (alive) Adloaded = true;
  };
  l.OnAdFailedToLoad = [this, alive](const std::string& unit, OrbitLoadError error,
                                     const std::string& message) {
    if (!alive) return;
    engine().Log("Error loading Ad Unit: " + unit + " - " + OrbitErrorName(error) + " - " +
                 message);
    // LoadAd tests the ads switch again, so switching ads off ends the retries.
    Invoke([this] { LoadAd(); }, kReloadDelay);
  };
  engine().ads().orbit().Load(_adUnitId, std::move(l));
}

void InterstitialAdExample::ShowAd() {
  if (!engine().ads().enabled()) {
    Adloaded = false;  // nothing shows; the caller goes on as after a failed show
    return;
  }
  engine().Log("Showing Ad: " + _adUnitId);
  const ObjectRef alive = self().ref();
  OrbitShowListener l;
  l.OnShowFailure = [this, alive](const std::string& unit, OrbitShowError error,
                                  const std::string& message) {
    if (!alive) return;
    engine().Log("Error showing Ad Unit " + unit + ": " + OrbitErrorName(error) + " - " + message);
    Invoke([this] { LoadAd(); }, kReloadDelay);
  };
  l.OnShowComplete = [this, alive](const std::string&, OrbitShowCompletion) {
    if (alive) Invoke([this] { LoadAd(); }, kReloadDelay);
  };
  engine().ads().orbit().Show(_adUnitId, std::move(l));
  // Cleared without waiting for the outcome, so an ad handed over for showing no longer counts as
  // ready.
  Adloaded = false;
}

HH_SCRIPT(InterstitialAdExample) {
  r.Op("LoadAd", &InterstitialAdExample::LoadAd);
  r.Op("ShowAd", &InterstitialAdExample::ShowAd);
}

}  // namespace hh
