// The three escapes the autopilot can play: where each starts and which scene ends it.
#pragma once

#include <span>
#include <string_view>

namespace hh {

enum class Route { Car, Canoe, Bridge };

struct RouteInfo {
  Route route;
  const char* name;         // as the command line writes it: "car", "canoe", "bridge"
  const char* startScene;   // the scene the run opens when no --scene is given
  const char* endingScene;  // the run has escaped once this scene loads
};

std::span<const RouteInfo> Routes();
// The route of that name, or null.
const RouteInfo* FindRoute(std::string_view name);

}  // namespace hh
