#include "HouseParts.h"

namespace lb {

namespace {

// A piece of furniture: a solid box that cuts the navmesh.
Obj Furniture(const std::string& name, const V3& center, const V3& size, const RGB& color,
              const std::string& texture = "wood") {
  return Box(name, center, size, color, texture).Obstacle();
}

}  // namespace

void AddHouseGroundFloor(Scene& s) {
  const double h = kWallHeight, t = kWallThickness;
  s.Add(Box("HouseFloor", {0, -0.1, 0}, {20, 0.2, 16}, kWood, "wood").Walkable());
  s.Add(Box("HouseCeiling", {0, h + 0.1, 0}, {20.4, 0.2, 16.4}, kDarkWood, "wood"));
  // Outer walls: the front door opens south onto the porch; a back door to the north.
  s.Add(Wall("WallSouth", {-10, 0, -8}, {10, 0, -8}, h, t, kPlaster, {{0, 1.4}}, 2.2, "brick"));
  s.Add(Wall("WallNorth", {-10, 0, 8}, {10, 0, 8}, h, t, kPlaster, {}, 2.2, "brick"));
  s.Add(Wall("WallWest", {-10, 0, -8}, {-10, 0, 8}, h, t, kPlaster, {}, 2.2, "brick"));
  s.Add(Wall("WallEast", {10, 0, -8}, {10, 0, 8}, h, t, kPlaster, {}, 2.2, "brick"));
  // Inner walls: the hall runs north from the front door between the living room (west) and
  // the kitchen (east); the bedroom and the pantry lie behind them.
  s.Add(Wall("WallHallWest", {-3, 0, -8}, {-3, 0, 2}, h, t, kPlaster, {{-3, 1.2}}));
  s.Add(Wall("WallHallEast", {3, 0, -8}, {3, 0, 0}, h, t, kPlaster, {{-4, 1.2}}));
  s.Add(Wall("WallBedroom", {-10, 0, 2}, {0, 0, 2}, h, t, kPlaster, {{-1.5, 1.2}}));
  s.Add(Wall("WallBedroomEast", {0, 0, 2}, {0, 0, 8}, h, t, kPlaster));
  s.Add(Wall("WallPantry", {3, 0, 0}, {10, 0, 0}, h, t, kPlaster, {{6, 1.2}}));
  s.Add(Wall("WallPantryWest", {0, 0, 0}, {3, 0, 0}, h, t, kPlaster, {{1.5, 1.2}}));

  // Warm lamps in a dark house.
  s.Add(PointLight("LampHall", {0, 2.7, -3}, kWarmLight, 1.2, 9));
  s.Add(PointLight("LampLiving", {-6.5, 2.7, -3}, kWarmLight, 1.3, 10));
  s.Add(PointLight("LampKitchen", {6.5, 2.7, -4}, kWarmLight, 1.3, 10));
  s.Add(PointLight("LampBedroom", {-5, 2.7, 5}, kWarmLight, 0.9, 9));
  s.Add(PointLight("LampPantry", {6.5, 2.7, 4}, {0.9, 0.8, 0.6}, 0.8, 8));

  // Living room.
  s.Add(Furniture("table45", {-6.5, 0.4, -4}, {1.8, 0.8, 1.0}, kDarkWood));
  s.Add(Furniture("ChairMainRoom", {-6.5, 0.45, -2.6}, {0.6, 0.9, 0.6}, kWood));
  s.Add(Furniture("Sofa", {-9.3, 0.45, -5}, {1.0, 0.9, 2.4}, {0.35, 0.12, 0.1}, "stripes"));
  s.Add(Furniture("sideTable_4", {-9.4, 0.35, -1}, {0.6, 0.7, 0.6}, kDarkWood));
  // Kitchen.
  s.Add(Furniture("kitchenFridge", {9.4, 0.95, -7.3}, {0.8, 1.9, 0.8}, {0.85, 0.85, 0.82}, ""));
  s.Add(Furniture("KitchenCounter", {9.5, 0.45, -4.2}, {0.8, 0.9, 3.6}, kWood));
  s.Add(Furniture("KitchenTable", {6, 0.4, -4}, {1.4, 0.8, 1.0}, kWood));
  // Bedroom.
  s.Add(Furniture("Bed", {-8.5, 0.3, 6}, {2.0, 0.6, 2.6}, {0.5, 0.45, 0.4}, "stripes"));
  s.Add(Furniture("Wardrobe", {-2.5, 1.0, 7.4}, {1.6, 2.0, 0.8}, kDarkWood));
  // Pantry shelves.
  s.Add(Furniture("Shelf1", {9.5, 1.0, 4}, {0.6, 2.0, 3.0}, kDarkWood));
  s.Add(Furniture("pumpkin371", {4, 0.25, 6.5}, {0.5, 0.5, 0.5}, {0.85, 0.45, 0.1}, ""));
}

void AddYard(Scene& s) {
  s.Add(Box("YardGround", {0, -0.25, -12}, {60, 0.5, 60}, kGrass, "grass").Walkable());
  s.Add(Box("Porch", {0, -0.05, -9.5}, {6, 0.1, 3}, kDarkWood, "wood").Walkable());
  s.Add(Box("PorchRoof", {0, 2.9, -9.5}, {6.4, 0.15, 3.2}, kDarkWood, "wood"));
  s.Add(Box("PorchPost1", {-2.9, 1.45, -10.9}, {0.2, 2.9, 0.2}, kWood, "wood").Obstacle());
  s.Add(Box("PorchPost2", {2.9, 1.45, -10.9}, {0.2, 2.9, 0.2}, kWood, "wood").Obstacle());
  s.Add(Obj("Moon")
            .Rot({35, 20, 0})
            .Comp("light", {{"type", "directional"},
                            {"color", Arr(RGB{0.35, 0.4, 0.6})},
                            {"intensity", 0.35}}));
  s.Add(PointLight("PorchLamp", {0, 2.6, -9.5}, kWarmLight, 1.0, 7));
  // The fence round the yard.
  const RGB fence{0.3, 0.22, 0.15};
  s.Add(Wall("FenceSouth", {-30, 0, -42}, {30, 0, -42}, 1.6, 0.1, fence, {}, 2.2, "wood"));
  s.Add(Wall("FenceWest", {-30, 0, -42}, {-30, 0, 18}, 1.6, 0.1, fence, {}, 2.2, "wood"));
  s.Add(Wall("FenceEast", {30, 0, -42}, {30, 0, 18}, 1.6, 0.1, fence, {}, 2.2, "wood"));
  s.Add(Wall("FenceNorth", {-30, 0, 18}, {30, 0, 18}, 1.6, 0.1, fence, {}, 2.2, "wood"));
  // The car without its front wheels.
  s.Add(Box("CarBody", {0, 0.8, -22}, {1.9, 0.9, 4.4}, {0.15, 0.2, 0.3}, "").Obstacle());
  s.Add(Box("CarCabin", {0, 1.55, -22.3}, {1.7, 0.6, 2.2}, {0.12, 0.16, 0.24}, "").Obstacle());
}

}  // namespace lb
