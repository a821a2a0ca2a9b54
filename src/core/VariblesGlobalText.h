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
  static inline std::string Text1;
  static inline std::string Text2;
  static inline std::string Text3;
  static inline std::string Text4;
  static inline std::string Text5;
  static inline std::string Text6;
  static inline std::string Text7;
  static inline std::string Text8;
  static inline std::string Text9;
  static inline std::string Text10;
  static inline std::string Text11;
  static inline std::string Text12;
  static inline std::string Text13;
  static inline std::string Text14;
  static inline std::string Text15;
  static inline std::string Text16;
  static inline std::string Text17;
  static inline std::string Text18;
  static inline std::string Text19;
  static inline std::string Text20;
  static inline std::string Text21;
  static inline std::string Text22;
  static inline std::string Text23;
  static inline std::string Text24;
  static inline std::string Text25;
  static inline std::string Text26;
  static inline std::string Text27;
  static inline std::string Text28;
  static inline std::string Text29;
  static inline std::string Text30;
  static inline std::string Text31;
  static inline std::string Text32;
  static inline std::string Text33;
  static inline std::string Text34;
  static inline std::string Text35;
  static inline std::string Text36;
  static inline std::string Text37;
  static inline std::string Text38;
  static inline std::string Text39;
  static inline std::string Text40;
  static inline std::string Text41;
  static inline std::string Text42;
  static inline std::string Text43;
  static inline std::string Text44;
  static inline std::string Text45;
  static inline std::string Text46;
  static inline std::string Text47;
  static inline std::string Text48;
  static inline std::string Text49;
  static inline std::string Text50;
  static inline std::string Text51;
  static inline std::string Text52;
  static inline std::string Text53;
  static inline std::string Text54;
  static inline std::string Text55;
  static inline std::string Text56;
  static inline std::string Text57;
  static inline std::string Text58;
  static inline std::string Text59;
  static inline std::string Text60;
  static inline std::string Text61;
  static inline std::string NO_translate1;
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
