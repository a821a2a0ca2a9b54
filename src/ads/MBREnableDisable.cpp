// MBREnableDisable: the medium rectangle follows the panel that carries this script: shown while
// the panel is on, hidden when it goes off.
#include "ads/AdManager.h"
#include "platform/ScriptRegistry.h"

namespace hh {

class MBREnableDisable : public GameScript {
 public:
  void OnEnabled() override {
    if (AdManager::_Instance) AdManager::_Instance->ShowMRec();
  }
  void OnDisabled() override {
    if (AdManager::_Instance) AdManager::_Instance->HideMRec();
  }
};

HH_SCRIPT(MBREnableDisable) {}

}  // namespace hh
