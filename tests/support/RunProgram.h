// Runs a program as a subprocess and captures what it prints (standard output and error).
#pragma once

#include <string>
#include <vector>

namespace hh::test {

struct ProgramResult {
  int exitCode = -1;
  std::string output;
};

// Runs `program` with `args` (no shell: arguments pass through unchanged) and waits for it.
ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& args);

}  // namespace hh::test
