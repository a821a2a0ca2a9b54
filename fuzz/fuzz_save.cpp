// The progress file as a level start reads it: the load, the save it makes, and a second load
// that must give back what the first one kept (nothing the player had is lost in a round trip).
#include <cmath>
#include <cstring>

#include "FuzzSupport.h"
#include "core/VariblesGlobal.h"
#include "persistence/SaveLoadG.h"

namespace {

struct Progress {
  float sensitivity;
  int level, a1, a2, a3, a4;
  static Progress Now() {
    using V = hh::VariblesGlobal;
    return {V::Sensitivity,  V::Level,        V::Achievement1,
            V::Achievement2, V::Achievement3, V::Achievement4};
  }
  bool operator==(const Progress& o) const {
    return std::memcmp(&sensitivity, &o.sensitivity, sizeof sensitivity) == 0 && level == o.level &&
           a1 == o.a1 && a2 == o.a2 && a3 == o.a3 && a4 == o.a4;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace hh;
  static const std::string dir = fuzz::Scratch("save");
  fuzz::WriteInput("save/progress/save.txt.json", data, size);
  auto engine = fuzz::QuietEngine(dir);
  SaveLoadG::LoadData(*engine);
  if (!std::isfinite(VariblesGlobal::Sensitivity))
    fuzz::Fail("the load kept a sensitivity that is not finite");
  SaveLoadG::SaveData(*engine);
  const Progress kept = Progress::Now();
  if (!engine->store().OpenReader(SaveLoadG::kRootName))
    fuzz::Fail("the save left a file that does not read back");
  auto again = fuzz::QuietEngine(dir);
  SaveLoadG::LoadData(*again);
  if (!(Progress::Now() == kept)) fuzz::Fail("a saved value did not read back the same");
  return 0;
}
