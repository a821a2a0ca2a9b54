/*
 * Runs the hand as a small state machine, one step per frame. DetectChange compares the wanted
 * name with the one handled last and picks the name this frame works on; its table row is then
 * shown, and afterwards either used up, kept or put back. A swap therefore takes two frames: the
 * old object leaves in the first and the new one appears in the second.
 * VariblesGlobal::ActionDropDown carries the request to put back, and each path that empties the
 * hand resets it.
 */
#include "player/MeHuman.h"

#include "core/VariblesGlobal.h"
#include "platform/Components.h"
#include "platform/Engine.h"
#include "platform/ScriptRegistry.h"
#include "platform/UI.h"
#include "player/HeldObjects.h"

namespace hh {

namespace {

void SetActive(const ObjectRef& ref, bool active) {
  if (SceneObject* obj = ref.get()) obj->SetActive(active);
}

void SetActive(SceneObject* obj, bool active) {
  if (obj) obj->SetActive(active);
}

ObjectRef RefOf(SceneObject* obj) {
  return obj ? obj->ref() : ObjectRef();
}

constexpr float kEnergySpeed = 2.0f;  // extra run speed while a drink lasts
constexpr float kEnergyTail = 2.0f;   // seconds: the boost ends this long before the drink does

}  // namespace

void MeHuman::OnFirstFrame() {
  SetActive(MyHand, false);
  for (auto& [name, ref] : handModels) SetActive(ref, false);
  SetAnimate("pistol");
  SetActive(IcoShoot, false);
  SetActive(IcoDropDown, false);
  SetActive(IcoBullet, false);
  SetActive(CanvasBlood, false);
}

void MeHuman::SetAnimate(const std::string& pose) {
  // OnFrame asks for the pose every frame, so the animator is touched only on a change. Paths that
  // hide the hand clear AnimT2 to get past this test.
  if (pose == AnimT2) return;
  AnimT2 = pose;
  SceneObject* hand = MyHand.get();
  Animator* animator = hand ? hand->Get<Animator>() : nullptr;
  if (!animator) return;
  for (const char* p : HandPoses()) animator->SetBool(p, false);
  animator->SetBool(pose, true);
}

void MeHuman::OnFrame() {
  UpdateOverlays();
  CountDownEnergy();
  // Has to come before the lookup, as it sets TMP_selectObject.
  DetectChange();

  const HeldObject* row = FindHeldObject(TMP_selectObject);
  if (!row) {  // empty hand, or a name the hand does not know
    SetActive(MyHand, false);
    SetActive(IcoDropDown, false);
    // Picking up with an empty hand also raises the flag, in DetectChange. Were it not cleared
    // here, the new object would be put back in the very next frame.
    VariblesGlobal::ActionDropDown = 0;
    AnimT2 = "";
    return;
  }

  ShowInHand(*row);
  // Tested before the put-back, so an object that has been used up does not return to the world
  // even when a drop is pending.
  if (IsUsedUp(*row)) {
    EmptyHand(*row);
    return;
  }
  if (VariblesGlobal::ActionDropDown < 1) return;  // stays in the hand
  PutBack(*row);
}

void MeHuman::UpdateOverlays() {
  SetActive(CanvasBlood, VariblesGlobal::tCanvasBlood == 1);
  SetActive(icoDownUp, VariblesGlobal::tCanvasUpDown == 0);
}

// A 60 s drink gives the extra speed for about 58 s; the last 2 s still count as a running drink
// but add nothing.
void MeHuman::CountDownEnergy() {
  if (VariblesGlobal::BankaEnergyTime <= 0.0f) return;
  VariblesGlobal::BankaEnergyTime -= deltaTime();
  VariblesGlobal::EnergySpeed =
      VariblesGlobal::BankaEnergyTime <= kEnergyTail ? 0.0f : kEnergySpeed;
}

// Example, "Saw" to "Axe": this frame works on "Saw" with the flag at 2, so PutBack places the
// saw; in the next frame both names are "Axe" and the axe is shown.
void MeHuman::DetectChange() {
  if (VariblesGlobal::SelectObjectOld == VariblesGlobal::SelectObject) {
    TMP_selectObject = VariblesGlobal::SelectObject;
    return;
  }
  if (!VariblesGlobal::SelectObjectOld.empty()) Instantiate("Sound/SoundPut");
  // This frame still deals with the object held until now (it is put back below).
  TMP_selectObject = VariblesGlobal::SelectObjectOld;
  VariblesGlobal::ActionDropDown = 2;
  VariblesGlobal::SelectObjectOld = VariblesGlobal::SelectObject;
}

void MeHuman::ShowInHand(const HeldObject& row) {
  const std::string name = row.selectName;
  // Their pick-ups leave the world model in place, so the hand hides it while held.
  if (name == "meat") {
    if (SceneObject* meat = WorldModel(row)) {
      meat->SetActive(false);
      meat->SetPosition(VariblesGlobal::game2_meatCoor);
    }
  } else if (name == "Wood") {
    ObjectRef& wood = worldModels[row.worldModel];
    // Looked up again while the reference is empty, so a wood model that was not there at the
    // start can still be hidden and later put back.
    if (!wood) wood = RefOf(Find(row.worldModel));
    SetActive(wood, false);
  }

  SetActive(IcoDropDown, true);
  SetActive(MyHand, true);
  SetActive(HandModel(row), true);

  // Repeated every frame while the gun is held, so the label follows the shared ammo count.
  if (name == "Pistol") {
    SetActive(IcoShoot, true);
    SetActive(IcoBullet, true);
    if (SceneObject* label = Find("IcoBulletText"))
      if (auto* ui = label->Get<UIElement>()) ui->text = std::to_string(VariblesGlobal::Ammo);
  } else if (name == "Code") {
    if (SceneObject* note = Find("FPS_textcode"))
      if (auto* text = note->Get<Text3D>()) text->text = VariblesGlobal::CODEnumberGenerate;
  }
  SetAnimate(row.pose);
}

bool MeHuman::IsUsedUp(const HeldObject& row) const {
  switch (row.usedUp) {
    case UsedUpWhen::Never:
      return false;
    case UsedUpWhen::FuelPoured:
      return VariblesGlobal::carBenzin != 0;
    case UsedUpWhen::LeftWheelMounted:
    case UsedUpWhen::RightWheelMounted:
    case UsedUpWhen::WoodSet:
      return Find(UsedUpObjectName(row.usedUp)) != nullptr;
  }
  return false;
}

// Clears the wanted name but not SelectObjectOld, so the next frame sees a change and works on
// this row once more; it ends here again as long as the row still counts as used up.
void MeHuman::EmptyHand(const HeldObject& row) {
  SetActive(IcoDropDown, false);
  VariblesGlobal::ActionDropDown = 0;
  SetActive(MyHand, false);
  SetActive(HandModel(row), false);
  VariblesGlobal::SelectObject = "";
  AnimT2 = "";
}

// Leaves SelectObject alone, since it already holds the next object's name or "".
void MeHuman::PutBack(const HeldObject& row) {
  SetActive(IcoDropDown, false);
  VariblesGlobal::ActionDropDown = 0;
  SetActive(MyHand, false);
  SetActive(HandModel(row), false);
  if (std::string(row.selectName) == "Pistol") {
    SetActive(IcoBullet, false);
    SetActive(IcoShoot, false);
  }
  if (SceneObject* model = WorldModel(row)) {
    // Needed even for a model that was visible before: ShowInHand ran earlier in this frame and
    // has just hidden the meat or wood again.
    model->SetActive(true);
    const Vec3 handPoint = FPSimpulse ? FPSimpulse->position() : Vec3(0.0f);
    // With the hand point at (2, 1, 5) the crowbar lands at (2.6, 1, 5.3); the offset does not
    // turn with the player.
    model->SetPosition(handPoint + row.putBackOffset);
  }
  // Saw and axe share "sawpos"; without this reset SetAnimate would skip the pose after such a
  // swap.
  AnimT2 = "";
}

SceneObject* MeHuman::HandModel(const HeldObject& row) const {
  auto it = handModels.find(row.handModel);
  return it != handModels.end() ? it->second.get() : nullptr;
}

// Uses find rather than [], which would add an empty entry and is not allowed in a const method.
SceneObject* MeHuman::WorldModel(const HeldObject& row) const {
  auto it = worldModels.find(row.worldModel);
  return it != worldModels.end() ? it->second.get() : nullptr;
}

HH_SCRIPT(MeHuman) {
  r.Partner("FPSController", &MeHuman::Player);
  r.Partner("FPSimpulse", &MeHuman::FPSimpulse);
  r.Partner("FPSHand2", &MeHuman::MyHand);
  r.Partner("IcoShoot", &MeHuman::IcoShoot);
  r.Partner("IcoDropDown", &MeHuman::IcoDropDown);
  r.Partner("IcoBullet", &MeHuman::IcoBullet);
  r.Partner("CanvasBlood", &MeHuman::CanvasBlood);
  r.Partner("icoDownUp", &MeHuman::icoDownUp);
  // The models of the held-object table, every one found by name at the first frame.
  for (const char* name : HandModelNames())
    r.Partner(name, [name](MeHuman& h) -> ObjectRef& { return h.handModels[name]; });
  // The lambda copies the name pointer, not the row reference, and the literal behind it outlives
  // every script.
  for (const HeldObject& row : HeldObjects())
    r.Partner(row.worldModel,
              [name = row.worldModel](MeHuman& h) -> ObjectRef& { return h.worldModels[name]; });
  r.Finds({"IcoBulletText", "FPS_textcode"});
  r.Templates({"Sound/SoundPut"});
}

}  // namespace hh
