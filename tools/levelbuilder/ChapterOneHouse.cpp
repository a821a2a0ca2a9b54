// The chapter-one house, storey by storey (x right, z forward = north, metres). The puzzle chain
// is written on each plan: [item] where it lies, <lock: what opens it>, (marker) a scatter spot.
//
// Ground floor, y 0 (the rooms of HouseParts.cpp; the pantry holds both stairwells):
//
//   z  8 +-----------------+---Dver----------------------Dver2
//        | bedroom         |v down|^ up |  (GreenKey)         |
//        | SPAWN  cabinet  |cellar|stair|  <basement hatch>    |
//   z  2 +------ --+       |(hatch)     |  (screwdriver) shelf |
//        | living  |hall   |            |  [crates] (Kusachki) |
//        |         |   |   +--- ----------- -----------------+ z 0
//        | [tabcode]   |   | kitchen [KeyDark] cabinet        |
//        |  granny (door) (door)                            |
//   z -8 +---------+- front door <KeyDark> -+----------------+
//       x -10     -3       0      3                          10
//
// Upper storey, y 3.3 (reached by the pantry stair, which arrives at its north end):
//
//   z  8 +---------------+-------------+-------+-----------+
//        | bathroom      |nich| nursery|stair  |  attic    |
//        | SAFE ZONE     |[part] thin  |well   |  stair ^  |
//        |               |  wall <hammer>      | cabinet   |
//   z  3 +----- ---------+---door------+       +--<hatch>--+ z 1.2
//        | study         |broken floor|                    |
//        | [keycar] <safe: screwdriver>  upstairs hall     |
//        | shelf <board: saw>  (falls to the hall below)    |
//   z -8 +-door z -2-----+-----------------------------------+
//       x -10           -3    0    2.1  3.5      7.8       10
//   The hole before the nursery door opens down to the hall by the bedroom; the board sawn off
//   the study shelf bridges it, and the nursery holds the hammer.
//
// Attic, y 6.6 (up the hatch stair in the upstairs hall):
//
//   z  8 +--------------------------- "textcode" on the wall ---+
//        |  (wheel1)                                  stair top |
//   z -5.5 +-<box: axe>-+                                        |
//        | [stun part] |   energy can                           |
//   z -8 +-------------+-------------------------------------------+
//
// Basement, y -3.3 (down the hatch stair in the pantry; under the hall, kitchen and pantry):
//
//   z  8 +------+------------------------------------+
//        |stair | corridor  (wheel1)                 |
//        |foot  +--<red: KeyRed>--+--<green: KeyGreen>+ z 4.5
//        |      | storeroom       | workshop          |
//        |      | [crowbar] cable | bench [Saw]       |
//        |      | barrels: axe    | radio  duct lid   |
//        |      | [battery]keypad | (wrench screws)   |
//   z -2 |      +--<code door>----+------duct--------+
//        |      | code room        | side room        |
//        |      | [jerrycan]       | battery, can     |
//   z -8 +------+------------------+------------------+
//       x 0    2          4       6.5  7        10
//
// Yard: the porch faces south; the car stands at z -22 without its front wheels, the grandpa
// watches it from the path; the garage (x 10..18, z -28..-20: [wrench], cage <grate: crowbar>
// with [wheel2]) and the woodshed (x -22..-16, z -30..-25: [axe], (wheel1)).
#include <cmath>
#include <string>

#include "ChapterOneHouse.h"

#include "HouseParts.h"
#include "kit/HouseDressing.h"
#include "kit/ModelKit.h"

