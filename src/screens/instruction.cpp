// instruction: the timed instructions of a level. The level's regular UI hides for 10 s of game
// time, the instructions panel then shows for 25 s, and when it goes the UI returns and an
// interstitial is asked for.
#include "platform/Engine.h"
#include "platform/ScriptRegistry.h"
#include "screens/AdRequests.h"
#include "screens/ScreenParts.h"

namespace hh {

class instruction : public GameScript {
 public:
  static constexpr float kHidden = 10.0f;  // seconds before the panel shows
  static constexpr float kShown = 25.0f;   // seconds the panel stays
  ObjectRef Canvas;
  ObjectRef instruction_panel;

  void OnFirstFrame() override {
    Show(Canvas.get(), false);
    Invoke([this] { instructions(); }, kHidden);
  }
  void instructions() {
    Show(instruction_panel.get(), true);
    Invoke([this] { false_instruction(); }, kShown);
  }
  void false_instruction() {
    Show(instruction_panel.get(), false);
    Show(Canvas.get(), true);
    RequestInterstitial(engine());
  }
};

HH_SCRIPT(instruction) {
  r.Field("Canvas", &instruction::Canvas);
  r.Field("instruction_panel", &instruction::instruction_panel);
  r.Op("instructions", &instruction::instructions);
  r.Op("false_instruction", &instruction::false_instruction);
}

}  // namespace hh
