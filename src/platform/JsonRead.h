// The one way the game reads a JSON file (save, preferences, settings, scenes, templates, the
// build list, input files). A file is read only when it is a regular file of bounded size (a
// FIFO or a link to a device is refused at once, never read from), and parsed with a nesting
// limit enforced while parsing: a value nested 100,000 deep would overflow the stack when the
// document is later copied or printed. Every parser exception (a syntax error, a number past
// the double range such as 1e400) becomes the one-line error "<path>: <what>".
//
//   nlohmann::json j;
//   std::string error;
//   if (!ReadJsonFile(path, j, error)) Log(error);  // "scenes/x.json: broken JSON: ..."
#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>

namespace hh {

struct JsonLimits {
  size_t maxBytes = size_t{64} << 20;  // the game's largest scene is under 100 KB
  int maxDepth = 256;                  // scenes nest objects at most 64 deep (about 130 levels)
};
// The player's small files (the save file, the preferences): a few hundred bytes each.
inline constexpr JsonLimits kSmallFileLimits{size_t{1} << 20, 64};

// The bytes of a regular file of at most `maxBytes`; false with `error` "<path>: <what>".
bool ReadBoundedFile(const std::string& path, size_t maxBytes, std::string& out,
                     std::string& error);

// Parses `text`; false with `error` "broken JSON: <what>" (no path).
template <class BasicJson>
bool ParseJsonText(const std::string& text, BasicJson& out, std::string& error,
                   int maxDepth = JsonLimits{}.maxDepth);

template <class BasicJson>
bool ReadJsonFile(const std::string& path, BasicJson& out, std::string& error,
                  const JsonLimits& limits = {}) {
  std::string text;
  if (!ReadBoundedFile(path, limits.maxBytes, text, error)) return false;
  if (!ParseJsonText(text, out, error, limits.maxDepth)) {
    error = path + ": " + error;
    return false;
  }
  return true;
}

extern template bool ParseJsonText(const std::string&, nlohmann::json&, std::string&, int);
extern template bool ParseJsonText(const std::string&, nlohmann::ordered_json&, std::string&, int);

}  // namespace hh
