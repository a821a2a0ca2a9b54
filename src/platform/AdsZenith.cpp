/*
 * Simulates the mediation SDK on top of the shared AdSimulation: a call checks its preconditions
 * at once, settles how it will end, and posts the events for a later Advance, so no game handler
 * runs inside the call that caused it. Full-screen units move through Idle, Loading and Ready in
 * units_, while banners and medium rectangles live as views in the simulation. InitializeSdk must
 * have completed before a load can fill or a view can be created. The posted functions hold
 * pointers to this object and its event members, so it must stay at its address until they have
 * run.
 */
#include "platform/AdsZenith.h"

#include <fmt/format.h>

#include <utility>

namespace hh {

namespace {

constexpr double kRevenuePerAd = 0.002;  // dollars, what a simulated impression "pays"

// A name that is no error code becomes Unspecified, and a rule without a message gets the
// printable name of the resulting code as its text.
ZenithErrorInfo ErrorOf(const AdFailureRule& rule) {
  ZenithErrorInfo e;
  if (!ZenithErrorFromName(rule.error, e.code)) e.code = ZenithErrorCode::Unspecified;
  e.message = rule.message.empty() ? ZenithErrorName(e.code) : rule.message;
  return e;
}

}  // namespace

bool ZenithSdk::IsUnitId(const std::string& unit) {
  if (unit.size() != 16) return false;
  for (char c : unit)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

ZenithAdInfo ZenithSdk::Info(const char* format, const std::string& unit) const {
  ZenithAdInfo info;
  info.adUnitIdentifier = unit;
  info.format = format;
  info.networkName = "Simulated";
  info.revenue = kRevenuePerAd;
  return info;
}

void ZenithSdk::InitializeSdk() {
  if (!on() || initializing_) return;
  if (initialized_) {  // started already: the ready event for the handlers added since
    sim_.Post(0, [this] {
      // The count is read at delivery and moved on before firing. With two handlers served at
      // start-up and a third added since, first is 2 and only the third hears the event; a second
      // request in the same frame then finds nobody left.
      const size_t first = std::exchange(readyHeard_, initialized.size());
      initialized.FireFrom(first, ZenithSdkConfiguration{});
    });
    return;
  }
  if (key_.empty()) {
    sim_.Log("ads: Zenith has no SDK key (setting adNetworks.zenith.sdkKey); it stays off");
    return;
  }
  initializing_ = true;
  // The attempt is counted now, not when the start-up ends. A failed start only logs and clears
  // initializing_, so the next call is attempt 2 and gets through a rule with from 1 and count 1.
  const AdFailureRule* rule = sim_.Attempt(kName, sim_.config().zenith, "init", "");
  sim_.Post(sim_.config().zenith.initSeconds, [this, failed = rule != nullptr] {
    initializing_ = false;
    if (failed) {
      sim_.Log("ads: Zenith failed to start");
      return;
    }
    initialized_ = true;
    // Set before firing: a handler added during Fire is not called by it, so it must stay
    // uncounted for a later InitializeSdk to reach it.
    readyHeard_ = initialized.size();
    initialized.Fire(ZenithSdkConfiguration{});
  });
}

// --- full-screen formats

void ZenithSdk::Load(const Format& f, const std::string& unit) {
  if (!on()) return;
  auto& state = units_[unit];
  if (state != UnitState::Idle) return;  // loading, or an ad is waiting already
  // The format is a temporary of the calling wrapper, so the posted function keeps its members,
  // not a reference to it.
  ZenithFullscreenEvents* events = f.events;
  const char* format = f.name;
  ZenithErrorInfo error;
  bool fails = true;
  // The order decides what is counted: a load before start-up or with a malformed id uses up no
  // attempt, and the fill draw is made only when no rule fails the load.
  if (!initialized_) {
    error = {ZenithErrorCode::Unspecified, "the SDK is not initialised"};
  } else if (!IsUnitId(unit)) {
    error = {ZenithErrorCode::UnknownUnit, "no such ad unit"};
  } else if (const AdFailureRule* rule = sim_.Attempt(kName, sim_.config().zenith, "load", unit)) {
    error = ErrorOf(*rule);
  } else if (!sim_.Fills(sim_.config().zenith)) {
    error = {ZenithErrorCode::NoFill, "no ad to show"};
  } else {
    fails = false;
  }
  // A load already known to fail also stays Loading for loadSeconds, so repeated calls in that
  // time are dropped.
  state = UnitState::Loading;
  sim_.Post(sim_.config().zenith.loadSeconds, [this, events, format, unit, fails, error] {
    if (fails) {
      // The state changes before the event fires, so a handler can load the same unit again at
      // once.
      units_[unit] = UnitState::Idle;
      events->loadFailed.Fire(unit, error);
    } else {
      units_[unit] = UnitState::Ready;
      events->loaded.Fire(unit, Info(format, unit));
    }
  });
}

bool ZenithSdk::Ready(const std::string& unit) const {
  if (!on() || !initialized_) return false;
  auto it = units_.find(unit);
  return it != units_.end() && it->second == UnitState::Ready;
}

void ZenithSdk::Show(const Format& f, const std::string& unit) {
  if (!on()) return;
  ZenithFullscreenEvents* events = f.events;
  const ZenithAdInfo info = Info(f.name, unit);
  auto displayFailed = [&](ZenithErrorInfo error) {
    sim_.Post(0, [events, unit, error, info] { events->displayFailed.Fire(unit, error, info); });
  };
  // Tested before the unit is used up: a show refused because another ad is up leaves a ready unit
  // Ready for later.
  if (sim_.showing()) return displayFailed({ZenithErrorCode::AlreadyShowing, "an ad is showing"});
  if (!Ready(unit)) return displayFailed({ZenithErrorCode::NotReady, "no ad is ready"});
  units_[unit] = UnitState::Idle;  // a shown ad, or one that failed to show, is used up
  if (const AdFailureRule* rule = sim_.Attempt(kName, sim_.config().zenith, "show", unit))
    return displayFailed(ErrorOf(*rule));

  sim_.Post(0, [events, unit, info] {
    events->displayed.Fire(unit, info);
    events->revenuePaid.Fire(unit, info);
  });
  AdSimulation::FullScreenAd ad;
  ad.network = kName;
  ad.format = f.name;
  ad.unit = unit;
  ad.rewarded = f.rewarded;
  ad.length = sim_.config().adSeconds;
  ad.onClicked = [this, events, unit, info] {
    sim_.Post(0, [events, unit, info] { events->clicked.Fire(unit, info); });
  };
  // The reward goes out before hidden, so a handler of hidden already knows whether it came. With
  // adSeconds 5, a rewarded ad closed after 3 seconds sends hidden alone.
  ad.onClosed = [this, events, unit, info, rewarded = f.rewarded](bool watchedToEnd) {
    sim_.Post(0, [events, unit, info, pays = rewarded && watchedToEnd] {
      if (pays) events->rewardReceived.Fire(unit, ZenithReward{}, info);
      events->hidden.Fire(unit, info);
    });
  };
  sim_.Begin(std::move(ad));
}

void ZenithSdk::LoadInterstitial(const std::string& unit) {
  Load(interstitial(), unit);
}
bool ZenithSdk::IsInterstitialReady(const std::string& unit) const {
  return Ready(unit);
}
void ZenithSdk::ShowInterstitial(const std::string& unit) {
  Show(interstitial(), unit);
}
void ZenithSdk::LoadRewardedAd(const std::string& unit) {
  Load(rewarded(), unit);
}
bool ZenithSdk::IsRewardedAdReady(const std::string& unit) const {
  return Ready(unit);
}
void ZenithSdk::ShowRewardedAd(const std::string& unit) {
  Show(rewarded(), unit);
}
void ZenithSdk::LoadRewardedInterstitialAd(const std::string& unit) {
  Load(rewardedInterstitial(), unit);
}
bool ZenithSdk::IsRewardedInterstitialAdReady(const std::string& unit) const {
  return Ready(unit);
}
void ZenithSdk::ShowRewardedInterstitialAd(const std::string& unit) {
  Show(rewardedInterstitial(), unit);
}

// --- banner and medium rectangle

void ZenithSdk::CreateView(const char* format, ZenithViewEvents& events, const std::string& unit,
                           AdPosition position) {
  if (!on() || !initialized_ || sim_.FindView(unit)) return;
  AdSimulation::AdView& v = sim_.View(unit);
  v.format = format;
  v.position = position;
  ZenithViewEvents* ev = &events;
  const ZenithAdInfo info = Info(format, unit);
  v.onClicked = [this, ev, unit, info] {
    sim_.Post(0, [ev, unit, info] { ev->clicked.Fire(unit, info); });
  };
  ZenithErrorInfo error;
  bool fails = true;
  if (!IsUnitId(unit)) {
    error = {ZenithErrorCode::UnknownUnit, "no such ad unit"};
  } else if (const AdFailureRule* rule = sim_.Attempt(kName, sim_.config().zenith, "load", unit)) {
    error = ErrorOf(*rule);
  } else if (!sim_.Fills(sim_.config().zenith)) {
    error = {ZenithErrorCode::NoFill, "no ad to show"};
  } else {
    fails = false;
  }
  sim_.Post(sim_.config().zenith.loadSeconds, [this, ev, unit, info, fails, error] {
    if (fails) {
      ev->loadFailed.Fire(unit, error);
      return;
    }
    // Looked up again by id: views_ is a vector, and a reference kept since creation could dangle
    // once another view was added.
    AdSimulation::AdView& view = sim_.View(unit);
    // Read before loaded fires, because a handler may show the view there. SetWanted then sees it
    // loaded and posts revenuePaid itself; reading wanted afterwards would pay a second time.
    const bool appears = view.wanted;  // shown before it had loaded
    view.loaded = true;
    ev->loaded.Fire(unit, info);
    if (appears) sim_.Post(0, [ev, unit, info] { ev->revenuePaid.Fire(unit, info); });
  });
}

void ZenithSdk::SetWanted(ZenithViewEvents& events, const std::string& unit, bool wanted) {
  if (!on() || !sim_.FindView(unit)) return;
  AdSimulation::AdView& v = sim_.View(unit);
  // Revenue is paid per appearance: showing twice in a row pays once, while show, hide, show pays
  // twice. A view that has not loaded yet only records the wish, and the load's event pays.
  const bool appears = wanted && !v.wanted && v.loaded;
  v.wanted = wanted;
  if (appears) {
    ZenithViewEvents* ev = &events;
    sim_.Post(
        0, [ev, unit, info = Info(v.format.c_str(), unit)] { ev->revenuePaid.Fire(unit, info); });
  }
}

void ZenithSdk::CreateBanner(const std::string& unit, AdPosition position) {
  CreateView("banner", Banner, unit, position);
}
void ZenithSdk::SetBannerBackgroundColor(const std::string& unit, const Color& color) {
  if (on() && sim_.FindView(unit)) sim_.View(unit).background = color;
}
void ZenithSdk::ShowBanner(const std::string& unit) {
  SetWanted(Banner, unit, true);
}
void ZenithSdk::HideBanner(const std::string& unit) {
  SetWanted(Banner, unit, false);
}
void ZenithSdk::CreateMRec(const std::string& unit, AdPosition position) {
  CreateView("mrec", MRec, unit, position);
}
void ZenithSdk::ShowMRec(const std::string& unit) {
  SetWanted(MRec, unit, true);
}
void ZenithSdk::HideMRec(const std::string& unit) {
  SetWanted(MRec, unit, false);
}

void ZenithSdk::ShowMediationDebugger() {
  if (!on()) return;
  sim_.Log(fmt::format("ads: Zenith mediation debugger: {}",
                       initialized_ ? "initialised" : "not initialised"));
  for (const auto& [unit, state] : units_)
    sim_.Log(fmt::format("ads:   unit {}: {}", unit,
                         state == UnitState::Ready     ? "ready"
                         : state == UnitState::Loading ? "loading"
                                                       : "idle"));
  for (const auto& v : sim_.views())
    sim_.Log(fmt::format("ads:   {} {}: {}, {}", v.format, v.unit,
                         v.loaded ? "loaded" : "not loaded", v.wanted ? "shown" : "hidden"));
}

}  // namespace hh
