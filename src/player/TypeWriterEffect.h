// TypeWriterEffect: reveals a UI label's text one character at a time, `delay` seconds of game
// time per step. The reveal stops one character short: the label never shows the whole text.
#pragma once

#include <string>

#include "platform/GameScript.h"

namespace hh {

class TypeWriterEffect : public GameScript {
 public:
  float delay = 0.1f;       // seconds per character
  std::string fullText;     // what is revealed
  std::string currentText;  // the prefix last written to the label

  void OnFirstFrame() override;
  Sequence ShowText();
};

// The first `count` characters (UTF-8 code points) of `text`; the whole text when it is shorter.
std::string Utf8Prefix(const std::string& text, size_t count);
// The number of characters (UTF-8 code points) of `text`.
size_t Utf8Length(const std::string& text);

}  // namespace hh
