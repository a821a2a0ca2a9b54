#include "app/autoplay/AutoplayRoute.h"

namespace hh {

namespace {
// clang-format off
constexpr RouteInfo kRoutes[] = {
  // route          name      start scene  ending scene
  {Route::Car,     "car",    "game",      "final"},
  {Route::Canoe,   "canoe",  "game2",     "final2"},
  {Route::Bridge,  "bridge", "game2",     "final2"},
};
// clang-format on
}  // namespace

std::span<const RouteInfo> Routes() {
  return kRoutes;
}

const RouteInfo* FindRoute(std::string_view name) {
  for (const RouteInfo& r : kRoutes)
    if (name == r.name) return &r;
  return nullptr;
}

}  // namespace hh
