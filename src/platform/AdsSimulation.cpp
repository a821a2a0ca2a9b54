/*
 * Simulates the ad networks' timing, failures and full-screen ads on a clock of its own.
 * ReadAdSimConfig turns the settings' JSON into a configuration, which Configure installs. The
 * networks ask Attempt and Fills how a request ends and queue the answer with Post; Advance moves
 * the clock, runs what fell due and then ages the ad on screen. Begin and CloseShown bracket a
 * full-screen ad, whose callbacks lead back into the network that began it.
 */
#include "platform/AdsSimulation.h"

#include <fmt/format.h>
#include <algorithm>

namespace hh {

namespace {

// A missing key is no error: `out` keeps its default and the result is true. Only a value of the
// wrong type fails, with its full path in `error`.
bool ReadFloat(const nlohmann::json& j, const char* key, float& out, std::string& error,
               const std::string& where) {
  auto it = j.find(key);
  if (it == j.end()) return true;
  if (!it->is_number()) {
    error = fmt::format("{}.{}: expected a number", where, key);
    return false;
  }
  out = it->get<float>();
  return true;
}

bool ReadString(const nlohmann::json& j, const char* key, std::string& out, std::string& error,
                const std::string& where) {
  auto it = j.find(key);
  if (it == j.end()) return true;
  if (!it->is_string()) {
    error = fmt::format("{}.{}: expected a string", where, key);
    return false;
  }
  out = it->get<std::string>();
  return true;
}

// A number written with a fraction, such as 2.0, is refused as well.
bool ReadInt(const nlohmann::json& j, const char* key, int& out, std::string& error,
             const std::string& where) {
  auto it = j.find(key);
  if (it == j.end()) return true;
  if (!it->is_number_integer()) {
    error = fmt::format("{}.{}: expected a whole number", where, key);
    return false;
  }
  out = it->get<int>();
  return true;
}

bool ReadNetwork(const nlohmann::json& j, AdNetworkSimConfig& out, std::string& error,
                 const std::string& where) {
  if (!j.is_object()) {
    error = where + ": expected an object";
    return false;
  }
  if (!ReadFloat(j, "initSeconds", out.initSeconds, error, where) ||
      !ReadFloat(j, "loadSeconds", out.loadSeconds, error, where) ||
      !ReadFloat(j, "fillRate", out.fillRate, error, where))
    return false;
  // Numbers out of range are pulled in, not reported: a delay of -1 becomes 0 and a fill rate of
  // 1.5 becomes 1.
  out.initSeconds = std::max(0.0f, out.initSeconds);
  out.loadSeconds = std::max(0.0f, out.loadSeconds);
  out.fillRate = std::clamp(out.fillRate, 0.0f, 1.0f);
  auto it = j.find("failures");
  if (it == j.end()) return true;
  if (!it->is_array()) {
    error = where + ".failures: expected an array";
    return false;
  }
  for (size_t i = 0; i < it->size(); ++i) {
    const auto& r = (*it)[i];
    // Gives messages such as "adNetworks.simulation.orbit.failures[2].op: expected ...", with the
    // index counted from 0.
    const std::string at = fmt::format("{}.failures[{}]", where, i);
    if (!r.is_object()) {
      error = at + ": expected an object";
      return false;
    }
    AdFailureRule rule;
    if (!ReadString(r, "op", rule.op, error, at) || !ReadString(r, "unit", rule.unit, error, at) ||
        !ReadString(r, "error", rule.error, error, at) ||
        !ReadString(r, "outcome", rule.outcome, error, at) ||
        !ReadString(r, "message", rule.message, error, at) ||
        !ReadInt(r, "from", rule.from, error, at) || !ReadInt(r, "count", rule.count, error, at))
      return false;
    if (rule.op != "init" && rule.op != "load" && rule.op != "show") {
      error = at + ".op: expected \"init\", \"load\" or \"show\"";
      return false;
    }
    // Rules keep their order in the file, which matters because Attempt takes the first that fits.
    out.failures.push_back(std::move(rule));
  }
  return true;
}

}  // namespace

// On failure `out` may already hold some of the new values, so the caller should read into a
// scratch object and drop it, as AdServices::Configure does.
bool ReadAdSimConfig(const nlohmann::json& j, AdSimConfig& out, std::string& error) {
  const std::string where = "adNetworks.simulation";
  if (!j.is_object()) {
    error = where + ": expected an object";
    return false;
  }
  if (!ReadFloat(j, "adSeconds", out.adSeconds, error, where) ||
      !ReadFloat(j, "headlessCloseSeconds", out.headlessCloseSeconds, error, where))
    return false;
  out.adSeconds = std::max(0.0f, out.adSeconds);
  out.headlessCloseSeconds = std::max(0.0f, out.headlessCloseSeconds);
  if (auto it = j.find("zenith");
      it != j.end() && !ReadNetwork(*it, out.zenith, error, where + ".zenith"))
    return false;
  if (auto it = j.find("orbit");
      it != j.end() && !ReadNetwork(*it, out.orbit, error, where + ".orbit"))
    return false;
  return true;
}

// Attempt counts start again from zero, while the clock, the queued events and an ad on screen are
// left alone.
void AdSimulation::Configure(AdSimConfig config, uint64_t seed) {
  config_ = std::move(config);
  gen_.seed(seed ^ 0x9e3779b97f4a7c15ull);  // a stream apart from the engine generator's
  attempts_.clear();
}

// The event never runs inside this call, even with a delay of 0. The order number keeps events
// with the same due time in the order they were posted.
void AdSimulation::Post(float seconds, std::function<void()> event) {
  queue_.push_back({clock_ + std::max(0.0f, seconds), nextOrder_++, std::move(event)});
}

void AdSimulation::Advance(float realSeconds) {
  clock_ += std::max(0.0f, realSeconds);
  // Only events queued before this call: what they post waits for the next frame.
  const uint64_t limit = nextOrder_;
  // Due events are moved out of the queue before any of them runs, since a handler may Post and
  // change the queue during the loop.
  std::vector<Event> due;
  for (auto it = queue_.begin(); it != queue_.end();) {
    // The small tolerance keeps rounding in the summed frame times from delaying an event by a
    // frame.
    if (it->order < limit && it->due <= clock_ + 1e-9) {
      due.push_back(std::move(*it));
      it = queue_.erase(it);
    } else {
      ++it;
    }
  }
  // Earlier due times run first even when posted later: after a long frame, an event due at 1.0 s
  // precedes one due at 1.5 s.
  std::sort(due.begin(), due.end(), [](const Event& a, const Event& b) {
    return a.due != b.due ? a.due < b.due : a.order < b.order;
  });
  for (auto& e : due) e.run();

  // Comes after the events, so an ad begun by one of them is already charged with this frame's
  // seconds.
  if (shown_) {
    shown_->elapsed += std::max(0.0f, realSeconds);
    if (autoClose && shown_->elapsed + 1e-6f >= config_.headlessCloseSeconds) CloseShown();
  }
}

// Rates of 0 and 1 draw no random number, so they do not shift the sequence for other requests. At
// 0.25, a draw of 0.1 fills and one of 0.3 does not.
bool AdSimulation::Fills(const AdNetworkSimConfig& network) {
  if (network.fillRate >= 1.0f) return true;
  if (network.fillRate <= 0.0f) return false;
  std::uniform_real_distribution<double> d(0.0, 1.0);
  return d(gen_) < network.fillRate;
}

const AdFailureRule* AdSimulation::Attempt(const std::string& network,
                                           const AdNetworkSimConfig& config, const std::string& op,
                                           const std::string& unit) {
  // Counts from 1, separately for each network, operation and unit, whether or not a rule fits.
  // The third load of one unit is attempt 3 however often others were loaded.
  const int attempt = ++attempts_[{network, op, unit}];
  // A rule with an empty unit fits every unit, but is still tested against that unit's own count.
  // The result points into the configuration, so it must not be kept across a Configure.
  for (const auto& r : config.failures)
    if (r.op == op && (r.unit.empty() || r.unit == unit) && r.Covers(attempt)) return &r;
  return nullptr;
}

void AdSimulation::Begin(FullScreenAd ad) {
  Log(fmt::format("ads: [{:.2f} s] {} shows {} {} ({:.1f} s long)", clock_, ad.network, ad.format,
                  ad.unit, ad.length));
  // Replaces an ad already up without calling its onClosed; callers check showing() first, as
  // OrbitAds::Show does.
  shown_ = std::move(ad);
}

void AdSimulation::CloseShown() {
  if (!shown_) return;
  FullScreenAd ad = std::move(*shown_);
  // The ad is taken off the screen before onClosed runs, so the handler sees showing() as false
  // and may begin another ad.
  shown_.reset();
  // Watched means the whole length passed: with a length of 5 s, closing after 2 s gives false.
  const bool watched = ad.elapsed + 1e-6f >= ad.length;
  Log(fmt::format("ads: [{:.2f} s] {} {} closed after {:.1f} s", clock_, ad.network, ad.format,
                  ad.elapsed));
  if (ad.onClosed) ad.onClosed(watched);
}

void AdSimulation::ClickShown() {
  if (shown_ && shown_->onClicked) shown_->onClicked();
}

// Creates the view on first use, so a unit has one entry here; FindView only looks and returns
// null for an unknown unit.
AdSimulation::AdView& AdSimulation::View(const std::string& unit) {
  for (auto& v : views_)
    if (v.unit == unit) return v;
  views_.push_back({});
  views_.back().unit = unit;
  return views_.back();
}

const AdSimulation::AdView* AdSimulation::FindView(const std::string& unit) const {
  for (auto& v : views_)
    if (v.unit == unit) return &v;
  return nullptr;
}

// A click on a view that is not on screen is ignored.
void AdSimulation::ClickView(const std::string& unit) {
  for (auto& v : views_)
    if (v.unit == unit && v.onScreen() && v.onClicked) v.onClicked();
}

}  // namespace hh
