// 16-bit mono PCM WAV files: the only format the game's clips use.
#pragma once

#include <cstdint>
#include <vector>

namespace hh::soundgen {

// A complete RIFF/WAVE file (44-byte header, then little-endian samples).
std::vector<uint8_t> EncodeWav(const std::vector<int16_t>& samples, int sampleRate);

}  // namespace hh::soundgen
