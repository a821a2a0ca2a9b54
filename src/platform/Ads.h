// AdServices: the two ad networks of the engine and the switch that turns every ad off.
//
// Settings (assets/settings.json):
//   "ads": false                 no ad is ever loaded or shown (also `--no-ads`)
//   "adNetworks": {
//     "zenith": {"sdkKey", "interstitialUnit", "rewardedUnit", "rewardedInterstitialUnit",
//                "bannerUnit", "mrecUnit"},
//     "orbit":  {"gameIdAndroid", "gameIdIOS", "interstitialAndroid", "interstitialIOS",
//                "rewardedAndroid", "rewardedIOS", "startWithManager", "testMode"},
//     "simulation": {...}        see AdsSimulation.h
//   }
// The key and the ids are read by the ad scripts; they are settings, never constants of the
// code, and no log line of the services or the scripts ever holds the key or a game id.
//
// The engine calls Advance() first thing in every frame: the networks' events reach their
// handlers there, on the game thread. While a full-screen ad is up the engine holds the game's
// scaled time at 0 (as a phone pauses the game under an ad) and the client shows the ad's panel.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/AdsOrbit.h"
#include "platform/AdsSimulation.h"
#include "platform/AdsTypes.h"
#include "platform/AdsZenith.h"

namespace hh {

class Settings;

class AdServices {
 public:
  AdServices() : zenith_(sim_, enabled_), orbit_(sim_, enabled_) {}
  AdServices(const AdServices&) = delete;
  AdServices& operator=(const AdServices&) = delete;

  // Reads "ads" and "adNetworks.simulation"; a simulation object of a wrong shape is reported
  // through the log and the defaults are kept.
  void Configure(const Settings& settings, uint64_t seed);
  // `--no-ads`: off whatever the settings say.
  void ForceOff() {
    forcedOff_ = true;
    enabled_ = false;
  }
  bool enabled() const { return enabled_; }

  // Real seconds of this frame: delivers the events that fell due.
  void Advance(float realSeconds) { sim_.Advance(realSeconds); }
  // A full-screen ad is up.
  bool covering() const { return sim_.showing(); }

  AdSimulation& sim() { return sim_; }
  ZenithSdk& zenith() { return zenith_; }
  OrbitAds& orbit() { return orbit_; }
  void SetLog(std::function<void(const std::string&)> log) { sim_.log = std::move(log); }

 private:
  bool enabled_ = true;
  bool forcedOff_ = false;
  AdSimulation sim_;
  ZenithSdk zenith_;
  OrbitAds orbit_;
};

}  // namespace hh
