// assets/settings.json: outside addresses, ad SDK keys and unit ids, simulated ad networks.
// Values are read by key path ("web.storePage"); secrets are never logged.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace hh {

class Settings {
 public:
  // Loads the file; false (with `error` set) when it is missing or not a JSON object.
  bool Load(const std::string& path, std::string& error);
  void Set(nlohmann::json j) { data_ = std::move(j); }
  // The value at a dotted key path, or `fallback` when absent or of another type.
  std::string GetString(const std::string& keyPath, const std::string& fallback = "") const;
  double GetNumber(const std::string& keyPath, double fallback = 0) const;
  const nlohmann::json* Find(const std::string& keyPath) const;
  const nlohmann::json& data() const { return data_; }

 private:
  nlohmann::json data_ = nlohmann::json::object();
};

}  // namespace hh
