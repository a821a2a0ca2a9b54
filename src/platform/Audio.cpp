// The null audio backend (state only) and the WAV header reader both backends share.
#include "platform/Audio.h"

#include <algorithm>
#include <cstdint>
#include <fstream>

#include "platform/Components.h"
#include "platform/Engine.h"

namespace hh {

namespace {

// Starts at the last, most significant byte, so the host's byte order does not matter: 44 AC (hex)
// gives AC44, which is 44100. At most 4 bytes fit the result.
uint32_t ReadLE(const unsigned char* p, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}

double Now(const AudioSource& s) {
  return s.engine().time().unscaledTime;
}

}  // namespace

double WavLengthSeconds(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return -1;
  in.seekg(0, std::ios::end);
  const std::streamoff fileSize = in.tellg();
  in.seekg(0);
  unsigned char riff[12];
  if (!in.read(reinterpret_cast<char*>(riff), 12)) return -1;
  if (std::string(riff, riff + 4) != "RIFF" || std::string(riff + 8, riff + 12) != "WAVE")
    return -1;
  uint32_t rate = 0, blockAlign = 0;
  bool haveFmt = false;
  // Chunks in any order; each is padded to an even size.
  while (true) {
    unsigned char head[8];
    // Also the way out for a file that ends without a data chunk.
    if (!in.read(reinterpret_cast<char*>(head), 8)) return -1;
    const std::string id(head, head + 4);
    const uint32_t size = ReadLE(head + 4, 4);
    const std::streamoff body = in.tellg();
    if (id == "fmt ") {
      unsigned char fmt[16];
      if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) return -1;
      const uint32_t format = ReadLE(fmt, 2);
      // PCM, IEEE float, or the extensible header that wraps either.
      if (format != 1 && format != 3 && format != 0xFFFE) return -1;
      rate = ReadLE(fmt + 4, 4);
      blockAlign = ReadLE(fmt + 12, 2);
      haveFmt = true;
    } else if (id == "data") {
      if (!haveFmt || rate == 0 || blockAlign == 0) return -1;
      // A header written while streaming may claim more than the file holds.
      const std::streamoff available = std::max<std::streamoff>(0, fileSize - body);
      const std::streamoff bytes = std::min<std::streamoff>(size, available);
      // The integer division drops a partial last frame. 176400 bytes at 4 bytes a frame and 44100
      // frames a second give 1 second.
      return static_cast<double>(bytes / blockAlign) / rate;
    }
    // Counted from the chunk's body, so whatever a longer fmt chunk holds past its 16 bytes read
    // is skipped too. A chunk of 5 bytes moves on by 6.
    in.seekg(body + size + (size & 1));
  }
}

// --- NullAudio

double NullAudio::ClipLength(const std::string& clip) {
  auto it = lengths_.find(clip);
  if (it != lengths_.end()) return it->second;
  double len = WavLengthSeconds(soundsDir_ + "/" + clip + ".wav");
  if (len < 0) len = 1.0;
  // The 1 second fallback is cached as well, so a missing file is tried once per clip name.
  lengths_[clip] = len;
  return len;
}

void NullAudio::Play(AudioSource& s) {
  s.playing_ = true;
  s.playStartTime_ = Now(s);
  ++playCount;
  // Listed once however often it plays; a repeated Play only restarts its time.
  if (std::find(sources_.begin(), sources_.end(), &s) == sources_.end()) sources_.push_back(&s);
}

void NullAudio::Stop(AudioSource& s) {
  s.playing_ = false;
}

void NullAudio::PlayOneShot(AudioSource& s, const std::string&, float) {
  // A one-shot leaves playing_ alone, so Update has nothing to end for it.
  ++s.oneShots_;
  ++playCount;
}

void NullAudio::Remove(AudioSource& s) {
  s.playing_ = false;
  // The list holds plain pointers, so a source has to be removed before it is destroyed, or Update
  // would follow a dangling one.
  std::erase(sources_, &s);
}

// now must come from the same unscaled clock that Play stamps into playStartTime_.
void NullAudio::Update(double now) {
  for (AudioSource* s : sources_)
    if (s->playing_ && !s->loop && now - s->playStartTime_ >= ClipLength(s->clip))
      s->playing_ = false;
}

}  // namespace hh
