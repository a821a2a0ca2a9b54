// The localized text table: slot ids, which slots each language covers, the texts that must stay
// byte-exact, and the glyph set baked for the fonts.
#include "core/TextTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>
#include "support/CaseNames.h"

namespace hh::texts {
namespace {

using test::CaseNameFrom;

// ---------------------------------------------------------------------------------------------
// Slot ids

TEST(TextTableSlots, IdsAreText1ToText61ThenTheTwoQuotations) {
  // Slots count from 0 and ids from 1: slot 0 is Text1 and slot 60 is Text61, which puts the
  // quotations at 61 and 62.
  for (int slot = 0; slot < 61; ++slot) {
    EXPECT_EQ(SlotId(slot), "Text" + std::to_string(slot + 1)) << "slot " << slot;
  }
  EXPECT_STREQ(SlotId(61), "NO_translate1");
  EXPECT_STREQ(SlotId(62), "NO_translate2");
}

TEST(TextTableSlots, SlotIndexRoundTripsEveryId) {
  // This also proves the ids unique: if two slots shared an id, SlotIndex could return just one of
  // them and the other would fail.
  for (int slot = 0; slot < kSlotCount; ++slot) {
    EXPECT_EQ(SlotIndex(SlotId(slot)), slot) << SlotId(slot);
  }
}

TEST(TextTableSlots, UnknownIdsHaveNoSlot) {
  // Near misses of real ids: a number just out of range, a leading zero, another letter case, a
  // space on either side and a missing number. The lookup must match the whole id exactly.
  for (const char* id : {"", "Text0", "Text62", "Text01", "text1", "TEXT1", " Text1", "Text1 ",
                         "NO_translate0", "NO_translate3", "no_translate1", "Text"}) {
    EXPECT_EQ(SlotIndex(id), -1) << '"' << id << '"';
  }
}

TEST(TextTableSlots, SlotsOutsideTheTableGiveEmptyTextsAndNoTranslation) {
  // One below the first slot, the first index past the end, and one far beyond it.
  for (int slot : {-1, kSlotCount, kSlotCount + 100}) {
    // Ids and English texts are never null, even here, so they can be turned into a string without
    // a check. A translation is null instead, which is also how the table says that a language
    // keeps the English text.
    ASSERT_NE(SlotId(slot), nullptr);
    EXPECT_STREQ(SlotId(slot), "");
    ASSERT_NE(English(slot), nullptr);
    EXPECT_STREQ(English(slot), "");
    EXPECT_EQ(Translation("Russian", slot), nullptr);
  }
}

// ---------------------------------------------------------------------------------------------
// Languages and coverage

TEST(TextTableLanguages, TranslatedLanguagesInFillOrder) {
  const std::vector<std::string> expected = {"Russian", "German", "Turkish", "Spanish", "Japanese"};
  // Comparing vectors checks the order as well as the names.
  EXPECT_EQ(TranslatedLanguages(), expected);
}

TEST(TextTableLanguages, EnglishAndOtherNamesHaveNoTranslations) {
  // The names are compared exactly: a lower-case or padded name is another language.
  for (const char* language : {"English", "French", "russian", "GERMAN", "Japanese ", ""}) {
    for (int slot = 0; slot < kSlotCount; ++slot) {
      // The result must be null and not an empty string, because null is what marks a slot as
      // untranslated.
      EXPECT_EQ(Translation(language, slot), nullptr) << language << ' ' << SlotId(slot);
    }
  }
}

// One language and the slots it translates. Slots outside the runs must have no translation.
struct Coverage {
  const char* language;
  // Inclusive runs of slot ids, in table order.
  std::vector<std::pair<const char*, const char*>> runs;
};

class TextTableCoverage : public testing::TestWithParam<Coverage> {};

// Expands the runs into a set and then checks every slot of the table against it, so a missing
// translation and an unexpected one both fail.
TEST_P(TextTableCoverage, LanguageCoversExactlyItsSlots) {
  const Coverage& coverage = GetParam();
  std::set<int> covered;
  for (const auto& [first, last] : coverage.runs) {
    const int from = SlotIndex(first);
    const int to = SlotIndex(last);
    // A misspelled id gives -1 and a reversed pair gives an empty run. Both are stopped here, so a
    // mistake in the case list is not reported as a fault in the table.
    ASSERT_GE(from, 0) << first;
    ASSERT_GE(to, from) << last;
    for (int slot = from; slot <= to; ++slot) covered.insert(slot);
  }
  for (int slot = 0; slot < kSlotCount; ++slot) {
    const bool expected = covered.count(slot) > 0;
    EXPECT_EQ(Translation(coverage.language, slot) != nullptr, expected)
        << coverage.language << ' ' << SlotId(slot);
  }
}

// Counted in slots, Spanish has 56, German and Turkish 56 + 2 = 58, and Japanese 28 + 7 + 13 = 48.
// The Japanese gaps are Text29 to Text35, Text43, and everything from Text57 on. The language
// doubles as the test's name, so a language may appear once.
INSTANTIATE_TEST_SUITE_P(
    AllLanguages, TextTableCoverage,
    testing::Values(Coverage{"Russian", {{"Text1", "NO_translate2"}}},
                    Coverage{"German", {{"Text1", "Text56"}, {"NO_translate1", "NO_translate2"}}},
                    Coverage{"Turkish", {{"Text1", "Text56"}, {"NO_translate1", "NO_translate2"}}},
                    Coverage{"Spanish", {{"Text1", "Text56"}}},
                    Coverage{"Japanese",
                             {{"Text1", "Text28"}, {"Text36", "Text42"}, {"Text44", "Text56"}}}),
    CaseNameFrom([](const Coverage& c) { return c.language; }));

// ---------------------------------------------------------------------------------------------
// Texts that must stay byte-exact

struct ExactText {
  // Must be an id SlotIndex knows; ExpectExact stops at the first row whose id is unknown.
  const char* id;
  const char* language;  // "English" for the base text
  const char* text;      // nullptr: the language keeps English there
};

// English needs its own branch because it is the base text, and Translation returns null for it as
// for an unknown language. The language is made a std::string first, since == on two char pointers
// would compare addresses.
const char* TextOf(const ExactText& row) {
  const int slot = SlotIndex(row.id);
  if (std::string(row.language) == "English") return English(slot);
  return Translation(row.language, slot);
}

// A failed ASSERT leaves this helper and skips the remaining rows, while a failed EXPECT goes on
// to the next row.
void ExpectExact(const std::vector<ExactText>& rows) {
  for (const ExactText& row : rows) {
    // Without this check a misspelled id would have no translation, and a row that expects nullptr
    // would pass for the wrong reason.
    ASSERT_GE(SlotIndex(row.id), 0) << row.id;
    const char* actual = TextOf(row);
    if (row.text == nullptr) {
      EXPECT_EQ(actual, nullptr) << row.language << ' ' << row.id;
    } else {
      // Building a std::string from a null pointer is undefined, so a missing translation has to
      // stop here.
      ASSERT_NE(actual, nullptr) << row.language << ' ' << row.id;
      EXPECT_EQ(std::string(actual), std::string(row.text)) << row.language << ' ' << row.id;
    }
  }
}

TEST(TextTableExact, ButtonAndModeLabelsOfEveryLanguage) {
  // Eleven slots with five rows each, one for each translated language. The nullptr rows are
  // Japanese and fall in the gaps of its coverage: Text29 to Text32 and Text43.
  ExpectExact({
      {"Text25", "Russian", "СТАРТ"},         {"Text25", "German", "START"},
      {"Text25", "Turkish", "BAŞLANGIÇ"},     {"Text25", "Spanish", "ARRANQUE"},
      {"Text25", "Japanese", "スタート"},     {"Text26", "Russian", "НАСТРОЙКИ"},
      {"Text26", "German", "EISTELLUNGEN"},   {"Text26", "Turkish", "AYARLAR"},
      {"Text26", "Spanish", "CONFIGURACÍON"}, {"Text26", "Japanese", "設定"},
      {"Text29", "Russian", "ПОБЕДА!"},       {"Text29", "German", "GEWONNEN!"},
      {"Text29", "Turkish", "KAZANDIN!"},     {"Text29", "Spanish", "¡VICTORIA!"},
      {"Text29", "Japanese", nullptr},        {"Text30", "Russian", "ОЦЕНИТЬ!"},
      {"Text30", "German", "BEWERTUNG!"},     {"Text30", "Turkish", "DEĞERLENDİRME!"},
      {"Text30", "Spanish", "EVALUAR!"},      {"Text30", "Japanese", nullptr},
      {"Text31", "Russian", "НА ГЛАВНУЮ"},    {"Text31", "German", "HAUPTSEITE"},
      {"Text31", "Turkish", "ANA"},           {"Text31", "Spanish", "A la página PRINCIPAL."},
      {"Text31", "Japanese", nullptr},        {"Text32", "Russian", "Закрыть"},
      {"Text32", "German", "SCHLIESSEN"},     {"Text32", "Turkish", "KAPAT"},
      {"Text32", "Spanish", "Cerrar"},        {"Text32", "Japanese", nullptr},
      {"Text37", "Russian", "Призрак"},       {"Text37", "German", "Geist"},
      {"Text37", "Turkish", "Ruh"},           {"Text37", "Spanish", "Un fantasma"},
      {"Text37", "Japanese", "幽霊"},         {"Text38", "Russian", "Классика"},
      {"Text38", "German", "Klassisch"},      {"Text38", "Turkish", "Klasik"},
      {"Text38", "Spanish", "Clásico"},       {"Text38", "Japanese", "クラシック"},
      {"Text39", "Russian", "Тяжелый"},       {"Text39", "German", "Schwer"},
      {"Text39", "Turkish", "Zor"},           {"Text39", "Spanish", "Dificíl"},
      {"Text39", "Japanese", "ハード"},       {"Text55", "Russian", "Легко"},
      {"Text55", "German", "Leicht"},         {"Text55", "Turkish", "Kolay"},
      {"Text55", "Spanish", "Fácil"},         {"Text55", "Japanese", "イージー"},
      {"Text43", "Russian", "Режим игры."},   {"Text43", "German", "Spielmodus."},
      {"Text43", "Turkish", "Oyun modu."},    {"Text43", "Spanish", "Dificultad del juego."},
      {"Text43", "Japanese", nullptr},
  });
}

TEST(TextTableExact, EnglishKeepsItsSpacingAndSpelling) {
  // Spaces beside a line break count too: "Went\n fishing" has one after the break, and removing
  // it fails the test. A text written as several adjacent literals is joined into one string, so
  // the split in the source adds no characters.
  ExpectExact({
      {"Text1", "English", "No more bullets."},
      {"Text4", "English", "You can not hide when you are within the olds' eyesight."},
      {"Text10", "English",
       "You found the second part of the stun gun. Assemble it it on the workbench."},
      {"Text12", "English", "You need something sharp to break the safe. \nA screwdriver will do."},
      {"Text17", "English", "You need a turnscrew."},
      {"Text24", "English", "Sensibility"},
      {"Text26", "English", "SETTINGS"},
      {"Text33", "English",
       "You are in a safe area. \nPlease give 1 minute. \nDo you like to play?"},
      {"Text36", "English", "Went\n fishing"},
      {"Text39", "English", "Heavy"},
      {"Text42", "English", "You have only one attempt. \n Granny and grandpa are faster."},
      {"Text44", "English", "You need a hammer and nails ,\n to retair the ladder."},
      {"Text46", "English", "Need a paddle.\n I can't sail away without it."},
      {"Text47", "English", "Village\n PANSELHILL"},
      {"Text52", "English", "MY MOM\n AND DAD"},
      {"Text54", "English", "A small town is up ahead. I hope, there are police to help me."},
      {"Text61", "English", "Turn on the radio."},
      {"NO_translate1", "English",
       "The world is a dangerous place to live, \nnot because of the people who are evil,\n but "
       "because of the people who don't \ndo anything about it."},
      {"NO_translate2", "English",
       "Remember that all through history, \nthere have been tyrants and \nmurderers, and for a "
       "time, they \nseem invincible.But in the end, \nthey always fall.Always."},
  });
}

// ---------------------------------------------------------------------------------------------
// Every text

TEST(TextTableTexts, NoTextIsEmpty) {
  for (int slot = 0; slot < kSlotCount; ++slot) {
    // English is what every untranslated slot falls back to, so it has to be present in all of
    // them.
    EXPECT_STRNE(English(slot), "") << SlotId(slot);
    for (const std::string& language : TranslatedLanguages()) {
      const char* text = Translation(language, slot);
      // Null is allowed and means that English is kept. An empty translation would count as a real
      // one and replace the English with nothing.
      if (text != nullptr) {
        EXPECT_STRNE(text, "") << language << ' ' << SlotId(slot);
      }
    }
  }
}

TEST(TextTableTexts, TranslationsKeepTheLineCountOfTheEnglish) {
  // The boxes and 3D signs are laid out for the English number of lines.
  for (int slot = 0; slot < kSlotCount; ++slot) {
    const std::string english = English(slot);
    // Counts breaks, not lines: "Village\n PANSELHILL" has one break, so each translation of
    // Text47 needs exactly one as well.
    const auto lines = std::count(english.begin(), english.end(), '\n');
    for (const std::string& language : TranslatedLanguages()) {
      const char* text = Translation(language, slot);
      // An untranslated slot shows the English text itself, so its line count fits already.
      if (text == nullptr) continue;
      const std::string translated = text;
      EXPECT_EQ(std::count(translated.begin(), translated.end(), '\n'), lines)
          << language << ' ' << SlotId(slot);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Glyph set

std::string EncodeUtf8(char32_t cp) {
  std::string out;
  // ASCII is stored as a single byte equal to the code point.
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    // Two bytes: the upper bits go in the lead byte and the low 6 bits in the second. U+0411 gives
    // 0xC0 | 0x10 = 0xD0 and 0x80 | 0x11 = 0x91.
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    // Three bytes, taking 4, 6 and 6 bits. U+30B9 splits into 0x3, 0x02 and 0x39, which gives E3
    // 82 B9.
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    // Four bytes, taking 3, 6, 6 and 6 bits, for code points above U+FFFF.
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return out;
}

// The UTF-8 encoding of every baked glyph, and of the line break.
std::map<std::string, char32_t> EncodingsOf(const std::vector<char32_t>& glyphs) {
  // The line break is added by hand because the glyph set holds nothing below the space character,
  // while many texts contain breaks.
  std::map<std::string, char32_t> byEncoding = {{"\n", U'\n'}};
  // Keyed by the encoded bytes, so that a piece cut from a text can be looked up directly.
  for (char32_t cp : glyphs) byEncoding[EncodeUtf8(cp)] = cp;
  return byEncoding;
}

// Splits `text` into code points drawn only from `byEncoding`; nullopt when some part of the
// text is not covered. UTF-8 is prefix-free, so the split is unique.
std::optional<std::vector<char32_t>> SplitIntoGlyphs(
    const std::string& text, const std::map<std::string, char32_t>& byEncoding) {
  // An empty text gives an empty list, not nullopt, because no part of it is uncovered.
  std::vector<char32_t> out;
  std::size_t i = 0;
  while (i < text.size()) {
    bool matched = false;
    // Tries 1 to 4 bytes, the longest UTF-8 sequence, and stops early where the text ends. Since
    // no encoding begins another, the first length that matches is the right one.
    for (std::size_t length = 1; length <= 4 && i + length <= text.size(); ++length) {
      const auto it = byEncoding.find(text.substr(i, length));
      if (it != byEncoding.end()) {
        out.push_back(it->second);
        i += length;
        matched = true;
        break;
      }
    }
    // The position moves forward just on a match, so leaving here is also what keeps the loop from
    // running forever on an unknown byte.
    if (!matched) return std::nullopt;
  }
  return out;
}

TEST(TextTableGlyphs, SortedUniqueAndFreeOfControlAndReplacementCharacters) {
  const std::vector<char32_t> glyphs = UsedCodePoints();
  // An empty set would pass every check below without testing anything.
  ASSERT_FALSE(glyphs.empty());
  // Looks for the first neighbours that do not strictly rise. Using >= catches equal neighbours as
  // well, so one search proves both the order and the absence of duplicates.
  EXPECT_TRUE(std::adjacent_find(glyphs.begin(), glyphs.end(),
                                 [](char32_t a, char32_t b) { return a >= b; }) == glyphs.end());
  for (char32_t cp : glyphs) {
    // The space is the lowest glyph allowed, which rules out the line break too. EncodingsOf adds
    // that one separately.
    EXPECT_GE(cp, U' ') << "control character " << static_cast<unsigned>(cp);
    // U+FFFD marks a malformed UTF-8 literal.
    EXPECT_NE(cp, U'\uFFFD');
  }
}

TEST(TextTableGlyphs, HoldsTheLettersOfEveryScript) {
  const std::vector<char32_t> glyphs = UsedCodePoints();
  const auto has = [&](char32_t cp) {
    // A binary search gives right answers just on a sorted list, which the test above establishes.
    return std::binary_search(glyphs.begin(), glyphs.end(), cp);
  };
  // A few sample characters from each script are enough here; EveryTextIsMadeOfBakedGlyphs goes
  // through the texts in full.
  EXPECT_TRUE(has(U'A'));
  EXPECT_TRUE(has(U' '));
  EXPECT_TRUE(has(U'\u00A1'));  // ¡ (Spanish)
  EXPECT_TRUE(has(U'\u00CD'));  // Í (Spanish)
  EXPECT_TRUE(has(U'\u0130'));  // İ (Turkish)
  EXPECT_TRUE(has(U'\u011E'));  // Ğ (Turkish)
  EXPECT_TRUE(has(U'\u0411'));  // Б (Russian)
  EXPECT_TRUE(has(U'\u0451'));  // ё (Russian)
  EXPECT_TRUE(has(U'\u30B9'));  // ス (Japanese katakana)
  EXPECT_TRUE(has(U'\u8A2D'));  // 設 (Japanese kanji)
}

TEST(TextTableGlyphs, EveryTextIsMadeOfBakedGlyphs) {
  const auto glyphs = EncodingsOf(UsedCodePoints());
  for (int slot = 0; slot < kSlotCount; ++slot) {
    // A text fails when a single character has no baked glyph, or when its bytes are not valid
    // UTF-8.
    EXPECT_TRUE(SplitIntoGlyphs(English(slot), glyphs).has_value()) << "English " << SlotId(slot);
    for (const std::string& language : TranslatedLanguages()) {
      const char* text = Translation(language, slot);
      if (text == nullptr) continue;
      EXPECT_TRUE(SplitIntoGlyphs(text, glyphs).has_value()) << language << ' ' << SlotId(slot);
    }
  }
}

TEST(TextTableGlyphs, RussianAndJapaneseTextsAreInTheirOwnScript) {
  // Catches a text that slipped into the wrong language's column.
  const auto glyphs = EncodingsOf(UsedCodePoints());
  // True when at least one character lies in the range, both ends included. A text that cannot be
  // split gives false, and the test above is the one that reports it.
  const auto usesScript = [&](const char* text, char32_t from, char32_t to) {
    const auto points = SplitIntoGlyphs(text, glyphs);
    return points && std::any_of(points->begin(), points->end(),
                                 [&](char32_t cp) { return cp >= from && cp <= to; });
  };
  for (int slot = 0; slot < kSlotCount; ++slot) {
    // The range starts right after ASCII, so one accented letter or typographic quote in an
    // English text fails.
    EXPECT_FALSE(usesScript(English(slot), 0x80, 0x10FFFF)) << "English " << SlotId(slot);
    if (const char* ru = Translation("Russian", slot)) {
      // One Cyrillic letter is enough, which leaves room for digits, punctuation and Latin names
      // in the text.
      EXPECT_TRUE(usesScript(ru, 0x0400, 0x04FF)) << "Russian " << SlotId(slot);
    }
    if (const char* ja = Translation("Japanese", slot)) {
      // The range takes in Japanese punctuation, both kana and the common kanji.
      EXPECT_TRUE(usesScript(ja, 0x3000, 0x9FFF)) << "Japanese " << SlotId(slot);
    }
    for (const char* latin : {"German", "Turkish", "Spanish"}) {
      if (const char* text = Translation(latin, slot)) {
        // The accented letters of these languages lie below U+0400, for example U+0130 in Turkish,
        // so anything from there up belongs to another script.
        EXPECT_FALSE(usesScript(text, 0x0400, 0x10FFFF)) << latin << ' ' << SlotId(slot);
      }
    }
  }
}

}  // namespace
}  // namespace hh::texts
