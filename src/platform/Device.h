// The device the game runs on: language, screen, version, outside addresses, quitting.
#pragma once

#include <string>
#include <vector>

namespace hh {

struct Device {
  // English name of the user-interface language ("English", "Russian", "French" ...).
  std::string language = "English";
  int screenWidth = 1280;
  int screenHeight = 720;
  bool landscape() const { return screenWidth >= screenHeight; }
  std::string version = "0.1.0";
  std::string packageId = "com.hollowhouse.game";
  // Addresses asked to open, in order (the client also hands http(s) ones to the system).
  std::vector<std::string> openedUrls;
  bool quitRequested = false;
  // Frame pacing asked for by the game: 0 = no vertical sync; -1 = the platform's frame rate.
  int vSyncCount = 1;
  int targetFrameRate = -1;

  void OpenUrl(const std::string& url) { openedUrls.push_back(url); }
  void Quit() { quitRequested = true; }

  // English language name for a locale string such as "ru_RU.UTF-8" or "de"; "English" for
  // "C", "POSIX" or an empty string, and the locale's own code for one we do not know.
  static std::string LanguageFromLocale(const std::string& locale);
  // The language from LC_ALL, LC_MESSAGES or LANG.
  static std::string LanguageFromEnvironment();
};

}  // namespace hh
