// SaveLoadG: the progress file ("save.txt" in the JSON file store): the look sensitivity, the
// highest chapter finished and the four achievements. Saving and loading never stop the game:
// every failure is dropped silently.
#pragma once

#include "platform/GameScript.h"

namespace hh {

class Engine;

class SaveLoadG : public GameScript {
 public:
  static constexpr const char* kRootName = "save.txt";
  // Writes the six values; members the file holds under other keys stay.
  static void SaveData(Engine& engine);
  // Reads the six values in order, each stored at once, then saves. A failure (no file, broken
  // JSON, a file too deep or too large or not a regular file, a missing key, an unparsable
  // number, a sensitivity outside 0.01-10) ends the load there and nothing is written.
  static void LoadData(Engine& engine);

  // Load if the file exists, else save (which creates it).
  void OnFirstFrame() override;
  void SaveDataOp() { SaveData(engine()); }
  void LoadDataOp() { LoadData(engine()); }
};

// The persistent preference through which the ad layer reports a rewarded ad.
constexpr const char* kRewardPreference = "reward";
enum RewardState { kRewardNothing = 0, kRewardPaid = 1, kRewardFailed = 2 };

}  // namespace hh
