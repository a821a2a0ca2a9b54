// The audio backend behind AudioSource. The null backend keeps the state (what plays, how
// often) without a device, for the headless runner and the tests; the client's mixer plays it.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace hh {

class AudioSource;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual void Play(AudioSource& s) = 0;
  virtual void Stop(AudioSource& s) = 0;
  virtual void PlayOneShot(AudioSource& s, const std::string& clip, float volume) = 0;
  virtual void Remove(AudioSource& s) = 0;
  // Once a frame: ends finished clips (the null backend needs the clip lengths for that).
  virtual void Update(double now) = 0;
  // The world pauses (focus lost) and resumes.
  virtual void SetPaused(bool /*paused*/) {}
};

// Keeps state only. A non-looping clip stops after its length (read from the WAV header) in
// real seconds; an unknown clip counts as 1 second.
class NullAudio : public AudioBackend {
 public:
  explicit NullAudio(std::string soundsDir) : soundsDir_(std::move(soundsDir)) {}
  void Play(AudioSource& s) override;
  void Stop(AudioSource& s) override;
  void PlayOneShot(AudioSource& s, const std::string& clip, float volume) override;
  void Remove(AudioSource& s) override;
  void Update(double now) override;
  int playCount = 0;  // clips started (plays and one-shots), for tests

 private:
  double ClipLength(const std::string& clip);  // seconds, cached
  std::string soundsDir_;
  std::vector<AudioSource*> sources_;  // played at least once and not removed
  std::map<std::string, double> lengths_;
};

// Length in seconds of a PCM WAV file, or a negative value when it is not readable.
double WavLengthSeconds(const std::string& path);

}  // namespace hh
