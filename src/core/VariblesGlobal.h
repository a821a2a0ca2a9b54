// VariblesGlobal: the one process-wide record through which the game's scripts talk.
//
// Scripts read and write the fields directly; a reader that reacts to a change polls the field in
// its own OnFrame. Every field starts at its initial value once per run and survives scene loads;
// the level start resets the per-level part (GameLoad), the progress store loads and saves the
// settings and progress part (SaveLoadG).
#pragma once

#include <string>

#include "platform/Math.h"

namespace hh {

// Every field: type, name, initial value.
// clang-format off
#define HH_VARIBLES_GLOBAL_FIELDS(X) \
  /* --- settings, mode and progress (never reset by a level start) */ \
  X(float, Sensitivity, 0.4f) \
  X(bool, MouseLookControll, true) \
  /* 0 Ghost, 1 Classic, 2 Hard, 3 Easy. */ \
  X(int, GameMode, 1) \
  X(float, SpeedKick, 350.0f) \
  X(int, Level, 0) \
  X(int, Achievement1, 0) \
  X(int, Achievement2, 0) \
  X(int, Achievement3, 0) \
  X(int, Achievement4, 0) \
  X(std::string, SelectLanguage, "") \
  X(int, MainMenuLoadCols, 0) \
  /* --- the hand */ \
  X(std::string, SelectObject, "") \
  X(std::string, SelectObjectOld, "") \
  /* 1 = put down (drop icon or catch), 2 = the hand noticed a change, 0 = none. */ \
  X(int, ActionDropDown, 0) \
  /* --- items, puzzles and escape progress of the current level */ \
  X(int, Ammo, 0) \
  X(int, PartPistol, 0) \
  X(int, BankaEnergy, 0) \
  X(float, BankaEnergyTime, 0.0f) \
  X(float, EnergySpeed, 0.0f) \
  X(std::string, CODEnumberGenerate, "") \
  X(std::string, CODEnumber, "") \
  X(std::string, CODEnumberGenerateOpen, "CLOSE") \
  X(int, Wrench, 0) \
  X(int, Wrench2, 0) \
  X(int, Wrench3, 0) \
  X(int, Wrench4, 0) \
  X(int, carKoleso, 0) \
  X(int, carBenzin, 0) \
  X(int, Camera01, 0) \
  X(int, game2_OpenDoor, 0) \
  X(int, game2_Gvozdi, 0) \
  X(int, game2_PosGrandPA, 0) \
  X(Vec3, game2_meatCoor, Vec3(0.0f)) \
  X(int, game2_Final, 0) \
  X(int, Death, 0) \
  /* --- pursuers and hiding */ \
  X(int, PlayerHide, 0) \
  X(int, PaSee, 0) \
  X(int, MaSee, 0) \
  X(int, DogSee, 0) \
  X(bool, PauseGame, false) \
  X(int, BadEndNumber, 0) \
  X(int, BadEndDog1, 0) \
  /* --- screen and stance */ \
  X(std::string, infoboxText, "Test") \
  X(int, tCanvasBlood, 0) \
  X(int, tCanvasUpDown, 0) \
  X(bool, PositionUP, false) \
  /* --- consent and the gift icon */ \
  X(int, AdmobNPA, 0) \
  X(bool, ShowADrewad, false) \
  X(int, ADrewadShowed, 0)
// clang-format on

struct VariblesGlobal {
#define HH_DECLARE_FIELD(type, name, initial) static inline type name = initial;
  HH_VARIBLES_GLOBAL_FIELDS(HH_DECLARE_FIELD)
#undef HH_DECLARE_FIELD

  // Every field back to its initial value, as at program start (tests start each case here).
  static void ResetToInitial();
};

}  // namespace hh
