// Audio source calls go to the engine's audio backend.
#include "platform/Components.h"

#include "platform/Engine.h"

namespace hh {

void AudioSource::Play() {
  engine().audio().Play(*this);
}
void AudioSource::Stop() {
  engine().audio().Stop(*this);
}
void AudioSource::PlayOneShot(const std::string& clipName, float volumeScale) {
  engine().audio().PlayOneShot(*this, clipName, volume * volumeScale);
}
void AudioSource::Attached() {
  // An object that joins the world inactive stays silent here; ActiveChanged starts the clip once
  // the object is activated.
  if (playOnAwake && object().activeInHierarchy()) Play();
}
void AudioSource::Detached() {
  engine().audio().Remove(*this);
}
// Switching the object off stops the source, and switching it on restarts it only with
// playOnAwake.
void AudioSource::ActiveChanged() {
  if (!object().activeInHierarchy())
    Stop();
  else if (playOnAwake)
    Play();
}

}  // namespace hh
