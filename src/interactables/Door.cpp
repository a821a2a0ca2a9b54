#include "interactables/Door.h"

#include "core/VariblesGlobal.h"
#include "player/HeldObjects.h"

namespace hh {

void Door::OnTapDown() {
  if (Lock && VariblesGlobal::SelectObject != LockNameKey) {
    PlaySound("Sound/doorClose");  // the rattle, heard from anywhere
    return;
  }
  if (!tap.InReach()) return;
  tap.MarkPress();
  Lock = false;  // unlocked for good, even when the release that follows fails
}

HH_SCRIPT(Door) {
  HingedDoor::Describe(r);
  r.Field("Lock", &Door::Lock);
  r.Field("LockNameKey", &Door::LockNameKey);
  // A locked door opens only to its key in the hand, so the key's world model must be in the
  // same scene (it may wait in the store under the floor until a script places it).
  r.Check([](const Door& d, const SceneNames& names) -> std::string {
    if (!d.Lock) return "";
    if (d.LockNameKey.empty()) return "locked, but 'LockNameKey' names no key";
    const HeldObject* key = FindHeldObject(d.LockNameKey);
    if (!key) return "locked with '" + d.LockNameKey + "', which is no key or tool of the hand";
    const std::string model = key->worldModel ? key->worldModel : "";
    if (model.empty() || !names.count(model))
      return "locked with '" + d.LockNameKey + "', whose key '" + model +
             "' the scene does not have";
    return "";
  });
}

}  // namespace hh
