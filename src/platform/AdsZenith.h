// ZenithSdk: the ad-mediation SDK as the game uses it (simulated, see AdsSimulation.h).
//
// Start-up: give the account key, ask to initialise, and hear `initialized` with the
// configuration once it is ready (initSeconds later). Without a key it never gets ready; asked
// again once ready, it tells the handlers added since (at the next frame).
// Interstitial, rewarded and rewarded interstitial: load(unit), is-ready(unit), show(unit), and
// per format the events below, each with the unit id. Banner and medium rectangle: create at a
// position, show and hide; they load by themselves once created.
//
// A unit id is 16 lower-case hex digits; any other text names no unit and its loads fail with
// UnknownUnit. Loads take loadSeconds and then fill, or fail as the simulation's rules say.
// A show of a unit that is not ready, or while another full-screen ad is up, fails to display.
// A shown ad sends displayed and revenue paid at the next frame, and when it closes (the
// player's close button) reward received, for a rewarded ad watched to its end, then hidden.
//
// Every event reaches its handlers on the game thread at the start of a frame. With ads
// switched off (AdServices) every call does nothing and no event ever comes.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/AdsSimulation.h"
#include "platform/AdsTypes.h"
#include "platform/Math.h"

namespace hh {

// A list of handlers for one event; `+=` adds one.
template <class... Args>
class AdEvent {
 public:
  void operator+=(std::function<void(Args...)> handler) { handlers_.push_back(std::move(handler)); }
  void Fire(const Args&... args) const { FireFrom(0, args...); }
  // Only the handlers from index `first` on (those added since an earlier Fire).
  void FireFrom(size_t first, const Args&... args) const {
    auto copy = handlers_;  // a handler may add handlers
    for (size_t i = first; i < copy.size(); ++i) copy[i](args...);
  }
  size_t size() const { return handlers_.size(); }

 private:
  std::vector<std::function<void(Args...)>> handlers_;
};

struct ZenithFullscreenEvents {
  AdEvent<std::string, ZenithAdInfo> loaded;
  AdEvent<std::string, ZenithErrorInfo> loadFailed;
  AdEvent<std::string, ZenithErrorInfo, ZenithAdInfo> displayFailed;
  AdEvent<std::string, ZenithAdInfo> displayed;
  AdEvent<std::string, ZenithAdInfo> clicked;
  AdEvent<std::string, ZenithAdInfo> hidden;  // the player closed the ad
  AdEvent<std::string, ZenithReward, ZenithAdInfo> rewardReceived;
  AdEvent<std::string, ZenithAdInfo> revenuePaid;
};

struct ZenithViewEvents {
  AdEvent<std::string, ZenithAdInfo> loaded;
  AdEvent<std::string, ZenithErrorInfo> loadFailed;
  AdEvent<std::string, ZenithAdInfo> clicked;
  AdEvent<std::string, ZenithAdInfo> revenuePaid;
};

class ZenithSdk {
 public:
  static constexpr const char* kName = "Zenith";
  ZenithSdk(AdSimulation& sim, const bool& enabled) : sim_(sim), enabled_(enabled) {}

  // --- start-up
  AdEvent<ZenithSdkConfiguration> initialized;
  void SetSdkKey(const std::string& key) { key_ = key; }
  void InitializeSdk();
  bool IsInitialized() const { return initialized_; }

  // --- full-screen formats
  ZenithFullscreenEvents Interstitial, Rewarded, RewardedInterstitial;
  void LoadInterstitial(const std::string& unit);
  bool IsInterstitialReady(const std::string& unit) const;
  void ShowInterstitial(const std::string& unit);
  void LoadRewardedAd(const std::string& unit);
  bool IsRewardedAdReady(const std::string& unit) const;
  void ShowRewardedAd(const std::string& unit);
  void LoadRewardedInterstitialAd(const std::string& unit);
  bool IsRewardedInterstitialAdReady(const std::string& unit) const;
  void ShowRewardedInterstitialAd(const std::string& unit);

  // --- banner and medium rectangle
  ZenithViewEvents Banner, MRec;
  void CreateBanner(const std::string& unit, AdPosition position);
  void SetBannerBackgroundColor(const std::string& unit, const Color& color);
  void ShowBanner(const std::string& unit);
  void HideBanner(const std::string& unit);
  void CreateMRec(const std::string& unit, AdPosition position);
  void ShowMRec(const std::string& unit);
  void HideMRec(const std::string& unit);

  // Writes every unit's state to the developer log (the simulated debugging screen).
  void ShowMediationDebugger();

  // True for 16 lower-case hex digits.
  static bool IsUnitId(const std::string& unit);

 private:
  enum class UnitState { Idle, Loading, Ready };
  struct Format {
    const char* name;
    ZenithFullscreenEvents* events;
    bool rewarded;
  };
  bool on() const { return enabled_; }
  void Load(const Format& f, const std::string& unit);
  bool Ready(const std::string& unit) const;
  void Show(const Format& f, const std::string& unit);
  void CreateView(const char* format, ZenithViewEvents& events, const std::string& unit,
                  AdPosition position);
  void SetWanted(ZenithViewEvents& events, const std::string& unit, bool wanted);
  ZenithAdInfo Info(const char* format, const std::string& unit) const;
  Format interstitial() { return {"interstitial", &Interstitial, false}; }
  Format rewarded() { return {"rewarded", &Rewarded, true}; }
  Format rewardedInterstitial() { return {"rewarded interstitial", &RewardedInterstitial, true}; }

  AdSimulation& sim_;
  const bool& enabled_;
  std::string key_;
  bool initializing_ = false;
  bool initialized_ = false;
  size_t readyHeard_ = 0;  // handlers of `initialized` that have heard the ready event
  std::map<std::string, UnitState> units_;
};

}  // namespace hh
