// Runs a program as a subprocess and captures what it prints (standard output and error).
#pragma once

#include <string>
#include <vector>

#include "platform/Math.h"

namespace hh::test {

struct ProgramResult {
  int exitCode = -1;
  std::string output;
  bool Has(const std::string& text) const { return output.find(text) != std::string::npos; }
  // The player's end position from the runner's summary line "player: (x, y, z)"; NaN when the
  // line is missing.
  Vec3 SummaryPlayer() const;
};

// Runs `program` with `args` (no shell: arguments pass through unchanged) and waits for it;
// in `workingDir` when one is given, else in the test's own.
ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::string& workingDir = "");

}  // namespace hh::test
