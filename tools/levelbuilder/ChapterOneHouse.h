// The whole chapter-one house: the ground floor of HouseParts with its stairwells cut, the upper
// storey, the attic, the basement, and the garage and woodshed in the yard. Geometry only; the
// play objects (items, locks, fixtures, zones) are placed by scenes/Gameplay.cpp on the spots
// named here.
#pragma once

#include "Builder.h"

namespace lb {

// Floor levels (metres, top of the walkable slab).
constexpr double kGroundY = 0.0;
constexpr double kUpperY = 3.3;
constexpr double kAtticY = 6.6;
constexpr double kCellarY = -3.3;

// Every storey, the stairs between them and the outbuildings, without doors or play objects.
void AddChapterOneHouse(Scene& s);

// A flight of solid steps along +z from `z0` (its foot), `steps` steps of 0.4 m, each `rise`
// higher (negative: going down), across x0..x1; each step is a block down to `base`.
void AddFlight(Scene& s, const std::string& name, double x0, double x1, double z0, double y0,
               int steps, double rise, double base);

}  // namespace lb
