// Pieces of the chapter-one house shared by the scenes that stand in it.
#pragma once

#include <string>
#include <vector>

#include "Builder.h"

namespace lb {

constexpr double kWallHeight = 3.0;
constexpr double kWallThickness = 0.2;
// Doorways (metres): inner doors and the front door.
constexpr double kDoorWidth = 1.2;
constexpr double kDoorHeight = 2.1;
constexpr double kFrontDoorWidth = 1.4;
constexpr double kFrontDoorHeight = 2.2;

// A row of a house's furniture table: a solid box that cuts the navmesh.
struct FurnitureRow {
  const char* name;
  V3 center;
  V3 size;
  RGB color;
  const char* texture;
};
// The piece dressed by the model kit, with a soft blob shadow on the floor when `shadow`.
Obj Furniture(const FurnitureRow& f, bool shadow = true);

// Floors, outer and inner walls of the ground floor, ceiling, lamps and furniture.
void AddHouseGroundFloor(Scene& s);
// The same without the pieces named in `leaveOut` (floors, ceilings, walls, furniture by their
// table names), for a house that rebuilds them with stairwells and openings of its own.
void AddHouseGroundFloor(Scene& s, const std::vector<std::string>& leaveOut);
// The yard around the house: ground, fence, the car without its front wheels, the porch.
void AddYard(Scene& s);

}  // namespace lb
