// The settings file (assets/settings.json) and the look-ups the game makes in it.
#include "FuzzSupport.h"
#include "platform/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace hh;
  const std::string path = fuzz::WriteInput("settings/settings.json", data, size);
  Settings settings;
  std::string error;
  if (!settings.Load(path, error)) return 0;
  for (const char* key : {"web.storePage", "web", "ads.networks", "a.b.c", "", "."}) {
    settings.GetString(key);
    settings.GetNumber(key);
    settings.Find(key);
  }
  // The first member of each object level, as a key path.
  std::string keyPath;
  const nlohmann::json* level = &settings.data();
  for (int depth = 0; depth < 8 && level->is_object() && !level->empty(); ++depth) {
    keyPath += (keyPath.empty() ? "" : ".") + level->begin().key();
    settings.GetString(keyPath);
    settings.GetNumber(keyPath);
    level = &level->begin().value();
  }
  return 0;
}
