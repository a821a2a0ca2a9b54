// VariblesGlobalText: the process-wide table of the 63 texts the game shows, filled in the chosen
// language by the first frame of every scene object that carries this script.
#pragma once

#include <array>
#include <string>

#include "platform/GameScript.h"

namespace hh {

class VariblesGlobalText : public GameScript {
 public:
  // The slots, addressed by the game as VariblesGlobalText::Text45. Empty before the first fill.
#define HH_TEXT_SLOT(n) static inline std::string Text##n;
  HH_TEXT_SLOT(1)
  HH_TEXT_SLOT(2) HH_TEXT_SLOT(3) HH_TEXT_SLOT(4) HH_TEXT_SLOT(5) HH_TEXT_SLOT(6) HH_TEXT_SLOT(7)
      HH_TEXT_SLOT(8) HH_TEXT_SLOT(9) HH_TEXT_SLOT(10) HH_TEXT_SLOT(11) HH_TEXT_SLOT(12)
          HH_TEXT_SLOT(13) HH_TEXT_SLOT(14) HH_TEXT_SLOT(15) HH_TEXT_SLOT(16) HH_TEXT_SLOT(17)
              HH_TEXT_SLOT(18) HH_TEXT_SLOT(19) HH_TEXT_SLOT(20) HH_TEXT_SLOT(21) HH_TEXT_SLOT(22)
                  HH_TEXT_SLOT(23) HH_TEXT_SLOT(24) HH_TEXT_SLOT(25) HH_TEXT_SLOT(26)
                      HH_TEXT_SLOT(27) HH_TEXT_SLOT(28) HH_TEXT_SLOT(29) HH_TEXT_SLOT(30)
                          HH_TEXT_SLOT(31) HH_TEXT_SLOT(32) HH_TEXT_SLOT(33) HH_TEXT_SLOT(34)
                              HH_TEXT_SLOT(35) HH_TEXT_SLOT(36) HH_TEXT_SLOT(37) HH_TEXT_SLOT(38)
                                  HH_TEXT_SLOT(39) HH_TEXT_SLOT(40) HH_TEXT_SLOT(41)
                                      HH_TEXT_SLOT(42) HH_TEXT_SLOT(43) HH_TEXT_SLOT(44)
                                          HH_TEXT_SLOT(45) HH_TEXT_SLOT(46) HH_TEXT_SLOT(47)
                                              HH_TEXT_SLOT(48) HH_TEXT_SLOT(49) HH_TEXT_SLOT(50)
                                                  HH_TEXT_SLOT(51) HH_TEXT_SLOT(52) HH_TEXT_SLOT(53)
                                                      HH_TEXT_SLOT(54) HH_TEXT_SLOT(55)
                                                          HH_TEXT_SLOT(56) HH_TEXT_SLOT(57)
                                                              HH_TEXT_SLOT(58) HH_TEXT_SLOT(59)
                                                                  HH_TEXT_SLOT(60) HH_TEXT_SLOT(61)
#undef HH_TEXT_SLOT
                                                                      static inline std::string
      NO_translate1;
  static inline std::string NO_translate2;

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
