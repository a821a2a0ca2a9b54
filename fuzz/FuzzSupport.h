// What the fuzz targets share: a private scratch folder per process, the input written there as
// the file it stands for, and a quiet engine over the game's assets (or a scratch copy of them).
//
//   const std::string path = fuzz::WriteInput("save/progress/save.txt.json", data, size);
//   auto engine = fuzz::QuietEngine(fuzz::Scratch("save"));
//
// Each input gets a fresh engine and fresh game state, so a crash found replays from its file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/Engine.h"

namespace hh::fuzz {

// <temp>/hh-fuzz-<pid>/<name>, created (the temp folder: TMPDIR, e.g. /dev/shm for speed).
std::string Scratch(const std::string& name);
// Writes the input to <scratch root>/<relativePath> and returns the full path.
std::string WriteInput(const std::string& relativePath, const uint8_t* data, size_t size);
// An engine with the game state reset, a fixed seed, no log output, its data in `dataDir`.
std::unique_ptr<Engine> QuietEngine(const std::string& dataDir, const std::string& assetsDir = "");
// A copy of the game's assets (scenes, templates, settings, build list; no sounds) to add
// fuzzed files to; made once per process.
std::string ScratchAssets();
// Stops the run the way a sanitizer would (an invariant of the game broke).
[[noreturn]] void Fail(const std::string& what);

}  // namespace hh::fuzz
