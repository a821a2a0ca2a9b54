// The runner's end of the route map: finishes the trail, writes the pictures and prints a line
// per file ("route map: FILE (scene, floor)").
#pragma once

#include <iosfwd>
#include <string>

#include "app/routemap/RouteTrail.h"

namespace hh {

// False after printing "error: ..." when a picture cannot be written.
bool WriteRouteMap(routemap::RouteTrail& trail, const std::string& file, std::ostream& out);

}  // namespace hh
