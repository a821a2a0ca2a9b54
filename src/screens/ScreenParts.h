// Small helpers the menu and ending screens share: labels by object name, showing and hiding,
// and the settings of the outside addresses (panels go under the canvas by core/CanvasPanel.h).
#pragma once

#include <string>

#include "core/CanvasPanel.h"
#include "platform/GameScript.h"

namespace hh {

class Engine;

// Writes `text` into the label (or button) of the active object `name`. False when there is no
// such object or it has no UI element: the caller stops the rest of its operation then.
bool SetLabel(const GameScript& script, const std::string& name, const std::string& text);
// The text of that label, or "" when it is missing.
std::string LabelText(const GameScript& script, const std::string& name);
// Shows or hides an object if it is set; false when it is not.
bool Show(SceneObject* obj, bool shown);

// Keys of the outside addresses in assets/settings.json.
namespace web_settings {
inline constexpr const char* kStorePage = "web.storePage";
inline constexpr const char* kStoreDetailsPrefix = "web.storeDetailsPrefix";
inline constexpr const char* kPrivacyPolicy = "web.privacyPolicy";
inline constexpr const char* kConsentPolicy = "web.consentPolicy";
inline constexpr const char* kConnectivityProbe = "web.connectivityProbe";
// true: the gift icon probes also in runs without a person playing (headless, tests).
inline constexpr const char* kProbeWithoutPlayer = "web.probeWithoutPlayer";
}  // namespace web_settings

// This application's own page in the store: the store's details-link prefix followed by the
// application's package identifier.
std::string OwnStorePage(Engine& engine);

}  // namespace hh
