// The language fill of the text table and the language screen's operations.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/TextTable.h"
#include "core/VariblesGlobal.h"
#include "core/VariblesGlobalText.h"
#include "support/CaseNames.h"
#include "support/TestWorld.h"

namespace hh::test {
namespace {

using T = VariblesGlobalText;
// Text1 to Text61 take slots 0 to 60, so the quotations come right after them.
constexpr int kNo1 = 61, kNo2 = 62;  // NO_translate1, NO_translate2

// Slots each language covers (0-based slot indices); the rest keep English.
bool Covers(const std::string& language, int slot) {
  // The coverage is written out here instead of being asked from the table, so that the table and
  // the fill are both checked against a separate list.
  const int text = slot + 1;  // Text<n> for slots below 61
  if (language == "Russian") return true;
  if (language == "German" || language == "Turkish")
    return text <= 56 || slot == kNo1 || slot == kNo2;
  if (language == "Spanish") return slot < 61 && text <= 56;
  // Slot 41 is Text42 and covered, slot 42 is Text43 and keeps English, and slot 43 is Text44 and
  // covered again.
  if (language == "Japanese")
    return slot < 61 && (text <= 28 || (text >= 36 && text <= 42) || (text >= 44 && text <= 56));
  return false;
}

// Call it after a fill. It checks that the table has a translation exactly where Covers says so,
// and that the filled slot holds it or the English text. For English or an unknown language Covers
// is false throughout, so all slots must be English.
void ExpectFilledIn(const std::string& language, const std::string& context) {
  for (int i = 0; i < texts::kSlotCount; ++i) {
    const char* translated = texts::Translation(language, i);
    if (Covers(language, i)) {
      // The next line compares a string with this pointer, which must not be null.
      ASSERT_NE(translated, nullptr) << language << " " << texts::SlotId(i);
      EXPECT_EQ(T::Slot(i), translated) << context << ": " << texts::SlotId(i);
    } else {
      EXPECT_EQ(translated, nullptr) << language << " " << texts::SlotId(i);
      EXPECT_EQ(T::Slot(i), texts::English(i)) << context << ": " << texts::SlotId(i);
    }
  }
}

// The slot list the declarations come from is in the text table's order, name for name.
TEST(TextSlots, EachSlotSitsAtTheIndexOfItsIdInTheTextTable) {
// Turns each entry of the slot list into its name and the address of its variable, in list order.
#define HH_NAME_AND_ADDRESS(name) std::pair<std::string, std::string*>{#name, &T::name},
  const std::vector<std::pair<std::string, std::string*>> slots = {
      HH_TEXT_SLOTS(HH_NAME_AND_ADDRESS)};
#undef HH_NAME_AND_ADDRESS
  // The loop indexes the list up to kSlotCount, so a shorter list has to stop the test here.
  ASSERT_EQ(slots.size(), static_cast<size_t>(texts::kSlotCount));
  for (int i = 0; i < texts::kSlotCount; ++i) {
    EXPECT_EQ(slots[i].first, texts::SlotId(i));
    // Comparing addresses proves that Slot returns the variable itself. Equal contents would prove
    // nothing while the texts are empty.
    EXPECT_EQ(slots[i].second, &T::Slot(i)) << slots[i].first;
  }
  EXPECT_EQ(&T::Slot(44), &T::Text45);
  EXPECT_EQ(&T::Slot(kNo2), &T::NO_translate2);
}

TEST(TextFill, EverySlotIsEmptyAtProgramStart) {
  // Filling first makes sure that there is something to clear, whatever ran before this test.
  T::Fill("", "Russian");
  T::Clear();
  for (int i = 0; i < texts::kSlotCount; ++i) EXPECT_EQ(T::Slot(i), "") << texts::SlotId(i);
}

// A choice, a device language and the language whose texts must appear. An empty choice means that
// nothing was chosen.
struct FillCase {
  const char* selected;
  const char* device;
  const char* shown;
};

class Fill : public ::testing::TestWithParam<FillCase> {};

TEST_P(Fill, SelectionBeatsTheDeviceAndUnknownLanguagesShowEnglish) {
  const FillCase c = GetParam();
  // The slots are static and outlive a test, so texts left from an earlier case could hide a fill
  // that did nothing.
  T::Clear();
  T::Fill(c.selected, c.device);
  ExpectFilledIn(c.shown, std::string(c.selected) + "/" + c.device);
}

// The row with English chosen on a Russian device shows that English counts as a real choice and
// not as "nothing chosen".
INSTANTIATE_TEST_SUITE_P(
    Table, Fill,
    ::testing::Values(FillCase{"", "French", "English"}, FillCase{"", "Italian", "English"},
                      FillCase{"", "", "English"}, FillCase{"", "English", "English"},
                      FillCase{"", "Russian", "Russian"}, FillCase{"", "Japanese", "Japanese"},
                      FillCase{"English", "Russian", "English"},
                      FillCase{"German", "Russian", "German"},
                      FillCase{"Spanish", "French", "Spanish"},
                      FillCase{"", "russian", "English"},  // names are case-sensitive
                      FillCase{"Turkish", "", "Turkish"}),
    CaseNameFrom([](const FillCase& c) {
      // Empty strings are replaced by words, so that the case names stay readable and distinct.
      return Words(*c.selected ? c.selected : "nothing", "chosen on",
                   *c.device ? c.device : "unknown", "device shows", c.shown);
    }));

class Refill : public ::testing::TestWithParam<std::string> {};

// A second fill first puts English everywhere: nothing of the previous language survives.
TEST_P(Refill, NoSlotKeepsThePreviousLanguage) {
  const std::string next = GetParam();
  // Russian covers all slots and so leaves the most to overwrite. After Russian then Spanish, for
  // example, Text57 to Text61 and both quotations must be English again.
  for (const char* before : {"Russian", "Japanese", "German"}) {
    T::Fill(before, "");
    T::Fill(next, "");
    ExpectFilledIn(next, std::string(before) + " then " + next);
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, Refill,
                         ::testing::Values("English", "Russian", "German", "Turkish", "Spanish",
                                           "Japanese", "French"),
                         CaseName());

TEST(TextFill, JapaneseLeavesEndingsSafeZoneTitleAndAchievementsEnglish) {
  // Russian fills every slot first, so the English texts expected below can come just from the
  // second fill.
  T::Fill("Russian", "");
  T::Fill("Japanese", "");
  EXPECT_EQ(T::Text25, "スタート");
  EXPECT_EQ(T::Text29, "WIN!");
  EXPECT_EQ(T::Text30, "RATE IT!");
  EXPECT_EQ(T::Text31, "MAIN MENU");
  EXPECT_EQ(T::Text32, "Close");
  EXPECT_EQ(T::Text35, "Did not like.");
  EXPECT_EQ(T::Text43, "Game mode.");
  EXPECT_EQ(T::Text58, "Escape by car.");
  EXPECT_EQ(T::Text61, "Turn on the radio.");
  EXPECT_EQ(T::Text37, "幽霊");
}

TEST(TextFill, TheCarrierFillsAtItsFirstFrameFromTheDeviceOrTheChoice) {
  const struct {
    const char* device;
    const char* selected;
    const char* text25;
  } cases[] = {{"Russian", "", "СТАРТ"},
               {"Russian", "English", "START"},
               {"French", "", "START"},
               {"English", "Turkish", "BAŞLANGIÇ"}};
  for (auto& c : cases) {
    // The previous case left Text25 filled, yet it is expected to be empty before the first frame,
    // so a new world has to start with a cleared table.
    TestWorld w;
    // The device language and the choice are set before the first step, because that is when the
    // carrier reads them.
    w->device().language = c.device;
    VariblesGlobal::SelectLanguage = c.selected;
    ASSERT_TRUE(w.Load(R"({"scene": "t", "objects": [
      {"name": "Texts", "scripts": [{"type": "VariblesGlobalText"}]}]})"));
    EXPECT_EQ(T::Text25, "") << "filled before the first frame";
    w.Step(1);
    EXPECT_EQ(T::Text25, c.text25) << c.device << "/" << c.selected;
  }
}

// One button's operation, the choice it must leave behind and the start label that the main menu
// must then show.
struct OpCase {
  const char* op;
  const char* language;  // "" = the choice stays as it was
  const char* text25;
};

class LanguageScreen : public ::testing::TestWithParam<OpCase> {};

TEST_P(LanguageScreen, EachButtonChoosesItsLanguageAndGoesBackToTheMainMenu) {
  const OpCase c = GetParam();
  // The scene under test is given inline, but the operation moves on to "main", which is loaded
  // from the fixture assets.
  TestWorld w(FixturesDir() + "/assets");
  // With Russian as the device language, the back button, which chooses nothing, must end in
  // Russian and cannot be confused with an English fallback.
  w->device().language = "Russian";
  ASSERT_TRUE(w.Load(R"({"scene": "language", "objects": [
    {"name": "Canvas", "components": {"canvas": {}}},
    {"name": "Screen", "scripts": [{"type": "ChangeLanguage"}]}]})"));
  w.Step(1);
  ASSERT_TRUE(w->CallOperation(*w.Find("Screen"), c.op));
  // The choice is stored at once, while the scene changes later, so the new scene finds it already
  // set when it fills the table.
  EXPECT_EQ(VariblesGlobal::SelectLanguage, c.language);
  EXPECT_EQ(w->activeSceneName(), "language");  // the load waits for the end of the frame
  // The load happens at the end of this frame, so the new scene has not run a frame of its own
  // yet.
  w.Step(1);
  EXPECT_EQ(w->activeSceneName(), "main");
  w.Step(1);  // the main menu's carrier fills the table
  EXPECT_EQ(T::Text25, c.text25);
}

// English and German share the label "START", so for those two it is the check of SelectLanguage
// that tells the buttons apart.
INSTANTIATE_TEST_SUITE_P(Buttons, LanguageScreen,
                         ::testing::Values(OpCase{"aEnglish", "English", "START"},
                                           OpCase{"aRussian", "Russian", "СТАРТ"},
                                           OpCase{"aGerman", "German", "START"},
                                           OpCase{"aTurkish", "Turkish", "BAŞLANGIÇ"},
                                           OpCase{"aSpanish", "Spanish", "ARRANQUE"},
                                           OpCase{"aJapanese", "Japanese", "スタート"},
                                           OpCase{"BackButon", "", "СТАРТ"}),
                         CaseNameFrom([](const OpCase& c) { return c.op; }));

}  // namespace
}  // namespace hh::test
