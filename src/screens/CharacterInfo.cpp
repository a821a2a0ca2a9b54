/*
 * Switches models by activating one object at a time, while a shared base class animates and turns
 * each of them. ChInfoMain stores three references at its first frame, and its Select methods work
 * from those. ChInfoModel takes everything that differs between models from row(), so another
 * model needs a row, a small subclass and its own HH_SCRIPT entry.
 */
#include "screens/CharacterInfo.h"

#include "platform/Components.h"
#include "platform/Engine.h"
#include "platform/ScriptRegistry.h"
#include "screens/ScreenParts.h"

namespace hh {

namespace {

// clang-format off
const ChInfoModelRow kMa  = {"CameraGrandMA", {"die", "search", "idle", "attack", "walk"}, "walk", true, ""};
const ChInfoModelRow kPa  = {"CameraGrandPA", {"die", "search", "idle", "attack", "walk"}, "walk", true, ""};
const ChInfoModelRow kDog = {"CameraDogPA", {"isIdle", "isWalking", "isWalking2", "isAttacking", "isEat"},
                             "isWalking2", false, "111"};
// clang-format on

}  // namespace

const ChInfoModelRow& ChInfoMa::row() const {
  return kMa;
}
const ChInfoModelRow& ChInfoPa::row() const {
  return kPa;
}
const ChInfoModelRow& ChInfoDog::row() const {
  return kDog;
}

void ChInfoMain::OnFirstFrame() {
  SceneObject* ma = Find("GrandMA");
  SceneObject* pa = Find("GrandPA");
  SceneObject* dog = Find("DogGrandPa");
  // All three must be found; otherwise no reference is stored and nothing is hidden.
  if (!ma || !pa || !dog) return;
  Ma = ma->ref();
  Pa = pa->ref();
  Dog = dog->ref();
  pa->SetActive(false);
  dog->SetActive(false);
}

void ChInfoMain::HideAll() {
  for (const ObjectRef* m : {&Ma, &Pa, &Dog}) Show(m->get(), false);
}

void ChInfoMain::ShowOnly(const ObjectRef& model) {
  HideAll();
  Show(model.get(), true);
}

void ChInfoMain::SelectMa() {
  ShowOnly(Ma);
}
void ChInfoMain::SelectPa() {
  ShowOnly(Pa);
}
void ChInfoMain::SelectDog() {
  ShowOnly(Dog);
}
// No model is looked up for this choice, so it only clears the screen.
void ChInfoMain::SelectSon() {
  HideAll();
}
void ChInfoMain::BackMenu() {
  engine().LoadScene("main");
}

void ChInfoModel::OnFirstFrame() {
  StepSound = self().Get<AudioSource>();
  if (*row().startLog) engine().Log(row().startLog);
  SceneObject* cam = self().FindDescendant(row().catchCamera);
  if (!cam) cam = engine().FindAny(row().catchCamera);
  SetAnimate(row().startAnimation);
  if (cam) {
    CatchCamera = cam->ref();
    cam->SetActive(false);
  }
  if (row().muteSteps && StepSound) StepSound->volume = 0;
}

void ChInfoModel::OnEnabled() {
  // Forgetting the last request gets past SetAnimate's early return, so the start animation is set
  // again whenever the model is enabled.
  AnimT2 = "";
  SetAnimate(row().startAnimation);
}

void ChInfoModel::SetAnimate(const std::string& AnimT) {
  if (AnimT == AnimT2) return;
  AnimT2 = AnimT;
  auto* animator = self().Get<Animator>();
  if (!animator) return;
  // Only one flag stays up: for "walk", all five go false and then "walk" goes true.
  for (const char* p : row().params) animator->SetBool(p, false);
  animator->SetBool(AnimT, true);
}

void ChInfoModel::OnFrame() {
  // The yaw is kept in Yrot rather than read back from the object, so it begins at 0 and half a
  // second adds 20 degrees.
  Yrot += kTurnSpeed * deltaTime();
  const Vec3 e = self().localEulerAngles();
  self().SetLocalEulerAngles({e.x, Yrot, e.z});
}

HH_SCRIPT(ChInfoMain) {
  r.Finds({"GrandMA", "GrandPA", "DogGrandPa"});
  r.Op("SelectMa", &ChInfoMain::SelectMa);
  r.Op("SelectPa", &ChInfoMain::SelectPa);
  r.Op("SelectDog", &ChInfoMain::SelectDog);
  r.Op("SelectSon", &ChInfoMain::SelectSon);
  r.Op("HideAll", &ChInfoMain::HideAll);
  r.Op("BackMenu", &ChInfoMain::BackMenu);
}
HH_SCRIPT(ChInfoMa) {}
HH_SCRIPT(ChInfoPa) {}
HH_SCRIPT(ChInfoDog) {}

}  // namespace hh
