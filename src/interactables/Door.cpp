#include "interactables/Door.h"

#include "core/VariblesGlobal.h"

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
}

}  // namespace hh
