// Names for the cases of a parameterised suite, so every test name reads as words and stays the
// same from build to build. Without a name generator gtest numbers the cases and CTest shows the
// raw bytes of each case, pointers included: a name from a log would not match the next build.
//
//   INSTANTIATE_TEST_SUITE_P(Cases, MoverGaps, ::testing::Values(...), CaseName());
//       // the case's `name` member, its PrintTo / operator<< text, or the value if it is text
//   INSTANTIATE_TEST_SUITE_P(Cases, MoverGaps, ::testing::Values(...),
//                            CaseNameFrom([](const GapCase& c) { return Words("gap", c.gap); }));
//       // a case with no name: described from its fields
//
// The text becomes a valid gtest name: a name of letters, digits and '_' is kept as it is, other
// text is joined in CamelCase ("right key at 4.01" -> "RightKeyAt4_01", "-90" -> "Minus90").
#pragma once

#include <gtest/gtest.h>

#include <concepts>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace hh::test {

// `text` as a valid gtest name; `fallback` when nothing of it is left.
std::string TestNameFrom(std::string_view text, std::string_view fallback = "Case");

// Words for a describer: each argument printed, a space between ("at", 4.01f -> "at 4.01").
template <class... Parts>
std::string Words(const Parts&... parts) {
  std::ostringstream os;
  bool first = true;
  ((os << (first ? "" : " ") << parts, first = false), ...);
  return os.str();
}

namespace case_names {

template <class T>
concept HasName = requires(const T& c) {
  std::string_view(c.name);
};
template <class T>
concept HasPrintTo = requires(const T& c, std::ostream* os) {
  PrintTo(c, os);
};
template <class T>
concept Streams = requires(const T& c, std::ostream& os) {
  os << c;
};
template <class T>
concept Text = std::convertible_to<const T&, std::string_view>;

template <class T>
std::string Describe(const T& c) {
  if constexpr (HasName<T>) {
    return std::string(std::string_view(c.name));
  } else if constexpr (Text<T>) {
    return std::string(std::string_view(c));
  } else if constexpr (HasPrintTo<T>) {
    std::ostringstream os;
    PrintTo(c, &os);
    return os.str();
  } else if constexpr (Streams<T> && !std::is_enum_v<T>) {
    std::ostringstream os;
    os << c;
    return os.str();
  } else {
    static_assert(sizeof(T) == 0,
                  "this case has no name: give it a `name` member, a PrintTo, or use "
                  "CaseNameFrom(describe)");
    return {};
  }
}

}  // namespace case_names

// The name generator of a suite whose cases name themselves.
struct CaseName {
  template <class P>
  std::string operator()(const ::testing::TestParamInfo<P>& info) const {
    return TestNameFrom(case_names::Describe(info.param), "Case" + std::to_string(info.index));
  }
};

// The name generator of a suite whose cases are described by `describe(const Case&)`.
template <class Describe>
auto CaseNameFrom(Describe describe) {
  return [describe](const auto& info) {
    return TestNameFrom(describe(info.param), "Case" + std::to_string(info.index));
  };
}

}  // namespace hh::test
