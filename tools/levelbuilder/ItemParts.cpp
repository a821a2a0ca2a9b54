// The world models of the held objects: how each looks and how big its tap box is. Which pick-up
// script each carries comes from the game's held-object table, where the item names live. Parts
// are placed from the model's origin, the middle of its base, so a model put at a marker or on a
// table top rests on it.
#include "ItemParts.h"

#include <stdexcept>

#include "player/HeldObjects.h"

namespace lb {

namespace {

struct PartRow {
  const char* shape;
  V3 center;  // metres from the model's origin
  V3 size;
  RGB color;
  V3 euler;
};

struct ItemRow {
  const char* name;  // the world model's object name, as the held-object table has it
  V3 tapBox;         // the collider, a little larger than the model so a finger finds it
  std::vector<PartRow> parts;
};

const RGB kSteel{0.62, 0.63, 0.66};
const RGB kBlack{0.07, 0.07, 0.07};
const RGB kHandle{0.35, 0.22, 0.12};

// Keys: a bow and a shaft lying flat.
std::vector<PartRow> KeyParts(const RGB& c) {
  return {{"cylinder", {-0.05, 0.008, 0}, {0.06, 0.016, 0.06}, c, {}},
          {"box", {0.03, 0.008, 0}, {0.11, 0.012, 0.018}, c, {}},
          {"box", {0.075, 0.008, 0.012}, {0.02, 0.012, 0.02}, c, {}}};
}

const ItemRow kItems[] = {
    {"gm_KeyDark", {0.35, 0.2, 0.3}, KeyParts({0.18, 0.18, 0.22})},
    {"gm_KeyGreen", {0.35, 0.2, 0.3}, KeyParts({0.15, 0.75, 0.2})},
    {"gm_KeyRed", {0.35, 0.2, 0.3}, KeyParts({0.85, 0.12, 0.1})},
    {"gm_keycar", {0.35, 0.2, 0.3}, KeyParts({0.1, 0.1, 0.1})},
    {"gm_screwdriver",
     {0.4, 0.2, 0.3},
     {{"cylinder", {-0.06, 0.02, 0}, {0.04, 0.1, 0.04}, {0.9, 0.75, 0.1}, {0, 0, 90}},
      {"cylinder", {0.06, 0.02, 0}, {0.01, 0.14, 0.01}, kSteel, {0, 0, 90}}}},
    {"gm_kusachki",
     {0.4, 0.2, 0.3},
     {{"box", {-0.05, 0.012, 0.02}, {0.14, 0.024, 0.024}, {0.2, 0.3, 0.9}, {0, 12, 0}},
      {"box", {-0.05, 0.012, -0.02}, {0.14, 0.024, 0.024}, {0.2, 0.3, 0.9}, {0, -12, 0}},
      {"box", {0.06, 0.012, 0}, {0.07, 0.02, 0.03}, kSteel, {}}}},
    {"gm_wheel1",
     {0.75, 0.4, 0.75},
     {{"cylinder", {0, 0.11, 0}, {0.68, 0.22, 0.68}, kBlack, {}},
      {"cylinder", {0, 0.115, 0}, {0.34, 0.23, 0.34}, kSteel, {}}}},
    {"gm_wheel2",
     {0.75, 0.4, 0.75},
     {{"cylinder", {0, 0.11, 0}, {0.68, 0.22, 0.68}, kBlack, {}},
      {"cylinder", {0, 0.115, 0}, {0.34, 0.23, 0.34}, kSteel, {}}}},
    {"gm_axe",
     {0.8, 0.2, 0.4},
     {{"box", {0, 0.02, 0}, {0.7, 0.04, 0.04}, kHandle, {}},
      {"box", {0.33, 0.02, 0.06}, {0.1, 0.03, 0.16}, kSteel, {}}}},
    {"gm_Saw",
     {0.7, 0.2, 0.4},
     {{"box", {0.1, 0.005, 0}, {0.45, 0.01, 0.12}, kSteel, {}},
      {"box", {-0.17, 0.02, 0}, {0.12, 0.04, 0.1}, kHandle, {}}}},
    {"gm_molotok",
     {0.5, 0.2, 0.35},
     {{"box", {0, 0.015, 0}, {0.3, 0.03, 0.03}, kHandle, {}},
      {"box", {0.14, 0.025, 0}, {0.05, 0.05, 0.12}, kSteel, {}}}},
    {"gm_knife",
     {0.4, 0.2, 0.3},
     {{"box", {-0.06, 0.01, 0}, {0.1, 0.02, 0.025}, kHandle, {}},
      {"box", {0.06, 0.005, 0}, {0.14, 0.01, 0.03}, kSteel, {}}}},
    {"gm_wrench01",
     {0.45, 0.2, 0.3},
     {{"box", {0, 0.01, 0}, {0.26, 0.02, 0.03}, kSteel, {}},
      {"box", {0.14, 0.01, 0}, {0.05, 0.02, 0.06}, kSteel, {}}}},
    {"gm_crowbar",
     {0.9, 0.2, 0.35},
     {{"box", {0, 0.015, 0}, {0.8, 0.03, 0.03}, {0.6, 0.1, 0.08}, {}},
      {"box", {0.4, 0.015, 0.04}, {0.03, 0.03, 0.1}, {0.6, 0.1, 0.08}, {}}}},
    {"gm_tabcode",
     {0.35, 0.2, 0.3},
     {{"box", {0, 0.002, 0}, {0.15, 0.004, 0.2}, {0.92, 0.9, 0.8}, {}}}},
    {"gm_wood", {1.6, 0.3, 0.5}, {{"box", {0, 0.02, 0}, {1.5, 0.04, 0.3}, kWood, {}}}},
    {"gm_Pistol",
     {0.4, 0.25, 0.3},
     {{"box", {0, 0.02, 0}, {0.18, 0.04, 0.05}, {0.95, 0.8, 0.1}, {}},
      {"box", {-0.06, 0.02, 0.05}, {0.05, 0.04, 0.09}, kBlack, {}}}},
    {"gm_jerrycan",
     {0.5, 0.55, 0.35},
     {{"box", {0, 0.22, 0}, {0.35, 0.44, 0.15}, {0.7, 0.1, 0.08}, {}}}},
    {"gm_canoe_paddle",
     {1.3, 0.2, 0.4},
     {{"box", {0, 0.015, 0}, {0.9, 0.03, 0.04}, kWood, {}},
      {"box", {0.55, 0.015, 0}, {0.3, 0.03, 0.16}, kWood, {}}}},
    {"gm_map",
     {0.4, 0.2, 0.35},
     {{"box", {0, 0.003, 0}, {0.3, 0.006, 0.22}, {0.8, 0.75, 0.55}, {}}}},
    {"gm_meat",
     {0.4, 0.3, 0.35},
     {{"sphere", {0, 0.06, 0}, {0.22, 0.12, 0.16}, {0.65, 0.2, 0.2}, {}}}},
};

const ItemRow& Row(const std::string& name) {
  for (const auto& row : kItems)
    if (name == row.name) return row;
  throw std::invalid_argument("no world model named " + name);
}

// The pick-up script of a world model, from the held-object table.
const char* PickupOf(const std::string& worldModel) {
  const hh::HeldObject* held = hh::FindHeldObjectByWorldModel(worldModel);
  if (!held) throw std::invalid_argument("the held-object table has no world model " + worldModel);
  return held->pickup;
}

}  // namespace

std::vector<std::string> WorldModelNames() {
  // The held-object table and the models drawn here must name the same world models.
  for (const hh::HeldObject& held : hh::HeldObjects()) Row(held.worldModel);
  std::vector<std::string> names;
  for (const auto& row : kItems) {
    PickupOf(row.name);  // throws for a model the table does not know
    names.push_back(row.name);
  }
  return names;
}

Obj WorldModel(const std::string& name, const V3& base, double yaw, bool takeable) {
  const ItemRow& row = Row(name);
  Obj o(row.name);
  o.Pos(base);
  if (yaw != 0) o.Rot({0, yaw, 0});
  // The tap box stands on the base; taps and the hand's put-back both use the origin.
  o.Comp(
      "collider",
      {{"shape", "box"}, {"center", Arr(V3{0, row.tapBox.y / 2, 0})}, {"size", Arr(row.tapBox)}});
  int k = 0;
  for (const auto& p : row.parts)
    o.Child(Part(std::string(row.name) + "_part" + std::to_string(++k), p.shape, p.center, p.size,
                 p.color, "", p.euler));
  // A loose body: put back at the hand point, it falls to the floor; the player pushes it.
  if (takeable) o.Comp("rigidbody", {{"mass", 0.5}}).Script(PickupOf(row.name));
  return o;
}

std::vector<Obj> ItemModelParts(const std::string& worldModel, const std::string& prefix,
                                int layer) {
  std::vector<Obj> parts;
  int k = 0;
  for (const auto& p : Row(worldModel).parts)
    parts.push_back(Part(prefix + "_part" + std::to_string(++k), p.shape, p.center, p.size, p.color,
                         "", p.euler)
                        .Layer(layer));
  return parts;
}

void AddItemStore(Scene& s, const std::vector<std::string>& names) {
  // Below the ground floor, out of sight and out of reach: the hand needs every world model
  // in the scene, also those whose rooms this scene does not have.
  double x = -9;
  for (const auto& name : names) {
    s.Add(WorldModel(name, {x, -3, 0}, 0, false));
    x += 1.0;
  }
}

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

}  // namespace lb
