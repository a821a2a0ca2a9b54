// ChaseMusic: the chase cue. While any pursuer sees the player (the seen flags PaSee, MaSee and
// DogSee, which each pursuer keeps for a moment after losing sight) the looping music of its own
// audio source plays; when the last one has lost him it fades out and stops. It only listens:
// no rule of the game reads it.
#pragma once

#include "platform/GameScript.h"

namespace hh {

class AudioSource;

class ChaseMusic : public GameScript {
 public:
  float Volume = 0.55f;          // under the catch's own sounds, which come at full scale
  float FadeInSeconds = 0.3f;    // a sighting is a shock: the music is there at once
  float FadeOutSeconds = 2.5f;   // losing him is a slow relief
  AudioSource* Music = nullptr;  // the object's own looping source

  void OnFirstFrame() override;
  void OnFrame() override;

  // True while a pursuer's seen flag is up.
  static bool AnyPursuerSees();
};

}  // namespace hh
