/*
 * Copies constant texts into shared static strings that scripts read directly. The first frame of
 * an object carrying the script fills them, using the selected language or, if none is set, the
 * device's. Choosing a language only stores its name and loads "main"; the strings change at the
 * next fill.
 */
#include "core/VariblesGlobalText.h"

#include "core/TextTable.h"
#include "core/VariblesGlobal.h"
#include "platform/Engine.h"
#include "platform/ScriptRegistry.h"

namespace hh {

namespace {

const std::array<std::string*, texts::kSlotCount>& SlotTable() {
#define HH_TEXT_SLOT_ADDRESS(name) &VariblesGlobalText::name,
  // The order must match the text table's slot numbers: index 44 is Text45 in both.
  static const std::array<std::string*, texts::kSlotCount> slots = {
      HH_TEXT_SLOTS(HH_TEXT_SLOT_ADDRESS)};
#undef HH_TEXT_SLOT_ADDRESS
  return slots;
}

}  // namespace

std::string& VariblesGlobalText::Slot(int index) {
  // at() throws std::out_of_range outside 0 to 62; a negative index converts to a huge unsigned
  // one.
  return *SlotTable().at(index);
}

void VariblesGlobalText::Clear() {
  for (auto* s : SlotTable()) s->clear();
}

void VariblesGlobalText::Fill(const std::string& selectedLanguage,
                              const std::string& deviceLanguage) {
  const auto& slots = SlotTable();
  // English first, so no slot keeps a text of the previous language.
  for (int i = 0; i < texts::kSlotCount; ++i) *slots[i] = texts::English(i);
  const std::string language = selectedLanguage.empty() ? deviceLanguage : selectedLanguage;
  for (const auto& candidate : texts::TranslatedLanguages()) {
    // "English" or an unsupported name matches no candidate, so the English texts stay.
    if (candidate != language) continue;
    for (int i = 0; i < texts::kSlotCount; ++i)
      if (const char* t = texts::Translation(candidate, i)) *slots[i] = t;
    return;
  }
}

void VariblesGlobalText::OnFirstFrame() {
  Fill(VariblesGlobal::SelectLanguage, engine().device().language);
}

void ChangeLanguage::Choose(const char* language) {
  VariblesGlobal::SelectLanguage = language;
  BackButon();
}

void ChangeLanguage::BackButon() {
  engine().LoadScene("main");
}

HH_SCRIPT(VariblesGlobalText) {}

HH_SCRIPT(ChangeLanguage) {
  r.Op("aEnglish", &ChangeLanguage::aEnglish);
  r.Op("aRussian", &ChangeLanguage::aRussian);
  r.Op("aGerman", &ChangeLanguage::aGerman);
  r.Op("aTurkish", &ChangeLanguage::aTurkish);
  r.Op("aSpanish", &ChangeLanguage::aSpanish);
  r.Op("aJapanese", &ChangeLanguage::aJapanese);
  r.Op("BackButon", &ChangeLanguage::BackButon);
}

}  // namespace hh
