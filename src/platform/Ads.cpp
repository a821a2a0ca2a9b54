/*
 * Translates the ad enums to printable names and back, and applies the settings to the ad
 * services. Each public name function pairs one enum with one table and leaves the work to NameOf
 * or FromName, which treat an entry's index as the enum's value. Configure sets the switch that
 * both networks hold by reference, then hands the simulation its configuration and seed.
 */
#include "platform/Ads.h"

#include <array>
#include <utility>

#include "platform/Settings.h"

namespace hh {

namespace {

// A negative value becomes a huge size_t, so the single comparison catches values out of range at
// both ends.
template <class E, size_t N>
const char* NameOf(E e, const std::array<const char*, N>& names) {
  const auto i = static_cast<size_t>(e);
  return i < N ? names[i] : "Unknown";
}

// The match is exact, case included. When no name fits, `out` keeps its value; callers use that to
// hold on to a default chosen beforehand.
template <class E, size_t N>
bool FromName(const std::string& name, E& out, const std::array<const char*, N>& names) {
  for (size_t i = 0; i < N; ++i)
    if (name == names[i]) {
      out = static_cast<E>(i);
      return true;
    }
  return false;
}

// clang-format off
constexpr std::array<const char*, kAdPositionCount> kPositionNames = {
    "TopLeft", "TopCenter", "TopRight", "Centered", "CenterLeft", "CenterRight",
    "BottomLeft", "BottomCenter", "BottomRight"};
// The order must follow the enum. The written size must match too: a missing name would leave a
// null pointer at the end of the table.
constexpr std::array<const char*, 10> kZenithErrors = {
    "Unspecified", "NoFill", "LoadFailed", "DisplayFailed", "NetworkError", "Timeout",
    "NoNetwork", "AlreadyShowing", "NotReady", "UnknownUnit"};
constexpr std::array<const char*, 4> kOrbitInitErrors = {
    "Unknown", "Internal", "InvalidArgument", "AdBlocker"};
constexpr std::array<const char*, 6> kOrbitLoadErrors = {
    "Unknown", "NotInitialized", "Internal", "InvalidPlacement", "NoFill", "Timeout"};
constexpr std::array<const char*, 8> kOrbitShowErrors = {
    "Unknown", "NotInitialized", "NotReady", "PlayerError", "InvalidPlacement", "NoConnection",
    "AlreadyShowing", "Internal"};
constexpr std::array<const char*, 3> kOrbitCompletions = {"Skipped", "Completed", "Undetermined"};
// clang-format on

}  // namespace

const char* AdPositionName(AdPosition p) {
  return NameOf(p, kPositionNames);
}
const char* ZenithErrorName(ZenithErrorCode c) {
  return NameOf(c, kZenithErrors);
}
bool ZenithErrorFromName(const std::string& n, ZenithErrorCode& out) {
  return FromName(n, out, kZenithErrors);
}
const char* OrbitErrorName(OrbitInitError e) {
  return NameOf(e, kOrbitInitErrors);
}
const char* OrbitErrorName(OrbitLoadError e) {
  return NameOf(e, kOrbitLoadErrors);
}
const char* OrbitErrorName(OrbitShowError e) {
  return NameOf(e, kOrbitShowErrors);
}
const char* OrbitCompletionName(OrbitShowCompletion c) {
  return NameOf(c, kOrbitCompletions);
}
bool OrbitErrorFromName(const std::string& n, OrbitInitError& out) {
  return FromName(n, out, kOrbitInitErrors);
}
bool OrbitErrorFromName(const std::string& n, OrbitLoadError& out) {
  return FromName(n, out, kOrbitLoadErrors);
}
bool OrbitErrorFromName(const std::string& n, OrbitShowError& out) {
  return FromName(n, out, kOrbitShowErrors);
}
bool OrbitCompletionFromName(const std::string& n, OrbitShowCompletion& out) {
  return FromName(n, out, kOrbitCompletions);
}

void AdServices::Configure(const Settings& settings, uint64_t seed) {
  const nlohmann::json* on = settings.Find("ads");
  // Only a boolean false turns the ads off; a missing key or another type such as "no" or 0 leaves
  // them on. ForceOff wins over the settings even when it was called before this.
  enabled_ = !forcedOff_ && !(on && on->is_boolean() && !on->get<bool>());
  AdSimConfig config;
  if (const nlohmann::json* sim = settings.Find("adNetworks.simulation")) {
    std::string error;
    AdSimConfig read;
    if (ReadAdSimConfig(*sim, read, error))
      config = std::move(read);
    else
      sim_.Log("ads: settings: " + error + " (the simulation keeps its defaults)");
  }
  // Runs after a bad or missing simulation object too, so the seed always takes effect.
  sim_.Configure(std::move(config), seed);
}

}  // namespace hh
