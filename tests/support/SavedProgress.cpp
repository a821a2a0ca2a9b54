/*
 * Walks the data folder recursively and returns the first save.txt.json that parses to a JSON
 * object.
 */
#include "support/SavedProgress.h"

#include <filesystem>
#include <fstream>

namespace hh::test {

nlohmann::json SavedProgress(const std::string& dataDir) {
  namespace fs = std::filesystem;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(dataDir, ec);
       it != fs::recursive_directory_iterator(); it.increment(ec)) {
    if (ec) break;
    if (it->path().filename() != "save.txt.json") continue;
    std::ifstream in(it->path());
    // Parse exceptions are off: a broken file gives a discarded value, which is_object() rejects.
    auto j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_object()) return j;
  }
  return nlohmann::json::object();
}

}  // namespace hh::test
