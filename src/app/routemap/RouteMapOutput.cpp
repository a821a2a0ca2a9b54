/*
 * Ends a run's trail, has its pictures written, then prints a summary for each scene that has
 * points, a line per picture and any error. The result of the writing is returned; missing map
 * text only brings a warning.
 */
#include "app/routemap/RouteMapOutput.h"

#include <fmt/format.h>
#include <ostream>

#include "app/routemap/MapText.h"
#include "app/routemap/RouteMap.h"

namespace hh {

bool WriteRouteMap(routemap::RouteTrail& trail, const std::string& file, std::ostream& out) {
  // Comes before the writing, so that the trail handed on already has its end mark.
  trail.Finish();
  if (!routemap::MapText().loaded())
    out << "warning: --route-map: DejaVuSans.ttf not found (install fonts-dejavu-core); the "
           "pictures have no words\n";
  std::vector<routemap::RouteMapFile> written;
  std::string error;
  const bool ok = routemap::WriteRouteMaps(trail, file, written, error);
  for (const auto& r : trail.scenes()) {
    if (r.points.empty()) continue;
    int counts[8] = {};
    // The kind's own value is the index, so the array needs room from Start (0) to Caught (7).
    for (const auto& m : r.marks) ++counts[static_cast<int>(m.kind)];
    using K = routemap::MarkKind;
    out << fmt::format(
        "route map: scene {}: walked {:.0f} m, {} items taken, {} used, {} put down, {} opened, "
        "{} sightings, {} catches\n",
        r.scene, r.walked, counts[int(K::Taken)], counts[int(K::Used)], counts[int(K::PutDown)],
        counts[int(K::Opened)], counts[int(K::Seen)], counts[int(K::Caught)]);
  }
  for (const auto& f : written)
    out << "route map: " << f.path << " (" << f.scene << ", " << f.floor << ")\n";
  if (!ok) out << "error: " << error << "\n";
  return ok;
}

}  // namespace hh
