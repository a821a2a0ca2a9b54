/*
 * Builds the on-disk and engine state a fuzz target needs before each input. Every path hangs off
 * one lazily made root folder, so inputs, engine data and copied assets share a lifetime.
 * Filesystem errors outside the clean-up are thrown, not returned.
 */
#include "FuzzSupport.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/VariblesGlobal.h"

namespace hh::fuzz {

namespace fs = std::filesystem;

namespace {

// The scratch folder of this process; it goes when the fuzzer exits normally (a crash leaves it
// for a look).
struct ScratchRoot {
  fs::path path = fs::temp_directory_path() / ("hh-fuzz-" + std::to_string(::getpid()));
  ~ScratchRoot() {
    // With the error code a failed removal is ignored; a throw from a destructor would end the
    // process.
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

const fs::path& Root() {
  static const ScratchRoot root;
  return root.path;
}

}  // namespace

std::string Scratch(const std::string& name) {
  const fs::path p = Root() / name;
  fs::create_directories(p);
  return p.string();
}

std::string WriteInput(const std::string& relativePath, const uint8_t* data, size_t size) {
  const fs::path p = Root() / relativePath;
  fs::create_directories(p.parent_path());
  // Truncation matters: a short input must not keep the tail of a longer earlier one.
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  return p.string();
}

std::unique_ptr<Engine> QuietEngine(const std::string& dataDir, const std::string& assetsDir) {
  // These values are static and outlive an engine, so they are reset before the next one is built.
  VariblesGlobal::ResetToInitial();
  EngineConfig c;
  if (!assetsDir.empty()) c.assetsDir = assetsDir;
  c.dataDir = dataDir;
  c.seed = 1;
  c.seeded = true;
  c.language = "English";
  auto e = std::make_unique<Engine>(c);
  e->logSink = [](const std::string&) {};
  return e;
}

std::string ScratchAssets() {
  // Runs once because fs::copy fails on files that already exist.
  static const std::string dir = [] {
    const fs::path to = Root() / "assets";
    const fs::path from = HH_DEFAULT_ASSETS_DIR;
    fs::create_directories(to);
    for (const char* part : {"scenes", "templates"})
      fs::copy(from / part, to / part, fs::copy_options::recursive);
    for (const char* file : {"settings.json", "build.json"}) fs::copy(from / file, to / file);
    return to.string();
  }();
  return dir;
}

void Fail(const std::string& what) {
  std::fprintf(stderr, "fuzz: %s\n", what.c_str());
  // Abort skips static destructors, so the scratch folder stays.
  std::abort();
}

}  // namespace hh::fuzz
