// The figures of the bad ending: the grandpa who drops the player, walks off and looks about,
// the granny who strikes, and the three dogs that come at the whistle.
//
// The views drive them: the grandpa and the granny through their class-wide Action (kept
// across scene loads, reset by the first frames), the dogs through VariblesGlobal::BadEndDog1.
// The old people turn towards their `Player` (set in the scene) a tenth of the way each frame.
// Units: metres, seconds of frame time.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/GameScript.h"
#include "platform/Math.h"

namespace hh {

class NavAgent;

// The SetAnimate of the pursuers without the step sound: a repeated name does nothing,
// otherwise every flag of `flags` false in this order and `name` true.
void SetAnimateFlags(SceneObject& figure, std::optional<std::string>& last, const std::string& name,
                     const std::array<const char*, 5>& flags);

class BadEndOldPerson : public GameScript {
 public:
  ObjectRef Player;                   // what the figure turns to face (set in the scene)
  std::optional<std::string> AnimT2;  // last name given to SetAnimate
  void SetAnimate(const std::string& AnimT);

 protected:
  // One frame of the turn towards Player in the horizontal plane.
  void TurnTowardsPlayer();
};

class chapter1grandpa1grandpa : public BadEndOldPerson {
 public:
  // 0 wait, 1 walk away, 2 search, 3 idle; written by the grandpa's view.
  static inline int Action = 0;
  float Timer1 = 2.0f;  // seconds of walking away
  float Timer2 = 2.0f;  // seconds of searching
  Vec3 Pos{0};          // its position at the first frame, then walked
  void OnFirstFrame() override;
  void OnFrame() override;
};

class chapter1granny1granny : public BadEndOldPerson {
 public:
  // 0 wait, 1 strike; written by the granny's view.
  static inline int Action = 0;
  void OnFirstFrame() override;
  void OnFrame() override;
};

// A dog of the grandpa's version: it runs to "GrandPa1" at the whistle. The second dog also
// attacks 5 s after the whistle and opens the death panel 0.7 s later.
class BadEndDog : public GameScript {
 public:
  enum : int { kWaiting = 0, kRunning = 2, kAttacking = 3, kDone = 4 };
  NavAgent* navMeshAgent = nullptr;
  std::optional<std::string> AnimT2;
  int Action = kWaiting;
  void SetAnimate(const std::string& AnimT);
  void OnFirstFrame() override;
  void OnFrame() override;

 protected:
  explicit BadEndDog(float speed) : speed_(speed) {}

 private:
  float speed_;  // m/s while it runs to "GrandPa1"
};

class chapter1dog1 : public BadEndDog {
 public:
  chapter1dog1() : BadEndDog(1.0f) {}
};

class chapter1dog3 : public BadEndDog {
 public:
  chapter1dog3() : BadEndDog(1.0f) {}
};

class chapter1dog2 : public BadEndDog {
 public:
  float Timer1 = 5.0f;  // seconds of running before the attack
  float Timer2 = 0.7f;  // seconds of attacking before the death panel
  chapter1dog2() : BadEndDog(1.5f) {}
  void OnFrame() override;
};

}  // namespace hh
