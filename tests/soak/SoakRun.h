// The soak: a play scene driven by seeded random input for many frames, with the game's
// invariants checked after every frame.
//
// The input walks, looks and taps the screen as a finger would; it also stages the actions
// random input alone rarely reaches: it stands the player next to a random tappable object
// (pick-ups, doors, cabinets, cans) and taps it, drops what the hand holds, leaves a cabinet,
// drinks, hands the stun gun over and fires it, and stands the player in front of a pursuer until
// he is caught. Checked every frame: at most one hand model shown, no item lost (an item in play
// is in the world or in the hand, not both and not neither, for more than a few frames), every
// position finite, nothing that moves below the world's floor.
//
//   SoakRun soak("gameplay", /*seed=*/1);
//   SoakReport r = soak.Run(3600);
//   EXPECT_TRUE(r.violations.empty()) << r.Describe();
#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "support/TestWorld.h"

namespace hh::test {

struct SoakReport {
  int frames = 0;
  int restarts = 0;  // reloads of the same scene (the chapter starts over)
  int catches = 0;   // VariblesGlobal::Death over the run
  int taps = 0, takes = 0, drops = 0, hides = 0, drinks = 0, shots = 0;
  std::vector<std::string> violations;  // the first few, with the frame they came in
  std::string Describe() const;
};

class SoakRun {
 public:
  SoakRun(const std::string& scene, uint64_t seed);
  ~SoakRun();
  // Plays `frames` frames (fewer when the scene ends); a scene that does not load is a violation.
  SoakReport Run(int frames);

 private:
  struct Item;
  void Act();
  void Check(SoakReport& r);
  // The floor, the tappables, the pursuers and the items in play of the loaded scene.
  void Collect();
  void Violation(SoakReport& r, const std::string& what);
  void StandNear(SceneObject& target, float metres);
  SceneObject* Pick(const std::vector<ObjectRef>& list);

  std::string scene_;
  std::mt19937_64 rng_;
  std::unique_ptr<TestWorld> w_;
  SoakReport* report_ = nullptr;
  int frame_ = 0, nextAction_ = 0, pressAt_ = -1, releaseAt_ = -1;
  ObjectRef tapped_;
  float floorY_ = 0;
  // Held as references: an object the game destroys reads null, never dangling.
  std::vector<ObjectRef> tappables_, pursuers_;
  std::vector<Item> items_;
  std::set<std::string> reported_;
};

// The scenes of the build list that hold the player rig ("Player/FPSController").
std::vector<std::string> PlayScenes();

}  // namespace hh::test
