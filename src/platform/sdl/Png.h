// Writes RGBA8 pixels (rows top to bottom) as a PNG file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace hh::gl {

bool WritePng(const std::string& path, const std::vector<uint8_t>& rgba, int width, int height);

}  // namespace hh::gl
