// CueFade: the shared fade of the atmosphere cues (the chase music, the heartbeat). A cue that
// comes on starts its looping source at silence and rises to its volume; one that goes off falls
// to silence and then stops, so neither start nor end clicks.
#pragma once

#include <algorithm>

#include "platform/Components.h"

namespace hh {

// One frame of `dt` seconds: towards `volume` over `fadeIn` seconds while `on`, towards silence
// over `fadeOut` seconds (and then stopped) while not.
inline void StepCueFade(AudioSource& s, bool on, float volume, float fadeIn, float fadeOut,
                        float dt) {
  if (on) {
    if (!s.isPlaying()) {
      s.volume = 0.0f;
      s.Play();
    }
    s.volume = fadeIn > 0 ? std::min(volume, s.volume + volume * dt / fadeIn) : volume;
  } else if (s.isPlaying()) {
    s.volume = fadeOut > 0 ? s.volume - volume * dt / fadeOut : 0.0f;
    if (s.volume <= 0.0f) {
      s.volume = 0.0f;
      s.Stop();
    }
  }
}

}  // namespace hh
