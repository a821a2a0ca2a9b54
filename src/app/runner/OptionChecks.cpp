/*
 * Checks option texts before a run uses them. Each validator returns an empty string to accept and
 * a message to refuse, as CLI11 expects. The screenshot validator runs the same parser that yields
 * the values, so both accept the same texts.
 */
#include "app/runner/OptionChecks.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace hh {

CLI::Validator FrameTimeCheck() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        char* end = nullptr;
        const double v = std::strtod(text.c_str(), &end);
        // The parse must end at the end of the text, so "0.02s" is refused.
        if (text.empty() || *end != '\0' || !std::isfinite(v) || v <= 0 || v > 1)
          return "expected seconds above 0 and at most 1, got " + text;
        return "";
      },
      "SECONDS");
}

CLI::Validator WholeNumberCheck(bool allowNegative) {
  return CLI::Validator(
      [allowNegative](std::string& text) -> std::string {
        const char* first = text.data();
        const char* last = text.data() + text.size();
        std::from_chars_result res{};
        if (allowNegative) {
          int64_t v = 0;
          res = std::from_chars(first, last, v);
        } else {
          // An unsigned parse takes no minus sign, so "-3" is refused as not a whole number.
          uint64_t v = 0;
          res = std::from_chars(first, last, v);
        }
        if (res.ec == std::errc::result_out_of_range) return "out of range: " + text;
        // Digits followed by something else, as in "12x", parse without an error but stop early,
        // which the pointer shows.
        if (res.ec != std::errc() || res.ptr != last) return "expected a whole number, got " + text;
        return "";
      },
      allowNegative ? "INT" : "UINT");
}

bool ParseScreenshotAt(const std::string& text, long& frame, std::string& file,
                       std::string& error) {
  const size_t colon = text.find(':');
  // Neither side of the colon may be empty.
  if (colon == std::string::npos || colon == 0 || colon + 1 == text.size()) {
    error = "expected FRAME:FILE, got " + text;
    return false;
  }
  long v = 0;
  const char* first = text.data();
  const char* last = text.data() + colon;
  const auto res = std::from_chars(first, last, v);
  if (res.ec != std::errc() || res.ptr != last || v < 1) {
    error = "expected a frame of 1 or more before the colon, got " + text;
    return false;
  }
  // The outputs are written only on success. The first colon splits the text, so "120:a:b.png"
  // gives frame 120 and file "a:b.png".
  frame = v;
  file = text.substr(colon + 1);
  return true;
}

CLI::Validator ScreenshotAtCheck() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        long frame = 0;
        std::string file, error;
        return ParseScreenshotAt(text, frame, file, error) ? "" : error;
      },
      "FRAME:FILE");
}

}  // namespace hh
