// The types the two ad services share with the game's ad scripts: screen places of the banner
// and the medium rectangle, the error codes and view outcomes with their printable names.
#pragma once

#include <string>

namespace hh {

// Screen places of the banner and the medium rectangle, by number (the mediation SDK's own).
enum class AdPosition : int {
  TopLeft = 0,
  TopCenter = 1,
  TopRight = 2,
  Centered = 3,
  CenterLeft = 4,
  CenterRight = 5,
  BottomLeft = 6,
  BottomCenter = 7,
  BottomRight = 8,
};
constexpr int kAdPositionCount = 9;
const char* AdPositionName(AdPosition p);

// The mediation SDK's error codes.
enum class ZenithErrorCode : int {
  Unspecified,
  NoFill,
  LoadFailed,
  DisplayFailed,
  NetworkError,
  Timeout,
  NoNetwork,
  AlreadyShowing,
  NotReady,
  UnknownUnit,
};
const char* ZenithErrorName(ZenithErrorCode code);
// The code of a printable name; false for a name that is none.
bool ZenithErrorFromName(const std::string& name, ZenithErrorCode& out);

// What a mediation event carries about its ad.
struct ZenithAdInfo {
  std::string adUnitIdentifier;
  std::string format;       // "interstitial", "rewarded", "rewarded interstitial", "banner", "mrec"
  std::string networkName;  // the network that filled it
  double revenue = 0;       // in dollars
};
struct ZenithErrorInfo {
  ZenithErrorCode code = ZenithErrorCode::Unspecified;
  std::string message;
};
struct ZenithReward {
  std::string label = "reward";
  int amount = 1;
};
// What the SDK-ready event carries.
struct ZenithSdkConfiguration {
  bool isSuccessfullyInitialized = true;
};

// The second network's error kinds and view outcomes.
enum class OrbitInitError : int { Unknown, Internal, InvalidArgument, AdBlocker };
enum class OrbitLoadError : int {
  Unknown,
  NotInitialized,
  Internal,
  InvalidPlacement,
  NoFill,
  Timeout
};
enum class OrbitShowError : int {
  Unknown,
  NotInitialized,
  NotReady,
  PlayerError,
  InvalidPlacement,
  NoConnection,
  AlreadyShowing,
  Internal,
};
enum class OrbitShowCompletion : int { Skipped, Completed, Undetermined };
const char* OrbitErrorName(OrbitInitError e);
const char* OrbitErrorName(OrbitLoadError e);
const char* OrbitErrorName(OrbitShowError e);
const char* OrbitCompletionName(OrbitShowCompletion c);
bool OrbitErrorFromName(const std::string& name, OrbitInitError& out);
bool OrbitErrorFromName(const std::string& name, OrbitLoadError& out);
bool OrbitErrorFromName(const std::string& name, OrbitShowError& out);
bool OrbitCompletionFromName(const std::string& name, OrbitShowCompletion& out);

}  // namespace hh

namespace hh {

// The second network has game and placement ids per platform: iOS, and every other one.
#if defined(__APPLE__) && defined(__ENVIRONMENT_IPHONE_OS_VERSION_MIN_REQUIRED__)
constexpr bool kAdsOnIOS = true;
#else
constexpr bool kAdsOnIOS = false;
#endif

}  // namespace hh
