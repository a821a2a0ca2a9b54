/*
 * Plays the second ad network on top of AdSimulation: start-up, loading and showing by placement.
 * Whether a start-up or load succeeds is settled inside the call, but the result is posted to the
 * simulation's queue, so listeners run from AdSimulation::Advance and never inside the call that
 * caused them. A placement goes from Idle through Loading to Ready, and Show puts it back to Idle,
 * so each showing needs a load that finished before it. The events capture this object and must
 * not run after it is gone.
 */
#include "platform/AdsOrbit.h"

#include <fmt/format.h>

namespace hh {

void OrbitAds::Initialize(const std::string& gameId, bool /*testMode*/,
                          OrbitInitListener listener) {
  // A call made while a start-up is pending returns here, and its listener is not kept.
  if (!on() || initializing_) return;
  if (initialized_) {  // started already: tell this listener so
    sim_.Post(0, [listener] {
      if (listener.OnInitializationComplete) listener.OnInitializationComplete();
    });
    return;
  }
  OrbitInitError error = OrbitInitError::Unknown;
  std::string message;
  bool fails = false;
  // An empty id is settled before Attempt, so it does not count as an attempt for the failure
  // rules.
  if (gameId.empty()) {
    fails = true;
    error = OrbitInitError::InvalidArgument;
    message = "no game id";
  } else if (const AdFailureRule* rule = sim_.Attempt(kName, sim_.config().orbit, "init", "")) {
    fails = true;
    if (!OrbitErrorFromName(rule->error, error)) error = OrbitInitError::Unknown;
    message = rule->message.empty() ? "start-up failed" : rule->message;
  }
  initializing_ = true;
  sim_.Post(sim_.config().orbit.initSeconds, [this, listener, fails, error, message] {
    // Cleared on failure too, which lets a later Initialize try again.
    initializing_ = false;
    if (fails) {
      if (listener.OnInitializationFailed) listener.OnInitializationFailed(error, message);
      return;
    }
    initialized_ = true;
    if (listener.OnInitializationComplete) listener.OnInitializationComplete();
  });
}

void OrbitAds::Load(const std::string& placementId, OrbitLoadListener listener) {
  if (!on()) return;
  OrbitLoadError error = OrbitLoadError::Unknown;
  std::string message;
  bool fails = true;
  // The order of the checks matters: a load refused for its state or id uses up no attempt, and
  // one failed by a rule draws no random number in Fills.
  if (!initialized_) {
    error = OrbitLoadError::NotInitialized;
    message = "the network is not started";
  } else if (placementId.empty()) {
    error = OrbitLoadError::InvalidPlacement;
    message = "no placement id";
  } else if (const AdFailureRule* rule =
                 sim_.Attempt(kName, sim_.config().orbit, "load", placementId)) {
    if (!OrbitErrorFromName(rule->error, error)) error = OrbitLoadError::Unknown;
    message = rule->message.empty() ? "load failed" : rule->message;
  } else if (!sim_.Fills(sim_.config().orbit)) {
    error = OrbitLoadError::NoFill;
    message = "no ad to show";
  } else {
    fails = false;
  }
  auto& state = placements_[placementId];
  // A placement that is already Ready stays so, and its ad can still be shown while another load
  // runs.
  if (state == PlacementState::Idle) state = PlacementState::Loading;
  sim_.Post(sim_.config().orbit.loadSeconds, [this, listener, placementId, fails, error, message] {
    auto& s = placements_[placementId];
    if (fails) {
      // Only Loading falls back to Idle; a failed reload does not take away an ad that was ready.
      if (s == PlacementState::Loading) s = PlacementState::Idle;
      if (listener.OnAdFailedToLoad) listener.OnAdFailedToLoad(placementId, error, message);
      return;
    }
    s = PlacementState::Ready;
    if (listener.OnAdLoaded) listener.OnAdLoaded(placementId);
  });
}

bool OrbitAds::IsLoaded(const std::string& placementId) const {
  auto it = placements_.find(placementId);
  return on() && it != placements_.end() && it->second == PlacementState::Ready;
}

void OrbitAds::Show(const std::string& placementId, OrbitShowListener listener) {
  if (!on()) return;
  // The posted event copies the listener, id and message, because this lambda's own references end
  // with Show.
  auto fail = [&](OrbitShowError error, std::string message) {
    sim_.Post(0, [listener, placementId, error, message] {
      if (listener.OnShowFailure) listener.OnShowFailure(placementId, error, message);
    });
  };
  if (!initialized_) return fail(OrbitShowError::NotInitialized, "the network is not started");
  if (sim_.showing()) return fail(OrbitShowError::AlreadyShowing, "an ad is showing");
  if (!IsLoaded(placementId)) return fail(OrbitShowError::NotReady, "no ad is loaded");
  // Comes after the refusals above, so a show refused because another ad is up leaves the loaded
  // ad in place.
  placements_[placementId] = PlacementState::Idle;  // used up, shown or not
  std::string outcomeName;
  if (const AdFailureRule* rule = sim_.Attempt(kName, sim_.config().orbit, "show", placementId)) {
    // A rule without an outcome makes the show fail. With one, the ad is shown normally and the
    // rule only decides how it ends.
    if (rule->outcome.empty()) {
      OrbitShowError error;
      if (!OrbitErrorFromName(rule->error, error)) error = OrbitShowError::Unknown;
      return fail(error, rule->message.empty() ? "show failed" : rule->message);
    }
    outcomeName = rule->outcome;
  }
  // Posted before the ad begins, so its lower order number puts OnShowStart ahead of any click or
  // completion.
  sim_.Post(0, [listener, placementId] {
    if (listener.OnShowStart) listener.OnShowStart(placementId);
  });
  AdSimulation::FullScreenAd ad;
  ad.network = kName;
  ad.format = "video";
  ad.unit = placementId;
  ad.length = sim_.config().adSeconds;
  ad.onClicked = [this, listener, placementId] {
    sim_.Post(0, [listener, placementId] {
      if (listener.OnShowClick) listener.OnShowClick(placementId);
    });
  };
  ad.onClosed = [this, listener, placementId, outcomeName](bool watchedToEnd) {
    OrbitShowCompletion outcome =
        watchedToEnd ? OrbitShowCompletion::Completed : OrbitShowCompletion::Skipped;
    // The rule's outcome replaces the one from watching: "Skipped" is reported even after a full
    // view. An unknown name leaves the watched result as it is.
    if (!outcomeName.empty()) OrbitCompletionFromName(outcomeName, outcome);
    sim_.Post(0, [listener, placementId, outcome] {
      if (listener.OnShowComplete) listener.OnShowComplete(placementId, outcome);
    });
  };
  sim_.Begin(std::move(ad));
}

}  // namespace hh
