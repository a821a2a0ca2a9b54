// AdsSimulation: what the simulated ad networks share. No ad SDK runs on our machines, so both
// networks are simulated here, with the behaviour read from the "adNetworks.simulation" object
// of assets/settings.json:
//
//   "simulation": {
//     "adSeconds": 5,             countdown of a full-screen ad (a rewarded ad pays at its end)
//     "headlessCloseSeconds": 5,  without a player (headless runs) a shown ad closes after this
//     "zenith": {"initSeconds": 0.5, "loadSeconds": 1, "fillRate": 1, "failures": [...]},
//     "orbit":  {"initSeconds": 0.5, "loadSeconds": 1, "fillRate": 1, "failures": [...]}
//   }
//
// A failure rule names what fails and how:
//   {"op": "load", "unit": "<unit or placement id>", "error": "NoFill", "from": 2, "count": 3,
//    "message": "..."}
// op is "init", "load" or "show"; "unit" left out means every unit; attempts are counted per
// network, operation and unit from 1, and the rule covers attempts from..from+count-1 (count -1,
// the default, for every later one; from defaults to 1). On the second network a "show" rule may
// give an "outcome" ("Skipped", "Undetermined") instead of an error: the view then ends that way.
// A load that no rule fails still fails with "no fill" when the seeded fill draw says so.
//
// Time is real time, counted by Advance() at the start of each frame; events are queued and
// delivered there, on the game thread, in the order they fell due. The fill draws use a
// generator of their own (seeded from --seed), so ads never change the game's random numbers.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "platform/AdsTypes.h"
#include "platform/Math.h"

namespace hh {

struct AdFailureRule {
  std::string op;       // "init", "load", "show"
  std::string unit;     // unit or placement id; "" = every one
  std::string error;    // printable error name of the network
  std::string outcome;  // second network, "show": the view's outcome instead of an error
  std::string message;  // the second network's message
  int from = 1;         // first attempt covered (1-based)
  int count = -1;       // attempts covered; -1 = every later one
  bool Covers(int attempt) const {
    return attempt >= from && (count < 0 || attempt < from + count);
  }
};

struct AdNetworkSimConfig {
  float initSeconds = 0.5f;  // real seconds from start-up to the ready event
  float loadSeconds = 1.0f;  // real seconds from a load to its result
  float fillRate = 1.0f;     // chance that a load finds an ad (0..1)
  std::vector<AdFailureRule> failures;
};

struct AdSimConfig {
  float adSeconds = 5.0f;
  float headlessCloseSeconds = 5.0f;
  AdNetworkSimConfig zenith, orbit;
};

// Reads the "simulation" object; false with `error` naming the key on a value of a wrong type.
// Missing keys keep their defaults.
bool ReadAdSimConfig(const nlohmann::json& j, AdSimConfig& out, std::string& error);

class AdSimulation {
 public:
  void Configure(AdSimConfig config, uint64_t seed);
  const AdSimConfig& config() const { return config_; }

  // --- time and events
  double clock() const { return clock_; }  // real seconds advanced so far
  // Queues an event `seconds` of real time from now. It is delivered by a later Advance (never
  // by the one running now), so a handler that posts again cannot loop within one frame.
  void Post(float seconds, std::function<void()> event);
  // Moves the clock on, delivers the events that fell due, runs the shown ad's countdown and,
  // with autoClose, closes it after headlessCloseSeconds.
  void Advance(float realSeconds);
  size_t pendingEvents() const { return queue_.size(); }

  // --- outcomes
  // The seeded fill draw of one load.
  bool Fills(const AdNetworkSimConfig& network);
  // Counts one attempt of `op` on `unit` and returns the failure rule that covers it, or null.
  const AdFailureRule* Attempt(const std::string& network, const AdNetworkSimConfig& config,
                               const std::string& op, const std::string& unit);

  // --- the full-screen ad: one at a time over both networks
  struct FullScreenAd {
    std::string network;  // "Zenith", "Orbit Ads"
    std::string format;   // "interstitial", "rewarded", "rewarded interstitial"
    std::string unit;
    bool rewarded = false;
    float length = 5;   // seconds of its countdown
    float elapsed = 0;  // real seconds shown so far
    // Called once when it closes; true when it ran to the end of its countdown.
    std::function<void(bool watchedToEnd)> onClosed;
    std::function<void()> onClicked;
    float remaining() const { return length > elapsed ? length - elapsed : 0.0f; }
  };
  bool showing() const { return shown_.has_value(); }
  const FullScreenAd* shown() const { return shown_ ? &*shown_ : nullptr; }
  void Begin(FullScreenAd ad);
  // The close button (or the headless timer): the ad goes and its onClosed runs.
  void CloseShown();
  void ClickShown();
  // Shown ads close themselves after headlessCloseSeconds (no player to press close). The
  // windowed client turns this off and shows a close button instead.
  bool autoClose = true;

  // --- banner and medium rectangle
  struct AdView {
    std::string unit;
    std::string format;  // "banner", "mrec"
    AdPosition position = AdPosition::TopCenter;
    Color background{0, 0, 0, 0};
    bool loaded = false;
    bool wanted = false;  // shown by the game (it appears once loaded)
    std::function<void()> onClicked;
    bool onScreen() const { return loaded && wanted; }
  };
  AdView& View(const std::string& unit);
  const AdView* FindView(const std::string& unit) const;
  const std::vector<AdView>& views() const { return views_; }
  void ClickView(const std::string& unit);

  // Developer log lines of the services (never a key).
  std::function<void(const std::string&)> log;
  void Log(const std::string& line) const {
    if (log) log(line);
  }

 private:
  struct Event {
    double due;
    uint64_t order;
    std::function<void()> run;
  };
  AdSimConfig config_;
  double clock_ = 0;
  uint64_t nextOrder_ = 0;
  std::vector<Event> queue_;
  std::mt19937_64 gen_{1};
  std::map<std::tuple<std::string, std::string, std::string>, int> attempts_;
  std::optional<FullScreenAd> shown_;
  std::vector<AdView> views_;
};

}  // namespace hh
