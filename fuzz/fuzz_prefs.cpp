// The preferences file (prefs.json) as the engine reads it at start, and a preference stored
// over it that must read back.
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace hh;
  static const std::string dir = fuzz::Scratch("prefs");
  fuzz::WriteInput("prefs/prefs.json", data, size);
  Preferences prefs;
  prefs.SetDir(dir);
  const int reward = prefs.GetInt("reward", -1);
  prefs.SetInt("fuzzed", reward);
  Preferences again;
  again.SetDir(dir);
  if (again.GetInt("fuzzed", reward + 1) != reward) fuzz::Fail("a stored preference was lost");
  return 0;
}
