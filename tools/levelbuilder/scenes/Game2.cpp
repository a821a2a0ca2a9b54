// Chapter two: the yard by the river. A fenced farmyard south of a river, a dark gate in the
// fence to the river bank, the boathouse on the water and the broken footbridge to the far bank.
//
// Plan (x right, z forward = north, metres; ground at y 0; the bridge is at x -70):
//
//   z  -8 +---------------------------------------------------------------------+
//         |  far bank                          [Game2FinishMost]  village sign   |
//   z -22 |~~~~~~~~~+-----------+~~~~ river, the death zone under it ~~~|=|~~~~~~~|
//         |~~~~~~~~~| boathouse |~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~|gap~~~~~~|
//   z -30 |         |  (canoe)  |   DogPos2                   DogPos3   |=|       |
//   z -36 |         +--DoorG2---+                                                |
//   z -40 +=========fence===wires==powerbox+cable=[doorKeyDark]====fence========+
//         |                                              PosGrandPA, his trigger |
//         |  campfire                 treeStump2          alarm zone             |
//   z -64 | +-shed-+                                             +-smoke-+       |
//         | |green |                                             |house  |       |
//   z -70 | +------+  DogPos0                           DogPos1  +--red--+       |
//   z -82 |  treeStump1   +--- barn door (Stairs758) ---+                        |
//         |               | ladder ->|loft (y 4)        |               Spawn    |
//   z -98 |               +-----------------------------+               Point    |
//   z-100 +---------------------------------------------------------------------+
//        x -125          -96       -87              -80   -70   -64             -55
//
// The puzzle chain:
//   green key (scattered) -> shed: hammer and saw
//   nails (barn bench) + hammer -> broken ladder mended -> ladder -> loft: paddle
//   dark key (barn crate) -> gate to the river bank (until then a bite restarts the chapter)
//   wire cutters (scattered) -> red cable by the gate -> boathouse door -> canoe + paddle: final2
//   saw -> board off the barn's west wall -> laid over the footbridge gap -> far bank: final2
//   red key (scattered) -> smokehouse: knife -> meat cut off the big piece -> bait for the dog
#include "Atmosphere.h"
#include "ItemParts.h"
#include "PlayParts.h"
#include "kit/ModelKit.h"

