// CODE: one button of the keypad beside the code door. A tap types the button's digit; the
// keypad keeps only the last four typed digits, so a wrong digit is pushed out by the next ones
// (there is no clear or enter key). When the last four equal the level's code, the red lamp
// "CodeColorRed" goes dark, the green one "CodeColorGreen" lights and the code door (DoorCode)
// opens on taps from then on.
//
// The button sinks 15 mm along the world x axis while the finger is down and springs back at
// every release, whether or not the digit counted. Every typed digit beeps; the button that
// completed the code stops typing but still beeps.
#include "core/VariblesGlobal.h"
#include "interactables/TapToTake.h"
#include "platform/Components.h"
#include "platform/Engine.h"
#include "platform/ScriptRegistry.h"

namespace hh {

namespace {

constexpr float kPressDepth = 0.015f;  // metres along world x
constexpr size_t kCodeLength = 4;

void SetLampLit(SceneObject* lamp, bool lit) {
  if (!lamp) return;
  if (auto* mesh = lamp->Get<MeshRenderer>()) mesh->enabled = lit;
}

}  // namespace

class CODE : public GameScript {
 public:
  std::string NameB;          // what this button types, one digit
  float PositionX = 0;        // the button's rest position on world x, metres
  bool ActivateCode = false;  // this button completed the code
  ObjectRef CodeColorRed;
  ObjectRef CodeColorGreen;
  TapToTake tap{*this};  // holds Player and clickTime; reach 3 m

  void OnFirstFrame() override {
    PositionX = self().position().x;
    SetLampLit(CodeColorGreen.get(), false);
  }

  void OnTapDown() override {
    if (!tap.InReach()) return;
    MoveTo(PositionX + kPressDepth);
    tap.MarkPress();
  }

  // A swipe that starts on the key lets it spring back without typing.
  void OnTapCancel() override { MoveTo(PositionX); }

  void OnTapUp() override {
    MoveTo(PositionX);
    if (!tap.WithinWindow() || !tap.InReach()) return;
    TakeObject();
  }

  void TakeObject() {
    if (!ActivateCode) {
      std::string& typed = VariblesGlobal::CODEnumber;
      typed += NameB;
      if (typed.size() > kCodeLength) typed.erase(0, typed.size() - kCodeLength);
      if (VariblesGlobal::CODEnumberGenerate == typed) {
        ActivateCode = true;
        SetLampLit(CodeColorRed.get(), false);
        SetLampLit(CodeColorGreen.get(), true);
        VariblesGlobal::CODEnumberGenerateOpen = "OPEN";
        Instantiate("Sound/openCode", self().position(), Quat(1, 0, 0, 0));
      }
    }
    Instantiate("Sound/soundBeep", self().position(), Quat(1, 0, 0, 0));
  }

 private:
  void MoveTo(float x) {
    Vec3 p = self().position();
    p.x = x;
    self().SetPosition(p);
  }
};

HH_SCRIPT(CODE) {
  r.Field("NameB", &CODE::NameB);
  TapToTake::Describe(r);
  r.Partner("CodeColorRed", &CODE::CodeColorRed);
  r.Partner("CodeColorGreen", &CODE::CodeColorGreen);
  r.Templates({"Sound/openCode", "Sound/soundBeep"});
}

}  // namespace hh
