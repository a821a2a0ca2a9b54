// The client's audio backend: an SDL audio device fed by a software mixer.
//
// Each AudioSource owns one voice (Play restarts it, Stop ends it, loop repeats it) and may start
// any number of one-shot voices over it. Clips are WAV files under the sounds folder, converted
// once to the mixer's format (mono 16-bit at kRate) and cached. Once a frame Update() sets every
// voice's gain from its source's volume and, for 3D sources (spatialBlend > 0), its distance to
// the listener (the active camera): full at 0 m, silent at maxDistance metres, linear between.
// It also marks sources whose clip has ended as not playing. A voice glides to a new gain over
// kGainGlide samples instead of jumping, so a fade made of one step a frame has no zipper.
//
// Threads: SDL calls the mixer from its audio thread; every change to the voices is made under
// SDL_LockAudioDevice. Without a device (no audio driver, or `openDevice` off) the mixer keeps
// the null backend's behaviour, or mixes only when Pull() asks (tests, capture).
#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/Audio.h"

namespace hh {

class Engine;

class AudioMixer : public AudioBackend {
 public:
  static constexpr int kRate = 22050;     // Hz, the rate our clips are made at
  static constexpr int kGainGlide = 220;  // samples (10 ms) over which a gain change is spread

  struct Options {
    bool openDevice = true;  // false: no device; the voices advance only through Pull()
    int bufferFrames = 512;  // device buffer, samples (23 ms at kRate)
  };

  AudioMixer(Engine& engine, std::string soundsDir, Options options);
  AudioMixer(Engine& engine, std::string soundsDir) : AudioMixer(engine, soundsDir, Options{}) {}
  ~AudioMixer() override;
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  void Play(AudioSource& s) override;
  void Stop(AudioSource& s) override;
  void PlayOneShot(AudioSource& s, const std::string& clip, float volume) override;
  void Remove(AudioSource& s) override;
  void Update(double now) override;
  void SetPaused(bool paused) override;

  // True when an SDL audio device is open and fed by this mixer.
  bool deviceOpen() const { return device_ != 0; }
  // True while the device runs (open and not paused).
  bool devicePlaying() const {
    return device_ != 0 && SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_PLAYING;
  }
  // True when the mixer plays through a device or Pull(); false when it fell back to state only.
  bool mixing() const { return !fallback_; }
  // Voices sounding now (source voices and one-shots).
  int activeVoices() const;
  // Mixes the next `frames` samples (mono, -1..1) as the device would, advancing every voice.
  void Pull(float* out, int frames);

 private:
  struct Clip {
    std::vector<int16_t> samples;  // mono at kRate
    // As SDL makes float of 16-bit samples: a power-of-two scale, so exact.
    static float ToFloat(int16_t s) { return static_cast<float>(s) * (1.0f / 32768.0f); }
  };
  struct Voice {
    AudioSource* source = nullptr;
    bool oneShot = false;
    std::shared_ptr<const Clip> clip;  // null: the clip could not be loaded (silent, 1 s)
    size_t position = 0;               // next sample
    bool loop = false;
    float volume = 1;      // one-shots: the volume given at the start
    float gain = 0;        // volume after distance, set by Update
    float applied = -1;    // gain of the last mixed sample; below 0 = none mixed yet
    double silentEnd = 0;  // real seconds: when a voice without a clip ends
    bool done = false;     // set by the mixer when a non-looping clip has run out
  };

  static void Callback(void* self, Uint8* stream, int len);
  void Mix(float* out, int frames);  // with the device lock held
  std::shared_ptr<const Clip> LoadClip(const std::string& name);
  Voice MakeVoice(AudioSource& s, const std::string& clip);
  float GainFor(const AudioSource& s, float volume) const;
  void Lock();
  void Unlock();

  Engine& engine_;
  std::string soundsDir_;
  SDL_AudioDeviceID device_ = 0;
  bool ownsSubsystem_ = false;
  bool fallback_ = false;
  std::unique_ptr<NullAudio> null_;  // the behaviour without a device
  std::map<std::string, std::shared_ptr<const Clip>> clips_;
  std::set<std::string> missing_;  // clips already reported as unreadable
  std::vector<Voice> voices_;
};

}  // namespace hh