namespace lb {

namespace {

// The player wakes in the lean-to in the south-east corner, out of the dog's sight: it sees all
// round within 50 m wherever nothing stands between.
const V3 kSpawn{-57.5, 0, -97.5};
constexpr double kSpawnYaw = 0;  // facing its doorway, north
const V3 kGrandpaPost{-78, 0, -45};

// Where the ladder's climbing view starts: the foot of the one barn ladder.
const V3 kLadderView{-89.54, 2.2, -90.31};
constexpr double kLoftTop = 4.0;
constexpr double kLoftEdgeX = -87.0;

const RGB kWater{0.08, 0.16, 0.24};
const RGB kBarnRed{0.42, 0.14, 0.1};
const RGB kHay{0.7, 0.6, 0.3};
const RGB kFence{0.3, 0.22, 0.15};
const RGB kMud{0.28, 0.24, 0.18};

struct ItemPlace {
  const char* name;
  V3 base;
  double yaw;
};

// Items where the level starts them; the five scattered ones start at their first marker.
const ItemPlace kItems[] = {
    {"gm_KeyDark", {-93.5, 0.8, -96.5}, 20},      // on the crate in the barn's back corner
    {"gm_KeyGreen", {-100, 0.5, -57}, 0},         // the first "GreenKey" marker
    {"gm_KeyRed", {-93.8, 0.8, -87}, 0},          // the first "RedKey" marker
    {"gm_screwdriver", {-111.5, 0.8, -68.8}, 0},  // the first "SpawnScrewdriver" marker
    {"gm_kusachki", {-66.5, 0.5, -86}, 0},        // the first "Kusachki" marker
    {"gm_wheel1", {-118, 0, -90}, 0},             // the first "SpawnWheel" marker
    {"gm_Saw", {-113.6, 0.8, -65.0}, 0},          // the shed bench
    {"gm_molotok", {-112.0, 0.8, -65.0}, 30},     // the shed bench
    {"gm_knife", {-64.8, 1.0, -65.0}, 90},        // the smokehouse shelf
    {"gm_canoe_paddle", {-83.5, kLoftTop, -94}, 0},
    {"gm_map", {-61, 0.5, -89}, 10},  // on the stump beside the spawn
};

struct MarkerRow {
  const char* tag;
  std::vector<V3> places;
};

const MarkerRow kMarkers[] = {
    {"GreenKey", {{-100, 0.5, -57}, {-62, 0.5, -75}, {-120, 0, -45}}},
    {"RedKey", {{-93.8, 0.8, -87}, {-118, 0, -70}}},
    {"SpawnScrewdriver", {{-111.5, 0.8, -68.8}, {-75, 0, -60}}},
    {"Kusachki", {{-66.5, 0.5, -86}, {-104, 0, -88}, {-85, 0, -62}}},
    {"SpawnWheel", {{-118, 0, -90}, {-58, 0, -50}}},
};

// The dog's patrol: two in the farmyard, one on the way to the boathouse, one by the bridge.
const V3 kDogPos[] = {{-105, 0, -76}, {-74, 0, -78}, {-100, 0, -37}, {-74, 0, -33}};

// The granny's spots; "Stairs758" is her first.
struct Spot {
  const char* name;
  V3 p;
};
const Spot kGrannySpots[] = {{"Stairs758", {-92, 0, -80.5}},
                             {"campfireStones", {-100, 0, -54}},
                             {"treeStump1", {-117, 0, -84}},
                             {"treeStump2", {-85, 0, -55}}};

Obj Sign(const std::string& name, const V3& p, double yaw, const std::string& text) {
  return Obj(name)
      .Pos(p)
      .Rot({0, yaw, 0})
      .Static()
      .Comp("collider", {{"shape", "box"}, {"size", Arr(V3{1.6, 0.6, 0.06})}})
      .Child(Part(name + "Board", "box", {0, 0, 0}, {1.6, 0.6, 0.05}, kWood, "wood"))
      .Child(Object(name + "Text")
                 .Pos({0, -0.05, -0.04})
                 .Rot({0, 180, 0})
                 .Comp("text3d", {{"text", text}, {"size", 0.16}, {"color", {0.95, 0.9, 0.8, 1}}}));
}

// The ground: the farmyard and the near bank south of the river, the far bank north of it, and
// the river bed between them, deep enough that a fall reaches the death zone.
void AddGroundAndRiver(Scene& s) {
  s.Add(Box("GroundYard", {-90, -1.5, -65}, {70, 3, 70}, kGrass, "grass").Walkable());
  s.Add(Box("GroundFarBank", {-90, -1.5, -15}, {70, 3, 14}, kGrass, "grass").Walkable());
  s.Add(Box("RiverBed", {-90, -2.75, -26}, {70, 0.5, 8}, kMud, "noise"));
  s.Add(Part("RiverWater", "box", {-90, -1.9, -26}, {70, 0.02, 8}, kWater));
  // Night mist over the whole ground, thickest over the water; thin air under the barn's roof.
  s.Add(FogBox("YardMist", {-90, 3, -54}, {70, 24, 92}, 0.06, 4, kNightMist));
  s.Add(FogBox("RiverMist", {-90, 0, -26}, {70, 10, 22}, 0.12, 5, kRiverMist));
  s.Add(FogBox("BarnAir", {-88, 3.5, -90}, {16, 7, 16}, 0.03, 0.6));
  s.Add(ScriptZone("game2MostDeathTtrigger", "game2MostDeathTtrigger", {-90, -1.6, -26},
                   {70, 1.6, 8}));
  // The fences: round the whole ground, and the one across it with the dark gate.
  s.Add(Wall("FenceSouth", {-125, 0, -100}, {-55, 0, -100}, 1.8, 0.1, kFence, {}, 2.2, "wood"));
  s.Add(Wall("FenceNorth", {-125, 0, -8}, {-55, 0, -8}, 1.8, 0.1, kFence, {}, 2.2, "wood"));
  s.Add(Wall("FenceWest", {-125, 0, -100}, {-125, 0, -8}, 1.8, 0.1, kFence, {}, 2.2, "wood"));
  s.Add(Wall("FenceEast", {-55, 0, -100}, {-55, 0, -8}, 1.8, 0.1, kFence, {}, 2.2, "wood"));
  s.Add(Wall("FenceRiver", {-125, 0, -40}, {-55, 0, -40}, 1.8, 0.1, kFence, {{-90, 1.8}}, 2.2,
             "wood"));
  s.Add(MakeDoor({"doorKeyDark", {-90.9, 0, -40}, 0, 1.8, 1.78, -90, "KeyDark", {0.1, 0.1, 0.12}}));
  s.Add(Lamp("GateLamp", {-91.4, 2.3, -40.3}, kWarmLight, 1.2, 9));
  s.Add(
      DressedFurniture("GateLampPost", {-91.4, 1.1, -40.2}, {0.12, 2.2, 0.12}, kDarkWood, "wood"));
  s.Add(Obj("Moon")
            .Rot({35, 20, 0})
            .Comp("light", {{"type", "directional"},
                            {"color", Arr(RGB{0.35, 0.4, 0.6})},
                            {"intensity", 0.5}}));
}

// The barn: walls 7 high, the door in the north wall, the loft over its east half with its top
// at y 4, reached only by the ladder whose climbing view starts at kLadderView.
void AddBarn(Scene& s) {
  s.Add(Wall("BarnNorth", {-96, 0, -82}, {-80, 0, -82}, 7, 0.3, kBarnRed, {{-92, 3}}, 3.2, "wood"));
  s.Add(Wall("BarnSouth", {-96, 0, -98}, {-80, 0, -98}, 7, 0.3, kBarnRed, {}, 2.2, "wood"));
  s.Add(Wall("BarnWest", {-96, 0, -98}, {-96, 0, -82}, 7, 0.3, kBarnRed, {}, 2.2, "wood"));
  s.Add(Wall("BarnEast", {-80, 0, -98}, {-80, 0, -82}, 7, 0.3, kBarnRed, {}, 2.2, "wood"));
  s.Add(Box("BarnRoof", {-88, 7.1, -90}, {16.6, 0.2, 16.6}, kDarkWood, "wood"));
  s.Add(Decor("BarnGable", {-88, 7.2, -90}, 0, GableRoof(16.6, 16.6, 4, false)));
  s.Add(Box("BarnLoft", {(kLoftEdgeX - 80) / 2, kLoftTop - 0.1, -90}, {80 + kLoftEdgeX, 0.2, 15.7},
            kWood, "wood")
            .Walkable());
  s.Add(Object("tp_ladder").Pos({kLoftEdgeX + 1.6, kLoftTop, kLadderView.z}));
  s.Add(Lamp("BarnLamp", {-91, 6.5, -90}, kWarmLight, 1.4, 12));
  s.Add(Lamp("LoftLamp", {-83, 6.5, -93}, kWarmLight, 1.0, 8).Flicker(0.7));
  for (int i = 0; i < 3; ++i)
    s.Add(Box("LoftHay" + std::to_string(i), {-81.5, kLoftTop + 0.5, -96.5 + 1.3 * i},
              {1.6, 1.0, 1.2}, kHay, "noise"));
  // The ladder: the broken one leans at the loft edge; mended, the whole one takes its place.
  const V3 foot{kLoftEdgeX - 0.5, 0, kLadderView.z};
  s.Add(Obj("ladderBroken")
            .Pos(foot)
            .Comp("collider", {{"shape", "box"},
                               {"center", Arr(V3{0.2, 1.2, 0})},
                               {"size", Arr(V3{0.4, 2.4, 1.0})}})
            .Script("ladderBroken")
            .Child(Part("ladderBrokenRail1", "box", {0.2, 1.0, -0.4}, {0.08, 2.0, 0.08}, kWood))
            .Child(Part("ladderBrokenRail2", "box", {0.25, 0.6, 0.4}, {0.08, 1.2, 0.08}, kWood))
            .Child(Part("ladderBrokenRung", "box", {0.2, 0.5, 0}, {0.06, 0.06, 0.9}, kWood)));
  Obj whole("ladderLong811u82");
  whole.Pos(foot)
      .Comp("collider",
            {{"shape", "box"}, {"center", Arr(V3{0.25, 2.0, 0})}, {"size", Arr(V3{0.5, 4.0, 1.0})}})
      .Script("ladder")
      .Child(Part("ladderRail1", "box", {0.25, 2.1, -0.4}, {0.08, 4.2, 0.08}, kWood, "", {0, 0, 7}))
      .Child(Part("ladderRail2", "box", {0.25, 2.1, 0.4}, {0.08, 4.2, 0.08}, kWood, "", {0, 0, 7}));
  for (int i = 0; i < 8; ++i)
    whole.Child(Part("ladderRung" + std::to_string(i), "box", {0.07 + 0.05 * i, 0.4 + 0.5 * i, 0},
                     {0.06, 0.06, 0.8}, kWood));
  s.Add(whole);
  // The nails on the bench, the dark key on the crate, the board high on the outer west wall.
  s.Add(DressedFurniture("BarnBench", {-94, 0.4, -95}, {1.6, 0.8, 0.7}, kDarkWood, "wood", true));
  s.Add(Obj("Gvozi")
            .Pos({-94.4, 0.8, -95})
            .Comp("collider", {{"shape", "box"},
                               {"center", Arr(V3{0, 0.1, 0})},
                               {"size", Arr(V3{0.35, 0.25, 0.3})}})
            .Script("Gvozi")
            .Child(Part("GvoziBox", "box", {0, 0.04, 0}, {0.16, 0.08, 0.1}, {0.6, 0.5, 0.3})));
  s.Add(DressedFurniture("BarnCrate", {-93.5, 0.4, -96.5}, {0.8, 0.8, 0.8}, kWood, "wood", true));
  s.Add(DressedFurniture("BarnCrate2", {-93.8, 0.4, -87}, {0.8, 0.8, 0.8}, kWood, "wood", true));
  s.Add(Obj("Wood")
            .Pos({-96.3, 3.2, -90})
            .Scale({0.1, 0.3, 1.6})
            .Mesh("box", {0.55, 0.4, 0.25}, "wood")
            .BoxCollider()
            .Static()
            .Script("Wood"));
  s.Add(WorldModel("gm_wood", {-97.2, 0, -90}, 90));
  s.Add(MakeCabinet("CabinetBarn", {-95.4, 0, -85}, 90));
}

// A small hut of four walls and a roof, its door in the west wall or else the east one.
void AddHut(Scene& s, const std::string& name, double x0, double z0, double x1, double z1,
            const DoorSpec& door, bool doorWest) {
  const double zm = (z0 + z1) / 2;
  s.Add(Wall(name + "North", {x0, 0, z1}, {x1, 0, z1}, 3, 0.2, kDarkWood, {}, 2.2, "wood"));
  s.Add(Wall(name + "South", {x0, 0, z0}, {x1, 0, z0}, 3, 0.2, kDarkWood, {}, 2.2, "wood"));
  s.Add(Wall(name + "West", {x0, 0, z0}, {x0, 0, z1}, 3, 0.2, kDarkWood,
             doorWest ? std::vector<Gap>{{zm, 1.2}} : std::vector<Gap>{}, 2.1, "wood"));
  s.Add(Wall(name + "East", {x1, 0, z0}, {x1, 0, z1}, 3, 0.2, kDarkWood,
             doorWest ? std::vector<Gap>{} : std::vector<Gap>{{zm, 1.2}}, 2.1, "wood"));
  s.Add(Box(name + "Roof", {(x0 + x1) / 2, 3.1, zm}, {x1 - x0 + 0.6, 0.2, z1 - z0 + 0.6}, kBrick,
            "brick"));
  s.Add(Decor(name + "Gable", {(x0 + x1) / 2, 3.2, zm}, 0,
              GableRoof(x1 - x0 + 0.6, z1 - z0 + 0.6, 1.6, name == "Smokehouse")));
  s.Add(Lamp(name + "Lamp", {(x0 + x1) / 2, 2.7, zm}, kWarmLight, 1.0, 6));
  s.Add(MakeDoor(door));
}

void AddShedAndSmokehouse(Scene& s) {
  // The shed, green door in its east wall: the hammer and the saw on the bench.
  AddHut(s, "Shed", -115, -70, -109, -64,
         {"DoorShed", {-109, 0, -67.6}, 270, 1.2, 2.08, -90, "KeyGreen", {0.15, 0.5, 0.2}}, false);
  s.Add(DressedFurniture("ShedBench", {-112.8, 0.4, -65}, {3, 0.8, 0.8}, kDarkWood, "wood", true));
  s.Add(DressedFurniture("ShedShelf", {-111.5, 0.4, -68.8}, {1.4, 0.8, 0.6}, kDarkWood, "wood",
                         true));
  // The smokehouse, red door in its west wall: the big piece of meat over the table, the knife on
  // the shelf, the cut piece kept in the closed smoker box until the knife cuts it.
  AddHut(s, "Smokehouse", -70, -70, -64, -64,
         {"DoorSmokehouse", {-70, 0, -66.4}, 90, 1.2, 2.08, -90, "KeyRed", {0.7, 0.12, 0.1}}, true);
  s.Add(
      DressedFurniture("SmokeTable", {-67.5, 0.35, -66}, {1.2, 0.7, 0.8}, kDarkWood, "wood", true));
  s.Add(Obj("meatbig")
            .Pos({-67.5, 1.7, -66})
            .Comp("collider", {{"shape", "box"}, {"size", Arr(V3{0.5, 0.7, 0.4})}})
            .Static()
            .Script("meatbig")
            .Child(Part("meatbigBody", "sphere", {0, 0, 0}, {0.45, 0.65, 0.35}, {0.55, 0.16, 0.14}))
            .Child(Part("meatbigHook", "box", {0, 0.6, 0}, {0.03, 0.6, 0.03}, kMetal)));
  s.Add(
      DressedFurniture("SmokeShelf", {-64.8, 0.5, -65}, {0.6, 1.0, 1.2}, kDarkWood, "wood", true));
  const V3 box{-66, 0, -68.6};
  s.Add(Box("SmokerBoxBottom", {box.x, 0.25, box.z}, {0.9, 0.5, 0.9}, kStone, "noise")
            .Obstacle()
            .BlobShadow());
  s.Add(Box("SmokerBoxWallN", {box.x, 0.8, box.z + 0.4}, {0.9, 0.6, 0.1}, kStone, "noise"));
  s.Add(Box("SmokerBoxWallS", {box.x, 0.8, box.z - 0.4}, {0.9, 0.6, 0.1}, kStone, "noise"));
  s.Add(Box("SmokerBoxWallW", {box.x - 0.4, 0.8, box.z}, {0.1, 0.6, 0.7}, kStone, "noise"));
  s.Add(Box("SmokerBoxWallE", {box.x + 0.4, 0.8, box.z}, {0.1, 0.6, 0.7}, kStone, "noise"));
  s.Add(Box("SmokerBoxLid", {box.x, 1.15, box.z}, {0.9, 0.1, 0.9}, kMetal));
  s.Add(WorldModel("gm_meat", {box.x, 0.5, box.z}));
}

// The river bank: the boathouse with the canoe, its powered door and the cable that feeds it,
// and the footbridge with the gap in its deck.
void AddRiverBank(Scene& s) {
  const double bx0 = -112, bx1 = -104, bz0 = -36, bz1 = -24;
  s.Add(Box("BoathouseDeck", {(bx0 + bx1) / 2, -0.1, (bz0 + bz1) / 2}, {bx1 - bx0, 0.2, bz1 - bz0},
            kDarkWood, "wood")
            .Walkable());
  s.Add(Wall("BoathouseSouth", {bx0, 0, bz0}, {bx1, 0, bz0}, 3.2, 0.2, kWood, {{-108, 1.4}}, 2.2,
             "wood"));
  s.Add(Wall("BoathouseWest", {bx0, 0, bz0}, {bx0, 0, bz1}, 3.2, 0.2, kWood, {}, 2.2, "wood"));
  s.Add(Wall("BoathouseEast", {bx1, 0, bz0}, {bx1, 0, bz1}, 3.2, 0.2, kWood, {}, 2.2, "wood"));
  s.Add(Box("BoathouseRoof", {(bx0 + bx1) / 2, 3.3, (bz0 + bz1) / 2}, {8.6, 0.2, 12.6}, kBrick,
            "brick"));
  s.Add(Decor("BoathouseGable", {(bx0 + bx1) / 2, 3.4, (bz0 + bz1) / 2}, 0,
              GableRoof(8.6, 12.6, 2.2, false)));
  s.Add(Lamp("BoathouseLamp", {-108, 2.9, -30}, kWarmLight, 1.1, 9));
  // A lamp over the door outside, so the boathouse shows from the gate.
  s.Add(Lamp("BoathouseDoorLamp", {-108, 2.7, -36.6}, kWarmLight, 1.2, 10));
  s.Add(Obj("DoorGame2")
            .Pos({-108.7, 0, -36})
            .Comp("collider", {{"shape", "box"},
                               {"center", Arr(V3{0.7, 1.09, 0})},
                               {"size", Arr(V3{1.36, 2.16, 0.08})}})
            .Script("DoorGame2", {{"Angle", 90}, {"typeGO", "door"}})
            .Child(Part("DoorGame2Panel", "box", {0.7, 1.09, 0}, {1.36, 2.16, 0.05}, kMetal)));
  // The lamps over the door: green once the power is cut (the cable shows it), red while the
  // door has power; the wires run from the door along the fence to the power box by the gate.
  s.Add(Part("CodeDoorGreen", "sphere", {-107.5, 2.4, -36.15}, {0.12, 0.12, 0.12}, {0.1, 0.95, 0.2})
            .Emissive());
  s.Add(Part("WireDown", "box", {-106.8, 2.2, -36.15}, {0.03, 0.6, 0.03}, {0.7, 0.1, 0.08}));
  s.Add(Part("WireAlongFence", "box", {-100.6, 1.9, -39.9}, {12.4, 0.03, 0.03}, {0.7, 0.1, 0.08}));
  s.Add(Part("WireToBank", "box", {-106.8, 1.9, -38}, {0.03, 0.03, 3.9}, {0.7, 0.1, 0.08}));
  s.Add(Box("PowerBox", {-94.4, 1.3, -40.2}, {0.5, 0.6, 0.25}, {0.3, 0.32, 0.3}));
  // The red lamp over the boathouse door hangs on the cable's circuit: cutting the cable removes
  // the cable, and the lamp goes out with it.
  const V3 cable{-94.4, 1.3, -40.45};
  const V3 redLamp{-107.2, 2.4, -36.15};
  s.Add(Obj("RedCabel")
            .Pos(cable)
            .Comp("collider", {{"shape", "box"}, {"size", Arr(V3{0.35, 0.5, 0.2})}})
            .Static()
            .Script("RedCabel")
            .Child(Part("RedCabelWire", "box", {0, 0, 0}, {0.06, 0.45, 0.06}, {0.9, 0.08, 0.05}))
            .Child(Part("CodeDoorRed", "sphere",
                        {redLamp.x - cable.x, redLamp.y - cable.y, redLamp.z - cable.z},
                        {0.12, 0.12, 0.12}, {0.8, 0.1, 0.05})
                       .Emissive()));
  s.Add(Obj("canoe")
            .Pos({-108, 0, -28.5})
            .Static()
            .Comp("collider", {{"shape", "box"},
                               {"center", Arr(V3{0, 0.3, 0})},
                               {"size", Arr(V3{1.0, 0.6, 4.6})},
                               {"nav", "obstacle"}})
            .Script("canoe")
            .Child(Part("canoeHull", "box", {0, 0.2, 0}, {0.8, 0.4, 4.4}, {0.2, 0.35, 0.5}))
            .Child(Part("canoeBow", "sphere", {0, 0.2, 2.1}, {0.6, 0.35, 0.8}, {0.2, 0.35, 0.5}))
            .Child(Part("canoeSeat", "box", {0, 0.42, 0}, {0.7, 0.05, 0.3}, kWood)));
  s.Add(Sign("SignFishing", {-104.3, 2.0, -37.0}, 0, "Went fishing"));

  // The footbridge at x -70: a deck from bank to bank with a 3 m gap over the middle of the river.
  const double x = -70, gap0 = -27.5, gap1 = -24.5;
  s.Add(Box("BridgeNear", {x, -0.1, (-31 + gap0) / 2}, {1.8, 0.2, gap0 + 31}, kWood, "wood")
            .Walkable());
  s.Add(Box("BridgeFar", {x, -0.1, (gap1 - 21) / 2}, {1.8, 0.2, -21 - gap1}, kWood, "wood")
            .Walkable());
  s.Add(Box("BridgeRailW", {x - 0.95, 0.55, -26}, {0.1, 1.1, 10}, kDarkWood, "wood").Obstacle());
  s.Add(Box("BridgeRailE", {x + 0.95, 0.55, -26}, {0.1, 1.1, 10}, kDarkWood, "wood").Obstacle());
  // The splintered stub at the gap's near edge takes the board; the laid board bridges it for
  // the player. It is no floor of the navmesh, which is built while the board is still there (it
  // is hidden only at the first frame): so the pursuers stop at the gap, as the player must until
  // the board is laid, and never come onto the far bank, where the chapter ends.
  s.Add(Box("ActionWood", {x, -0.2, gap0 + 0.2}, {1.6, 0.1, 0.4}, {0.3, 0.22, 0.15}, "wood")
            .Script("ActionWood"));
  s.Add(Box("set_wood", {x, -0.05, (gap0 + gap1) / 2}, {1.5, 0.1, gap1 - gap0 + 0.6},
            {0.55, 0.4, 0.25}, "wood"));
  s.Add(Lamp("BridgeLamp", {x + 1.2, 2.6, -31.5}, kWarmLight, 1.2, 10));
  s.Add(DressedFurniture("BridgeLampPost", {x + 1.2, 1.3, -31.5}, {0.12, 2.6, 0.12}, kDarkWood,
                         "wood"));
  s.Add(ScriptZone("Game2FinishMost", "Game2FinishMost", {x, 1, -15}, {10, 2, 8}));
  s.Add(Sign("SignVillage", {x + 3, 1.6, -12}, 180, "Village PANSELHILL"));
}

void AddYardProps(Scene& s) {
  s.Add(Box("CampfireStones", {-100, 0.1, -54}, {1.2, 0.2, 1.2}, kStone, "noise"));
  s.Add(PointLight("CampfireGlow", {-100, 0.6, -54}, {1.0, 0.5, 0.2}, 1.3, 9));
  s.Add(DressedFurniture("StumpGreenKey", {-100, 0.25, -57}, {0.6, 0.5, 0.6}, kDarkWood, "wood",
                         true));
  s.Add(DressedFurniture("StumpSpawn", {-61, 0.25, -89}, {0.6, 0.5, 0.6}, kDarkWood, "wood", true));
  s.Add(DressedFurniture("StumpEast", {-62, 0.25, -75}, {0.6, 0.5, 0.6}, kDarkWood, "wood", true));
  s.Add(DressedFurniture("StumpCutters", {-66.5, 0.25, -86}, {0.6, 0.5, 0.6}, kDarkWood, "wood",
                         true));
  s.Add(Lamp("YardLamp", {-62, 3.1, -88}, kWarmLight, 1.0, 9));
  // The lean-to round the spawn: the fences close it to the east and south, its doorway opens
  // north, away from the barn where the dog starts.
  s.Add(Wall("LeanToWest", {-60, 0, -99.95}, {-60, 0, -93}, 3, 0.2, kDarkWood, {}, 2.2, "wood"));
  s.Add(Wall("LeanToNorth", {-60, 0, -93}, {-55.05, 0, -93}, 3, 0.2, kDarkWood, {{-57, 1.2}}, 2.1,
             "wood"));
  s.Add(Box("LeanToRoof", {-57.5, 3.1, -96.5}, {5.4, 0.2, 7.4}, kDarkWood, "wood"));
  s.Add(Lamp("LeanToLamp", {-57.5, 2.7, -96.5}, kWarmLight, 0.8, 6));
  s.Add(Lamp("BarnDoorLamp", {-92, 3.6, -81.6}, kWarmLight, 1.2, 10));
}

void AddPlay(Scene& s) {
  AddPlayerAndOverlay(s, kSpawn, kSpawnYaw);
  std::vector<std::string> stored = WorldModelNames();
  std::erase(stored, "gm_wood");
  std::erase(stored, "gm_meat");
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
  s.Add(EnergyCan("BankaEnergy1", {-111.5, 0.8, -68.4}));
  s.Add(EnergyCan("BankaEnergy2", {-94.0, 0.8, -95.4}));
  s.Add(BatteryPack("Battery1", {-64.8, 1.0, -65.6}));
  s.Add(BatteryPack("Battery2", {-84, kLoftTop, -86}));
  // The level start writes a fresh door code on every level; here it is chalked in the shed,
  // a leftover of the house, and opens nothing.
  s.Add(Object("textcode")
            .Pos({-114.85, 1.9, -67})
            .Rot({0, 90, 0})
            .Comp("text3d", {{"text", "0000"}, {"size", 0.3}, {"color", {0.85, 0.85, 0.8, 1}}}));
  // Cabinets within a short run of every place a pursuer stands or walks to.
  struct CabinetRow {
    const char* name;
    V3 base;
    double yaw;  // the door faces north at 0
  };
  const CabinetRow cabinets[] = {
      {"CabinetShedCorner", {-108.4, 0, -72}, 90},
      {"CabinetBank", {-96, 0, -39.4}, 0},          // its door to the bank, not to the fence
      {"CabinetWestFence", {-124.4, 0, -80}, 90},   // the granny's start, the west stump
      {"CabinetCampfire", {-93, 0, -52}, 270},      // the campfire, the east stump
      {"CabinetByThePost", {-80, 0, -40.6}, 180},   // the grandpa's post, on the yard side
      {"CabinetByTheBridge", {-76, 0, -39.4}, 0},   // the dog's bridge point, on the bank
      {"CabinetSmokehouse", {-67, 0, -70.5}, 180},  // the dog's east point
  };
  for (const auto& c : cabinets) s.Add(MakeCabinet(c.name, c.base, c.yaw));

  // The grandpa starts at the barn and walks his round to his post by the gate; arriving there
  // he passes the trigger that sends the dog on its own patrol. The alarm zone lies in front of
  // the post, east of the gate, so the way to the gate from the west stays out of his reach.
  s.Add(Object("PosGrandPA").Pos(kGrandpaPost).Rot({0, 180, 0}));
  s.Add(Pursuer("Pursuers/GrandPA", {-92, 0, -79}, 0));
  s.Add(ScriptZone("game2PaTrigger", "game2PaTrigger", {kGrandpaPost.x, 1, kGrandpaPost.z},
                   {4, 2, 4}));
  s.Add(ScriptZone("game2PaTrigger2", "game2PaTrigger2", {-76, 1, -50}, {10, 2, 8}));
  s.Add(Pursuer("Pursuers/DogGrandPa", {-93, 0, -77}, 0));
  for (int i = 0; i < 4; ++i) s.Add(Object("DogPos" + std::to_string(i)).Pos(kDogPos[i]));
  for (const auto& spot : kGrannySpots) s.Add(Object(spot.name).Pos(spot.p));
  s.Add(Pursuer("Pursuers/GrandMA", {-117, 0, -84}, 90));

  // The fly-over at the start: a camera drifting east along the yard towards the river while
  // its focus rises over the barn; the pursuers hold still and "PanelBlock" covers the controls
  // until it ends, 17 seconds in.
  s.Add(Object("PromoSphere").Pos({-88, 2, -72}));
  s.Add(Object("PromoGame2")
            .Pos({-122, 1, -62})
            .Comp("camera", {{"fieldOfView", 60}, {"farClip", 250}, {"depth", 5}})
            .Script("PromoGame2"));
}

}  // namespace

Scene BuildGame2() {
  Scene s("game2");
  AddGroundAndRiver(s);
  AddBarn(s);
  AddShedAndSmokehouse(s);
  AddRiverBank(s);
  AddYardProps(s);
  AddPlay(s);
  // The wind over the open farmyard, soft in the barn and the two huts; the barn's old beams
  // creak.
  AddWind(s, {{"WindShelterBarn", {-88, 3.5, -90}, {16, 7, 16}},
              {"WindShelterShed", {-112, 1.5, -67}, {6, 3, 6}},
              {"WindShelterSmokehouse", {-67, 1.5, -67}, {6, 3, 6}}});
  s.Add(SoundSpot("BarnCreaks", "clips/houseCreaks", {-88, 4, -90}, 0.8, 14));
  AddPursuitCues(s);
  return s;
}

}  // namespace lb
