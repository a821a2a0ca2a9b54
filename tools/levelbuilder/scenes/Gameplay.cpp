// Chapter one, the house: "gameplay" (the story start) and "game" (the night replay) from one
// function. The house and its outbuildings are ChapterOneHouse.cpp (its plans show the puzzle
// chain); this file places what the player meets there: doors and hatches, items and their
// scatter markers, the fixtures that give way to a tool, the keypad, the car, cabinets, hints,
// camera zones, signs and the pursuers.
//
// The escape: the car needs both wheels, the petrol and its key.
//   wheel1    scattered over the attic, the basement corridor and the woodshed
//   wheel2    behind the garage grate          <- crowbar <- red door  <- red key (scattered)
//   jerrycan  behind the code door             <- the code on the note and on the attic wall
//   keycar    in the study safe                <- screwdriver (scattered)
//   front door                                 <- dark key on the kitchen table
// Around it: the green key opens the workshop (saw, bench, radio); the saw frees the board that
// bridges the stairwell to the nursery (hammer, thin wall); the axe (woodshed) breaks the attic
// box and the barrels; the wrench (garage) opens the duct lids and the two back panels; the two
// stun-gun parts make the gun at the bench. Only "game" has the red cable that blinds the camera.
#include <cmath>

#include "Atmosphere.h"
#include "ChapterOneHouse.h"
#include "HouseParts.h"
#include "ItemParts.h"
#include "PlayParts.h"
#include "kit/ModelKit.h"
#include "player/HeldObjects.h"

