// Placeholder null audio; the full one (clip lengths from the WAV headers) lands with the mixer.
#include "platform/Audio.h"

#include "platform/Components.h"

namespace hh {

void NullAudio::Play(AudioSource& s) {
  s.playing_ = true;
  ++playCount;
}
void NullAudio::Stop(AudioSource& s) {
  s.playing_ = false;
}
void NullAudio::PlayOneShot(AudioSource& s, const std::string&, float) {
  ++s.oneShots_;
  ++playCount;
}
void NullAudio::Remove(AudioSource& s) {
  s.playing_ = false;
}
void NullAudio::Update(double) {}
double WavLengthSeconds(const std::string&) {
  return -1;
}

}  // namespace hh
