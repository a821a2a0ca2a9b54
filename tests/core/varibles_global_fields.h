// Helpers for tests over every field of the shared state: a value that differs from each
// field's initial value, so a test can tell a field that was reset from one that was kept.
#pragma once

#include <string>

#include "platform/Math.h"

namespace hh::test {

inline int Dirty(int initial) {
  return initial + 7;
}
inline float Dirty(float initial) {
  return initial + 7.5f;
}
inline bool Dirty(bool initial) {
  return !initial;
}
inline std::string Dirty(const std::string& initial) {
  return initial + "dirty";
}
inline std::string Dirty(const char* initial) {
  return std::string(initial) + "dirty";
}
inline Vec3 Dirty(const Vec3& initial) {
  return initial + Vec3(1, 2, 3);
}

}  // namespace hh::test
