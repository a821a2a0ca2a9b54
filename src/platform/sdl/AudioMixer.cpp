/*
 * Plays the game's sounds by adding up voices into one mono float stream. The game's side loads
 * clips, adds and removes voices and sets their target gains, while SDL's audio thread reads them
 * through Callback() and Mix(); the device lock guards the voice list they share. The mixer only
 * marks a voice as done, and Update() later removes it and clears its source's playing flag, so
 * Update() has to be called regularly. If no device can be opened, the calls go to a NullAudio
 * instead.
 */
#include "platform/sdl/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/Components.h"
#include "platform/Engine.h"

namespace hh {

AudioMixer::AudioMixer(Engine& engine, std::string soundsDir, Options options)
    : engine_(engine), soundsDir_(std::move(soundsDir)) {
  // With neither a device nor a NullAudio, voices are still kept, but they advance only when
  // Pull() is called.
  if (!options.openDevice) return;
  // Audio started by someone else is used but not shut down; the destructor quits the subsystem
  // only if it was started here.
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      engine_.Log(std::string("audio: no audio driver, playing silently (") + SDL_GetError() + ")");
      fallback_ = true;
    } else {
      ownsSubsystem_ = true;
    }
  }
  if (!fallback_) {
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = static_cast<Uint16>(options.bufferFrames);
    want.callback = &AudioMixer::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to whatever the hardware wants behind the callback.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
      engine_.Log(std::string("audio: cannot open a device, playing silently (") + SDL_GetError() +
                  ")");
      fallback_ = true;
    } else {
      // SDL opens a device paused, so the callback starts running from here.
      SDL_PauseAudioDevice(device_, 0);
    }
  }
  if (fallback_) null_ = std::make_unique<NullAudio>(soundsDir_);
}

AudioMixer::~AudioMixer() {
  // Closing the device ends the callbacks before the voices they read are destroyed, and must come
  // before the subsystem is shut down.
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioMixer::Lock() {
  // Without a device there is no audio thread, so there is nothing to lock against.
  if (device_ != 0) SDL_LockAudioDevice(device_);
}
void AudioMixer::Unlock() {
  if (device_ != 0) SDL_UnlockAudioDevice(device_);
}

// --- clips

std::shared_ptr<const AudioMixer::Clip> AudioMixer::LoadClip(const std::string& name) {
  // A failed load is cached as a null pointer and returned from here as well, so the file is not
  // tried again.
  if (auto it = clips_.find(name); it != clips_.end()) return it->second;
  std::shared_ptr<const Clip> result;
  const std::string path = soundsDir_ + "/" + name + ".wav";
  SDL_AudioSpec wav{};
  Uint8* data = nullptr;
  Uint32 length = 0;
  if (!name.empty() && SDL_LoadWAV(path.c_str(), &wav, &data, &length)) {
    // Kept as 16-bit (what our clips are made in): half the memory of float, the same
    // samples, made float as they are mixed.
    SDL_AudioCVT cvt{};
    const int built =
        SDL_BuildAudioCVT(&cvt, wav.format, wav.channels, wav.freq, AUDIO_S16SYS, 1, kRate);
    if (built >= 0) {
      // SDL converts in place and may need more room than the input: 1000 bytes with len_mult 4
      // need a buffer of 4000.
      std::vector<Uint8> buf(static_cast<size_t>(length) * std::max(1, cvt.len_mult));
      std::memcpy(buf.data(), data, length);
      cvt.buf = buf.data();
      cvt.len = static_cast<int>(length);
      // A result of 0 from SDL_BuildAudioCVT means no conversion is needed and SDL_ConvertAudio is
      // not called, so the final length has to be set here.
      cvt.len_cvt = cvt.len;
      if (built == 0 || SDL_ConvertAudio(&cvt) == 0) {
        auto clip = std::make_shared<Clip>();
        clip->samples.resize(static_cast<size_t>(cvt.len_cvt) / sizeof(int16_t));
        std::memcpy(clip->samples.data(), buf.data(), clip->samples.size() * sizeof(int16_t));
        result = std::move(clip);
      }
    }
    SDL_FreeWAV(data);
  }
  // A missing clip is reported once and stays missing (no retry every frame).
  if (!result && missing_.insert(name).second)
    engine_.Log("audio: cannot load clip '" + name + "' (" + path + ")");
  clips_[name] = result;
  return result;
}

// --- voices

float AudioMixer::GainFor(const AudioSource& s, float volume) const {
  // spatialBlend mixes full volume with a gain that falls in a straight line to 0 at maxDistance.
  // At distance 5 of 20 that gain is 0.75; with blend 0.5 the attenuation is 0.875, and volume 0.8
  // gives 0.7. Without an active camera distance has no effect, and a maxDistance of 0 or less
  // silences the spatial part.
  float attenuation = 1.0f;
  if (s.spatialBlend > 0) {
    float distanceGain = 1.0f;
    if (const Camera* listener = engine_.ActiveCamera()) {
      const float d = glm::length(s.object().position() - listener->object().position());
      distanceGain = s.maxDistance > 0 ? std::clamp(1.0f - d / s.maxDistance, 0.0f, 1.0f) : 0.0f;
    }
    const float blend = std::clamp(s.spatialBlend, 0.0f, 1.0f);
    attenuation = 1.0f - blend + blend * distanceGain;
  }
  return std::max(0.0f, volume) * attenuation;
}

AudioMixer::Voice AudioMixer::MakeVoice(AudioSource& s, const std::string& clip) {
  Voice v;
  v.source = &s;
  v.clip = LoadClip(clip);
  // A voice whose clip could not be loaded still counts as playing for one second, then Update()
  // ends it.
  v.silentEnd = engine_.time().unscaledTime + 1.0;
  return v;
}

void AudioMixer::Play(AudioSource& s) {
  if (null_) return null_->Play(s);
  // The voice is made before the lock is taken, because loading a file under the lock would hold
  // up the audio thread.
  Voice v = MakeVoice(s, s.clip);
  v.loop = s.loop;
  v.gain = GainFor(s, s.volume);
  s.playing_ = true;
  s.playStartTime_ = engine_.time().unscaledTime;
  Lock();
  // Play restarts the source's voice from the beginning.
  std::erase_if(voices_, [&](const Voice& o) { return o.source == &s && !o.oneShot; });
  voices_.push_back(std::move(v));
  Unlock();
}

void AudioMixer::Stop(AudioSource& s) {
  if (null_) return null_->Stop(s);
  s.playing_ = false;
  Lock();
  // Only the source's main voice ends; its one-shots play on.
  std::erase_if(voices_, [&](const Voice& o) { return o.source == &s && !o.oneShot; });
  Unlock();
}

void AudioMixer::PlayOneShot(AudioSource& s, const std::string& clip, float volume) {
  if (null_) return null_->PlayOneShot(s, clip, volume);
  Voice v = MakeVoice(s, clip);
  v.oneShot = true;
  v.volume = volume;
  v.gain = GainFor(s, volume);
  ++s.oneShots_;
  Lock();
  voices_.push_back(std::move(v));
  Unlock();
}

void AudioMixer::Remove(AudioSource& s) {
  if (null_) return null_->Remove(s);
  s.playing_ = false;
  // A source that leaves the world takes its one-shots with it.
  Lock();
  // Voices hold a bare pointer to their source and Update() reads through it, so this must run
  // before the source is destroyed.
  std::erase_if(voices_, [&](const Voice& o) { return o.source == &s; });
  Unlock();
}

void AudioMixer::Update(double now) {
  if (null_) return null_->Update(now);
  Lock();
  std::erase_if(voices_, [&](Voice& v) {
    // A voice with a clip ends when Mix() has marked it done. One without a clip ends by time,
    // started at 10.0 on the first update at 11.0 or later, unless it loops: then it stays until
    // stopped.
    const bool ended = v.done || (!v.clip && !v.loop && now >= v.silentEnd);
    if (ended) {
      if (!v.oneShot) v.source->playing_ = false;
      return true;
    }
    v.gain = GainFor(*v.source, v.oneShot ? v.volume : v.source->volume);
    return false;
  });
  Unlock();
}

void AudioMixer::SetPaused(bool paused) {
  if (null_) return null_->SetPaused(paused);
  // A paused device makes no callbacks, so the voices keep their positions and go on from there.
  if (device_ != 0) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

int AudioMixer::activeVoices() const {
  if (null_) return 0;
  auto* self = const_cast<AudioMixer*>(this);
  self->Lock();
  // Voices without a clip are counted too until Update() removes them.
  const int n = static_cast<int>(
      std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.done; }));
  self->Unlock();
  return n;
}

