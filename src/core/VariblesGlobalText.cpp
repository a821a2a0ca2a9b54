#include "core/VariblesGlobalText.h"

#include "core/TextTable.h"
#include "core/VariblesGlobal.h"
#include "platform/Engine.h"
#include "platform/ScriptRegistry.h"

namespace hh {

namespace {

std::array<std::string*, texts::kSlotCount> SlotTable() {
#define HH_SLOT_PTR(n) &VariblesGlobalText::Text##n
  return {HH_SLOT_PTR(1),
          HH_SLOT_PTR(2),
          HH_SLOT_PTR(3),
          HH_SLOT_PTR(4),
          HH_SLOT_PTR(5),
          HH_SLOT_PTR(6),
          HH_SLOT_PTR(7),
          HH_SLOT_PTR(8),
          HH_SLOT_PTR(9),
          HH_SLOT_PTR(10),
          HH_SLOT_PTR(11),
          HH_SLOT_PTR(12),
          HH_SLOT_PTR(13),
          HH_SLOT_PTR(14),
          HH_SLOT_PTR(15),
          HH_SLOT_PTR(16),
          HH_SLOT_PTR(17),
          HH_SLOT_PTR(18),
          HH_SLOT_PTR(19),
          HH_SLOT_PTR(20),
          HH_SLOT_PTR(21),
          HH_SLOT_PTR(22),
          HH_SLOT_PTR(23),
          HH_SLOT_PTR(24),
          HH_SLOT_PTR(25),
          HH_SLOT_PTR(26),
          HH_SLOT_PTR(27),
          HH_SLOT_PTR(28),
          HH_SLOT_PTR(29),
          HH_SLOT_PTR(30),
          HH_SLOT_PTR(31),
          HH_SLOT_PTR(32),
          HH_SLOT_PTR(33),
          HH_SLOT_PTR(34),
          HH_SLOT_PTR(35),
          HH_SLOT_PTR(36),
          HH_SLOT_PTR(37),
          HH_SLOT_PTR(38),
          HH_SLOT_PTR(39),
          HH_SLOT_PTR(40),
          HH_SLOT_PTR(41),
          HH_SLOT_PTR(42),
          HH_SLOT_PTR(43),
          HH_SLOT_PTR(44),
          HH_SLOT_PTR(45),
          HH_SLOT_PTR(46),
          HH_SLOT_PTR(47),
          HH_SLOT_PTR(48),
          HH_SLOT_PTR(49),
          HH_SLOT_PTR(50),
          HH_SLOT_PTR(51),
          HH_SLOT_PTR(52),
          HH_SLOT_PTR(53),
          HH_SLOT_PTR(54),
          HH_SLOT_PTR(55),
          HH_SLOT_PTR(56),
          HH_SLOT_PTR(57),
          HH_SLOT_PTR(58),
          HH_SLOT_PTR(59),
          HH_SLOT_PTR(60),
          HH_SLOT_PTR(61),
          &VariblesGlobalText::NO_translate1,
          &VariblesGlobalText::NO_translate2};
#undef HH_SLOT_PTR
}

}  // namespace

std::string& VariblesGlobalText::Slot(int index) {
  return *SlotTable().at(index);
}

void VariblesGlobalText::Clear() {
  for (auto* s : SlotTable()) s->clear();
}

void VariblesGlobalText::Fill(const std::string& selectedLanguage,
                              const std::string& deviceLanguage) {
  auto slots = SlotTable();
  // English first, so no slot keeps a text of the previous language.
  for (int i = 0; i < texts::kSlotCount; ++i) *slots[i] = texts::English(i);
  const std::string language = selectedLanguage.empty() ? deviceLanguage : selectedLanguage;
  for (const auto& candidate : texts::TranslatedLanguages()) {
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
