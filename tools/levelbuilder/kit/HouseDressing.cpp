#include "kit/HouseDressing.h"

#include "ChapterOneHouse.h"
#include "HouseParts.h"
#include "kit/ModelKit.h"

namespace lb {

namespace {

struct WindowRow {
  const char* name;
  V3 center;   // the window's middle in the wall's middle plane
  double yaw;  // 0 south wall, 90 west, 180 north, 270 east: the outside faces away
  double width, height;
};

constexpr double kGroundSill = 1.5, kUpperSill = kUpperY + 1.5;

// Clear of the signs, the cabinets and what stands against the walls.
// clang-format off
const WindowRow kWindows[] = {
    {"WinLivingSouthA",  {-7.5, kGroundSill, -8},   0, 1.0, 1.1},
    {"WinLivingSouthB",  {-4.8, kGroundSill, -8},   0, 1.0, 1.1},
    {"WinKitchenSouth",  {6.5, kGroundSill, -8},    0, 1.0, 1.1},
    {"WinLivingWest",    {-10, kGroundSill, -1.2}, 90, 1.0, 1.1},
    {"WinBedroomWest",   {-10, kGroundSill, 3.1},  90, 1.0, 1.1},
    {"WinBedroomNorth",  {-7.1, kGroundSill, 8},  180, 1.0, 1.1},
    {"WinKitchenEast",   {10, 1.75, -4.0},        270, 1.0, 0.9},  // over the sink
    {"WinStudySouth",    {-6.5, kUpperSill, -8},    0, 1.0, 1.1},
    {"WinHallSouthA",    {1.5, kUpperSill, -8},     0, 1.0, 1.1},
    {"WinHallSouthB",    {8.5, kUpperSill, -8},     0, 1.0, 1.1},
    {"WinBathNorth",     {-8.2, kUpperSill, 8},   180, 1.0, 1.1},
    {"WinNurseryNorth",  {1.2, kUpperSill, 8},    180, 0.9, 1.1},
    {"WinHallNorth",     {5.2, kUpperSill, 8},    180, 1.0, 1.1},
    {"WinStudyWest",     {-10, kUpperSill, -6.1},  90, 0.9, 1.1},
    {"WinBathWest",      {-10, kUpperSill, 5.3},   90, 1.0, 1.1},
    {"WinHallEast",      {10, kUpperSill, -4},    270, 1.0, 1.1},
    {"WinAtticWest",     {-10, kAtticY + 1.3, 0},  90, 0.7, 0.6},
};
// clang-format on

struct BeamRow {
  const char* name;
  V3 center, size;
};

// Ceiling beams, clear of the lamps hanging between them.
const BeamRow kBeams[] = {
    {"BeamLivingA", {-6.5, 2.9, -5.8}, {6.8, 0.2, 0.18}},
    {"BeamLivingB", {-6.5, 2.9, -1.2}, {6.8, 0.2, 0.18}},
    {"BeamKitchenA", {6.5, 2.9, -6.3}, {6.8, 0.2, 0.18}},
    {"BeamKitchenB", {6.5, 2.9, -1.7}, {6.8, 0.2, 0.18}},
    {"BeamAtticWest", {-5, kAtticY + 2.25, 0}, {0.22, 0.22, 15.8}},
    {"BeamAtticEast", {5, kAtticY + 2.25, 0}, {0.22, 0.22, 15.8}},
};

struct PictureRow {
  const char* name;
  V3 center;   // on the wall's face
  double yaw;  // the way the picture faces
  double width, height;
  RGB canvas;
};

const PictureRow kPictures[] = {
    {"PictureLiving", {-6.15, 1.7, -7.88}, 0, 0.8, 0.6, {0.25, 0.32, 0.22}},
    {"PictureBedroomBed", {-9.88, 1.8, 6.2}, 90, 0.7, 0.5, {0.42, 0.3, 0.2}},
    {"PictureBedroomSouth", {-6.5, 1.7, 2.12}, 0, 0.6, 0.8, {0.2, 0.22, 0.32}},
    {"PictureStudy", {-3.12, kUpperY + 1.6, -5}, 270, 0.9, 0.6, {0.35, 0.25, 0.18}},
};

}  // namespace

void DressChapterOneHouse(Scene& s) {
  for (const WindowRow& w : kWindows)
    s.Add(Decor(w.name, w.center, w.yaw, Window(w.width, w.height, kWallThickness)));
  // The roof over the attic's flat top (y 9.0 .. 9.2).
  s.Add(Decor("HouseRoof", {0, kAtticY + 2.6, 0}, 0, GableRoof(20, 16, 3.2)));
  // The pantry stair is open to the pantry on its east side.
  s.Add(Decor("StairUpRail", {0, 0, 0}, 0, Handrail({3.34, 0.22, 1.6}, {3.34, 3.3, 7.2}, 0.9)));
  // The cellar and attic flights run between walls: a rail on the wall beside each.
  s.Add(Decor("StairDownRail", {0, 0, 0}, 0,
              WallRail({1.85, kGroundY - 0.25, 1.6}, {1.85, kCellarY, 6.4}, 0.9)));
  s.Add(Decor("StairAtticRail", {0, 0, 0}, 0,
              WallRail({7.95, kUpperY + 0.22, 1.6}, {7.95, kAtticY, 7.2}, 0.9)));
  for (const BeamRow& b : kBeams)
    s.Add(Part(b.name, "box", b.center, b.size, kDarkWood, "wood").Static());
  for (const PictureRow& p : kPictures)
    s.Add(Decor(p.name, p.center, p.yaw, Picture(p.width, p.height, p.canvas)));
  s.Add(Decor("FloorLampLiving", {-9.5, 0, -6.8}, 0, FloorLamp()));
  s.Add(Decor("TableLampBedside", {-9.62, 0.6, 4.6}, 0, TableLamp()));
  s.Add(Decor("TableLampStudy", {-7.2, kUpperY + 0.8, -7.6}, 0, TableLamp()));
  // Pumpkins by the front door, east of it.
  s.Add(Decor("PorchPumpkinA", {1.6, 0, -8.45}, 20, Pumpkin({0.45, 0.38, 0.45})));
  s.Add(Decor("PorchPumpkinB", {2.25, 0, -8.5}, -30, Pumpkin({0.34, 0.3, 0.34})));
}

}  // namespace lb
