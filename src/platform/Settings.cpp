/*
 * Holds one parsed JSON tree and serves typed lookups from it, with both getters relying on Find
 * to walk the dotted path.
 */
#include "platform/Settings.h"

#include "platform/JsonRead.h"

namespace hh {

bool Settings::Load(const std::string& path, std::string& error) {
  nlohmann::json j;
  if (!ReadJsonFile(path, j, error)) return false;
  if (!j.is_object()) {
    error = path + ": not a JSON object";
    return false;
  }
  // Replaced only after both checks pass, so a failed load keeps the earlier values.
  data_ = std::move(j);
  return true;
}

const nlohmann::json* Settings::Find(const std::string& keyPath) const {
  const nlohmann::json* cur = &data_;
  size_t start = 0;
  while (true) {
    const size_t dot = keyPath.find('.', start);
    // For "web.storePage" the first pass takes "web" (dot 3, start becomes 4); the second finds no
    // dot, and npos as the count takes the rest.
    const std::string key = keyPath.substr(start, dot == std::string::npos ? dot : dot - start);
    if (!cur->is_object()) return nullptr;
    auto it = cur->find(key);
    if (it == cur->end()) return nullptr;
    cur = &*it;
    if (dot == std::string::npos) return cur;
    start = dot + 1;
  }
}

std::string Settings::GetString(const std::string& keyPath, const std::string& fallback) const {
  const auto* v = Find(keyPath);
  return v && v->is_string() ? v->get<std::string>() : fallback;
}

double Settings::GetNumber(const std::string& keyPath, double fallback) const {
  const auto* v = Find(keyPath);
  // Integers pass this test too; a number written as a string gives the fallback.
  return v && v->is_number() ? v->get<double>() : fallback;
}

}  // namespace hh
