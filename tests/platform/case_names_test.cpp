// The test harness's case names: any text becomes a valid, readable gtest name.
#include <gtest/gtest.h>

#include "support/CaseNames.h"

namespace hh::test {
namespace {

// Checks the text-to-name conversion one row at a time: a row's text goes through TestNameFrom and
// must equal the expected string, while the row's own name labels the generated test.
struct NameCase {
  const char* name;
  const char* text;
  const char* expected;
};

class CaseNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(CaseNames, TextBecomesAValidReadableName) {
  EXPECT_EQ(TestNameFrom(GetParam().text), GetParam().expected);
}

// A dot between digits turns into an underscore, so 4.01 cannot read as 401. A text that is
// already valid keeps its lower-case start instead of being put into camel case.
INSTANTIATE_TEST_SUITE_P(
    Texts, CaseNames,
    ::testing::Values(NameCase{"ValidNameIsKept", "gm_wrench01", "gm_wrench01"},
                      NameCase{"SentenceInCamelCase", "right key from afar", "RightKeyFromAfar"},
                      NameCase{"DecimalsKeepTheirDigitsApart", "at 4.01", "At4_01"},
                      NameCase{"MinusSignSpelledOut", "drag -100", "DragMinus100"},
                      NameCase{"HyphenBetweenWordsOnlySeparates", "x-1", "X1"},
                      NameCase{"NonAsciiLettersOnlySeparate", "BAŞLANGIÇ", "BALANGI"},
                      NameCase{"NothingLeftGivesTheFallback", " - ", "Case"},
                      NameCase{"EmptyGivesTheFallback", "", "Case"}),
    CaseName());

}  // namespace
}  // namespace hh::test
