// HidingHeartbeat: a heartbeat while the player hides in a cabinet and a pursuer is near. Hiding
// is the cabinet's state: the player marked hidden (PlayerHide) and its leave button
// "icoShowMe" on the screen (a catch marks him hidden too, but puts no button up). A pursuer is
// near when it stands within NearDistance of the player's body. The beat fades in and out with
// the danger. It only listens: no rule of the game reads it.
#pragma once

#include <vector>

#include "platform/GameScript.h"

namespace hh {

class AudioSource;

class HidingHeartbeat : public GameScript {
 public:
  float NearDistance = 10.0f;  // metres from the player's body
  float Volume = 1.0f;
  float FadeInSeconds = 0.5f;
  float FadeOutSeconds = 1.5f;
  ObjectRef Player;              // "FPSController"
  AudioSource* Heart = nullptr;  // the object's own looping source

  void OnFirstFrame() override;
  void OnFrame() override;

  bool PlayerHidesInACabinet() const;
  bool PursuerNear() const;

 private:
  std::vector<ObjectRef> pursuers_;  // every pursuer of the scene, found at the first frame
};

}  // namespace hh
