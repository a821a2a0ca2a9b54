// What a finished run leaves behind, as its options ask: the recording of its input, the dump of
// its end state and the route map. One place, so a headless run and an autoplay run write the
// same files in the same order.
#pragma once

#include <ostream>

#include "app/runner/RunOptions.h"

namespace hh {

class Engine;
class InputRecorder;
namespace routemap {
class RouteTrail;
}

// Writes each output the options name (a null recorder or trail: that output is not wanted).
// On a failure prints "error: ..." to `out` and returns false.
bool WriteRunOutputs(Engine& engine, const RunOptions& o, const InputRecorder* recorder,
                     routemap::RouteTrail* trail, std::ostream& out);

}  // namespace hh
