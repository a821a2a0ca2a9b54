/*
 * Turns one NAME=VALUE text into a write to a static field of VariblesGlobal. The field list macro
 * expands into one name test per field, and the field's type picks the Parse overload for the
 * value and the TypeName overload for the message. A value is parsed into a temporary first, so a
 * refused one leaves the field as it was.
 */
#include "app/runner/SharedStateSetting.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <vector>

#include "core/VariblesGlobal.h"

namespace hh {

namespace {

// from_chars stops at the first character it cannot use, so "12abc" is caught by the end test. It
// takes no leading space or plus sign. For floats it also accepts "inf" and "nan", which the
// finite test refuses.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  if (ec != std::errc() || ptr != end) return false;
  if constexpr (std::is_floating_point_v<T>) return std::isfinite(out);
  return true;
}

bool Parse(const std::string& text, int& out) {
  return ParseNumber(text, out);
}
bool Parse(const std::string& text, float& out) {
  return ParseNumber(text, out);
}
bool Parse(const std::string& text, bool& out) {
  if (text == "true" || text == "1") return out = true, true;
  if (text == "false" || text == "0") return out = false, true;
  return false;
}
bool Parse(const std::string& text, std::string& out) {
  out = text;
  return true;
}
bool Parse(const std::string& text, Vec3& out) {
  std::vector<std::string> parts;
  std::stringstream ss(text);
  for (std::string p; std::getline(ss, p, ',');) parts.push_back(p);
  // getline yields no last empty part, so "1,2,3," also splits into three and needs the comma
  // test. Empty text has no parts, so back() is not reached on it.
  if (parts.size() != 3 || text.back() == ',') return false;
  Vec3 v;
  for (int i = 0; i < 3; ++i)
    if (!ParseNumber(parts[i], v[i])) return false;
  out = v;
  return true;
}

const char* TypeName(int) {
  return "a whole number";
}
const char* TypeName(float) {
  return "a number";
}
const char* TypeName(bool) {
  return "true or false";
}
const char* TypeName(const std::string&) {
  return "a text";
}
const char* TypeName(const Vec3&) {
  return "a position x,y,z";
}

}  // namespace

bool ApplySharedStateSetting(const std::string& assignment, std::string& error) {
  const size_t eq = assignment.find('=');
  if (eq == std::string::npos || eq == 0) {
    error = "--set '" + assignment + "': expected NAME=VALUE";
    return false;
  }
  // The split is at the first '=', so a text value may itself contain '='.
  const std::string name = assignment.substr(0, eq), value = assignment.substr(eq + 1);
#define HH_SET_FIELD(type, field, initial)                                                \
  if (name == #field) {                                                                   \
    type parsed{};                                                                        \
    if (!Parse(value, parsed)) {                                                          \
      error = "--set " + name + "='" + value + "': " #field " takes " + TypeName(parsed); \
      return false;                                                                       \
    }                                                                                     \
    VariblesGlobal::field = parsed;                                                       \
    return true;                                                                          \
  }
  HH_VARIBLES_GLOBAL_FIELDS(HH_SET_FIELD)
#undef HH_SET_FIELD
  error = "--set " + name + ": no shared-state field of that name (names are case-sensitive)";
  return false;
}

}  // namespace hh
