// The end state of a run as JSON: the shared state, every named object's place and active flag,
// the held object, the scene, the catches and the frame count. Keys are sorted and floats are
// written in their shortest exact form, so two equal runs give byte-equal files.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace hh {

class Engine;

nlohmann::json StateDump(Engine& engine);
// The dump as text, one key a line.
std::string StateDumpText(Engine& engine);
// Writes the dump atomically; false with `error` when the file cannot be written.
bool WriteStateDump(Engine& engine, const std::string& path, std::string& error);
// Refuses, before a run starts, an output path (of `option`, e.g. "--dump") that can never be
// written (a folder, or a folder that cannot be made), so a long run does not end in a lost file.
bool CheckOutputPath(const std::string& option, const std::string& path, std::string& error);

}  // namespace hh
