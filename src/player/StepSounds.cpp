/*
 * Polls both axes every frame, and checks isPlaying first so that a held axis does not call Play
 * again while the sound runs.
 */
#include "player/StepSounds.h"

#include "platform/Components.h"
#include "platform/Engine.h"
#include "platform/ScriptRegistry.h"

namespace hh {

void StepSounds::OnFrame() {
  auto* audio = self().Get<AudioSource>();
  if (!audio) return;
  const Input& in = engine().input();
  const bool moving = in.GetAxis("Horizontal") != 0.0f || in.GetAxis("Vertical") != 0.0f;
  if (!moving) {
    audio->Stop();
  } else if (!audio->isPlaying()) {
    audio->Play();
  }
}

HH_SCRIPT(StepSounds) {}

}  // namespace hh
