// GameLoad: the level start of every play scene (state reset, door code, item scatter,
// difficulty) and the dog's barking in chapter two.
#pragma once

#include <string>
#include <vector>

#include "platform/GameScript.h"

namespace hh {

class GameLoad : public GameScript {
 public:
  std::vector<ObjectRef> respawns;  // the markers of the tag being scattered
  int SelectSpawn = 0;
  std::string sceneName;
  int StateSoundDog = 0;  // 0 no bark yet this cycle, 1 first bark played, 2 second
  float TimeAll = 0.0f;   // seconds into the current 50-second cycle

  void OnFirstFrame() override;
  void OnFrame() override;
  // A uniform integer in [min, max) from a generator seeded by the clock at each call.
  int RandomNumber(int min, int max);

 private:
  void ResetLevelState();
  void DrawDoorCode();
  void ScatterItems();
  void ApplyDifficulty();
  void Bark();
};

}  // namespace hh
