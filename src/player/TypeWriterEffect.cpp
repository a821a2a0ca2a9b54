#include "player/TypeWriterEffect.h"

#include "platform/ScriptRegistry.h"
#include "platform/UI.h"

namespace hh {

namespace {

// A byte that continues a UTF-8 sequence (10xxxxxx).
bool IsContinuation(unsigned char c) {
  return (c & 0xC0) == 0x80;
}

}  // namespace

size_t Utf8Length(const std::string& text) {
  size_t n = 0;
  for (unsigned char c : text)
    if (!IsContinuation(c)) ++n;
  return n;
}

std::string Utf8Prefix(const std::string& text, size_t count) {
  size_t chars = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (IsContinuation(static_cast<unsigned char>(text[i]))) continue;
    if (chars == count) return text.substr(0, i);
    ++chars;
  }
  return text;
}

void TypeWriterEffect::OnFirstFrame() {
  StartSequence(ShowText());
}

// Counted in characters, not bytes, so Cyrillic and Japanese texts never show half a letter.
Sequence TypeWriterEffect::ShowText() {
  const size_t length = Utf8Length(fullText);
  for (size_t i = 0; i < length; ++i) {
    currentText = Utf8Prefix(fullText, i);
    if (auto* ui = self().Get<UIElement>()) ui->text = currentText;
    co_await Seconds(delay);
  }
}

HH_SCRIPT(TypeWriterEffect) {
  r.Field("delay", &TypeWriterEffect::delay);
  r.Field("fullText", &TypeWriterEffect::fullText);
  r.Field("currentText", &TypeWriterEffect::currentText);
}

}  // namespace hh
