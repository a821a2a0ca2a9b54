/*
 * Turns the clip table into asset files. WriteAssets takes the recipes in order, renders and
 * encodes each one, and writes the sound before the template, if the path calls for one. The first
 * failed write ends the run, and files already written stay in place.
 */
#include "AssetWriter.h"

#include <cmath>
#include <cstdio>
#include <fstream>

#include "Recipes.h"
#include "Wav.h"

namespace hh::soundgen {

namespace {

bool WriteFile(const std::filesystem::path& file, const void* data, size_t size,
               std::string& error) {
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  // A failed folder creation is not checked on its own, because opening the file then fails as
  // well. The stream keeps its error state through write and close, so one test after close also
  // catches data that could not be flushed.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
  out.close();
  if (!out) {
    error = "cannot write " + file.string();
    return false;
  }
  return true;
}

}  // namespace

bool IsTemplatePath(const std::string& path) {
  return !path.starts_with("clips/");
}

double DestroyTimerFor(double clipSeconds) {
  // The small slack keeps an exact 0.3 s clip at 0.3 instead of rounding its float error up.
  return std::ceil(clipSeconds * 10.0 - 1e-6) / 10.0;
}

std::string TemplateJson(const std::string& path, double clipSeconds) {
  // Without a slash, find_last_of gives npos, and npos + 1 wraps to 0, so the whole path becomes
  // the name.
  const std::string name = path.substr(path.find_last_of('/') + 1);
  char timer[32];
  std::snprintf(timer, sizeof timer, "%.1f", DestroyTimerFor(clipSeconds));
  return "{\n"
         "  \"name\": \"" +
         name +
         "\",\n"
         "  \"components\": {\n"
         "    \"audio\": {\"clip\": \"" +
         path +
         "\", \"volume\": 1.0, \"playOnAwake\": true}\n"
         "  },\n"
         "  \"scripts\": [{\"type\": \"Destroy\", \"fields\": {\"DestroyTimer\": " +
         timer +
         "}}]\n"
         "}\n";
}

bool WriteAssets(const std::filesystem::path& assetsDir, std::string& error) {
  for (const ClipRecipe& clip : Recipes()) {
    const std::vector<uint8_t> wav = EncodeWav(Render(clip), kSampleRate);
    if (!WriteFile(assetsDir / "sounds" / (clip.path + ".wav"), wav.data(), wav.size(), error))
      return false;
    if (!IsTemplatePath(clip.path)) continue;
    const std::string json = TemplateJson(clip.path, ClipSeconds(clip));
    if (!WriteFile(assetsDir / "templates" / (clip.path + ".json"), json.data(), json.size(),
                   error))
      return false;
  }
  return true;
}

}  // namespace hh::soundgen
