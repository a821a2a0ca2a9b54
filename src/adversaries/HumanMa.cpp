#include "adversaries/HumanMa.h"

#include <iterator>

#include "platform/Engine.h"
#include "platform/ScriptRegistry.h"
#include "platform/navigation/NavAgent.h"

namespace hh {

namespace {

// Her spots per scene, in the order of the drawn number.
const char* const kGameSpots[] = {"table45", "ChairMainRoom", "pumpkin371", "kitchenFridge",
                                  "sideTable_4"};
const char* const kGame2Spots[] = {"campfireStones", "treeStump1", "Stairs758", "treeStump2"};

// A shorter stun than the grandpa's, her own bad ending; the rest is the shared default.
const PursuerProfile kGrannyProfile = {
    .target = &HumanMa::PositionGo,
    .previousPosition = &HumanMa::PositionOld,
    .seeFlag = &VariblesGlobal::MaSee,
    .stunSeconds = 120.0f,
    .badEndNumber = 0,
};

}  // namespace

HumanMa::HumanMa()
    : HumanPursuer(kGrannyProfile,
                   {&CameraGrandMA, &CameraGrandMApos, &CameraGrandMArot, &HumanMaPos}) {
  AngleSee = 130.0f;
}

void HumanMa::ResetClassWide() {
  PositionGo = Vec3{0};
  PositionOld = Vec3{0};
}

void HumanMa::OnFirstFrame() {
  sceneName = engine().activeSceneName();
  FindPartners("CameraGrandMA");
  // Her first target; in other scenes she keeps the class-wide one (the origin in a new run).
  const char* first = sceneName == "gameplay" ? "table45"
                      : sceneName == "game2"  ? "Stairs758"
                                              : nullptr;
  if (first)
    if (SceneObject* spot = Find(first)) PositionGo = spot->position();
  HumanMaPos = self().position();
  SetAnimate("walk");
  StoreCatchCamera();
  ApplyMode(90.0f, 1.8f, 160.0f, 3.5f);
}

void HumanMa::OnFrame() {
  PauseSightAndLastLook();
  if (!CommonStateStep()) {
    if (State == kWalk) {
      SetAnimate("walk");
      GoDefault();
    } else if (State == kSearch) {
      SetAnimate("search");
      TimerSearch -= deltaTime();
      if (TimerSearch <= 0.0f) {
        GeneratePosition();
        State = kWalk;
      }
    }
  }
  // Stuck on an unreachable spot: she picks another.
  if (StuckWatch()) GeneratePosition();
  HoldWhilePaused();
  PositionOld = self().position();
}

void HumanMa::GoDefault() {
  if (Distance(PositionGo, self().position()) <= kArrivalDistance) {
    State = kSearch;
    TimerSearch = kSearchSeconds;
    return;
  }
  if (navMeshAgent) navMeshAgent->SetDestination(PositionGo);
}

void HumanMa::GeneratePosition() {
  SetAnimate("walk");
  const char* spot = nullptr;
  if (sceneName == "game")
    spot = kGameSpots[engine().random().Range(0, static_cast<int>(std::size(kGameSpots)))];
  else if (sceneName == "game2")
    spot = kGame2Spots[engine().random().Range(0, static_cast<int>(std::size(kGame2Spots)))];
  if (!spot) return;
  if (SceneObject* o = Find(spot)) PositionGo = o->position();
}

void HumanMa::OnStrike() {
  if (engine().random().Range(0, 3) == 0) Instantiate("soundHuman/SoundGrannyLaught2");
}

// Her spots are looked up too, but they differ by scene, so they are not listed here: the
// validator would ask every scene for both lists.
HH_SCRIPT(HumanMa) {
  r.Finds({"FPSController", "CameraGrandMA", "SpawnPoint", "IcoSkullText"});
  r.Templates({"sound/kickSound", "sound/deadman", "soundHuman/SoundGrannyLaught2"});
}

}  // namespace hh
