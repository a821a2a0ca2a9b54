// The game's 63 localized texts: English plus five translations, as constant data.
// Scripts address a text by its slot id ("Text45"); the language fill copies English into every
// slot and then overwrites the slots the chosen language covers. All texts are UTF-8.
#pragma once

#include <string>
#include <vector>

namespace hh::texts {

constexpr int kSlotCount = 63;

// Slot ids in order: "Text1".."Text61", then "NO_translate1", "NO_translate2" (indices 61, 62).
// Returns "" for a slot outside [0, kSlotCount).
const char* SlotId(int slot);
// The slot of an id (exact, case-sensitive match); -1 when unknown.
int SlotIndex(const std::string& id);

// The English text of a slot (never null; "" for a slot outside [0, kSlotCount)).
const char* English(int slot);

// The five other languages, in the order the fill compares them:
// "Russian", "German", "Turkish", "Spanish", "Japanese".
const std::vector<std::string>& TranslatedLanguages();
// The text of `slot` in `language` (one of TranslatedLanguages(), case-sensitive), or nullptr when
// that language leaves the slot English, for "English" or any other name, and for a bad slot.
const char* Translation(const std::string& language, int slot);

// Every code point used by any text of any language, sorted and unique, for baking only those
// glyphs. Control characters (the line break) are left out: they have no glyph.
std::vector<char32_t> UsedCodePoints();

}  // namespace hh::texts