namespace lb {

namespace {

const RGB kConcrete{0.36, 0.36, 0.34};
const RGB kCellarWall{0.4, 0.38, 0.33};
const RGB kRoof{0.25, 0.18, 0.15};

struct SlabRow {
  const char* name;
  double x0, x1, z0, z1;
  double top, thickness;
  RGB color;
  const char* texture;
  bool walkable;
};

// Floors and ceilings with the stairwells left open. The ground floor's own ceilings stand at
// y 3..3.2 (HouseParts); the pantry's is rebuilt here round the stairwell.
const SlabRow kSlabs[] = {
    // The pantry floor round the cellar stair (x 0..1.7, z 1.4..7).
    {"FloorPantryEast", 1.9, 10, 0, 7, 0, 0.2, kStone, "noise", true},
    {"FloorPantryDoorway", 0, 1.9, 0, 1.4, 0, 0.2, kStone, "noise", true},
    // Over the stair's foot: the basement landing gets a ceiling like the corridor beside it.
    {"FloorPantryNorth", 0, 10, 7.0, 8, 0, 0.2, kStone, "noise", true},
    // The pantry ceiling round the stair up (x 2.2..3.4, z 3..7.4).
    {"CeilingPantryWest", 0, 2.2, 0, 8, 3.2, 0.2, kDarkWood, "wood", false},
    {"CeilingPantryEast", 3.4, 10, 0, 8, 3.2, 0.2, kDarkWood, "wood", false},
    // It stops a tread short of the stairwell: a walker coming down rides the edge of the step
    // above with its head at 3.1, under a ceiling edge at 3.0 it stuck there.
    {"CeilingPantryStairFoot", 2.2, 3.4, 0, 2.6, 3.2, 0.2, kDarkWood, "wood", false},
    {"CeilingPantryStairHead", 2.2, 3.4, 7.4, 8, 3.2, 0.2, kDarkWood, "wood", false},
    // The upper floor on the ground floor's ceilings, round the same stairwell and round the
    // broken floor over the hall by the bedroom (x -3..0, z 0..2), where the ceiling is gone too.
    {"UpFloorWest", -10, -3, -8, 8, kUpperY, 0.1, kWood, "wood", true},
    {"UpFloorOverHallSouth", -3, 0, -8, 0, kUpperY, 0.1, kWood, "wood", true},
    {"UpFloorOverHallNorth", -3, 0, 2, 8, kUpperY, 0.1, kWood, "wood", true},
    {"UpFloorMiddle", 0, 2.2, -8, 8, kUpperY, 0.1, kWood, "wood", true},
    {"UpFloorEast", 3.4, 10, -8, 8, kUpperY, 0.1, kWood, "wood", true},
    {"UpFloorStairFoot", 2.2, 3.4, -8, 3, kUpperY, 0.1, kWood, "wood", true},
    {"UpFloorStairHead", 2.2, 3.4, 7.4, 8, kUpperY, 0.1, kWood, "wood", true},
    // The attic floor is the upper storey's ceiling, open over the hatch stair (x 7.9..9.9)
    // from the fourth step on: the slab's edge then leaves 2.1 m over the step beyond it, which
    // the navmesh (it rounds heights to 0.1 m cells) still reads as the walker's 1.8 m; with the
    // edge one step later the flight was cut in two there.
    {"AtticFloorWest", -10, 7.9, -8, 8, kAtticY, 0.3, kWood, "wood", true},
    {"AtticFloorEast", 9.9, 10, -8, 8, kAtticY, 0.3, kWood, "wood", true},
    {"AtticFloorStairFoot", 7.9, 9.9, -8, 2.6, kAtticY, 0.3, kWood, "wood", true},
    {"AtticFloorStairHead", 7.9, 9.9, 7.4, 8, kAtticY, 0.3, kWood, "wood", true},
    {"AtticRoof", -10.3, 10.3, -8.3, 8.3, kAtticY + 2.4, 0.2, kRoof, "wood", false},
    // The basement under the hall, the kitchen and the pantry.
    {"CellarFloor", 0, 10, -8, 8, kCellarY, 0.2, kConcrete, "noise", true},
    // The outbuildings' roofs.
    {"GarageRoof", 9.8, 18.2, -28.2, -19.8, 3.2, 0.2, kRoof, "wood", false},
    {"WoodshedRoof", -22.2, -15.8, -30.2, -24.8, 2.6, 0.2, kRoof, "wood", false},
    {"GarageFloor", 10, 18, -28, -20, 0.02, 0.04, kConcrete, "noise", true},
};

struct WallRow {
  const char* name;
  V3 from, to;
  double height;
  std::vector<Gap> gaps;
  double gapHeight;
  RGB color;
  const char* texture;
};

constexpr double kStoreyWall = 3.0;
constexpr double kRail = 1.0;

const WallRow kWalls[] = {
    // Ground floor: the outer walls the shortcut panels open (Dver in the north wall, Dver2 in the
    // pantry), and the cellar stair's enclosure with its hatch at the stair head.
    {"WallEast", {10, 0, -8}, {10, 0, 8}, kStoreyWall, {{7, 1.0}}, 2.1, kBrick, "brick"},
    {"WallNorth", {-10, 0, 8}, {10, 0, 8}, kStoreyWall, {{7.5, 1.0}}, 2.1, kBrick, "brick"},
    {"CellarStairWall", {2.0, 0, 1.3}, {2.0, 0, 7.0}, kStoreyWall, {}, 2.1, kPlaster, ""},
    {"CellarStairHead", {0, 0, 1.3}, {2.0, 0, 1.3}, kStoreyWall, {{1.0, 1.4}}, 2.1, kPlaster, ""},
    // Upper storey.
    {"UpWallSouth", {-10, kUpperY, -8}, {10, kUpperY, -8}, kStoreyWall, {}, 2.1, kBrick, "brick"},
    {"UpWallNorth", {-10, kUpperY, 8}, {10, kUpperY, 8}, kStoreyWall, {}, 2.1, kBrick, "brick"},
    {"UpWallWest", {-10, kUpperY, -8}, {-10, kUpperY, 8}, kStoreyWall, {}, 2.1, kBrick, "brick"},
    {"UpWallEast", {10, kUpperY, -8}, {10, kUpperY, 8}, kStoreyWall, {}, 2.1, kBrick, "brick"},
    {"UpWallStudy",
     {-3, kUpperY, -8},
     {-3, kUpperY, 3},
     kStoreyWall,
     {{-2, 1.2}},
     2.1,
     kPlaster,
     ""},
    {"UpWallBath",
     {-10, kUpperY, 3},
     {-3, kUpperY, 3},
     kStoreyWall,
     {{-6.5, 1.2}},
     2.1,
     kPlaster,
     ""},
    {"UpWallNurserySouth",
     {-3, kUpperY, 3},
     {2.1, kUpperY, 3},
     kStoreyWall,
     {{-1.5, 1.2}},
     2.1,
     kPlaster,
     ""},
    // The thin wall fills the gap at z 5.5; the niche behind it holds a stun-gun part.
    {"UpWallNurseryWest",
     {-3, kUpperY, 3},
     {-3, kUpperY, 8},
     kStoreyWall,
     {{5.5, 1.2}},
     2.1,
     kPlaster,
     ""},
    {"NicheBack", {-4.2, kUpperY, 4.7}, {-4.2, kUpperY, 6.3}, kStoreyWall, {}, 2.1, kPlaster, ""},
    {"NicheSouth", {-4.2, kUpperY, 4.7}, {-3, kUpperY, 4.7}, kStoreyWall, {}, 2.1, kPlaster, ""},
    {"NicheNorth", {-4.2, kUpperY, 6.3}, {-3, kUpperY, 6.3}, kStoreyWall, {}, 2.1, kPlaster, ""},
    // The nursery's door opens behind the broken floor; the rail keeps the way round it shut.
    {"RailBrokenFloor", {0.1, kUpperY, -0.1}, {0.1, kUpperY, 3}, kRail, {}, 5, kDarkWood, "wood"},
    {"UpWallNurseryEast", {2.1, kUpperY, 3}, {2.1, kUpperY, 8}, kStoreyWall, {}, 2.1, kPlaster, ""},
    // Rails round the stairwell.
    {"RailStairEast", {3.5, kUpperY, 2.9}, {3.5, kUpperY, 6.6}, kRail, {}, 5, kDarkWood, "wood"},
    {"RailStairSouth", {2.1, kUpperY, 2.9}, {3.5, kUpperY, 2.9}, kRail, {}, 5, kDarkWood, "wood"},
    // The attic stair's enclosure with its hatch at the foot.
    {"AtticStairWall", {7.8, kUpperY, 1.2}, {7.8, kUpperY, 8}, kStoreyWall, {}, 2.1, kPlaster, ""},
    {"AtticStairFoot",
     {7.8, kUpperY, 1.2},
     {10, kUpperY, 1.2},
     kStoreyWall,
     {{8.9, 1.4}},
     2.1,
     kPlaster,
     ""},
    // Attic: low walls under the roof, the rails round the hatch, the box nook.
    {"AtticWallSouth", {-10, kAtticY, -8}, {10, kAtticY, -8}, 2.4, {}, 2.1, kWood, "wood"},
    {"AtticWallNorth", {-10, kAtticY, 8}, {10, kAtticY, 8}, 2.4, {}, 2.1, kWood, "wood"},
    {"AtticWallWest", {-10, kAtticY, -8}, {-10, kAtticY, 8}, 2.4, {}, 2.1, kWood, "wood"},
    {"AtticWallEast", {10, kAtticY, -8}, {10, kAtticY, 8}, 2.4, {}, 2.1, kWood, "wood"},
    {"AtticRailWest", {7.8, kAtticY, 2.5}, {7.8, kAtticY, 6.4}, kRail, {}, 5, kDarkWood, "wood"},
    {"AtticRailSouth", {7.8, kAtticY, 2.5}, {10, kAtticY, 2.5}, kRail, {}, 5, kDarkWood, "wood"},
    {"AtticNookEast", {-7.5, kAtticY, -8}, {-7.5, kAtticY, -5.5}, 2.4, {}, 2.1, kWood, "wood"},
    {"AtticNookNorth",
     {-10, kAtticY, -5.5},
     {-7.5, kAtticY, -5.5},
     2.4,
     {{-8.75, 1.2}},
     2.4,
     kWood,
     "wood"},
    // Basement.
    {"CellarWallSouth", {0, kCellarY, -8}, {10, kCellarY, -8}, 3.1, {}, 2.1, kCellarWall, "brick"},
    {"CellarWallNorth", {0, kCellarY, 8}, {10, kCellarY, 8}, 3.1, {}, 2.1, kCellarWall, "brick"},
    {"CellarWallWest", {0, kCellarY, -8}, {0, kCellarY, 8}, 3.1, {}, 2.1, kCellarWall, "brick"},
    {"CellarWallEast", {10, kCellarY, -8}, {10, kCellarY, 8}, 3.1, {}, 2.1, kCellarWall, "brick"},
    // Open only beside the stair's foot: a step's side open to the corridor is a drop the
    // navmesh cuts away, with a walker's width round it, and that closed the way off.
    {"CellarStairSide",
     {2.0, kCellarY, -8},
     {2.0, kCellarY, 8},
     3.1,
     {{7.1, 1.8}},
     5,
     kCellarWall,
     "brick"},
    {"CellarCorridor",
     {2.0, kCellarY, 4.5},
     {10, kCellarY, 4.5},
     3.1,
     {{4, 1.2}, {8.2, 1.2}},
     2.1,
     kCellarWall,
     "brick"},
    {"CellarWorkshopWall",
     {6.5, kCellarY, -2},
     {6.5, kCellarY, 4.5},
     3.1,
     {},
     2.1,
     kCellarWall,
     "brick"},
    // The code door at x 5.6; the duct (crouch only) at x 8.2, 0.7 high.
    {"CellarCodeWall",
     {2.0, kCellarY, -2},
     {6.5, kCellarY, -2},
     3.1,
     {{5.6, 1.2}},
     2.1,
     kCellarWall,
     "brick"},
    {"CellarDuctWall",
     {6.5, kCellarY, -2},
     {10, kCellarY, -2},
     3.1,
     {{8.2, 0.8}},
     0.7,
     kCellarWall,
     "brick"},
    {"CellarSideRoomWall",
     {7, kCellarY, -8},
     {7, kCellarY, -2},
     3.1,
     {},
     2.1,
     kCellarWall,
     "brick"},
    // Garage: the door in the north wall faces the car; the cage at the back has the grate.
    {"GarageWallNorth", {10, 0, -20}, {18, 0, -20}, 3.0, {{12, 3.0}}, 2.6, kPlaster, ""},
    {"GarageWallSouth", {10, 0, -28}, {18, 0, -28}, 3.0, {}, 2.6, kPlaster, ""},
    {"GarageWallWest", {10, 0, -28}, {10, 0, -20}, 3.0, {}, 2.6, kPlaster, ""},
    {"GarageWallEast", {18, 0, -28}, {18, 0, -20}, 3.0, {}, 2.6, kPlaster, ""},
    {"GarageCage", {10, 0, -25}, {18, 0, -25}, 3.0, {{14, 1.4}}, 2.1, kMetal, ""},
    // Woodshed: open to the east.
    {"WoodshedWallNorth", {-22, 0, -25}, {-16, 0, -25}, 2.4, {}, 2.1, kDarkWood, "wood"},
    {"WoodshedWallSouth", {-22, 0, -30}, {-16, 0, -30}, 2.4, {}, 2.1, kDarkWood, "wood"},
    {"WoodshedWallWest", {-22, 0, -30}, {-22, 0, -25}, 2.4, {}, 2.1, kDarkWood, "wood"},
    {"WoodshedWallEast", {-16, 0, -30}, {-16, 0, -25}, 2.4, {{-27.5, 2.2}}, 2.2, kDarkWood, "wood"},
};

struct LampRow {
  const char* name;
  V3 position;
  double intensity, range;
  RGB color;
};

const RGB kColdLight{0.7, 0.8, 1.0};
const RGB kGreenLight{0.5, 1.0, 0.55};

// Lamps lead the way: a warm one over each stair, a green one at the workshop door.
const LampRow kLamps[] = {
    {"LampPantryStair", {2.8, 2.75, 1.6}, 0.8, 6, kWarmLight},
    {"LampUpHall", {5.5, 6.05, -3}, 1, 6.5, kWarmLight},
    {"LampUpHallNorth", {5.5, 6.05, 5}, 0.8, 5.5, kWarmLight},
    {"LampStudy", {-6.5, 6.05, -2.5}, 0.9, 5.5, kWarmLight},
    {"LampBath", {-6.5, 6.05, 5.5}, 0.8, 5, kColdLight},
    {"LampNursery", {-0.5, 6.05, 5.5}, 0.7, 4, kWarmLight},
    {"LampAtticStair", {9.2, 6.05, 0.6}, 0.8, 5, kWarmLight},
    {"LampAttic", {0, 8.6, 0}, 1.3, 8.5, kWarmLight},
    {"LampAtticCode", {0, 8.6, 6.2}, 0.8, 4, kWarmLight},
    {"LampAtticNook", {-8.5, 8.6, -4.5}, 0.5, 4, kWarmLight},
    {"LampCellarStair", {1, -0.55, 7.4}, 0.7, 5, kWarmLight},
    {"LampCellarCorridor", {6, -0.55, 6.2}, 0.8, 5.5, kWarmLight},
    {"LampCellarGreenDoor", {8.2, -0.55, 5.2}, 0.7, 4, kGreenLight},
    {"LampStoreroom", {4.2, -0.55, 1.2}, 0.8, 5, kWarmLight},
    {"LampWorkshop", {8.2, -0.55, 1.2}, 0.9, 5, kWarmLight},
    {"LampCodeRoom", {4.4, -0.55, -5}, 0.8, 5, kWarmLight},
    {"LampSideRoom", {8.5, -0.55, -5}, 0.4, 4, kWarmLight},
    {"LampGarage", {14, 2.9, -22.5}, 1, 6.5, kWarmLight},
    {"LampGarageDoor", {12, 2.9, -19.4}, 1, 8, kWarmLight},
    {"LampGarageCage", {14, 2.9, -26.5}, 0.6, 4, kColdLight},
    {"LampWoodshed", {-19, 2.3, -27.5}, 0.8, 4, kWarmLight},
};

// Failing bulbs, by how deep they stutter: the cellar corridor and the upstairs hall's far end,
// where the walk is already tense. Every stair keeps a steady lamp.
struct FlickerRow {
  const char* lamp;
  double amount;
};
const FlickerRow kFlickeringLamps[] = {
    {"LampCellarCorridor", 0.8},
    {"LampUpHallNorth", 0.55},
};

double FlickerOf(const std::string& lamp) {
  for (const auto& f : kFlickeringLamps)
    if (lamp == f.lamp) return f.amount;
  return 0;
}

// True for a box whose bottom rests on one of the floors (not a shelf on a wall).
bool OnAFloor(const V3& center, const V3& size) {
  const double bottom = center.y - size.y / 2;
  for (double floor : {kCellarY, kGroundY, kUpperY, kAtticY})
    if (std::fabs(bottom - floor) < 0.05) return true;
  return false;
}

// Solid pieces that cut the navmesh.
const FurnitureRow kFurniture[] = {
    {"Crates", {8.6, 0.4, 1.0}, {1.2, 0.8, 1.0}, kWood, "wood"},
    {"StudyDesk", {-6.5, kUpperY + 0.4, -7.4}, {1.8, 0.8, 0.8}, kDarkWood, "wood"},
    {"StudyShelf", {-9.7, kUpperY + 2.4, 0}, {0.5, 0.08, 2.0}, kDarkWood, "wood"},
    {"StudyBookcase", {-9.7, kUpperY + 0.9, -4}, {0.5, 1.8, 2.0}, kDarkWood, "wood"},
    {"Bathtub", {-8.8, kUpperY + 0.3, 6.8}, {2.0, 0.6, 1.2}, {0.85, 0.85, 0.82}, ""},
    {"NurseryBed", {-1.6, kUpperY + 0.25, 7.2}, {2.0, 0.5, 1.2}, {0.45, 0.5, 0.6}, "stripes"},
    {"UpHallTable", {7, kUpperY + 0.4, -6.6}, {1.4, 0.8, 0.8}, kWood, "wood"},
    {"AtticTrunk", {-3, kAtticY + 0.3, 6.8}, {1.2, 0.6, 0.7}, kDarkWood, "wood"},
    {"AtticCrates", {4, kAtticY + 0.45, -6.8}, {1.4, 0.9, 1.0}, kWood, "wood"},
    {"StoreShelf", {2.3, kCellarY + 0.45, 3.6}, {0.8, 0.9, 1.4}, kDarkWood, "wood"},
    {"CornerCrates", {4.15, kCellarY + 0.6, -1.3}, {0.4, 1.2, 1.4}, kWood, "wood"},
    {"WorkBenchTop", {9.4, kCellarY + 0.45, 1.5}, {0.9, 0.9, 2.4}, kWood, "wood"},
    {"CodeRoomShelf", {2.4, kCellarY + 0.45, -7.4}, {1.0, 0.9, 0.8}, kDarkWood, "wood"},
    {"GarageBench", {16.9, 0.45, -21.2}, {1.6, 0.9, 0.8}, kWood, "wood"},
    {"GarageTyres", {17.4, 0.4, -23.6}, {0.8, 0.8, 0.8}, {0.07, 0.07, 0.07}, ""},
    {"ChoppingBlock", {-19.5, 0.25, -27.5}, {0.6, 0.5, 0.6}, kWood, "wood"},
    {"Woodpile", {-21.3, 0.6, -27.5}, {1.0, 1.2, 4.4}, kDarkWood, "wood"},
};

Obj Slab(const SlabRow& r) {
  Obj o = Box(r.name, {(r.x0 + r.x1) / 2, r.top - r.thickness / 2, (r.z0 + r.z1) / 2},
              {r.x1 - r.x0, r.thickness, r.z1 - r.z0}, r.color, r.texture);
  if (r.walkable) o.Walkable();
  return o;
}

}  // namespace

void AddFlight(Scene& s, const std::string& name, double x0, double x1, double z0, double y0,
               int steps, double rise, double base) {
  constexpr double kTread = 0.4;
  for (int i = 1; i <= steps; ++i) {
    const double top = y0 + rise * i;
    const double za = z0 + kTread * (i - 1);
    s.Add(Box(name + std::to_string(i), {(x0 + x1) / 2, (top + base) / 2, za + kTread / 2},
              {x1 - x0, top - base, kTread}, kWood, "wood")
              .Walkable());
  }
}

void AddChapterOneHouse(Scene& s) {
  AddHouseGroundFloor(
      s, {"FloorPantry", "CeilingPantry", "CeilingHallNorth", "WallEast", "WallNorth", "Crates"});
  for (const auto& r : kSlabs) s.Add(Slab(r));
  for (const auto& w : kWalls)
    s.Add(Wall(w.name, w.from, w.to, w.height, kWallThickness, w.color, w.gaps, w.gapHeight,
               w.texture));
  for (const auto& l : kLamps) {
    Obj lamp = Lamp(l.name, l.position, l.color, l.intensity, l.range);
    if (double amount = FlickerOf(l.name); amount > 0) lamp.Flicker(amount);
    s.Add(lamp);
  }
  for (const auto& f : kFurniture) s.Add(Furniture(f, OnAFloor(f.center, f.size)));
  // The stair up from the pantry (foot at z 1.4, head at z 7.4 on the upper floor), the stair
  // down to the basement beside it (head at z 1.4 behind its hatch), the hatch stair to the
  // attic in the upstairs hall.
  AddFlight(s, "StairUp", 2.2, 3.4, 1.4, kGroundY, 15, 0.22, kGroundY);
  // The stair down has 13 steps (0.254 m, under the 0.3 m the mover and the navmesh climb) so
  // that its last one is flush with the basement floor and leaves 1.7 m of landing before the
  // north wall: room for a walker to turn into the corridor.
  AddFlight(s, "StairDown", 0.1, 1.9, 1.4, kGroundY, 13, (kCellarY - kGroundY) / 13, kCellarY);
  AddFlight(s, "StairAttic", 7.9, 9.9, 1.4, kUpperY, 15, 0.22, kUpperY);
  DressChapterOneHouse(s);
}

}  // namespace lb
