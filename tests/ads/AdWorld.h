// A world for the ad tests: the game's settings and AdManager template, the simulation changed
// per test, a scene with the ad bootstrap and the button facade, the log with game times.
//
//   AdWorld a({{"zenith", {{"failures", {{{"op", "load"}, {"error", "NoFill"}}}}}}});
//   a.Start();                      // bootstrap, SDK start-up, first loads (a few seconds)
//   a.Call("ShowInterstitial");     // a facade operation, as a button would
//   a.StepSeconds(2.1f);
//   EXPECT_EQ(a.Count("Interstitial dismissed"), 1);
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ads/AdManager.h"
#include "ads/InterstitialAdExample.h"
#include "ads/RewardedAdsButton.h"
#include "persistence/SaveLoadG.h"
#include "platform/Ads.h"
#include "support/TestWorld.h"

namespace hh::test {

using json = nlohmann::json;

struct TimedLine {
  double time;  // real seconds since the start of the run
  std::string text;
};

class AdWorld {
 public:
  // `simulation` is merged into "adNetworks.simulation"; `settings` into the whole settings.
  explicit AdWorld(const nlohmann::json& simulation = nlohmann::json::object(),
                   const nlohmann::json& settings = nlohmann::json::object(), uint64_t seed = 1)
      : w("", seed) {
    nlohmann::json s = w->settings().data();
    // Quick and fixed by default: the tests below count seconds from these.
    s["adNetworks"]["simulation"].merge_patch(
        {{"adSeconds", 5},
         {"headlessCloseSeconds", 5},
         {"zenith", {{"initSeconds", 0.5}, {"loadSeconds", 1.0}}},
         {"orbit", {{"initSeconds", 0.5}, {"loadSeconds", 1.0}}}});
    s["adNetworks"]["simulation"].merge_patch(simulation);
    s.merge_patch(settings);
    w->settings().Set(s);
    w->ads().Configure(w->settings(), seed);
    w->logSink = [this](const std::string& line) {
      lines.push_back({w->time().unscaledTime, line});
    };
  }

  // The scene with the bootstrap and the facade; then `seconds` of frames.
  void Start(float seconds = 3.0f, const std::string& extraObjects = "") {
    std::string scene = R"({"scene": "ads", "objects": [
        {"name": "Canvas", "components": {"canvas": {}}},
        {"name": "AdBootstrap", "scripts": [{"type": "adInitialize"}]},
        {"name": "Ads", "scripts": [{"type": "TW_AdsManager"}]})";
    if (!extraObjects.empty()) scene += ", " + extraObjects;
    scene += "]}";
    ASSERT_TRUE(w.Load(scene));
    StepSeconds(seconds);
  }
  // Real seconds of 1/60 s frames (the game-time scale does not matter).
  void StepSeconds(float seconds) {
    const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
    w.Step(frames);
  }
  bool Call(const std::string& op) { return w->CallOperation(*w.Find("Ads"), op); }

  AdManager* manager() const { return AdManager::_Instance; }
  AdSimulation& sim() { return w->ads().sim(); }
  ZenithSdk& zenith() { return w->ads().zenith(); }
  // A setting of the mediation SDK ("interstitialUnit") or of the second network.
  std::string zenithSetting(const std::string& key) {
    return w->settings().GetString("adNetworks.zenith." + key);
  }
  std::string orbitSetting(const std::string& key) {
    return w->settings().GetString("adNetworks.orbit." + key);
  }
  int reward() { return w->prefs().GetInt(kRewardPreference, 0); }

  int Count(const std::string& text) const {
    int n = 0;
    for (auto& l : lines) n += l.text == text;
    return n;
  }
  int CountStarting(const std::string& prefix) const {
    int n = 0;
    for (auto& l : lines) n += l.text.starts_with(prefix);
    return n;
  }
  // Times of the lines equal to `text`.
  std::vector<double> TimesOf(const std::string& text) const {
    std::vector<double> t;
    for (auto& l : lines)
      if (l.text == text) t.push_back(l.time);
    return t;
  }
  std::string Log() const {
    std::string s;
    for (auto& l : lines) s += std::to_string(l.time).substr(0, 6) + "  " + l.text + "\n";
    return s;
  }

  TestWorld w;
  std::vector<TimedLine> lines;
};

// A failure rule as JSON.
inline nlohmann::json Fail(const std::string& op, const std::string& unit, const std::string& error,
                           int from = 1, int count = -1) {
  nlohmann::json r = {{"op", op}, {"error", error}, {"from", from}, {"count", count}};
  if (!unit.empty()) r["unit"] = unit;
  return r;
}

}  // namespace hh::test
