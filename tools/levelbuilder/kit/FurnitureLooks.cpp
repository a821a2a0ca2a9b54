// Which kit model dresses which piece of furniture of the houses, and which way it faces: the
// front of each turned into its room, away from the wall it stands against.
#include <functional>

#include "kit/ModelKit.h"

namespace lb {

namespace {

using Make = std::function<Model(const V3& size, const RGB& color)>;

// One row per object name. LookOfFurniture searches these rows, and a name without one keeps its
// plain coloured box in DressedFurniture.
struct LookRow {
  // Must equal the scene object's name exactly, case included. Renaming the object without its row
  // brings the plain box back, with no error.
  const char* name;
  // Keep to these four values: the footprint is swapped only for exactly 90 and 270, so -90 would
  // turn the model without refitting it.
  double yaw;  // 0 front to +z (north), 90 east, 180 south, 270 west
  // Receives the size in the model's own axes, already swapped for a quarter turn. Builders with
  // other parameters are wrapped in lambdas, which drop the colour or fix extras such as the
  // number of doors.
  Make make;
};

// Fits Shelves to the Make signature by choosing the number of boards from the height: a 1.8 m
// shelf gets 3, one of exactly 1.0 m gets 2.
Model Boards(const V3& s, const RGB& c) {
  return Shelves(s, c, s.y > 1.0 ? 3 : 2);
}

// The car's paint is the body's colour in the scene.
// clang-format off
const LookRow kLooks[] = {
    // name                 yaw  model
    {"Bed",                 180, [](const V3& s, const RGB&) { return Bed(s, kBlanket); }},
    {"NurseryBed",           90, [](const V3& s, const RGB&) { return Bed(s, {0.3, 0.4, 0.55}); }},
    {"BedsideTable",         90, [](const V3& s, const RGB& c) { return Cupboard(s, c, 2, true); }},
    {"Dresser",             180, [](const V3& s, const RGB& c) { return Cupboard(s, c, 3, true); }},
    {"Sideboard",           180, [](const V3& s, const RGB& c) { return Cupboard(s, c, 3, false); }},
    {"table45",               0, Table},
    {"KitchenTable",          0, Table},
    {"UpHallTable",           0, Table},
    {"StudyDesk",             0, Table},
    {"sideTable_4",           0, [](const V3& s, const RGB&) { return RoundSideTable(s); }},
    {"ChairMainRoom",       180, Chair},
    {"KitchenChair",          0, Chair},
    {"Sofa",                 90, Sofa},
    {"kitchenFridge",       270, [](const V3& s, const RGB&) { return Fridge(s); }},
    {"KitchenStove",        270, [](const V3& s, const RGB&) { return Stove(s); }},
    // The sink under the kitchen window, 0.6 m north of the counter's middle.
    {"KitchenCounter",      270, [](const V3& s, const RGB&) { return SinkCounter(s, 0.6); }},
    {"Shelf1",              270, Boards},
    {"Shelf2",              180, Boards},
    {"StoreShelf",           90, Boards},
    {"CodeRoomShelf",         0, Boards},
    {"StudyBookcase",        90, [](const V3& s, const RGB&) { return Bookcase(s); }},
    {"StudyShelf",           90, [](const V3& s, const RGB&) { return WallShelf(s); }},
    {"Crates",                0, [](const V3& s, const RGB&) { return Crates(s); }},
    {"AtticCrates",           0, [](const V3& s, const RGB&) { return Crates(s); }},
    {"CornerCrates",          0, [](const V3& s, const RGB&) { return Crates(s); }},
    {"pumpkin371",            0, [](const V3& s, const RGB&) { return Pumpkin(s); }},
    {"Bathtub",             180, [](const V3& s, const RGB&) { return Bathtub(s); }},
    {"AtticTrunk",          180, [](const V3& s, const RGB&) { return Trunk(s); }},
    {"WorkBenchTop",        270, [](const V3& s, const RGB&) { return Workbench(s); }},
    {"GarageBench",         180, [](const V3& s, const RGB&) { return Workbench(s); }},
    {"GarageTyres",           0, [](const V3& s, const RGB&) { return TyreStack(s); }},
    {"ChoppingBlock",         0, [](const V3& s, const RGB&) { return ChoppingBlock(s); }},
    {"Woodpile",              0, [](const V3& s, const RGB&) { return Woodpile(s); }},
    {"benchCushion782q1",   180, [](const V3& s, const RGB&) { return PorchBench(s); }},
    {"YardLampPost",          0, [](const V3& s, const RGB&) { return LampPost(s); }},
    // The river yard.
    {"BarnBench",             0, [](const V3& s, const RGB&) { return Workbench(s); }},
    {"ShedBench",           180, [](const V3& s, const RGB&) { return Workbench(s); }},
    {"BarnCrate",             0, [](const V3& s, const RGB&) { return Crates(s); }},
    {"BarnCrate2",            0, [](const V3& s, const RGB&) { return Crates(s); }},
    {"ShedShelf",             0, Boards},
    {"SmokeShelf",          270, Boards},
    {"SmokeTable",            0, Table},
    {"StumpGreenKey",         0, [](const V3& s, const RGB&) { return ChoppingBlock(s); }},
    {"StumpSpawn",            0, [](const V3& s, const RGB&) { return ChoppingBlock(s); }},
    {"StumpEast",             0, [](const V3& s, const RGB&) { return ChoppingBlock(s); }},
    {"StumpCutters",          0, [](const V3& s, const RGB&) { return ChoppingBlock(s); }},
    {"GateLampPost",          0, [](const V3& s, const RGB&) { return LampPost(s); }},
    {"BridgeLampPost",        0, [](const V3& s, const RGB&) { return LampPost(s); }},
    {"CarBody",               0, CarBody},
    {"CarCabin",              0, CarCabin},
};
// clang-format on

}  // namespace

// Takes `size` in the world's axes, as the collider has it, and builds the model to fill that box
// once it is turned by the returned yaw.
FurnitureLook LookOfFurniture(const std::string& name, const V3& size, const RGB& color) {
  // The first match wins, so a second row with the same name would have no effect.
  for (const LookRow& row : kLooks) {
    if (name != row.name) continue;
    // Turned a quarter, the model's width runs along the world's z.
    const bool quarter = row.yaw == 90 || row.yaw == 270;
    // A sofa at yaw 90 whose collider is 0.9 m in x and 2.2 m in z is built 2.2 wide and 0.9 deep,
    // and the turn brings it back to 0.9 by 2.2. Unswapped, it would stick out of its collider.
    const V3 own = quarter ? V3{size.z, size.y, size.x} : size;
    // The yaw is only handed back here, and the parts stay unturned: DressedFurniture passes both
    // to Decor, which turns the parent object.
    return {row.yaw, row.make(own, color)};
  }
  // An empty model means "unknown name" to DressedFurniture, so a builder that returned no parts
  // would also end up as the plain box.
  return {};
}

}  // namespace lb
