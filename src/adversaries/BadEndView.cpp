#include "adversaries/BadEndView.h"

#include "adversaries/BadEndFigures.h"
#include "core/VariblesGlobal.h"
#include "platform/Components.h"
#include "platform/Engine.h"
#include "platform/ScriptRegistry.h"
#include "platform/physics/PhysicsComponents.h"
#include "player/PanelDeath.h"

namespace hh {

namespace {

// clang-format off
// The grandpa's version: dragged 12 s while looking about, thrown at 12 s, the whistle at 15 s.
const std::array<LookPhase, kLookPhases> kGrandpaPhases = {{
    //  lasts   look target m/s (x, y, z)
    {1.0f,  { 0.0f,  0.0f,  -0.6f}},
    {1.0f,  { 0.0f,  0.0f,  -0.2f}},
    {1.0f,  {-0.2f,  0.0f,  -0.4f}},
    {3.0f,  { 0.5f,  0.0f,  -1.0f}},
    {2.0f,  {-0.2f,  0.0f,  -1.0f}},
    {4.0f,  { 0.0f,  0.0f,   0.0f}},
    {1.0f,  { 0.0f,  0.0f,   0.0f}},   // the throw, the grandpa walks off
    {2.0f,  { 0.0f,  0.0f,   0.0f}},   // the view comes to rest
    {2.0f,  { 0.0f, -1.0f, -22.0f}},   // the whistle: the gaze goes where the dogs come from
    {1.0f,  { 0.0f,  0.0f,   0.0f}},
    {1.0f,  { 0.0f,  0.0f,   0.0f}},
    {1.2f,  { 0.0f,  0.0f,   0.0f}},
    {1.0f,  { 0.0f,  0.0f,   0.0f}},   // "sound/deadman"
}};

// The granny's version: dragged 17.5 s, lifted, struck at about 19 s, knocked at about 20 s.
const std::array<LookPhase, kLookPhases> kGrannyPhases = {{
    //  lasts   look target m/s (x, y, z)
    {3.0f,  { 2.0f,  0.0f,    0.0f}},
    {3.0f,  { 3.0f,  0.0f,    0.0f}},
    {3.0f,  { 2.0f,  0.0f,   -0.15f}},
    {3.0f,  { 1.6f,  0.0f,    0.3f}},
    {4.0f,  { 2.0f,  0.0f,   -0.15f}},
    {1.0f,  { 0.0f,  0.0f,    0.0f}},
    {1.0f,  { 0.0f, -1.2f,   -5.0f}},
    {1.1f,  { 7.0f,  0.003f,  6.2f}},  // the view is lifted
    {0.04f, { 0.0f,  0.0f,    0.0f}},
    {1.0f,  { 0.0f,  0.0f,    0.0f}},  // the granny strikes
    {1.0f,  { 0.0f,  0.0f,    0.0f}},  // the knock
    {1.2f,  { 0.0f,  0.0f,    0.0f}},
    {1.0f,  { 0.0f,  0.0f,    0.0f}},  // "sound/deadman" and the death panel
}};
// clang-format on

constexpr float kGrandpaDragSpeed = 0.8f;  // m/s along -z
constexpr float kGrannyDragSpeed = 2.0f;   // m/s along +x
constexpr float kGrannyLift = 0.8f;        // m/s up in phase 7
constexpr float kThrowForce = 600.0f;      // newtons, backwards
constexpr float kKnockForce = 100.0f;      // newtons, sideways

}  // namespace

BadEndView::BadEndView(const std::array<LookPhase, kLookPhases>& phases) : phases_(phases) {
  for (int i = 0; i < kLookPhases; ++i) TimerLook[i] = phases[i].lasts;
}

void BadEndView::TakePlace() {
  CamPos = self().position();
  if (SceneObject* target = LookCamera1.get()) LookPos = target->position();
  Drag = self().Get<AudioSource>();
}

bool BadEndView::PhaseClock() {
  if (StateLook >= kLookPhases) return false;
  TimerLook[StateLook] -= deltaTime();
  if (TimerLook[StateLook] < 0.0f) ++StateLook;
  if (StateLook >= kLookPhases) return false;
  const Vec3 rate = phases_[StateLook].lookRate;
  if (rate != Vec3{0}) {
    LookPos += rate * deltaTime();
    if (SceneObject* target = LookCamera1.get()) target->SetPosition(LookPos);
  }
  return true;
}

void BadEndView::FaceLookTarget() {
  if (SceneObject* target = LookCamera1.get()) self().LookAt(target->position());
}

void BadEndView::Throw(const Vec3& force) {
  RigidBody* body = self().Get<RigidBody>();
  if (!body) body = self().Add<RigidBody>();
  body->SetKinematic(false);
  body->AddForce(force);
}

// --- the grandpa's view

chapter1grandpa1::chapter1grandpa1() : BadEndView(kGrandpaPhases) {}

void chapter1grandpa1::OnFirstFrame() {
  chapter1grandpa1grandpa::Action = 0;
  VariblesGlobal::BadEndDog1 = 0;
  if (VariblesGlobal::BadEndNumber != 1) {
    DestroyNow(&self());  // at once: the other version neither runs nor shows this frame
    return;
  }
  TakePlace();
}

void chapter1grandpa1::OnFrame() {
  TimerMove -= deltaTime();
  if (TimerMove > 0.0f) CamPos.z += -kGrandpaDragSpeed * deltaTime();
  if (PhaseClock()) {
    switch (StateLook) {
      case 6:
        if (Drag) Drag->volume = 0.0f;
        if (StateAddForce == 0) {
          StateAddForce = 1;
          Instantiate("soundHuman/SoundGrannyLaught1");
          Instantiate("sound/SoundDropMe");
          chapter1grandpa1grandpa::Action = 1;
          Throw(self().forward() * -kThrowForce);  // thrown backwards
        }
        break;
      case 7:
        // The body goes again: the view stays where it came to rest.
        if (StateDestroy == 0) {
          StateDestroy = 1;
          if (auto* body = self().Get<RigidBody>()) body->SetKinematic(true);
        }
        break;
      case 8:
        if (StateSvist == 0) {
          StateSvist = 1;
          Instantiate("soundHuman/SoundSvist");
          Instantiate("soundHuman/SoundDogs");
          VariblesGlobal::BadEndDog1 = 1;
        }
        break;
      case 12:
        if (StateDeath == 0) {
          StateDeath = 1;
          Instantiate("sound/deadman");
        }
        break;
      default:
        break;
    }
  }
  if (StateLook <= 5) self().SetPosition(CamPos);
  FaceLookTarget();
}

// --- the granny's view

chapter1granny1::chapter1granny1() : BadEndView(kGrannyPhases) {}

void chapter1granny1::OnFirstFrame() {
  if (VariblesGlobal::BadEndNumber != 0) {
    DestroyNow(&self());  // at once: the other version neither runs nor shows this frame
    return;
  }
  TakePlace();
}

void chapter1granny1::OnFrame() {
  TimerMove -= deltaTime();
  if (TimerMove > 0.0f) CamPos.x += kGrannyDragSpeed * deltaTime();
  FaceLookTarget();
  if (PhaseClock()) {
    switch (StateLook) {
      case 6:
        if (Drag) Drag->volume = 0.0f;
        break;
      case 7:
        CamPos.y += kGrannyLift * deltaTime();
        break;
      case 9:
        chapter1granny1granny::Action = 1;
        break;
      case 10:
        if (StateAddForce == 0) {
          StateAddForce = 1;
          Instantiate("sound/kickSound");
          Instantiate("soundHuman/SoundGrannyLaught2");
          Throw(self().right() * kKnockForce);  // knocked sideways
        }
        break;
      case 12:
        if (StateDeath == 0) {
          StateDeath = 1;
          Instantiate("sound/deadman");
          OpenDeathPanel(engine());
        }
        break;
      default:
        break;
    }
  }
  if (StateLook <= 9) self().SetPosition(CamPos);
}

HH_SCRIPT(chapter1grandpa1) {
  r.Partner("LookCamera2", static_cast<ObjectRef chapter1grandpa1::*>(&BadEndView::LookCamera1));
  r.Templates({"soundHuman/SoundGrannyLaught1", "sound/SoundDropMe", "soundHuman/SoundSvist",
               "soundHuman/SoundDogs", "sound/deadman"});
}

HH_SCRIPT(chapter1granny1) {
  r.Partner("LookCamera1", static_cast<ObjectRef chapter1granny1::*>(&BadEndView::LookCamera1));
  r.Templates(
      {"sound/kickSound", "soundHuman/SoundGrannyLaught2", "sound/deadman", "UI/PanelDeath"});
}

}  // namespace hh
