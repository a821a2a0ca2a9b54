// The hand pick-ups: one script type per row, each on the world model of one held object (the
// held-object table, player/HeldObjects.cpp, names the model and the held name it writes).
//
//   reach   metres from the player body within which press and release count
//   window  false: the release may come any time after the press (a long press still takes it)
//   guard   true: a release on the drop icon does not take it (the icon sits over the world)
//   message when the info box speaks: at every take, or at the first take of this object only
//           (shown or dropped: a first message lost to another box never comes back)
//   stays   the world model stays active; the hand hides it itself while it is held
#include <span>

#include "core/VariblesGlobalText.h"
#include "interactables/HandPickup.h"

namespace hh {

namespace {

using Text = VariblesGlobalText;
constexpr TakeMessage kSilent = TakeMessage::None;
constexpr TakeMessage kEvery = TakeMessage::EveryTake;
constexpr TakeMessage kFirst = TakeMessage::FirstTake;

// clang-format off
constexpr HandPickupRow kRows[] = {
  // script        reach  window  guard    message  text            stays
  {"KeyDark",      {3.0f, true,   true},   kSilent, nullptr,        false},
  {"KeyGreen",     {3.0f, true,   true},   kSilent, nullptr,        false},
  {"KeyRed",       {3.0f, true,   true},   kSilent, nullptr,        false},
  {"keycar",       {3.0f, true,   false},  kSilent, nullptr,        false},
  {"tabcode",      {3.0f, true,   false},  kSilent, nullptr,        false},
  {"Pistol",       {3.0f, true,   true},   kFirst,  &Text::Text3,   false},
  {"Saw",          {3.0f, true,   false},  kSilent, nullptr,        false},
  {"Screwdriver",  {3.0f, true,   true},   kEvery,  &Text::Text21,  false},
  {"Crowbar",      {3.0f, true,   false},  kSilent, nullptr,        false},
  {"Axe",          {3.0f, false,  false},  kSilent, nullptr,        false},
  {"Knife",        {3.0f, true,   true},   kSilent, nullptr,        false},
  {"wrench01",     {3.0f, true,   true},   kSilent, nullptr,        false},
  {"Kusachki",     {3.0f, true,   true},   kSilent, nullptr,        false},
  {"Molotok",      {3.0f, true,   false},  kSilent, nullptr,        false},
  {"canoePaddle",  {3.0f, true,   false},  kSilent, nullptr,        false},
  {"map",          {3.0f, true,   false},  kSilent, nullptr,        false},
  {"meat",         {3.0f, true,   false},  kSilent, nullptr,        true},
  {"jerrycan",     {3.0f, true,   false},  kEvery,  &Text::Text16,  false},
  {"wheel1",       {3.0f, true,   false},  kEvery,  &Text::Text16,  false},
  {"wheel2",       {3.0f, true,   false},  kEvery,  &Text::Text16,  false},
  {"WoodGM",       {5.0f, true,   false},  kSilent, nullptr,        true},
};
// clang-format on

}  // namespace

std::span<const HandPickupRow> HandPickup::Rows() {
  return kRows;
}

HH_SCRIPT_ROWS(HandPickup, kRows) {
  TapPickup::Describe(r);
  if (row.when != TakeMessage::None) r.Templates({"UI/infobox"});
}

}  // namespace hh
