// The progress file a run wrote, found wherever under its data folder the game put it.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace hh::test {

// The one progress file somewhere under `dataDir`; an empty object when there is none.
nlohmann::json SavedProgress(const std::string& dataDir);

}  // namespace hh::test
