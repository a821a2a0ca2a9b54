// Writes the generated clips into an assets folder: sounds/<path>.wav for every recipe, and for
// every sound template (a path outside "clips/") templates/<path>.json, an object that plays the
// clip once on creation and removes itself when it has finished.
#pragma once

#include <filesystem>
#include <string>

#include "Synth.h"

namespace hh::soundgen {

// Clips under this folder are played by audio sources; they get no template.
bool IsTemplatePath(const std::string& path);

// The removal timer of a sound template: the clip's length rounded up to 0.1 s.
double DestroyTimerFor(double clipSeconds);

// The template object for a clip path.
std::string TemplateJson(const std::string& path, double clipSeconds);

// Renders every recipe into `assetsDir`. False with `error` set when a file cannot be written.
bool WriteAssets(const std::filesystem::path& assetsDir, std::string& error);

}  // namespace hh::soundgen
