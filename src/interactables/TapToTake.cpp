#include "interactables/TapToTake.h"

#include <limits>

#include "platform/Engine.h"
#include "platform/Time.h"

namespace hh {

namespace {
// Frame times are binary fractions: 18 frames of 1/60 s add up to a hair over 0.3 s. A release
// exactly 0.3 s after the press must pass, so the window allows that rounding (far below a frame).
constexpr double kWindowRounding = 1e-6;  // seconds
}  // namespace

void TapToTake::FindPlayer() {
  SceneObject* p = owner_.Find(kPlayerName);
  Player = p ? p->ref() : ObjectRef();
}

float TapToTake::Distance() const {
  SceneObject* p = Player.get();
  if (!p) return std::numeric_limits<float>::infinity();
  return hh::Distance(p->position(), owner_.self().position());
}

void TapToTake::MarkPress() {
  clickTime = owner_.time().time;
  everPressed = true;
}

bool TapToTake::Press() {
  if (!InReach()) return false;
  MarkPress();
  return true;
}

bool TapToTake::ReleasedOnDropIcon() {
  Engine& e = owner_.engine();
  SceneObject* selected = e.selectedElement();
  ClickUI = e.IsPointerOverUI() && selected && selected->name() == kDropIconName;
  return ClickUI;
}

bool TapToTake::WithinWindow() const {
  // Before any counted press there is nothing to release: a tap in the first 0.3 s of a scene
  // must not pass on the press time 0 (it would open a locked door).
  if (!everPressed) return false;
  return owner_.time().time - clickTime <= kReleaseWindow + kWindowRounding;
}

bool TapToTake::Release() {
  if (rule.dropIconGuard) ReleasedOnDropIcon();
  if (rule.window && !WithinWindow()) return false;
  if (rule.dropIconGuard && ClickUI) return false;
  return InReach();
}

}  // namespace hh
