#include "adversaries/DogGrandpa.h"

#include "core/InfoBox.h"
#include "core/VariblesGlobalText.h"
#include "interactables/Door.h"
#include "platform/Engine.h"
#include "platform/ScriptRegistry.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/PhysicsWorld.h"

namespace hh {

namespace {

// The dog on the shared machinery: a nose that reaches 12 m all round, a four-second last look,
// blind while stunned or eating, a run on sight; a slower bite that bloodies the view from its
// start and knocks the camera over with a fixed push; a short stun and no bad ending.
const PursuerProfile kDogProfile = {
    .target = &DogGrandpa::PositionGo,
    .previousPosition = &DogGrandpa::PositionOld,
    .seeFlag = &VariblesGlobal::DogSee,
    .closeSightRange = 12.0f,
    .lastLookSeconds = 4.0f,
    .blindStates = StatesMask({HumanPursuer::kStunned, DogGrandpa::kEat}),
    .speedOnSight = DogGrandpa::kRunSpeed,
    .attackSound = "sound/soundDogAttack",
    .animationFlags = {"isIdle", "isWalking", "isWalking2", "isAttacking", "isEat"},
    .walkAnimations = {"isWalking", "isWalking2"},
    .idleAnimation = "isIdle",
    .attackAnimation = "isAttacking",
    .stunAnimation = "die",
    .stunSeconds = 5.0f,
    .attackSeconds = 1.5f,
    .afterStrikeSeconds = 4.0f,
    .bloodFromAttackStart = true,
    .animateOnlyBeforeStrike = true,
    .strikeForce = 40.0f,
    .strikeSounds = {"sound/deadman", nullptr},
    .animationAfterStrike = "isIdle",
    .stateAfterCatch = HumanPursuer::kSearch,
    .badEndNumber = -1,
};

constexpr float kPatrolWait = 5.0f;  // seconds at each patrol point

}  // namespace

DogGrandpa::DogGrandpa()
    : HumanPursuer(kDogProfile,
                   {&CameraGrandMA, &CameraGrandMApos, &CameraGrandMArot, &HumanMaPos}) {
  AngleSee = 210.0f;
}

void DogGrandpa::ResetClassWide() {
  PositionGo = Vec3{0};
  PositionOld = Vec3{0};
}

void DogGrandpa::OnFirstFrame() {
  TimerEat = 0.0f;
  const char* const markers[] = {"DogPos0", "DogPos1", "DogPos2", "DogPos3"};
  Vec3* const points[] = {&DogPos0, &DogPos1, &DogPos2, &DogPos3};
  SceneObject* found[4] = {};
  for (int i = 0; i < 4; ++i)
    if ((found[i] = Find(markers[i]))) *points[i] = found[i]->position();
  FindPartners("CameraDogPA");
  if (navMeshAgent) navMeshAgent->speed = kTrailSpeed;
  if (SceneObject* pa = GrandPA.get()) PositionGo = pa->position();
  HumanMaPos = self().position();
  StoreCatchCamera();
  for (SceneObject* marker : found)
    if (marker) Destroy(marker);
  AngleSee = VariblesGlobal::GameMode == 2   ? 240.0f
             : VariblesGlobal::GameMode == 3 ? 140.0f
                                             : 210.0f;
}

void DogGrandpa::OnFrame() {
  PauseSightAndLastLook();
  if (!CommonStateStep()) {
    if (State == kWalk) {
      SetAnimate("isWalking");
      GoDefault();
    } else if (State == kSearch) {
      SetAnimate("isIdle");
      TimerSearch -= deltaTime();
      if (TimerSearch <= 0.0f) {
        GeneratePosition();
        State = kWalk;
      }
    } else if (State == kEat) {
      TimerEat -= deltaTime();
      SceneObject* meat = gm_meat.get();
      if (TimerEat <= 0.0f) {
        if (navMeshAgent) navMeshAgent->speed = kRunSpeed;
        if (meat) {
          meat->SetPosition(VariblesGlobal::game2_meatCoor);
          engine().physics().SyncObject(*meat);
        }
        State = kWalk;
      } else if (meat) {
        if (navMeshAgent) navMeshAgent->SetDestination(meat->position());
        if (Distance(meat->position(), self().position()) <= kEatReach) SetAnimate("isEat");
      }
    }
  }
  // Stuck on an unreachable target: it picks another.
  if (StuckWatch()) GeneratePosition();
  HoldWhilePaused();
  PositionOld = self().position();
  MeatLure();
}

void DogGrandpa::MeatLure() {
  SceneObject* meat = gm_meat.get();
  if (!meat) return;
  if (Distance(meat->position(), self().position()) > kMeatLure) {
    TimerEat = 0.0f;
    return;
  }
  if (State == kAttack || State == kAfterStrike || State == kEat) return;
  if (navMeshAgent) navMeshAgent->speed = kToMeatSpeed;
  TimerEat = kEatSeconds;
  State = kEat;
  SceneObject* player = Player.get();
  if (player && Distance(player->position(), self().position()) <= kInfoBoxReach)
    ShowInfoBox(engine(), VariblesGlobalText::Text51);
}

void DogGrandpa::GoDefault() {
  if (Distance(PositionGo, self().position()) > kArrival) {
    if (navMeshAgent) navMeshAgent->SetDestination(PositionGo);
    return;
  }
  State = kSearch;
  if (VariblesGlobal::game2_PosGrandPA != 0) {
    TimerSearch = kPatrolWait;
    if (navMeshAgent) navMeshAgent->speed = kRunSpeed;
  } else {
    TimerSearch = 0.0f;  // it takes the grandpa's new position in the next frame
  }
}

void DogGrandpa::GeneratePosition() {
  SetAnimate("isWalking");
  if (VariblesGlobal::game2_PosGrandPA == 0) {
    if (SceneObject* pa = GrandPA.get()) PositionGo = pa->position();
    return;
  }
  const Vec3 points[] = {DogPos0, DogPos1, DogPos2, DogPos3};
  PositionGo = points[engine().random().Range(0, DarkDoorLocked() ? 2 : 4)];
  // It guards the way the player's load shows: the paddle to the boathouse, a plank to the bridge.
  if (VariblesGlobal::SelectObject == "canoePaddle") PositionGo = DogPos2;
  if (VariblesGlobal::SelectObject == "Wood") PositionGo = DogPos3;
}

bool DogGrandpa::DarkDoorLocked() const {
  SceneObject* door = doorKeyDark.get();
  auto* script = door ? static_cast<Door*>(door->FindScript("Door")) : nullptr;
  return script && script->Lock;
}

void DogGrandpa::EndOfCatch() {
  // While the dark door is locked the chapter starts over; afterwards the player respawns.
  if (DarkDoorLocked()) {
    ShowLoadingPanel(engine());
    engine().LoadScene("game2");
    return;
  }
  PutPlayerAtSpawn();
  TeleporteT(HumanMaPos);
}

HH_SCRIPT(DogGrandpa) {
  r.Partner("GrandPA", &DogGrandpa::GrandPA);
  r.Partner("gm_meat", &DogGrandpa::gm_meat);
  r.Partner("doorKeyDark", &DogGrandpa::doorKeyDark);
  // The player and the catch camera come with the shared machinery's first frame; the markers
  // are read and removed there; the rest is looked up at the end of a catch.
  r.Finds({"FPSController", "CameraDogPA", "DogPos0", "DogPos1", "DogPos2", "DogPos3", "SpawnPoint",
           "IcoSkullText"});
  r.Templates({"sound/soundDogAttack", "sound/deadman"});
}

}  // namespace hh
