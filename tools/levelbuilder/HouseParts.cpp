// The chapter-one house as tables: floors, walls with their doorways, lamps and furniture.
//
// Plan of the ground floor (x right, z forward = north, metres; floor at y 0):
//
//   z  8 +-----------------+--------------------------+
//        | bedroom         | pantry and back corridor |
//   z  2 +------ --+       |                          |
//        | living  |hall   +--- ----------- ----------+ z 0
//        |         |   |   | kitchen                  |
//        |        (door)  (door)                      |
//   z -8 +---------+- front door -+-------------------+
//       x -10     -3       0      3                  10
#include "HouseParts.h"

#include <algorithm>

#include "kit/ModelKit.h"

namespace lb {

namespace {

struct FloorRow {
  const char* name;
  V3 center;
  V3 size;
  RGB color;
  const char* texture;
};

// Each room has its own floor; their tops meet at y 0, so the navmesh runs through doorways.
const FloorRow kFloors[] = {
    {"FloorHall", {0, -0.1, -4}, {6, 0.2, 8}, kWood, "wood"},
    {"FloorHallNorth", {-1.5, -0.1, 1}, {3, 0.2, 2}, kWood, "wood"},
    {"FloorLiving", {-6.5, -0.1, -3}, {7, 0.2, 10}, kDarkWood, "wood"},
    {"FloorKitchen", {6.5, -0.1, -4}, {7, 0.2, 8}, kTiles, "tiles"},
    {"FloorBedroom", {-5, -0.1, 5}, {10, 0.2, 6}, kWood, "wood"},
    {"FloorPantry", {5, -0.1, 4}, {10, 0.2, 8}, kStone, "noise"},
};

struct WallRow {
  const char* name;
  V3 from, to;
  std::vector<Gap> gaps;
  double gapHeight;
  bool outer;  // brick outside walls; plaster inside
};

const WallRow kWalls[] = {
    // Outer walls: the front door opens south onto the porch.
    {"WallSouth", {-10, 0, -8}, {10, 0, -8}, {{0, kFrontDoorWidth}}, kFrontDoorHeight, true},
    {"WallNorth", {-10, 0, 8}, {10, 0, 8}, {}, kDoorHeight, true},
    {"WallWest", {-10, 0, -8}, {-10, 0, 8}, {}, kDoorHeight, true},
    {"WallEast", {10, 0, -8}, {10, 0, 8}, {}, kDoorHeight, true},
    // Inner walls: the hall runs north from the front door between the living room (west) and
    // the kitchen (east); the bedroom and the pantry lie behind them.
    {"WallHallWest", {-3, 0, -8}, {-3, 0, 2}, {{-3, kDoorWidth}}, kDoorHeight, false},
    {"WallHallEast", {3, 0, -8}, {3, 0, 0}, {{-4, kDoorWidth}}, kDoorHeight, false},
    {"WallBedroom", {-10, 0, 2}, {0, 0, 2}, {{-1.5, kDoorWidth}}, kDoorHeight, false},
    {"WallBedroomEast", {0, 0, 2}, {0, 0, 8}, {}, kDoorHeight, false},
    {"WallPantry", {3, 0, 0}, {10, 0, 0}, {{6, kDoorWidth}}, kDoorHeight, false},
    {"WallPantryWest", {0, 0, 0}, {3, 0, 0}, {{1.5, kDoorWidth}}, kDoorHeight, false},
};

struct LampRow {
  const char* name;
  V3 position;
  double intensity, range;
};

// Warm lamps under the ceiling of a dark house.
const LampRow kLamps[] = {
    {"LampHall", {0, 2.75, -3.5}, 1.0, 6.5},  {"LampLiving", {-6.5, 2.75, -3.5}, 1.1, 7},
    {"LampKitchen", {6.5, 2.75, -4}, 1.1, 7}, {"LampBedroom", {-5, 2.75, 5}, 1.2, 7},
    {"LampPantry", {5, 2.75, 4}, 0.8, 6},     {"LampHallNorth", {-1.5, 2.75, 1}, 0.6, 5},
};

// Solid boxes that cut the navmesh. The granny's spots "table45", "ChairMainRoom",
// "pumpkin371", "kitchenFridge" and "sideTable_4" are among them.
const FurnitureRow kFurniture[] = {
    // Living room.
    {"table45", {-6.5, 0.4, -4}, {1.8, 0.8, 1.0}, kDarkWood, "wood"},
    {"ChairMainRoom", {-6.5, 0.45, -2.6}, {0.6, 0.9, 0.6}, kWood, "wood"},
    {"Sofa", {-9.4, 0.4, -5}, {1.0, 0.8, 2.4}, {0.35, 0.12, 0.1}, "stripes"},
    {"sideTable_4", {-9.5, 0.35, -1}, {0.6, 0.7, 0.6}, kDarkWood, "wood"},
    {"Sideboard", {-6.5, 0.5, 1.6}, {2.2, 1.0, 0.5}, kDarkWood, "wood"},
    {"RugLiving", {-6.5, 0.01, -4}, {3.2, 0.02, 2.4}, kRug, "stripes"},
    // Kitchen.
    {"kitchenFridge", {9.5, 0.95, -7.4}, {0.8, 1.9, 0.8}, {0.85, 0.85, 0.82}, ""},
    {"KitchenCounter", {9.6, 0.45, -4.6}, {0.8, 0.9, 3.6}, kWood, "wood"},
    {"KitchenStove", {9.6, 0.45, -2.2}, {0.8, 0.9, 0.8}, {0.2, 0.2, 0.22}, ""},
    {"KitchenTable", {6, 0.4, -4}, {1.4, 0.8, 1.0}, kWood, "wood"},
    {"KitchenChair", {6, 0.45, -5.0}, {0.5, 0.9, 0.5}, kDarkWood, "wood"},
    // Bedroom.
    {"Bed", {-8.6, 0.3, 6.2}, {2.0, 0.6, 2.6}, {0.5, 0.45, 0.4}, "stripes"},
    {"BedsideTable", {-9.5, 0.3, 4.4}, {0.6, 0.6, 0.6}, kDarkWood, "wood"},
    {"Dresser", {-5.5, 0.45, 7.6}, {1.6, 0.9, 0.6}, kWood, "wood"},
    // Pantry and back corridor.
    {"Shelf1", {9.6, 0.6, 4}, {0.7, 1.2, 3.0}, kDarkWood, "wood"},
    {"Shelf2", {5, 0.6, 7.6}, {3.0, 1.2, 0.6}, kDarkWood, "wood"},
    {"pumpkin371", {4, 0.25, 5.8}, {0.5, 0.5, 0.5}, {0.85, 0.45, 0.1}, ""},
    {"Crates", {1.2, 0.4, 7.2}, {1.2, 0.8, 1.0}, kWood, "wood"},
};

}  // namespace

Obj Furniture(const FurnitureRow& f, bool shadow) {
  return DressedFurniture(f.name, f.center, f.size, f.color, f.texture, shadow);
}

void AddHouseGroundFloor(Scene& s) {
  AddHouseGroundFloor(s, {});
}

void AddHouseGroundFloor(Scene& s, const std::vector<std::string>& leaveOut) {
  const double h = kWallHeight, t = kWallThickness;
  auto kept = [&](const std::string& name) {
    return std::find(leaveOut.begin(), leaveOut.end(), name) == leaveOut.end();
  };
  for (const auto& f : kFloors)
    if (kept(f.name)) s.Add(Box(f.name, f.center, f.size, f.color, f.texture).Walkable());
  // One ceiling piece over each floor: the renderer lights a mesh with the lamps that reach it,
  // so a room's ceiling takes its own lamps, not the whole house's.
  for (const auto& f : kFloors) {
    const std::string name = std::string("Ceiling") + (f.name + 5);
    if (kept(name))
      s.Add(Box(name, {f.center.x, h + 0.1, f.center.z}, {f.size.x, 0.2, f.size.z}, kDarkWood,
                "wood"));
  }
  for (const auto& w : kWalls)
    if (kept(w.name)) {
      s.Add(Wall(w.name, w.from, w.to, h, t, w.outer ? kBrick : kPlaster, w.gaps, w.gapHeight,
                 w.outer ? "brick" : ""));
      s.Add(Skirting(std::string(w.name) + "Skirting", w.from, w.to, t, w.gaps));
    }
  for (const auto& l : kLamps)
    if (kept(l.name)) s.Add(Lamp(l.name, l.position, kWarmLight, l.intensity, l.range));
  for (const auto& f : kFurniture)
    if (kept(f.name)) s.Add(Furniture(f));
}

void AddYard(Scene& s) {
  // The ground round the house (x -30..30, z -42..18), in four pieces that leave the house's
  // floor alone.
  s.Add(Box("YardSouth", {0, -0.25, -25}, {60, 0.5, 34}, kGrass, "grass").Walkable());
  s.Add(Box("YardNorth", {0, -0.25, 13}, {60, 0.5, 10}, kGrass, "grass").Walkable());
  s.Add(Box("YardWest", {-20, -0.25, 0}, {20, 0.5, 16}, kGrass, "grass").Walkable());
  s.Add(Box("YardEast", {20, -0.25, 0}, {20, 0.5, 16}, kGrass, "grass").Walkable());
  s.Add(Box("Porch", {0, -0.05, -9.5}, {6, 0.1, 3}, kDarkWood, "wood").Walkable());
  s.Add(Box("PorchRoof", {0, 2.9, -9.5}, {6.4, 0.15, 3.2}, kDarkWood, "wood"));
  s.Add(Box("PorchPost1", {-2.9, 1.45, -10.9}, {0.2, 2.9, 0.2}, kWood, "wood").Obstacle());
  s.Add(Box("PorchPost2", {2.9, 1.45, -10.9}, {0.2, 2.9, 0.2}, kWood, "wood").Obstacle());
  // The porch bench, where the opening walk ends.
  s.Add(DressedFurniture("benchCushion782q1", {-2.2, 0.25, -8.45}, {1.4, 0.5, 0.5},
                         {0.3, 0.2, 0.14}, "wood"));
  s.Add(Obj("Moon")
            .Rot({35, 20, 0})
            .Comp("light", {{"type", "directional"},
                            {"color", Arr(RGB{0.35, 0.4, 0.6})},
                            {"intensity", 0.45}}));
  s.Add(Lamp("PorchLamp", {0, 2.7, -9.5}, kWarmLight, 1.0, 7));
  // Mist over the yard, thinner under the house's roof: far things fade out of the night.
  s.Add(FogBox("YardMist", {0, 2, -12}, {60, 16, 60}, 0.06, 4, kNightMist));
  s.Add(FogBox("HouseAir", {0, 3, 0}, {20.4, 13, 16.4}, 0.03, 0.6));
  // A lamp post by the car, so the car can be seen from the porch.
  s.Add(DressedFurniture("YardLampPost", {-3.2, 1.6, -19.5}, {0.14, 3.2, 0.14}, kDarkWood, "wood"));
  s.Add(Lamp("YardLamp", {-3.0, 3.1, -19.5}, kWarmLight, 1.6, 12));
  // The fence round the yard.
  const RGB fence{0.3, 0.22, 0.15};
  s.Add(Wall("FenceSouth", {-30, 0, -42}, {30, 0, -42}, 1.6, 0.1, fence, {}, 2.2, "wood"));
  s.Add(Wall("FenceWest", {-30, 0, -42}, {-30, 0, 18}, 1.6, 0.1, fence, {}, 2.2, "wood"));
  s.Add(Wall("FenceEast", {30, 0, -42}, {30, 0, 18}, 1.6, 0.1, fence, {}, 2.2, "wood"));
  s.Add(Wall("FenceNorth", {-30, 0, 18}, {30, 0, 18}, 1.6, 0.1, fence, {}, 2.2, "wood"));
  // The car without its front wheels.
  const RGB paint{0.3, 0.38, 0.55};
  s.Add(DressedFurniture("CarBody", {0, 0.8, -22}, {1.9, 0.9, 4.4}, paint, ""));
  s.Add(DressedFurniture("CarCabin", {0, 1.55, -22.3}, {1.7, 0.6, 2.2}, paint, ""));
  const RGB tyre{0.06, 0.06, 0.06};
  s.Add(Part("CarWheelRearLeft", "cylinder", {-0.95, 0.34, -23.4}, {0.68, 0.22, 0.68}, tyre, "",
             {0, 0, 90})
            .Child(HubCap("CarWheelRearLeftHub")));
  s.Add(Part("CarWheelRearRight", "cylinder", {0.95, 0.34, -23.4}, {0.68, 0.22, 0.68}, tyre, "",
             {0, 0, 90})
            .Child(HubCap("CarWheelRearRightHub")));
  // Bricks hold up the front where the wheels are missing.
  s.Add(Box("CarBricksLeft", {-0.7, 0.2, -20.6}, {0.3, 0.4, 0.3}, kBrick, "brick"));
  s.Add(Box("CarBricksRight", {0.7, 0.2, -20.6}, {0.3, 0.4, 0.3}, kBrick, "brick"));
}

}  // namespace lb
