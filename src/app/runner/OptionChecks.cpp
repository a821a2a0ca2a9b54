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
          uint64_t v = 0;
          res = std::from_chars(first, last, v);
        }
        if (res.ec == std::errc::result_out_of_range) return "out of range: " + text;
        if (res.ec != std::errc() || res.ptr != last) return "expected a whole number, got " + text;
        return "";
      },
      allowNegative ? "INT" : "UINT");
}

}  // namespace hh
