// The web requests' libcurl is opened by name when first used: the game's own soname must open
// with every function a request calls, and a library that is missing or is not libcurl is
// reported by name instead of crashing the first request.
#include <gtest/gtest.h>

#include "platform/internal/network/CurlLibrary.h"
#include "support/CaseNames.h"

namespace hh::test {
namespace {

struct CurlCase {
  const char* name;
  const char* soname;
  const char* problemNames;  // nullptr: usable
};

const CurlCase kCases[] = {
    {"the game's libcurl", internal::kCurlLibrary, nullptr},
    {"a missing library", "libcurl-absent.so.99", "libcurl-absent.so.99"},
    // Opens, but is not libcurl: the first function a request needs is missing.
    {"another library", "libm.so.6", "curl_global_init"},
};

class CurlLibrary : public ::testing::TestWithParam<CurlCase> {};

TEST_P(CurlLibrary, OpensOrSaysWhyNot) {
  const CurlCase& c = GetParam();
  const std::string problem = internal::CurlLibraryProblem(c.soname);
  if (!c.problemNames) {
    EXPECT_EQ(problem, "");
  } else {
    EXPECT_NE(problem.find(c.problemNames), std::string::npos) << problem;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, CurlLibrary, ::testing::ValuesIn(kCases), CaseName());

}  // namespace
}  // namespace hh::test
