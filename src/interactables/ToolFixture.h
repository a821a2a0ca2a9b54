// ToolFixture: the base of the fixtures that give way only to the right tool in the hand
// (barrels, boxes, the thin wall, the board, the floor gap, the big meat, screws, the broken
// ladder, the red cable).
//
// The gated tap rule: the tool is asked for when the finger goes down, within the fixture's
// reach. Without it the player is told what is needed (fixtures without a message stay silent);
// out of reach nothing happens at all, not even the message. The release needs the 0.3 s
// window and the reach again, but not the tool: a tool swapped between press and release still
// counts. The tool stays in the hand unless the action itself takes it (the board).
//
// Every fixture's reach, tool and message is one row of the gate table (ToolFixture.cpp):
//
//   class meatbig : public ToolFixture {
//    public:
//     meatbig() : ToolFixture(GateOf("meatbig")) {}
//     void TakeObject() override { ... }
//   };
//   HH_SCRIPT(meatbig) { ToolFixture::Describe(r); }
#pragma once

#include <string>
#include <string_view>

#include "interactables/TapToTake.h"
#include "platform/GameScript.h"
#include "platform/ScriptRegistry.h"

namespace hh {

struct GateRow {
  const char* script;          // the registered script name
  float reach;                 // metres; a distance equal to the reach passes
  const char* tool;            // the held-object name the press needs
  const std::string* message;  // a VariblesGlobalText slot shown without the tool, or null
  bool needsNails;             // the press also needs the nails (VariblesGlobal::game2_Gvozdi)
};

// The row of a fixture script; every fixture has one (a missing one is a programming error).
const GateRow& GateOf(std::string_view script);

class ToolFixture : public GameScript {
 public:
  explicit ToolFixture(const GateRow& gate) : tap(*this, {.reach = gate.reach}), gate_(gate) {}

  void OnTapDown() override;
  void OnTapUp() override;
  // The fixture's own action; called only from a counted release.
  virtual void TakeObject() = 0;

  // The press conditions of the row: the tool in the hand (and the nails where the row says).
  bool HoldsTool() const;
  const GateRow& gate() const { return gate_; }

  TapToTake tap;  // holds Player (a partner, found before the first frame) and clickTime

  template <class T>
  static void Describe(ScriptBuilder<T>& r) {
    TapToTake::Describe(r);
    r.Templates({"UI/infobox"});
  }

 private:
  const GateRow& gate_;
};

}  // namespace hh
