/*
 * Writes a finished run's files in a fixed order, recording first, then dump, then route map, and
 * stops at the first failure, so the later ones are not written.
 */
#include "app/runner/RunOutputs.h"

#include <string>

#include "app/routemap/RouteMapOutput.h"
#include "app/runner/InputRecorder.h"
#include "app/runner/StateDump.h"

namespace hh {

bool WriteRunOutputs(Engine& engine, const RunOptions& o, const InputRecorder* recorder,
                     routemap::RouteTrail* trail, std::ostream& out) {
  std::string error;
  if (recorder && !recorder->Write(o.recordFile, o.dt, error)) {
    out << "error: " << error << "\n";
    return false;
  }
  if (!o.dumpFile.empty() && !WriteStateDump(engine, o.dumpFile, error)) {
    out << "error: " << error << "\n";
    return false;
  }
  // A null trail counts as success.
  return !trail || WriteRouteMap(*trail, o.routeMapFile, out);
}

}  // namespace hh
