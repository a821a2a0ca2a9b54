// VariblesGlobalText: the process-wide table of the 63 texts the game shows, filled in the chosen
// language by the first frame of every scene object that carries this script.
#pragma once

#include <array>
#include <string>

#include "platform/GameScript.h"

// The 63 text slots in the fill's order, from which both their declarations and the fill's table
// of slots are made.
// clang-format off
#define HH_TEXT_SLOTS(X) \
  X(Text1) X(Text2) X(Text3) X(Text4) X(Text5) X(Text6) X(Text7) X(Text8) \
  X(Text9) X(Text10) X(Text11) X(Text12) X(Text13) X(Text14) X(Text15) X(Text16) \
  X(Text17) X(Text18) X(Text19) X(Text20) X(Text21) X(Text22) X(Text23) X(Text24) \
  X(Text25) X(Text26) X(Text27) X(Text28) X(Text29) X(Text30) X(Text31) X(Text32) \
  X(Text33) X(Text34) X(Text35) X(Text36) X(Text37) X(Text38) X(Text39) X(Text40) \
  X(Text41) X(Text42) X(Text43) X(Text44) X(Text45) X(Text46) X(Text47) X(Text48) \
  X(Text49) X(Text50) X(Text51) X(Text52) X(Text53) X(Text54) X(Text55) X(Text56) \
  X(Text57) X(Text58) X(Text59) X(Text60) X(Text61) X(NO_translate1) X(NO_translate2)
// clang-format on

namespace hh {

class VariblesGlobalText : public GameScript {
 public:
  // The slots, addressed by the game as VariblesGlobalText::Text45 (Text1 to Text61,
  // NO_translate1, NO_translate2; see HH_TEXT_SLOTS). Empty before the first fill.
#define HH_DECLARE_TEXT_SLOT(name) static inline std::string name;
  HH_TEXT_SLOTS(HH_DECLARE_TEXT_SLOT)
#undef HH_DECLARE_TEXT_SLOT

  // Slot by index in the table's order (Text1..Text61, NO_translate1, NO_translate2).
  static std::string& Slot(int index);
  // The fill: English everywhere, then the language's own slots. "" follows the device.
  static void Fill(const std::string& selectedLanguage, const std::string& deviceLanguage);
  // Every slot empty again, as at program start.
  static void Clear();

  void OnFirstFrame() override;
};

// The language screen: six buttons and a back button.
class ChangeLanguage : public GameScript {
 public:
  void aEnglish() { Choose("English"); }
  void aRussian() { Choose("Russian"); }
  void aGerman() { Choose("German"); }
  void aTurkish() { Choose("Turkish"); }
  void aSpanish() { Choose("Spanish"); }
  void aJapanese() { Choose("Japanese"); }
  void BackButon();

 private:
  void Choose(const char* language);
};

}  // namespace hh
