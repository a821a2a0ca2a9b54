// Opening an outside address (the store page, the privacy page) in the system's browser.
//
// Only http and https addresses with a host are opened; anything else (an empty setting, a
// "market:" or "file:" link, text with spaces or control characters) opens nothing and the
// developer log says why. An accepted address is recorded in Device::openedUrls; the windowed
// client hands it to the system's opener program as one argument, started directly (no shell
// ever sees the address).
#pragma once

#include <string>

namespace hh {

class Engine;

// True when `url` may be opened; otherwise false with `why` set.
bool IsOpenableAddress(const std::string& url, std::string& why);
// Opens `url` if it may be opened, else logs "open address refused: <why>". True when opened.
bool OpenAddress(Engine& engine, const std::string& url);
// Starts the system's opener ("xdg-open") on an address that IsOpenableAddress accepted,
// without waiting for it. False when it cannot be started or the address is refused.
bool LaunchBrowser(const std::string& url);

}  // namespace hh
