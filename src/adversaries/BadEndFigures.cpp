/*
 * Plays the bad ending's figures as small state machines advanced once per frame.
 * VariblesGlobal::BadEndNumber decides which old person stays: 1 keeps the grandpa, 0 the granny,
 * and the other destroys itself at its first frame. After an outside signal moves a figure out of
 * waiting, its own timers carry it on. Each state may ask for its animation every frame, because
 * SetAnimateFlags ignores a repeated name. The second dog ends the sequence by opening the death
 * panel.
 */
#include "adversaries/BadEndFigures.h"

#include "core/VariblesGlobal.h"
#include "platform/Components.h"
#include "platform/Engine.h"
#include "platform/ScriptRegistry.h"
#include "platform/navigation/NavAgent.h"
#include "player/PanelDeath.h"

namespace hh {

namespace {

const std::array<const char*, 5> kOldPeopleFlags = {"die", "search", "idle", "attack", "walk"};
const std::array<const char*, 5> kDogFlags = {"isIdle", "isWalking", "isWalking2", "isAttacking",
                                              "isEat"};

// With 90 degrees left, one frame leaves 81 and the next 72.9, so the turn slows as it closes and
// its pace follows the frame rate.
constexpr float kTurnShare = 0.1f;      // of the remaining turn, per frame
constexpr float kWalkAwaySpeed = 1.0f;  // m/s along -z
constexpr float kAttackSpeed = 11.0f;   // m/s of the attacking dog

}  // namespace

void SetAnimateFlags(SceneObject& figure, std::optional<std::string>& last, const std::string& name,
                     const std::array<const char*, 5>& flags) {
  // `last` is empty until the first call, so the first name is always applied.
  if (last && *last == name) return;
  last = name;
  if (auto* animator = figure.Get<Animator>()) {
    for (const char* flag : flags) animator->SetBool(flag, false);
    animator->SetBool(name, true);
  }
}

// --- the old people

void BadEndOldPerson::SetAnimate(const std::string& AnimT) {
  SetAnimateFlags(self(), AnimT2, AnimT, kOldPeopleFlags);
}

void BadEndOldPerson::TurnTowardsPlayer() {
  SceneObject* player = Player.get();
  if (!player) return;
  const Vec3 me = self().position();
  // Taking the figure's own height keeps it upright when the player is higher or lower.
  const Vec3 at{player->position().x, me.y, player->position().z};
  // On the same spot there is no direction to look along.
  if (Distance(at, me) < 1e-6f) return;
  self().SetRotation(glm::slerp(self().rotation(), LookRotation(at - me), kTurnShare));
}

void chapter1grandpa1grandpa::OnFirstFrame() {
  if (VariblesGlobal::BadEndNumber != 1) {
    DestroyNow(&self());  // at once: the other version neither runs nor shows this frame
    return;
  }
  Action = 0;
  Pos = self().position();
}

void chapter1grandpa1grandpa::OnFrame() {
  TurnTowardsPlayer();
  if (Action == 1) {
    SetAnimate("walk");
    // Pos is carried from frame to frame and not read back, so x and y stay as at the first frame.
    // Two seconds at 1 m/s make about 2 m.
    Pos.z -= kWalkAwaySpeed * deltaTime();
    Timer1 -= deltaTime();
    if (Timer1 <= 0.0f) Action = 2;
    self().SetPosition(Pos);
  }
  // Not an else: the search starts in the same frame in which the walk ends.
  if (Action == 2) {
    SetAnimate("search");
    Timer2 -= deltaTime();
    if (Timer2 <= 0.0f) {
      Action = 3;
      SetAnimate("idle");
      return;
    }
  }
  if (Action == 3) SetAnimate("idle");
}

void chapter1granny1granny::OnFirstFrame() {
  if (VariblesGlobal::BadEndNumber != 0) {
    DestroyNow(&self());  // at once: the other version neither runs nor shows this frame
    return;
  }
  Action = 0;
}

void chapter1granny1granny::OnFrame() {
  TurnTowardsPlayer();
  if (Action == 1) SetAnimate("attack");
}

// --- the dogs

void BadEndDog::SetAnimate(const std::string& AnimT) {
  SetAnimateFlags(self(), AnimT2, AnimT, kDogFlags);
}

void BadEndDog::OnFirstFrame() {
  navMeshAgent = self().Get<NavAgent>();
  if (navMeshAgent) navMeshAgent->speed = speed_;
  SetAnimate("isWalking2");
}

void BadEndDog::OnFrame() {
  if (VariblesGlobal::BadEndDog1 != 1 || Action != kWaiting) return;
  // Leaving kWaiting makes this a single event: the goal's position is taken once and not followed
  // afterwards. The state changes even if no goal is found.
  Action = kRunning;
  if (SceneObject* goal = Find("GrandPa1"))
    if (navMeshAgent) navMeshAgent->SetDestination(goal->position());
}

void chapter1dog2::OnFrame() {
  // The base goes first, so the frame that notices the whistle already counts towards Timer1. The
  // panel follows about 5.0 + 0.7 = 5.7 s after that.
  BadEndDog::OnFrame();
  if (Action == kRunning) {
    Timer1 -= deltaTime();
    if (Timer1 <= 0.0f) {
      Action = kAttacking;
      // The destination stays the same; only the speed rises, from 1.5 to 11 m/s.
      if (navMeshAgent) navMeshAgent->speed = kAttackSpeed;
      SetAnimate("isAttacking");
      Instantiate("sound/soundDogAttack");
    }
  }
  if (Action == kAttacking) {
    Timer2 -= deltaTime();
    if (Timer2 <= 0.0f) {
      // No branch handles kDone, so the sound and the panel come once.
      Action = kDone;
      Instantiate("soundHuman/SoundDeathMe");
      OpenDeathPanel(engine());
    }
  }
}

HH_SCRIPT(chapter1grandpa1grandpa) {
  // A pointer to the inherited member has the base class's type; the cast turns it into one of the
  // registered class.
  r.Field("Player", static_cast<ObjectRef chapter1grandpa1grandpa::*>(&BadEndOldPerson::Player));
}
HH_SCRIPT(chapter1granny1granny) {
  r.Field("Player", static_cast<ObjectRef chapter1granny1granny::*>(&BadEndOldPerson::Player));
}
HH_SCRIPT(chapter1dog1) {
  r.Finds({"GrandPa1"});
}
HH_SCRIPT(chapter1dog3) {
  r.Finds({"GrandPa1"});
}
HH_SCRIPT(chapter1dog2) {
  r.Finds({"GrandPa1"});
  r.Templates({"sound/soundDogAttack", "soundHuman/SoundDeathMe", "UI/PanelDeath"});
}

}  // namespace hh
