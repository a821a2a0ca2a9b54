// Pieces of the chapter-one house shared by the scenes that stand in it.
#pragma once

#include "Builder.h"

namespace lb {

constexpr double kWallHeight = 3.0;
constexpr double kWallThickness = 0.2;

// Floor, outer and inner walls of the ground floor, ceiling, lamps and furniture.
void AddHouseGroundFloor(Scene& s);
// The yard around the house: ground, fence, the car without its front wheels, the porch.
void AddYard(Scene& s);

}  // namespace lb
