/*
 * Keeps the item rows in one compile-time array and answers lookups by walking it from the top, so
 * the first matching row wins. The pointers and spans handed out refer to static storage, so
 * callers may keep them for as long as the program runs. The list of hand models is derived from
 * the rows on first use, while the pose list and the names of the objects that use a row up are
 * written out separately and must be kept in step with the rows by hand.
 */
#include "player/HeldObjects.h"

#include <array>
#include <string_view>
#include <vector>

namespace hh {

namespace {

// clang-format off
constexpr std::array<HeldObject, 21> kRows = {{
  // name         pick-up        hand model           pose      world model         put-back offset       used up
  {"KeyDark",     "KeyDark",     "FPS_keyDark",       "keypos", "gm_KeyDark",       {0, 0, 0},            UsedUpWhen::Never},
  {"KeyGreen",    "KeyGreen",    "FPS_keyGreen",      "keypos", "gm_KeyGreen",      {0, 0, 0},            UsedUpWhen::Never},
  {"KeyRed",      "KeyRed",      "FPS_keyRed",        "keypos", "gm_KeyRed",        {0, 0, 0},            UsedUpWhen::Never},
  {"keycar",      "keycar",      "FPS_keycar",        "keypos", "gm_keycar",        {0, 0, 0},            UsedUpWhen::Never},
  {"Code",        "tabcode",     "FPS_tabcode",       "keypos", "gm_tabcode",       {0, 0, 0},            UsedUpWhen::Never},
  {"Pistol",      "Pistol",      "FPS_pistol",        "pistol", "gm_Pistol",        {0, 0, 0},            UsedUpWhen::Never},
  {"Saw",         "Saw",         "FPS_saw",           "sawpos", "gm_Saw",           {0, 0, -0.3f},        UsedUpWhen::Never},
  {"Screwdriver", "Screwdriver", "FPS_screwdriver",   "sawpos", "gm_screwdriver",   {0, 0, -0.1f},        UsedUpWhen::Never},
  {"Crowbar",     "Crowbar",     "FPS_crowbar",       "sawpos", "gm_crowbar",       {0.6f, 0, 0.3f},      UsedUpWhen::Never},
  {"Axe",         "Axe",         "FPS_axe",           "sawpos", "gm_axe",           {0.6f, 0, 0},         UsedUpWhen::Never},
  {"Knife",       "Knife",       "FPS_knife",         "sawpos", "gm_knife",         {0.1f, 0, 0},         UsedUpWhen::Never},
  {"wrench01",    "wrench01",    "FPS_wrench01",      "sawpos", "gm_wrench01",      {0.1f, 0, 0},         UsedUpWhen::Never},
  {"Kusachki",    "Kusachki",    "FPS_kusachki",      "sawpos", "gm_kusachki",      {0.3f, 0, 0},         UsedUpWhen::Never},
  {"Molotok",     "Molotok",     "FPS_molotok",       "sawpos", "gm_molotok",       {0, 0, 0},            UsedUpWhen::Never},
  {"canoePaddle", "canoePaddle", "FPS_canoe_paddle",  "sawpos", "gm_canoe_paddle",  {0, 0, 0},            UsedUpWhen::Never},
  {"map",         "map",         "FPS_map",           "wood",   "gm_map",           {0, 0, 0},            UsedUpWhen::Never},
  {"meat",        "meat",        "FPS_meat",          "wood",   "gm_meat",          {0, 0, 0},            UsedUpWhen::Never},
  {"jerrycan",    "jerrycan",    "FPS_jerrycan",      "wood",   "gm_jerrycan",      {0, 0, 0},            UsedUpWhen::FuelPoured},
  {"wheel1",      "wheel1",      "FPS_wheel",         "wood",   "gm_wheel1",        {0, 0, 0},            UsedUpWhen::LeftWheelMounted},
  {"wheel2",      "wheel2",      "FPS_wheel",         "wood",   "gm_wheel2",        {0, 0, 0},            UsedUpWhen::RightWheelMounted},
  {"Wood",        "WoodGM",      "FPS_wood",          "wood",   "gm_wood",          {0.2f, 0.24f, -1.5f}, UsedUpWhen::WoodSet},
}};

// Must contain every pose used in kRows: MeHuman::SetAnimate clears exactly these before it sets
// one, so a pose left out here would stay true after the next change.
const std::array<const char*, 4> kPoses = {"pistol", "keypos", "sawpos", "wood"};
// clang-format on

}  // namespace

std::span<const HeldObject> HeldObjects() {
  return kRows;
}

// Compares text, not addresses. No row has an empty name, so "" runs through the whole table and
// yields null, which MeHuman::OnFrame treats as an empty hand.
const HeldObject* FindHeldObject(const std::string& selectName) {
  for (const HeldObject& row : kRows)
    if (selectName == row.selectName) return &row;
  return nullptr;
}

// Needed because the pick-up and the held name can differ: "tabcode" leads to the row "Code" and
// "WoodGM" to "Wood".
const HeldObject* FindHeldObjectByPickup(const std::string& pickup) {
  for (const HeldObject& row : kRows)
    if (pickup == row.pickup) return &row;
  return nullptr;
}

// The world name cannot be built by putting "gm_" before the held name, since the letter case
// varies: "Screwdriver" belongs to "gm_screwdriver".
const HeldObject* FindHeldObjectByWorldModel(const std::string& worldModel) {
  for (const HeldObject& row : kRows)
    if (worldModel == row.worldModel) return &row;
  return nullptr;
}

// The span looks into a vector that is built at the first call and not changed afterwards, so it
// stays valid.
std::span<const char* const> HandModelNames() {
  // In table order, each once: both wheels share one hand model.
  static const std::vector<const char*> names = [] {
    std::vector<const char*> out;
    for (const HeldObject& row : kRows) {
      bool seen = false;
      // Wrapped in a string_view to compare characters, as two equal literals need not share an
      // address. The 21 rows give 20 names: "FPS_wheel" of "wheel2" is already there from
      // "wheel1".
      for (const char* n : out) seen = seen || std::string_view(n) == row.handModel;
      if (!seen) out.push_back(row.handModel);
    }
    return out;
  }();
  return names;
}

std::span<const char* const> HandPoses() {
  return kPoses;
}

// Rows that are not bound to an object fall through to "". MeHuman::IsUsedUp settles those cases
// itself and asks here only for the three bound ones.
const char* UsedUpObjectName(UsedUpWhen when) {
  switch (when) {
    case UsedUpWhen::LeftWheelMounted:
      return "NormalCar1_FrontLeftWheel";
    case UsedUpWhen::RightWheelMounted:
      return "NormalCar1_FrontRightWheel";
    case UsedUpWhen::WoodSet:
      return "set_wood";
    case UsedUpWhen::Never:
    case UsedUpWhen::FuelPoured:
      break;
  }
  return "";
}

}  // namespace hh
