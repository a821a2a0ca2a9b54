// OrbitAds: the second ad network as the game uses it (simulated, see AdsSimulation.h).
//
// Start-up with a game id and an initialisation listener (a listener that comes after the
// start-up hears of it at the next frame); then load(placement, load listener)
// and show(placement, show listener). Every listener call carries the placement id; failures
// carry an error kind with a printable name and a message; a view ends with an outcome:
// skipped (closed before the end of its countdown), completed or undetermined.
//
// Loads before start-up fail with NotInitialized; an empty placement id is InvalidPlacement; a
// show of a placement with no loaded ad fails with NotReady, and one while another full-screen
// ad is up with AlreadyShowing. Calls arrive on the game thread at the start of a frame; with
// ads switched off nothing is done and no listener is ever called.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/AdsSimulation.h"
#include "platform/AdsTypes.h"

namespace hh {

struct OrbitInitListener {
  std::function<void()> OnInitializationComplete;
  std::function<void(OrbitInitError, const std::string& message)> OnInitializationFailed;
};

struct OrbitLoadListener {
  std::function<void(const std::string& placementId)> OnAdLoaded;
  std::function<void(const std::string& placementId, OrbitLoadError, const std::string& message)>
      OnAdFailedToLoad;
};

struct OrbitShowListener {
  std::function<void(const std::string& placementId, OrbitShowError, const std::string& message)>
      OnShowFailure;
  std::function<void(const std::string& placementId)> OnShowStart;
  std::function<void(const std::string& placementId)> OnShowClick;
  std::function<void(const std::string& placementId, OrbitShowCompletion)> OnShowComplete;
};

class OrbitAds {
 public:
  static constexpr const char* kName = "Orbit Ads";
  OrbitAds(AdSimulation& sim, const bool& enabled) : sim_(sim), enabled_(enabled) {}

  void Initialize(const std::string& gameId, bool testMode, OrbitInitListener listener);
  bool isInitialized() const { return initialized_; }
  void Load(const std::string& placementId, OrbitLoadListener listener);
  void Show(const std::string& placementId, OrbitShowListener listener);
  // True while an ad of that placement is loaded and not yet shown.
  bool IsLoaded(const std::string& placementId) const;

 private:
  enum class PlacementState { Idle, Loading, Ready };
  bool on() const { return enabled_; }
  AdSimulation& sim_;
  const bool& enabled_;
  bool initializing_ = false;
  bool initialized_ = false;
  std::map<std::string, PlacementState> placements_;
};

}  // namespace hh
