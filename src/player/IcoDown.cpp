/*
 * Switches the player between standing and crouching, with PositionUP as the state that makes a
 * second press in the same stance change nothing. HumanDown and HumanUp reverse each other's
 * changes to the icons, the mover's height and the hand point, and both publish the stance in
 * VariblesGlobal::PositionUP.
 */
#include "player/IcoDown.h"

#include "core/VariblesGlobal.h"
#include "platform/ScriptRegistry.h"
#include "platform/physics/PhysicsComponents.h"

namespace hh {

namespace {

void SetActive(const ObjectRef& ref, bool active) {
  if (SceneObject* obj = ref.get()) obj->SetActive(active);
}

CharacterMover* MoverOf(const ObjectRef& ref) {
  SceneObject* obj = ref.get();
  return obj ? obj->Get<CharacterMover>() : nullptr;
}

}  // namespace

void IcoDown::OnFirstFrame() {
  VariblesGlobal::PositionUP = PositionUP;
  SetActive(icoUp, false);
}

void IcoDown::HumanDown() {
  if (PositionUP) {
    SetActive(icoUp, true);
    SetActive(icoDown, false);
    PositionUP = false;
    if (CharacterMover* m = MoverOf(Player)) m->height = kCrouchHeight;
    // A relative move, so it relies on the stance test above: 0.7 m up here and 0.7 m down in
    // HumanUp cancel out only if the two alternate.
    if (SceneObject* hand = FPSimpulse.get()) hand->Translate(Vec3{0, kHandRaise, 0});
  }
  VariblesGlobal::PositionUP = PositionUP;
}

void IcoDown::HumanUp() {
  if (!PositionUP) {
    SetActive(icoUp, false);
    SetActive(icoDown, true);
    PositionUP = true;
    if (SceneObject* hand = FPSimpulse.get()) hand->Translate(Vec3{0, -kHandRaise, 0});
    // No test for room above: the body is lifted and falls back onto the floor.
    CharacterMover* m = MoverOf(Player);
    if (m) {
      m->height = kStandHeight;
      // The mover stays disabled until the body has been lifted, so it resumes at the raised
      // position with its full height.
      m->SetEnabled(false);
    }
    if (SceneObject* body = Player.get()) body->Translate(Vec3{0, kStandLift, 0});
    if (m) m->SetEnabled(true);
  }
  VariblesGlobal::PositionUP = PositionUP;
}

HH_SCRIPT(IcoDown) {
  r.Field("PositionUP", &IcoDown::PositionUP);
  r.Op("HumanDown", &IcoDown::HumanDown);
  r.Op("HumanUp", &IcoDown::HumanUp);
  r.Partner("FPSController", &IcoDown::Player);
  r.Partner("FPSimpulse", &IcoDown::FPSimpulse);
  r.Partner("IcoUp", &IcoDown::icoUp);
  r.Partner("IcoDown", &IcoDown::icoDown);
}

}  // namespace hh
