// adInitialize: the ad bootstrap. At its first frame it makes the ad manager from its template
// unless a copy of that template ("AdManager(Clone)") is already there, so the bootstrap can sit
// in every scene and only the first one of a run makes the manager, which then outlives every
// scene load. A manager made some other way still removes itself (AdManager's singleton rule).
#include "platform/Engine.h"
#include "platform/ScriptRegistry.h"

namespace hh {

class adInitialize : public GameScript {
 public:
  static constexpr const char* kManagerCopy = "AdManager(Clone)";
  std::string AdManagerPrefb = "AdManager";  // the manager's template

  void OnFirstFrame() override {
    if (!Find(kManagerCopy)) Instantiate(AdManagerPrefb);
  }
};

HH_SCRIPT(adInitialize) {
  r.Field("AdManagerPrefb", &adInitialize::AdManagerPrefb);
  r.Templates({"AdManager"});
}

}  // namespace hh
