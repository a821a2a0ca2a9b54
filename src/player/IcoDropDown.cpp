/*
 * Requests a drop by clearing the shared held name and raising the action flag, which
 * MeHuman::OnFrame then handles.
 */
#include "player/IcoDropDown.h"

#include "core/VariblesGlobal.h"
#include "platform/ScriptRegistry.h"

namespace hh {

void IcoDropDown::ClickIco() {
  VariblesGlobal::SelectObject = "";
  VariblesGlobal::ActionDropDown = 1;
  Instantiate("Sound/SoundPut");
}

HH_SCRIPT(IcoDropDown) {
  r.Op("ClickIco", &IcoDropDown::ClickIco);
  r.Templates({"Sound/SoundPut"});
}

}  // namespace hh