namespace lb {

namespace {

enum class Variant { StoryStart, Night };

// Where the player starts and is put back after a catch: the bedroom, facing into it (west).
// Its door opens onto the short hall behind the stairs, out of both pursuers' sight.
const V3 kSpawn{-1.5, 0, 5.5};
constexpr double kSpawnYaw = 270;
// The grandpa watches the car from the path, more than 7 m from the front door and from the
// car's east side, so a careful player can pass him.
const V3 kGrandpaPost{-5, 0, -15};
constexpr double kGrandpaYaw = 145;

// Doors in the doorways of HouseParts.cpp and ChapterOneHouse.cpp; each opens into the room
// named first.
const DoorSpec kDoors[] = {
    {"DoorFront", {-0.7, 0, -8}, 0, kFrontDoorWidth, kFrontDoorHeight - 0.02, -90, "KeyDark"},
    {"DoorLiving", {-3, 0, -2.4}, 90, kDoorWidth, kDoorHeight - 0.02, 90, ""},
    {"DoorKitchen", {3, 0, -3.4}, 90, kDoorWidth, kDoorHeight - 0.02, -90, ""},
    {"DoorBedroom", {-2.1, 0, 2}, 0, kDoorWidth, kDoorHeight - 0.02, -90, ""},
    {"DoorPantry", {5.4, 0, 0}, 0, kDoorWidth, kDoorHeight - 0.02, -90, ""},
    {"DoorBackHall", {0.9, 0, 0}, 0, kDoorWidth, kDoorHeight - 0.02, -90, ""},
    {"DoorStudy", {-3, kUpperY, -1.4}, 90, kDoorWidth, kDoorHeight - 0.02, 90, ""},
    {"DoorBath", {-7.1, kUpperY, 3}, 0, kDoorWidth, kDoorHeight - 0.02, -90, ""},
    {"DoorNursery", {-2.1, kUpperY, 3}, 0, kDoorWidth, kDoorHeight - 0.02, -90, ""},
    // The basement's two coloured doors: the red storeroom and the green workshop.
    {"DoorRed",
     {3.4, kCellarY, 4.5},
     0,
     kDoorWidth,
     kDoorHeight - 0.02,
     -90,
     "KeyRed",
     {0.6, 0.1, 0.08}},
    {"DoorGreen",
     {7.6, kCellarY, 4.5},
     0,
     kDoorWidth,
     kDoorHeight - 0.02,
     -90,
     "KeyGreen",
     {0.12, 0.5, 0.16}},
};

struct ItemPlace {
  const char* name;
  V3 base;
  double yaw;
};

// Items in play where the level starts them. The five scattered ones start at their first
// marker; the level start moves them to a marker of its choice.
const ItemPlace kItems[] = {
    {"gm_KeyDark", {5.7, 0.8, -4.1}, 30},  // the kitchen table
    {"gm_tabcode", {-6.0, 0.8, -4.2}, -10},
    {"gm_KeyGreen", {-6.0, 1.0, 1.6}, 0},
    {"gm_KeyRed", {-9.5, 0.6, 4.4}, 0},
    {"gm_screwdriver", {9.6, 1.2, 3.2}, 90},
    {"gm_kusachki", {9.6, 0.9, -3.8}, 90},
    {"gm_wheel1", {-2, kAtticY, 3}, 0},
    {"gm_axe", {-19.5, 0.5, -27.5}, 60},             // the woodshed's chopping block
    {"gm_wrench01", {16.3, 0.9, -21.3}, 20},         // the garage bench
    {"gm_wheel2", {14, 0, -27}, 0},                  // behind the garage grate
    {"gm_crowbar", {2.3, kCellarY + 0.9, 3.6}, 90},  // the storeroom shelf
    {"gm_Saw", {9.4, kCellarY + 0.9, 0.6}, 90},      // the workbench
    {"gm_jerrycan", {3.5, kCellarY, -6.0}, 30},      // the code room
    {"gm_keycar", {-9.2, kUpperY + 0.06, -7.5}, 0},  // in the safe
    {"gm_molotok", {0, kUpperY, 4.2}, 40},           // the nursery floor
    {"gm_wood", {-9.0, kUpperY, 0.3}, 90},           // below the shelf, once sawn off
};

struct MarkerRow {
  const char* tag;
  std::vector<V3> places;  // surface points the item rests on
};

// None of them lies behind the lock its item opens.
const MarkerRow kMarkers[] = {
    {"GreenKey", {{-6.0, 1.0, 1.6}, {4.4, 1.2, 7.6}, {-2.5, 0.5, -8.45}, {7, kUpperY + 0.8, -6.6}}},
    {"RedKey", {{-9.5, 0.6, 4.4}, {9.6, 0.9, -5.6}, {-5, kUpperY + 0.8, -7.4}}},
    {"SpawnScrewdriver", {{9.6, 1.2, 3.2}, {-5.8, 0.9, 7.6}, {17.3, 0.9, -21.1}}},
    {"Kusachki", {{9.6, 0.9, -3.8}, {8.6, 0.8, 1.0}, {2.2, 0, -9.2}}},
    {"SpawnWheel", {{-2, kAtticY, 3}, {5.5, kCellarY, 6.8}, {-18.5, 0, -29}}},
};

Obj StunGunPart(const std::string& name, const V3& base) {
  return Obj(name)
      .Pos(base)
      .Comp("collider",
            {{"shape", "box"}, {"center", Arr(V3{0, 0.1, 0})}, {"size", Arr(V3{0.35, 0.25, 0.3})}})
      .Script("PartPistol")
      .Child(Part(name + "Body", "roundbox", {0, 0.04, 0}, {0.16, 0.08, 0.05}, {0.9, 0.8, 0.1}))
      .Child(Part(name + "Prong", "box", {0.1, 0.05, 0.012}, {0.05, 0.012, 0.012}, kMetal))
      .Child(Part(name + "Prong2", "box", {0.1, 0.05, -0.012}, {0.05, 0.012, 0.012}, kMetal))
      .Child(Part(name + "Coil", "cylinder", {-0.03, 0.04, 0.04}, {0.04, 0.07, 0.04},
                  {0.72, 0.42, 0.2}, "", {0, 0, 90}));
}

// A panel turning about a vertical hinge at `hinge` (the hatches, the code door, the safe).
Obj HingedPanel(const std::string& name, const V3& hinge, double yaw, double w, double h,
                const std::string& script, json fields, const RGB& color) {
  return Obj(name)
      .Pos(hinge)
      .Rot({0, yaw, 0})
      .Comp("collider", {{"shape", "box"},
                         {"center", Arr(V3{w / 2, h / 2, 0})},
                         {"size", Arr(V3{w - 0.04, h - 0.02, 0.08})}})
      .Script(script, std::move(fields))
      .Child(
          Part(name + "Panel", "box", {w / 2, h / 2, 0}, {w - 0.04, h - 0.02, 0.05}, color, "wood"))
      .Child(Part(name + "Knob", "sphere", {w - 0.12, std::min(1.0, h / 2), 0}, {0.07, 0.07, 0.14},
                  kMetal));
}

// A loose fixture: a box with a collider and a mesh, not part of the navmesh (it goes away).
Obj FixtureBox(const std::string& name, const V3& base, const V3& size, const RGB& color,
               const std::string& script, const std::string& texture = "") {
  Obj o(name);
  o.Pos(base).Comp("collider",
                   {{"shape", "box"}, {"center", Arr(V3{0, size.y / 2, 0})}, {"size", Arr(size)}});
  if (!script.empty()) o.Script(script);
  return o.Child(Part(name + "Mesh", "box", {0, size.y / 2, 0}, size, color, texture));
}

// Four screws of one group at the corners of a panel's face: `face` is its centre on the side
// the player stands; the panel spans x (`alongX`) or z.
void AddScrews(Scene& s, const std::string& group, const std::string& script, const V3& face,
               double halfWidth, double halfHeight, bool alongX) {
  int k = 0;
  for (double a : {-1.0, 1.0})
    for (double b : {-1.0, 1.0}) {
      V3 p = face;
      p.y += b * halfHeight;
      (alongX ? p.x : p.z) += a * halfWidth;
      const std::string name = group + std::to_string(++k);
      s.Add(Obj(name)
                .Pos(p)
                .Comp("collider", {{"shape", "box"}, {"size", Arr(V3{0.12, 0.12, 0.12})}})
                .Script(script)
                .Child(Part(name + "Head", "sphere", {0, 0, 0}, {0.05, 0.05, 0.05}, kMetal)));
    }
}

// A 3D sign on a wall: `yaw` turns its face (0 faces south, -z).
// `Pictures` writes the words of text slot `number` over the scene's own (English) ones.
Obj Sign(const std::string& name, const V3& p, double yaw, const std::string& text, double size,
         int number) {
  return Obj(name)
      .Pos(p)
      .Rot({0, yaw, 0})
      .Comp("text3d", {{"text", text}, {"size", size}, {"color", {0.92, 0.88, 0.78, 1}}})
      .Script("Pictures", {{"Number", number}});
}

void AddDoorsAndHatches(Scene& s) {
  for (const auto& d : kDoors) {
    s.Add(MakeDoor(d));
    // The frame round its doorway: the hinge is at the doorway's edge, the doorway runs along
    // the door's own x.
    const double a = d.yaw * 3.14159265358979323846 / 180, half = d.width / 2;
    const V3 middle{d.hinge.x + half * std::cos(a), d.hinge.y, d.hinge.z - half * std::sin(a)};
    s.Add(Decor(d.name + "Frame", middle, d.yaw,
                DoorFrame(d.width, d.height + 0.02, kWallThickness)));
  }
  const RGB hatch{0.3, 0.22, 0.14};
  // The hatches at the heads of the cellar and the attic stairs.
  s.Add(HingedPanel("HatchCellar", {0.3, 0, 1.3}, 0, 1.4, 2.08, "DoorV2", {{"Angle", -90}}, hatch));
  s.Add(HingedPanel("HatchAttic", {8.2, kUpperY, 1.2}, 0, 1.4, 2.08, "DoorV2", {{"Angle", 90}},
                    hatch));
}

void AddItems(Scene& s) {
  std::vector<std::string> stored = WorldModelNames();
  std::erase(stored, "gm_Pistol");  // on the workbench
  for (const auto& item : kItems) {
    s.Add(WorldModel(item.name, item.base, item.yaw));
    std::erase(stored, item.name);
  }
  AddItemStore(s, stored);
  for (const auto& m : kMarkers) {
    int k = 0;
    for (const auto& p : m.places)
      s.Add(Marker(std::string(m.tag) + "Marker" + std::to_string(++k), m.tag, p));
  }
  s.Add(EnergyCan("BankaEnergy1", {-9.5, 0.7, -1.0}));  // on "sideTable_4"
  s.Add(EnergyCan("BankaEnergy2", {2.5, kAtticY, -6.5}));
  s.Add(EnergyCan("BankaEnergy3", {17.4, 0.8, -23.6}));      // on the garage's tyres
  s.Add(BatteryPack("Battery1", {9.6, 1.2, 4.8}));           // on the pantry shelf
  s.Add(BatteryPack("Battery2", {3.0, kCellarY, -1.5}));     // behind the barrels
  s.Add(BatteryPack("Battery3", {8.5, kCellarY, -5}));       // the room beyond the duct
  s.Add(StunGunPart("PartPistol1", {-9.0, kAtticY, -7.0}));  // behind the attic box
  s.Add(StunGunPart("PartPistol2", {-3.6, kUpperY, 5.5}));   // behind the thin wall
}

void AddFixtures(Scene& s, Variant v) {
  // The board high on the study shelf; sawn off, "gm_wood" shows on the floor below.
  s.Add(
      FixtureBox("ShelfBoard", {-9.7, kUpperY + 2.44, 0}, {0.3, 0.06, 1.6}, kWood, "Wood", "wood"));
  // The broken floor before the nursery door, open down to the hall by the bedroom: the tap
  // finds the splintered edge; the board laid over the hole becomes the plank "set_wood".
  s.Add(FixtureBox("FloorGap", {-1.5, kUpperY, -0.05}, {3.0, 0.06, 0.1}, {0.2, 0.13, 0.08},
                   "ActionWood", "wood"));
  s.Add(Box("set_wood", {-1.5, kUpperY - 0.05, 1.0}, {1.2, 0.1, 2.3}, kWood, "wood").Walkable());
  s.Add(ScriptZone("HelpDiraPolZone", "HelpDiraPol", {-1.5, kUpperY + 1, -1.0}, {3, 2, 1.6}));
  // The thin wall of the nursery, in front of the niche.
  s.Add(
      FixtureBox("ThinWall", {-3, kUpperY, 5.5}, {0.16, 2.1, 1.2}, {0.7, 0.66, 0.58}, "WallBreak"));
  // The attic box in front of the nook; the barrels across the storeroom corner.
  s.Add(
      FixtureBox("AtticBox", {-8.75, kAtticY, -5.5}, {1.2, 1.0, 0.9}, kWood, "ActionBox", "wood"));
  for (int i = 0; i < 3; ++i) {
    const std::string name = "Barrel" + std::to_string(i + 1);
    s.Add(Obj(name)
              .Pos({2.45 + 0.6 * i, kCellarY, -0.6})
              .Comp("collider", {{"shape", "box"},
                                 {"center", Arr(V3{0, 0.5, 0})},
                                 {"size", Arr(V3{0.6, 1.0, 0.6})}})
              .Script("ActionBochka")
              .Child(Part(name + "Mesh", "cylinder", {0, 0.5, 0}, {0.58, 1.0, 0.58},
                          {0.35, 0.22, 0.12}, "wood")));
  }
  // The duct from the workshop to the room beside the code room: a lid at each end, four screws
  // on each, and the crouch zone inside.
  const RGB duct{0.5, 0.52, 0.55};
  s.Add(Box("DuctSideWest", {7.7, kCellarY + 0.4, -2.0}, {0.1, 0.8, 1.8}, duct).Obstacle());
  s.Add(Box("DuctSideEast", {8.7, kCellarY + 0.4, -2.0}, {0.1, 0.8, 1.8}, duct).Obstacle());
  s.Add(Box("DuctRoof", {8.2, kCellarY + 0.75, -2.0}, {1.1, 0.1, 1.8}, duct).Obstacle());
  s.Add(FixtureBox("Krishka", {8.2, kCellarY, -1.08}, {0.8, 0.7, 0.04}, kMetal, ""));
  s.Add(FixtureBox("Krishka", {8.2, kCellarY, -2.92}, {0.8, 0.7, 0.04}, kMetal, ""));
  AddScrews(s, "ScrewLidA", "screwObject", {8.2, kCellarY + 0.35, -1.04}, 0.32, 0.27, true);
  AddScrews(s, "ScrewLidB", "screwObject2", {8.2, kCellarY + 0.35, -2.88}, 0.32, 0.27, true);
  s.Add(ScriptZone("Ventilyaciya", "Ventilyaciya", {8.2, kCellarY + 0.35, -2.0}, {0.8, 0.6, 1.8}));
  // The two back panels of the pantry, screwed from the yard: shortcuts out of the house.
  s.Add(FixtureBox("Dver", {7.5, 0, 8}, {1.0, 2.1, 0.1}, {0.4, 0.3, 0.2}, "", "wood"));
  AddScrews(s, "ScrewDver", "screwObject3", {7.5, 1.05, 8.08}, 0.4, 0.9, true);
  s.Add(FixtureBox("Dver2", {10, 0, 7}, {0.1, 2.1, 1.0}, {0.4, 0.3, 0.2}, "", "wood"));
  AddScrews(s, "ScrewDver2", "screwObject4", {10.08, 1.05, 7}, 0.4, 0.9, false);
  // The red cable on the storeroom wall: only the night replay wires the camera to it.
  if (v == Variant::Night)
    s.Add(Obj("RedCabel")
              .Pos({2.15, kCellarY + 1.6, 1.0})
              .Comp("collider", {{"shape", "box"}, {"size", Arr(V3{0.15, 2.6, 0.2})}})
              .Script("RedCabel")
              .Child(Part("RedCabelWire", "cylinder", {0, 0, 0}, {0.05, 2.6, 0.05},
                          {0.85, 0.08, 0.05})));
}

void AddCodeRoom(Scene& s) {
  s.Add(HingedPanel("DoorCode", {5.0, kCellarY, -2}, 0, 1.2, 2.08, "DoorCode", {{"Angle", 90}},
                    {0.45, 0.46, 0.5}));
  // The keypad on the storeroom side of the workshop wall, facing west: the buttons sink along
  // world x. 1 2 3 / 4 5 6 / 7 8 9 / 0.
  const double x = 6.37, y0 = kCellarY + 1.75, z0 = -1.45, step = 0.14;
  s.Add(Box("Keypad", {6.39, y0 - 0.15, z0 + step}, {0.02, 0.75, 0.5}, {0.12, 0.12, 0.13}));
  for (int d = 0; d <= 9; ++d) {
    const int row = d == 0 ? 3 : (d - 1) / 3, col = d == 0 ? 1 : (d - 1) % 3;
    const std::string name = "CodeButton" + std::to_string(d);
    s.Add(Obj(name)
              .Pos({x, y0 - row * step, z0 + col * step})
              .Comp("collider", {{"shape", "box"}, {"size", Arr(V3{0.04, 0.11, 0.11})}})
              .Script("CODE", {{"NameB", std::to_string(d)}})
              .Child(Part(name + "Key", "box", {0, 0, 0}, {0.03, 0.1, 0.1}, {0.7, 0.7, 0.66}))
              .Child(Obj(name + "Label")
                         .Pos({-0.02, 0, 0})
                         .Rot({0, 90, 0})
                         .Comp("text3d", {{"text", std::to_string(d)},
                                          {"size", 0.06},
                                          {"color", {0.05, 0.05, 0.05, 1}}})));
  }
  s.Add(Part("CodeColorRed", "sphere", {x, y0 + 0.2, z0 + 0.05}, {0.06, 0.06, 0.06}, {1, 0.1, 0.05})
            .Emissive());
  s.Add(
      Part("CodeColorGreen", "sphere", {x, y0 + 0.2, z0 + 0.23}, {0.06, 0.06, 0.06}, {0.1, 1, 0.2})
          .Emissive());
}

void AddSafe(Scene& s) {
  // The study safe against the south wall, its door to the north; opened, the door slides east.
  const double x = -9.2, z = -7.5, y = kUpperY;
  const RGB steel{0.3, 0.32, 0.35};
  s.Add(Box("SafeBack", {x, y + 0.4, z - 0.37}, {0.8, 0.8, 0.06}, steel).Obstacle());
  s.Add(Box("SafeLeft", {x - 0.37, y + 0.4, z}, {0.06, 0.8, 0.8}, steel).Obstacle());
  s.Add(Box("SafeRight", {x + 0.37, y + 0.4, z}, {0.06, 0.8, 0.8}, steel).Obstacle());
  s.Add(Box("SafeTop", {x, y + 0.77, z}, {0.8, 0.06, 0.8}, steel).Obstacle());
  s.Add(Box("SafeBottom", {x, y + 0.03, z}, {0.8, 0.06, 0.8}, steel).Obstacle());
  s.Add(HingedPanel("DoorSafe", {x - 0.4, y, z + 0.42}, 0, 0.8, 0.8, "DoorSafe", {{"Angle", -90}},
                    {0.22, 0.24, 0.27}));
}

void AddWorkshop(Scene& s) {
  // The gun waits 100 m below its place on the bench until it is assembled (the bench moves
  // it), so it has no rigid body to fall with: it can be taken, but it does not drop.
  s.Add(WorldModel("gm_Pistol", {9.4, kCellarY + 0.9, 1.6}, 90, false)
            .Script(hh::FindHeldObjectByWorldModel("gm_Pistol")->pickup));
  s.Add(Obj("Workbench")
            .Pos({9.4, kCellarY, 1.5})
            .Comp("collider", {{"shape", "box"},
                               {"center", Arr(V3{0, 0.95, 0})},
                               {"size", Arr(V3{1.0, 0.1, 2.4})}})
            .Script("warbench"));
  s.Add(Obj("Radio")
            .Pos({9.5, kCellarY + 0.9, 2.4})
            .Comp("collider", {{"shape", "box"},
                               {"center", Arr(V3{0, 0.12, 0})},
                               {"size", Arr(V3{0.4, 0.3, 0.3})}})
            .Comp("audio", {{"clip", "clips/radio"}, {"loop", true}, {"playOnAwake", true}})
            .Script("RadioAchiv")
            .Child(Part("RadioBox", "box", {0, 0.1, 0}, {0.2, 0.2, 0.34}, {0.4, 0.25, 0.15}))
            .Child(Part("RadioDial", "cylinder", {-0.1, 0.12, 0.08}, {0.06, 0.01, 0.06},
                        {0.9, 0.8, 0.5}, "", {0, 0, 90})));
}

void AddCar(Scene& s) {
  // The tap box round the whole car, and the two front wheels the repair shows.
  const RGB tyre{0.06, 0.06, 0.06};
  s.Add(Obj("Car")
            .Pos({0, 0.95, -22})
            .Comp("collider", {{"shape", "box"}, {"size", Arr(V3{2.1, 1.9, 4.6})}})
            .Script("ActionCar")
            .Child(Part("NormalCar1_FrontLeftWheel", "cylinder", {-0.95, -0.61, 1.4},
                        {0.68, 0.22, 0.68}, tyre, "", {0, 0, 90}))
            .Child(Part("NormalCar1_FrontRightWheel", "cylinder", {0.95, -0.61, 1.4},
                        {0.68, 0.22, 0.68}, tyre, "", {0, 0, 90})));
  s.Add(ScriptZone("HelpCarZone", "HelpCar", {0, 1, -22}, {5, 2, 7}));
}

void AddGarageGrate(Scene& s) {
  // Hangs from its top edge in the cage wall and swings up about x when the crowbar prises it.
  const double w = 1.36, h = 2.08;
  Obj grate("DoorReshetka");
  grate.Pos({14 - w / 2, h, -25})
      .Comp(
          "collider",
          {{"shape", "box"}, {"center", Arr(V3{w / 2, -h / 2, 0})}, {"size", Arr(V3{w, h, 0.08})}})
      .Script("DoorReshetka", {{"Angle", -100}});
  for (int i = 0; i < 7; ++i)
    grate.Child(Part("GrateBar" + std::to_string(i), "box", {0.08 + i * 0.2, -h / 2, 0},
                     {0.03, h, 0.03}, kMetal));
  grate.Child(Part("GrateRailTop", "box", {w / 2, -0.05, 0}, {w, 0.04, 0.04}, kMetal));
  grate.Child(Part("GrateRailLow", "box", {w / 2, -h + 0.1, 0}, {w, 0.04, 0.04}, kMetal));
  s.Add(grate);
}

void AddHidingAndZones(Scene& s) {
  // Cabinets near where the pursuers walk, the hint in front of the first one.
  s.Add(MakeCabinet("CabinetBedroom", {-3.0, 0, 7.55}, 180));
  s.Add(MakeCabinet("CabinetKitchen", {4.4, 0, -7.55}, 0));
  // The living room's, against the bedroom wall: the granny starts and walks her spots there.
  s.Add(MakeCabinet("CabinetLiving", {-4.2, 0, 1.55}, 180));
  s.Add(MakeCabinet("CabinetUpHall", {7, kUpperY, 7.55}, 180));
  s.Add(MakeCabinet("CabinetGarage", {10.6, 0, -21.5}, 90));
  s.Add(ScriptZone("HelpShkaffZone", "HelpShkaff", {-3, 1, 6.6}, {2.4, 2, 1.4}));
  // The bathroom upstairs: the pursuers' navmesh leaves it out.
  s.Add(Object("SafeRoom")
            .Static()
            .Pos({-6.5, kUpperY + 0.6, 5.5})
            .Comp("navArea", {{"size", Arr(V3{6.8, 1.6, 4.8})}, {"area", 1}}));
  s.Add(ScriptZone("HelpSafeZonaZone", "HelpSafeZona", {-6.5, kUpperY + 1, 5.2}, {5, 2, 3}));
  s.Add(ScriptZone("HelpSafeZona2Zone", "HelpSafeZona2", {-6.5, kUpperY + 1, 3.7}, {1.2, 2, 0.8}));
  // The camera zones: one on the house wall over the west yard, one at the garage door.
  s.Add(ScriptZone("Zone1", "Zone1", {-9, 1, -13}, {10, 2, 8}));
  s.Add(SecurityCamera("SecurityCamera1", {-9.7, 2.6, -8.3}, 200));
  s.Add(ScriptZone("Zone2", "Zone2", {16, 1, -18.5}, {4, 2, 3}));
  s.Add(SecurityCamera("SecurityCamera2", {17.6, 2.7, -19.75}, 200));
}

void AddSigns(Scene& s) {
  s.Add(Sign("Pictures1", {-9.88, 1.9, -5}, 270,
             "The world is a dangerous place to live, \nnot because of the people who are evil,"
             "\n but because of the people who don't \ndo anything about it.",
             0.09, 1));
  s.Add(Sign("Pictures2", {5, kUpperY + 1.8, -7.88}, 0,
             "Remember that all through history, \nthere have been tyrants and \nmurderers, and "
             "for a time, they \nseem invincible.But in the end, \nthey always fall.Always.",
             0.09, 2));
  s.Add(Sign("Pictures3", {9.88, kCellarY + 2.0, 1.5}, 270, "Workbench", 0.25, 3));
  s.Add(Sign("Pictures5", {0, 1.25, -41.9}, 180, "Village\n PANSELHILL", 0.3, 5));
  s.Add(Sign("Pictures6", {-0.5, kUpperY + 1.8, 7.88}, 0, "We are not waiting for you!", 0.15, 6));
  s.Add(Sign("Pictures7", {-8.6, 1.9, 7.88}, 0, "MY MOM\n AND DAD", 0.2, 7));
  // The door code, written on the attic wall.
  s.Add(Object("textcode")
            .Pos({0, kAtticY + 1.4, 7.88})
            .Comp("text3d", {{"text", "0000"}, {"size", 0.45}, {"color", {0.85, 0.1, 0.08, 1}}}));
}

// The story start opens under the black and blood overlays while a walker goes up the porch
// steps to the bench; they lift when it is there, within the first second, so the house shows
// almost at once (a longer walk keeps the screen black while the pursuers already move).
void AddOpening(Scene& s) {
  s.Add(Object("PromoWalker")
            .Pos({-2.2, 0, -11.0})
            .Comp("agent", {{"speed", 1.6}})
            .Script("PromoStart"));
}

// The night round the house: the wind, loud in the yard and soft under the roofs of the house,
// the garage and the woodshed; a clock ticking on the hall wall (the walk from the bedroom to the
// kitchen passes it) and the beams creaking upstairs, heard through the whole house.
void AddHouseSounds(Scene& s) {
  AddWind(s, {{"WindShelterHouse", {0, 2.8, 0}, {20, 12.6, 16}},
              {"WindShelterGarage", {14, 1.5, -24}, {8, 3, 8}},
              {"WindShelterWoodshed", {-19, 1.2, -27.5}, {6, 2.4, 5}}});
  s.Add(WallClock("HallClock", {-2.85, 1.9, -6.0}, 90));
  s.Add(SoundSpot("HouseCreaks", "clips/houseCreaks", {0, kUpperY + 0.5, 0}, 0.6, 16));
}

Scene BuildChapterOne(const std::string& name, Variant v) {
  Scene s(name);
  AddChapterOneHouse(s);
  AddYard(s);
  AddPlayerAndOverlay(s, kSpawn, kSpawnYaw);
  AddDoorsAndHatches(s);
  AddItems(s);
  AddFixtures(s, v);
  AddCodeRoom(s);
  AddSafe(s);
  AddWorkshop(s);
  AddCar(s);
  AddGarageGrate(s);
  AddHidingAndZones(s);
  AddSigns(s);
  if (v == Variant::StoryStart) AddOpening(s);
  // The grandpa on his post by the path, facing the car; the granny in the living room, where
  // her first spot, "table45", is (in the night replay she roams between all her spots).
  s.Add(Object("PosGrandPA").Pos(kGrandpaPost).Rot({0, kGrandpaYaw, 0}));
  s.Add(Pursuer("Pursuers/GrandPA", kGrandpaPost, kGrandpaYaw));
  s.Add(Pursuer("Pursuers/GrandMA", {-8.6, 0, -6.9}, 40));
  AddHouseSounds(s);
  AddPursuitCues(s);
  return s;
}

}  // namespace

Scene BuildGameplay() {
  return BuildChapterOne("gameplay", Variant::StoryStart);
}

Scene BuildGame() {
  return BuildChapterOne("game", Variant::Night);
}

}  // namespace lb
