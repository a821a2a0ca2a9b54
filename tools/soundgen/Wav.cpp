#include "Wav.h"

#include <string_view>

namespace hh::soundgen {

namespace {

void Put(std::vector<uint8_t>& out, std::string_view tag) {
  out.insert(out.end(), tag.begin(), tag.end());
}

// Little-endian whatever the machine's byte order.
void PutLE(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

}  // namespace

std::vector<uint8_t> EncodeWav(const std::vector<int16_t>& samples, int sampleRate) {
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  std::vector<uint8_t> out;
  out.reserve(44 + dataBytes);
  Put(out, "RIFF");
  PutLE(out, 36 + dataBytes, 4);
  Put(out, "WAVE");
  Put(out, "fmt ");
  PutLE(out, 16, 4);  // fmt chunk size
  PutLE(out, 1, 2);   // PCM
  PutLE(out, 1, 2);   // mono
  PutLE(out, static_cast<uint32_t>(sampleRate), 4);
  PutLE(out, static_cast<uint32_t>(sampleRate) * 2, 4);  // bytes per second
  PutLE(out, 2, 2);                                      // bytes per frame
  PutLE(out, 16, 2);                                     // bits per sample
  Put(out, "data");
  PutLE(out, dataBytes, 4);
  for (int16_t s : samples) PutLE(out, static_cast<uint16_t>(s), 2);
  return out;
}

}  // namespace hh::soundgen
