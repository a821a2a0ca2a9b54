// FloorBands: a scene's floors, found as bands of height in its walkable geometry, so that each
// floor gets a picture of its own (a basement, two storeys and an attic; a yard and a loft).
//
// The walkable area (navmesh triangles, else the walkable shapes' tops, else the walked route) is
// summed in 0.25 m slices of height. Slices holding at least 4 m² and 0.5% of it are floors;
// slices closer than kStoreyGap join one floor, so a sloping yard stays one. A band reaches half
// way to the next floor: a staircase is split in the middle. The floor with the most area is the
// ground floor; the others count up ("1", "2") or down ("b1", "b2") from it.
#pragma once

#include <string>
#include <vector>

#include "app/routemap/RouteTrail.h"

namespace hh::routemap {

struct FloorBand {
  float level = 0;          // metres: the height of most of its floor
  float low = 0, high = 0;  // the band: low <= y < high (the outermost bands are open)
  int index = 0;            // 0 ground, 1, 2 above, -1, -2 below
  bool Contains(float y) const { return y >= low && y < high; }
};

constexpr float kStoreyGap = 1.8f;  // metres of height between two floors at least

std::vector<FloorBand> FindFloorBands(const SceneRoute& route);
// "ground floor", "floor 1", "basement 1"
std::string FloorName(int index);
// The file name part: "" for the ground floor, "1", "b1"
std::string FloorSuffix(int index);

}  // namespace hh::routemap
