// Chapter one, the story start: the ground floor of the house and its porch, in the yard with
// the car. The house spans x -10..10 and z -8..8 (metres), floor at y 0, walls 3 high; the porch
// lies south of the front door, and the car stands in the yard further south (see HouseParts.cpp
// for the plan). The player wakes in the bedroom; the dark key that opens the front door lies on
// the kitchen table; the grandpa guards the porch and the granny keeps to the living room.
#include "HouseParts.h"
#include "ItemParts.h"
#include "PlayParts.h"

namespace lb {

namespace {

// Where the player starts and is put back after a catch: the bedroom, facing into it (west).
const V3 kSpawn{-1.5, 0, 5.5};
constexpr double kSpawnYaw = 270;
const V3 kGrandpaPost{2.2, 0, -10.3};

// Doors in the doorways of HouseParts.cpp; each opens into the room named first.
const DoorSpec kDoors[] = {
    {"DoorFront", {-0.7, 0, -8}, 0, kFrontDoorWidth, kFrontDoorHeight - 0.02, -90, "KeyDark"},
    {"DoorLiving", {-3, 0, -2.4}, 90, kDoorWidth, kDoorHeight - 0.02, 90, ""},
    {"DoorKitchen", {3, 0, -3.4}, 90, kDoorWidth, kDoorHeight - 0.02, -90, ""},
    {"DoorBedroom", {-2.1, 0, 2}, 0, kDoorWidth, kDoorHeight - 0.02, -90, ""},
    {"DoorPantry", {5.4, 0, 0}, 0, kDoorWidth, kDoorHeight - 0.02, -90, ""},
    {"DoorBackHall", {0.9, 0, 0}, 0, kDoorWidth, kDoorHeight - 0.02, -90, ""},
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
    {"gm_tabcode", {-6.0, 0.8, -4.2}, -10},  {"gm_axe", {2.6, 0, 6.6}, 60},
    {"gm_KeyGreen", {-6.0, 1.0, 1.6}, 0},    {"gm_KeyRed", {-9.5, 0.6, 4.4}, 0},
    {"gm_screwdriver", {9.6, 1.2, 3.2}, 90}, {"gm_kusachki", {9.6, 0.9, -3.8}, 90},
    {"gm_wheel1", {7.5, 0, 6.6}, 0},
};

struct MarkerRow {
  const char* tag;
  std::vector<V3> places;  // surface points the item rests on
};

const MarkerRow kMarkers[] = {
    {"GreenKey", {{-6.0, 1.0, 1.6}, {4.4, 1.2, 7.6}, {-2.5, 0.5, -8.45}}},
    {"RedKey", {{-9.5, 0.6, 4.4}, {9.6, 0.9, -5.6}}},
    {"SpawnScrewdriver", {{9.6, 1.2, 3.2}, {-5.8, 0.9, 7.6}}},
    {"Kusachki", {{9.6, 0.9, -3.8}, {1.2, 0.8, 7.2}, {2.2, 0, -9.2}}},
    {"SpawnWheel", {{7.5, 0, 6.6}, {-1.8, 0, -10.2}, {-9.2, 0, -7.2}}},
};

// Counter pick-ups: a can of the energy drink and a stun-gun battery.
Obj EnergyCan(const std::string& name, const V3& base) {
  return Obj(name)
      .Pos(base)
      .Comp("collider",
            {{"shape", "box"}, {"center", Arr(V3{0, 0.1, 0})}, {"size", Arr(V3{0.3, 0.3, 0.3})}})
      .Script("BankaEnergy")
      .Child(Part(name + "Can", "cylinder", {0, 0.065, 0}, {0.07, 0.13, 0.07}, {0.1, 0.55, 0.9}))
      .Child(Part(name + "Lid", "cylinder", {0, 0.132, 0}, {0.06, 0.005, 0.06}, kMetal));
}

Obj BatteryPack(const std::string& name, const V3& base) {
  return Obj(name)
      .Pos(base)
      .Comp("collider",
            {{"shape", "box"}, {"center", Arr(V3{0, 0.1, 0})}, {"size", Arr(V3{0.3, 0.3, 0.3})}})
      .Script("Battery")
      .Child(Part(name + "Cell", "cylinder", {0, 0.05, 0}, {0.05, 0.1, 0.05}, {0.1, 0.1, 0.1}))
      .Child(Part(name + "Top", "cylinder", {0, 0.095, 0}, {0.052, 0.02, 0.052}, {0.9, 0.7, 0.1}));
}

void AddPlay(Scene& s) {
  AddPlayerAndOverlay(s, kSpawn, kSpawnYaw);
  for (const auto& d : kDoors) s.Add(MakeDoor(d));

  std::vector<std::string> stored = WorldModelNames();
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
  s.Add(BatteryPack("Battery1", {9.6, 1.2, 4.8}));      // on the pantry shelf

  // The door code, written on the pantry wall above the shelf.
  s.Add(Object("textcode")
            .Pos({5, 1.85, 7.88})
            .Comp("text3d", {{"text", "0000"}, {"size", 0.35}, {"color", {0.85, 0.1, 0.08, 1}}}));

  // Cabinets to hide in, and the hint in front of the first one.
  s.Add(MakeCabinet("CabinetBedroom", {-3.0, 0, 7.55}, 180));
  s.Add(MakeCabinet("CabinetKitchen", {4.4, 0, -7.55}, 0));
  s.Add(ScriptZone("HelpShkaffZone", "HelpShkaff", {-3, 1, 6.6}, {2.4, 2, 1.4}));

  // The yard: the car hint and the two security cameras that call the grandpa.
  s.Add(ScriptZone("HelpCarZone", "HelpCar", {0, 1, -22}, {5, 2, 7}));
  s.Add(ScriptZone("Zone1", "Zone1", {-9, 1, -13}, {10, 2, 8}));
  s.Add(SecurityCamera("SecurityCamera1", {-9.7, 2.6, -8.3}, 200));
  s.Add(ScriptZone("Zone2", "Zone2", {0, 1, -23}, {9, 2, 11}));
  s.Add(Box("CameraPole", {4.8, 1.3, -18.5}, {0.12, 2.6, 0.12}, kMetal).Obstacle());
  s.Add(SecurityCamera("SecurityCamera2", {4.8, 2.7, -18.7}, 215));

  // The grandpa on his post on the porch, facing the car; the granny in the living room, where
  // her first spot, "table45", is (in this scene she picks no other).
  s.Add(Object("PosGrandPA").Pos(kGrandpaPost).Rot({0, 180, 0}));
  s.Add(Pursuer("Pursuers/GrandPA", kGrandpaPost, 180));
  s.Add(Pursuer("Pursuers/GrandMA", {-8.6, 0, -6.9}, 40));
}

}  // namespace

Scene BuildGameplay() {
  Scene s("gameplay");
  AddHouseGroundFloor(s);
  AddYard(s);
  AddPlay(s);
  return s;
}

}  // namespace lb