// --- mixing

void AudioMixer::Callback(void* self, Uint8* stream, int len) {
  // SDL holds the device lock while it calls us.
  static_cast<AudioMixer*>(self)->Mix(reinterpret_cast<float*>(stream),
                                      len / static_cast<int>(sizeof(float)));
}

void AudioMixer::Pull(float* out, int frames) {
  Lock();
  Mix(out, frames);
  Unlock();
}

void AudioMixer::Mix(float* out, int frames) {
  std::fill(out, out + frames, 0.0f);
  for (Voice& v : voices_) {
    if (v.done || !v.clip) continue;
    const std::vector<int16_t>& samples = v.clip->samples;
    // An empty clip has no sample to read, and a loop over it would wrap to 0 and read past the
    // end. A looping one stays as a silent voice.
    if (samples.empty()) {
      v.done = !v.loop;
      continue;
    }
    // A negative value marks a voice not mixed yet: it starts at its target gain instead of
    // gliding up to it.
    if (v.applied < 0) v.applied = v.gain;
    // Gain changes are spread over samples to avoid clicks. The step comes from the difference
    // left at the start of each block, and the last step lands exactly on the target.
    const float glideStep = (v.gain - v.applied) / kGainGlide;
    for (int i = 0; i < frames; ++i) {
      // Checked before reading, so a loop wraps without a gap: after the last sample of a 3-sample
      // clip the position is 3 and goes back to 0.
      if (v.position >= samples.size()) {
        if (!v.loop) {
          v.done = true;
          break;
        }
        v.position = 0;
      }
      if (v.applied != v.gain)
        v.applied =
            std::abs(v.gain - v.applied) <= std::abs(glideStep) ? v.gain : v.applied + glideStep;
      out[i] += Clip::ToFloat(samples[v.position++]) * v.applied;
    }
    // A clip that ends exactly at the block's end is finished too.
    if (!v.loop && v.position >= samples.size()) v.done = true;
  }
  // Voices are summed without scaling, so loud ones together can leave the range: 0.7 and 0.7 make
  // 1.4, cut to 1.
  for (int i = 0; i < frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace hh
