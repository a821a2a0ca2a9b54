/*
 * Decides whether an outside address may leave the program and passes accepted ones on. Both ways
 * out ask IsOpenableAddress first: OpenAddress hands the address to the engine's device and logs a
 * refusal, while LaunchBrowser starts a separate program and refuses without a log line.
 */
#include "platform/AddressOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cstring>
#include <thread>

#include "platform/Engine.h"

extern char** environ;

namespace hh {

namespace {

// Only `s` is lowered, so `prefix` must be given in lower case.
bool StartsWithNoCase(const std::string& s, const char* prefix) {
  const size_t n = std::strlen(prefix);
  if (s.size() < n) return false;
  for (size_t i = 0; i < n; ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  return true;
}

}  // namespace

bool IsOpenableAddress(const std::string& url, std::string& why) {
  if (url.empty()) {
    why = "the address is empty";
    return false;
  }
  size_t rest = 0;
  if (StartsWithNoCase(url, "https://"))
    rest = 8;
  else if (StartsWithNoCase(url, "http://"))
    rest = 7;
  else {
    why = "only http and https addresses are opened";
    return false;
  }
  // The unsigned type matters: with a signed char, bytes from 0x80 up would be negative and count
  // as control characters.
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7f) {
      why = "the address holds a space or a control character";
      return false;
    }
  const size_t hostEnd = url.find_first_of("/?#", rest);
  const std::string host =
      url.substr(rest, hostEnd == std::string::npos ? hostEnd : hostEnd - rest);
  if (host.empty() || host[0] == '@' || host[0] == ':') {
    why = "the address has no host";
    return false;
  }
  return true;
}

bool OpenAddress(Engine& engine, const std::string& url) {
  std::string why;
  if (!IsOpenableAddress(url, why)) {
    engine.Log("open address refused: " + why);
    return false;
  }
  engine.device().OpenUrl(url);
  return true;
}

bool LaunchBrowser(const std::string& url) {
  std::string why;
  if (!IsOpenableAddress(url, why)) return false;
  // The address is one argument of the program, never a command line.
  std::string program = "xdg-open";
  char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
  pid_t pid = 0;
  // posix_spawnp returns an error number, not -1, so any nonzero result means that no child needs
  // reaping.
  if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) return false;
  // The opener hands the address on and exits; it is reaped off the game thread.
  std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
  return true;
}

}  // namespace hh
