#include "interactables/ToolFixture.h"

#include <array>
#include <cstdlib>

#include "core/InfoBox.h"
#include "core/VariblesGlobal.h"
#include "core/VariblesGlobalText.h"
#include "platform/Engine.h"

namespace hh {

namespace {

using T = VariblesGlobalText;

// clang-format off
constexpr std::array<GateRow, 12> kGates = {{
  // script          reach   needs        told when it is missing   and the nails
  {"ActionBochka",   5.0f,   "Axe",       &T::Text18,               false},  // barrel
  {"ActionBox",      5.0f,   "Axe",       &T::Text18,               false},  // box
  {"WallBreak",      5.0f,   "Molotok",   &T::Text15,               false},  // thin wall
  {"Wood",           8.0f,   "Saw",       &T::Text8,                false},  // board high on a shelf
  {"ActionWood",     3.0f,   "Wood",      nullptr,                  false},  // gap in the floor
  {"meatbig",        3.0f,   "Knife",     &T::Text49,               false},  // big piece of meat
  {"screwObject",    3.0f,   "wrench01",  &T::Text17,               false},
  {"screwObject2",   3.0f,   "wrench01",  &T::Text17,               false},
  {"screwObject3",   3.0f,   "wrench01",  &T::Text17,               false},
  {"screwObject4",   3.0f,   "wrench01",  &T::Text17,               false},
  {"ladderBroken",   5.0f,   "Molotok",   &T::Text44,               true},
  {"RedCabel",       3.0f,   "Kusachki",  nullptr,                  false},  // red cable
}};
// clang-format on

}  // namespace

const GateRow& GateOf(std::string_view script) {
  for (const GateRow& row : kGates)
    if (script == row.script) return row;
  std::abort();  // a fixture script without a row in the table above
}

bool ToolFixture::HoldsTool() const {
  if (VariblesGlobal::SelectObject != gate_.tool) return false;
  return !gate_.needsNails || VariblesGlobal::game2_Gvozdi > 0;
}

void ToolFixture::OnTapDown() {
  if (!tap.InReach()) return;
  if (HoldsTool())
    tap.MarkPress();
  else if (gate_.message)
    ShowInfoBox(engine(), *gate_.message);
}

void ToolFixture::OnTapUp() {
  if (!tap.WithinWindow() || !tap.InReach()) return;
  TakeObject();
}

}  // namespace hh
