#include "CaseNames.h"

#include <cctype>

namespace hh::test {
namespace {

bool IsWordChar(char ch) {
  return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_';
}
bool IsDigit(char ch) {
  return std::isdigit(static_cast<unsigned char>(ch));
}

}  // namespace

std::string TestNameFrom(std::string_view text, std::string_view fallback) {
  bool valid = !text.empty();
  for (char ch : text) valid = valid && IsWordChar(ch);
  if (valid) return std::string(text);

  // CamelCase over the runs of letters and digits; everything else (spaces, signs, bytes of
  // non-ASCII letters) only separates words.
  std::string name;
  bool wordStart = true;
  for (size_t i = 0; i < text.size(); ++i) {
    char ch = text[i];
    if (!IsWordChar(ch)) {
      bool signOfNumber = ch == '-' && i + 1 < text.size() && IsDigit(text[i + 1]) &&
                          (i == 0 || !IsWordChar(text[i - 1]));
      if (signOfNumber) name += "Minus";
      wordStart = true;
      continue;
    }
    // Two numbers side by side ("4.01", "1/60") keep a '_' so their digits stay apart.
    if (wordStart && IsDigit(ch) && !name.empty() && IsDigit(name.back())) name += '_';
    name += wordStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(ch))) : ch;
    wordStart = false;
  }
  return name.empty() ? std::string(fallback) : name;
}

}  // namespace hh::test
