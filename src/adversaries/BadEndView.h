// The two views of the bad ending: the caught player's eyes, driven by a table of 13 timed
// phases (chapter1grandpa1 for the grandpa's version, chapter1granny1 for the granny's).
//
// The phase clock counts down the current phase's entry of TimerLook; the frame it falls below
// 0 the next phase begins, and that phase's action runs in the same frame. A frame longer than
// a phase ends only that phase (time left over is not carried on), so every phase can end up to
// one frame late. In every phase the view faces its look target; a phase may move the target
// (rate x frame time), which is how the gaze wanders. After the last phase the clock stops.
//
// Which version plays is VariblesGlobal::BadEndNumber (1 grandpa, 0 granny): the other view
// removes its own object at its first frame.
// Units: metres, seconds of frame time.
#pragma once

#include <array>

#include "platform/GameScript.h"
#include "platform/Math.h"

namespace hh {

class AudioSource;

inline constexpr int kLookPhases = 13;

// One row of a view's phase table.
struct LookPhase {
  float lasts;    // seconds
  Vec3 lookRate;  // metres per second the look target moves (0 = it stays)
};

class BadEndView : public GameScript {
 public:
  Vec3 CamPos{0};               // the view's anchor: its first position, then dragged
  Vec3 LookPos{0};              // the look target's position
  ObjectRef LookCamera1;        // the look target
  AudioSource* Drag = nullptr;  // own audio source with the dragging sound
  std::array<float, kLookPhases> TimerLook{};  // seconds left of each phase
  float TimerMove = 17.5f;                     // seconds the anchor keeps moving
  int StateLook = 0;      // current phase; kLookPhases once the last has run out
  int StateAddForce = 0;  // 1 once the physics push has happened
  int StateDeath = 0;     // 1 once the last phase's action has happened

 protected:
  explicit BadEndView(const std::array<LookPhase, kLookPhases>& phases);
  // The first frame of the version that plays: anchor, look target and dragging sound.
  void TakePlace();
  // One tick of the phase clock, then the look target's move of the (possibly new) phase.
  // False once the clock has stopped.
  bool PhaseClock();
  void FaceLookTarget();
  // Gives the view's object a free physics body and pushes it once with `force` (newtons).
  void Throw(const Vec3& force);

 private:
  const std::array<LookPhase, kLookPhases>& phases_;
};

class chapter1grandpa1 : public BadEndView {
 public:
  int StateDestroy = 0;  // 1 once the physics body is gone again
  int StateSvist = 0;    // 1 once the whistle has sounded
  chapter1grandpa1();
  void OnFirstFrame() override;
  void OnFrame() override;
};

class chapter1granny1 : public BadEndView {
 public:
  chapter1granny1();
  void OnFirstFrame() override;
  void OnFrame() override;
};

}  // namespace hh
