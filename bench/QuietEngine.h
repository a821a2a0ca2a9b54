// An engine for a benchmark: seeded, English, its data in a temporary folder of its own, its log
// lines dropped so printing never shows in a timing.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/Engine.h"

namespace hh::bench {

inline std::unique_ptr<Engine> QuietEngine(const std::string& name) {
  EngineConfig c;
  c.dataDir = (std::filesystem::temp_directory_path() / ("hh-bench-" + name)).string();
  c.seed = 1;
  c.seeded = true;
  c.language = "English";
  auto e = std::make_unique<Engine>(c);
  e->logSink = [](const std::string&) {};
  return e;
}

}  // namespace hh::bench
