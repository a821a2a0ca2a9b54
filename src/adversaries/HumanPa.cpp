#include "adversaries/HumanPa.h"

#include "platform/Engine.h"
#include "platform/ScriptRegistry.h"
#include "platform/navigation/NavAgent.h"

namespace hh {

namespace {

constexpr float kAtPostRadius = 1.0f;  // metres from the post that count as at home

// A long stun, the grandpa's bad ending; every other number is the shared default.
const PursuerProfile kGrandpaProfile = {
    .target = &HumanPa::PositionGo,
    .previousPosition = &HumanPa::PositionOld,
    .seeFlag = &VariblesGlobal::PaSee,
    .stunSeconds = 200.0f,
    .badEndNumber = 1,
};

}  // namespace

HumanPa::HumanPa()
    : HumanPursuer(kGrandpaProfile,
                   {&CameraGrandPA, &CameraGrandPApos, &CameraGrandPArot, &HumanPAPos}) {
  AngleSee = 150.0f;
}

void HumanPa::ResetClassWide() {
  PositionGo = Vec3{0};
  PositionOld = Vec3{0};
  CameraPosition = true;
  State2 = 0;
}

void HumanPa::OnFirstFrame() {
  FindPartners("CameraGrandPA");
  // He walks to his post from wherever the scene placed him.
  SceneObject* post = Find("PosGrandPA");
  if (post) {
    PositionGo = post->position();
    DefaultPosition = PositionGo;
    HumanPAPos = PositionGo;
  }
  SetAnimate("idle");
  StoreCatchCamera();
  if (post) Destroy(post);
  ApplyMode(100.0f, 2.0f, 180.0f, 3.8f);
}

void HumanPa::OnFrame() {
  PauseSightAndLastLook();
  // The alarm of a camera zone: he heads for where the player is now.
  if (State2 == 1) {
    State2 = 0;
    if (SceneObject* p = Player.get()) PositionGo = p->position();
  }
  if (!CommonStateStep()) {
    if (State == kWalk) {
      CameraPosition = Distance(self().position(), DefaultPosition) <= kAtPostRadius;
      if (CameraPosition) SetAnimate("idle");
      GoDefault();
    } else if (State == kSearch) {
      SetAnimate("search");
      TimerSearch -= deltaTime();
      if (TimerSearch <= 0.0f) {
        State = kWalk;
        PositionGo = DefaultPosition;
      }
    }
  }
  // Stuck on an unreachable target: he gives it up and goes home.
  if (StuckWatch()) PositionGo = DefaultPosition;
  HoldWhilePaused();
  PositionOld = self().position();
}

void HumanPa::GoDefault() {
  const float d = Distance(PositionGo, self().position());
  if (d > kArrivalDistance) {
    SetAnimate("walk");
  } else if (CameraPosition) {
    PositionGo = DefaultPosition;
  } else {
    State = kSearch;
    TimerSearch = kSearchSeconds;
  }
  if (navMeshAgent) navMeshAgent->SetDestination(PositionGo);
}

void HumanPa::OnStrike() {
  switch (engine().random().Range(0, 4)) {
    case 0:
      Instantiate("soundHuman/SoundGrandpaLaught1");
      break;
    case 1:
      Instantiate("soundHuman/SoundGrannyLaught1");
      break;
    default:
      break;  // two chances in four of silence
  }
}

HH_SCRIPT(HumanPa) {
  r.Finds({"FPSController", "CameraGrandPA", "PosGrandPA", "SpawnPoint", "IcoSkullText"});
  r.Templates({"sound/kickSound", "sound/deadman", "soundHuman/SoundGrandpaLaught1",
               "soundHuman/SoundGrannyLaught1"});
}

}  // namespace hh
