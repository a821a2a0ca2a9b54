// Ads: the types the two ad services share with the game's ad scripts.
//
// The game talks to two ad networks: the mediation SDK ("Zenith", AdsZenith.h) and a second
// network ("Orbit Ads", AdsOrbit.h). Both are services of the engine; here they are simulated
// (AdsSimulation.h), configured from the "ads" object of assets/settings.json, and a real SDK
// would replace one behind the same operations and events.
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
const char* AdPositionName(AdPosition p);

// Error codes of the mediation SDK; each has a printable name (ZenithErrorName).
enum class ZenithErrorCode : int {
  Unspecified,
  NoFill,
  AdLoadFailed,
  AdDisplayFailed,
  NetworkError,
  NetworkTimeout,
  NoNetwork,
  FullscreenAdAlreadyShowing,
  FullscreenAdNotReady,
  InvalidAdUnitId,
};
const char* ZenithErrorName(ZenithErrorCode code);

// What the SDK-ready event carries.
struct ZenithSdkConfiguration {
  bool isSuccessfullyInitialized = true;
};

// The second network's error kinds and view outcomes, each with a printable name.
enum class OrbitInitError : int { Unknown, InternalError, InvalidArgument, AdBlockerDetected };
enum class OrbitLoadError : int {
  Unknown,
  Initialize_Failed,
  Internal_Error,
  Invalid_Argument,
  No_Fill,
  Timeout
};
enum class OrbitShowError : int {
  Unknown,
  Not_Initialized,
  Not_Ready,
  Video_Player_Error,
  Invalid_Argument,
  No_Connection,
  Already_Showing,
  Internal_Error,
  Timeout
};
enum class OrbitShowCompletion : int { Skipped, Completed, Unknown };
const char* OrbitErrorName(OrbitInitError e);
const char* OrbitErrorName(OrbitLoadError e);
const char* OrbitErrorName(OrbitShowError e);
const char* OrbitCompletionName(OrbitShowCompletion c);

}  // namespace hh
