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
const RGB kRubberRed{0.75, 0.12, 0.08};
const RGB kPaper{0.92, 0.9, 0.8};
const RGB kInk{0.15, 0.15, 0.2};

// Keys: a round bow with its hole, a shaft and two teeth of the bit, lying flat.
std::vector<PartRow> KeyParts(const RGB& c) {
  return {{"cylinder", {-0.05, 0.008, 0}, {0.06, 0.016, 0.06}, c, {}},
          {"cylinder", {-0.055, 0.009, 0}, {0.022, 0.018, 0.022}, kBlack, {}},
          {"box", {0.03, 0.008, 0}, {0.11, 0.012, 0.016}, c, {}},
          {"box", {0.07, 0.008, 0.013}, {0.014, 0.012, 0.02}, c, {}},
          {"box", {0.05, 0.008, 0.011}, {0.012, 0.012, 0.016}, c, {}}};
}

// The car key has a black head.
std::vector<PartRow> CarKeyParts() {
  return {{"roundbox", {-0.05, 0.012, 0}, {0.06, 0.024, 0.04}, kBlack, {}},
          {"box", {0.03, 0.008, 0}, {0.1, 0.01, 0.016}, kSteel, {}},
          {"box", {0.065, 0.008, 0.011}, {0.03, 0.01, 0.012}, kSteel, {}},
          {"sphere", {-0.06, 0.025, 0}, {0.012, 0.006, 0.012}, {0.8, 0.1, 0.1}, {}}};
}

// A wheel lying flat: the tyre, the steel rim, the hub and its nuts' ring.
std::vector<PartRow> WheelParts() {
  return {{"cylinder", {0, 0.11, 0}, {0.68, 0.22, 0.68}, kBlack, {}},
          {"cylinder", {0, 0.112, 0}, {0.44, 0.226, 0.44}, {0.12, 0.12, 0.12}, {}},
          {"cylinder", {0, 0.114, 0}, {0.36, 0.23, 0.36}, kSteel, {}},
          {"cylinder", {0, 0.116, 0}, {0.1, 0.236, 0.1}, {0.4, 0.4, 0.42}, {}}};
}

const ItemRow kItems[] = {
    {"gm_KeyDark", {0.35, 0.2, 0.3}, KeyParts({0.18, 0.18, 0.22})},
    {"gm_KeyGreen", {0.35, 0.2, 0.3}, KeyParts({0.15, 0.75, 0.2})},
    {"gm_KeyRed", {0.35, 0.2, 0.3}, KeyParts({0.85, 0.12, 0.1})},
    {"gm_keycar", {0.35, 0.2, 0.3}, CarKeyParts()},
    // A yellow handle with a black grip band, the steel shaft and its flat tip.
    {"gm_screwdriver",
     {0.4, 0.2, 0.3},
     {{"cylinder", {-0.06, 0.02, 0}, {0.04, 0.1, 0.04}, {0.9, 0.75, 0.1}, {0, 0, 90}},
      {"cylinder", {-0.075, 0.02, 0}, {0.043, 0.03, 0.043}, kBlack, {0, 0, 90}},
      {"cylinder", {0.06, 0.02, 0}, {0.01, 0.14, 0.01}, kSteel, {0, 0, 90}},
      {"box", {0.135, 0.02, 0}, {0.012, 0.004, 0.012}, kSteel, {}}}},
    // Wire cutters: two red-gripped handles spread from the pivot, the short steel jaws.
    {"gm_kusachki",
     {0.4, 0.2, 0.3},
     {{"roundbox", {-0.05, 0.012, 0.022}, {0.13, 0.024, 0.026}, kRubberRed, {0, 12, 0}},
      {"roundbox", {-0.05, 0.012, -0.022}, {0.13, 0.024, 0.026}, kRubberRed, {0, -12, 0}},
      {"cylinder", {0.025, 0.012, 0}, {0.03, 0.026, 0.03}, kSteel, {}},
      {"wedge", {0.065, 0.012, 0.007}, {0.02, 0.06, 0.014}, kSteel, {0, 0, -90}},
      {"wedge", {0.065, 0.012, -0.007}, {0.02, 0.06, 0.014}, kSteel, {0, 0, -90}}}},
    {"gm_wheel1", {0.75, 0.4, 0.75}, WheelParts()},
    {"gm_wheel2", {0.75, 0.4, 0.75}, WheelParts()},
    // The axe: a long handle, the iron head on its end and the bright edge of the blade.
    {"gm_axe",
     {0.8, 0.2, 0.4},
     {{"roundbox", {0, 0.02, 0}, {0.7, 0.04, 0.045}, kHandle, {}},
      {"box", {0.33, 0.022, 0.02}, {0.09, 0.036, 0.08}, {0.25, 0.25, 0.27}, {}},
      {"wedge", {0.33, 0.022, 0.1}, {0.11, 0.09, 0.032}, kSteel, {90, 0, 0}},
      {"box", {0.33, 0.022, -0.035}, {0.06, 0.03, 0.04}, {0.25, 0.25, 0.27}, {}}}},
    // The saw: a blade narrowing to its tip with its teeth, and a closed wooden handle.
    {"gm_Saw",
     {0.7, 0.2, 0.4},
     {{"box", {0.08, 0.005, 0.01}, {0.42, 0.008, 0.1}, kSteel, {}},
      {"wedge", {0.34, 0.005, 0.01}, {0.008, 0.1, 0.1}, kSteel, {0, 0, -90}},
      {"box", {0.1, 0.004, -0.045}, {0.46, 0.007, 0.012}, {0.4, 0.4, 0.42}, {}},
      {"roundbox", {-0.18, 0.02, 0.01}, {0.13, 0.04, 0.11}, kHandle, {}},
      {"box", {-0.18, 0.021, 0.01}, {0.06, 0.042, 0.04}, kBlack, {}}}},
    // The hammer: a handle, the head with its round face and the split claw behind.
    {"gm_molotok",
     {0.5, 0.2, 0.35},
     {{"roundbox", {0, 0.015, 0}, {0.3, 0.03, 0.032}, kHandle, {}},
      {"box", {0.14, 0.025, 0}, {0.045, 0.045, 0.08}, kSteel, {}},
      {"cylinder", {0.14, 0.025, 0.055}, {0.045, 0.03, 0.045}, kSteel, {90, 0, 0}},
      {"wedge", {0.14, 0.025, -0.07}, {0.04, 0.06, 0.045}, kSteel, {-90, 0, 0}}}},
    {"gm_knife",
     {0.4, 0.2, 0.3},
     {{"roundbox", {-0.06, 0.01, 0}, {0.1, 0.02, 0.025}, kHandle, {}},
      {"box", {0.05, 0.005, 0}, {0.12, 0.008, 0.03}, kSteel, {}},
      {"wedge", {0.125, 0.005, 0}, {0.008, 0.03, 0.03}, kSteel, {0, 0, -90}}}},
    // The wrench: a shaft with an open jaw at one end and a ring at the other.
    {"gm_wrench01",
     {0.45, 0.2, 0.3},
     {{"box", {0, 0.01, 0}, {0.24, 0.016, 0.028}, kSteel, {}},
      {"box", {0.135, 0.01, 0.02}, {0.04, 0.018, 0.02}, kSteel, {}},
      {"box", {0.135, 0.01, -0.02}, {0.04, 0.018, 0.02}, kSteel, {}},
      {"cylinder", {-0.13, 0.01, 0}, {0.055, 0.018, 0.055}, kSteel, {}},
      {"cylinder", {-0.13, 0.011, 0}, {0.025, 0.02, 0.025}, kBlack, {}}}},
    // The crowbar: a red bar, bent into a hook at one end and a flat claw at the other.
    {"gm_crowbar",
     {0.9, 0.2, 0.35},
     {{"cylinder", {0, 0.015, 0}, {0.028, 0.76, 0.028}, {0.6, 0.1, 0.08}, {0, 0, 90}},
      {"cylinder", {0.39, 0.015, 0.04}, {0.028, 0.1, 0.028}, {0.6, 0.1, 0.08}, {90, 0, 0}},
      {"box", {0.39, 0.015, 0.1}, {0.03, 0.02, 0.03}, {0.6, 0.1, 0.08}, {}},
      {"wedge", {-0.4, 0.012, 0}, {0.012, 0.05, 0.04}, {0.6, 0.1, 0.08}, {0, 0, 90}}}},
    // The note with the code: a sheet with lines of writing.
    {"gm_tabcode",
     {0.35, 0.2, 0.3},
     {{"box", {0, 0.002, 0}, {0.15, 0.004, 0.2}, kPaper, {}},
      {"box", {0, 0.0045, 0.05}, {0.1, 0.001, 0.012}, kInk, {}},
      {"box", {-0.01, 0.0045, 0.015}, {0.08, 0.001, 0.01}, kInk, {}},
      {"box", {0.005, 0.0045, -0.02}, {0.11, 0.001, 0.01}, kInk, {}}}},
    // The plank, with a nail still in it.
    {"gm_wood",
     {1.6, 0.3, 0.5},
     {{"box", {0, 0.02, 0}, {1.5, 0.04, 0.3}, kWood, {}},
      {"cylinder", {0.68, 0.045, 0.08}, {0.015, 0.012, 0.015}, kSteel, {}}}},
    // The stun gun: a yellow body, a black grip, two prongs and a red button.
    {"gm_Pistol",
     {0.4, 0.25, 0.3},
     {{"roundbox", {0, 0.025, 0}, {0.18, 0.05, 0.055}, {0.95, 0.8, 0.1}, {}},
      {"roundbox", {-0.065, 0.025, 0.06}, {0.045, 0.045, 0.09}, kBlack, {0, 0, 0}},
      {"box", {0.1, 0.035, 0.015}, {0.03, 0.008, 0.008}, kSteel, {}},
      {"box", {0.1, 0.035, -0.015}, {0.03, 0.008, 0.008}, kSteel, {}},
      {"cylinder", {-0.02, 0.052, 0}, {0.02, 0.008, 0.02}, {0.85, 0.1, 0.08}, {}}}},
    // The jerrycan: a red can with its X pressed in, a handle on top and a spout with its cap.
    {"gm_jerrycan",
     {0.5, 0.55, 0.35},
     {{"roundbox", {0, 0.2, 0}, {0.35, 0.4, 0.15}, {0.7, 0.1, 0.08}, {}},
      {"box", {0, 0.2, 0}, {0.26, 0.04, 0.16}, {0.55, 0.07, 0.06}, {0, 0, 40}},
      {"box", {0, 0.2, 0}, {0.26, 0.04, 0.16}, {0.55, 0.07, 0.06}, {0, 0, -40}},
      {"box", {-0.04, 0.43, 0}, {0.16, 0.03, 0.04}, {0.6, 0.08, 0.06}, {}},
      {"cylinder", {0.12, 0.42, 0}, {0.05, 0.07, 0.05}, {0.6, 0.08, 0.06}, {0, 0, -30}},
      {"cylinder", {0.14, 0.455, 0}, {0.055, 0.02, 0.055}, kBlack, {0, 0, -30}}}},
    // The paddle: a shaft with a T grip, and its broad blade.
    {"gm_canoe_paddle",
     {1.3, 0.2, 0.4},
     {{"cylinder", {0, 0.02, 0}, {0.04, 0.9, 0.04}, kWood, {0, 0, 90}},
      {"roundbox", {0.58, 0.015, 0}, {0.34, 0.03, 0.17}, kWood, {}},
      {"box", {-0.46, 0.02, 0}, {0.04, 0.035, 0.12}, kDarkWood, {}}}},
    {"gm_map",
     {0.4, 0.2, 0.35},
     {{"box", {0, 0.003, 0}, {0.3, 0.006, 0.22}, {0.8, 0.75, 0.55}, {}},
      {"box", {0, 0.0065, 0}, {0.004, 0.001, 0.22}, {0.6, 0.55, 0.4}, {}},
      {"box", {-0.03, 0.0065, 0.02}, {0.16, 0.001, 0.01}, {0.75, 0.12, 0.1}, {0, 25, 0}}}},
    // The meat: a red joint with a rim of fat and its bone sticking out.
    {"gm_meat",
     {0.4, 0.3, 0.35},
     {{"sphere", {0, 0.06, 0}, {0.22, 0.12, 0.16}, {0.65, 0.2, 0.2}, {}},
      {"sphere", {-0.02, 0.065, 0}, {0.2, 0.1, 0.17}, {0.88, 0.75, 0.65}, {}},
      {"cylinder", {0.14, 0.06, 0}, {0.03, 0.1, 0.03}, {0.92, 0.9, 0.82}, {0, 0, 90}},
      {"sphere", {0.19, 0.06, 0}, {0.045, 0.045, 0.045}, {0.92, 0.9, 0.82}, {}}}},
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
      .Child(Part(name + "Band", "cylinder", {0, 0.07, 0}, {0.072, 0.04, 0.072}, {0.95, 0.85, 0.1}))
      .Child(Part(name + "Lid", "cylinder", {0, 0.132, 0}, {0.06, 0.005, 0.06}, kMetal))
      .Child(Part(name + "Tab", "box", {0.012, 0.136, 0}, {0.022, 0.003, 0.012}, kMetal));
}

Obj BatteryPack(const std::string& name, const V3& base) {
  return Obj(name)
      .Pos(base)
      .Comp("collider",
            {{"shape", "box"}, {"center", Arr(V3{0, 0.1, 0})}, {"size", Arr(V3{0.3, 0.3, 0.3})}})
      .Script("Battery")
      .Child(Part(name + "Cell", "cylinder", {0, 0.05, 0}, {0.05, 0.1, 0.05}, {0.1, 0.1, 0.1}))
      .Child(Part(name + "Label", "cylinder", {0, 0.045, 0}, {0.052, 0.05, 0.052}, {0.2, 0.5, 0.2}))
      .Child(Part(name + "Top", "cylinder", {0, 0.095, 0}, {0.052, 0.02, 0.052}, {0.9, 0.7, 0.1}))
      .Child(Part(name + "Pole", "cylinder", {0, 0.108, 0}, {0.016, 0.01, 0.016}, kMetal));
}

}  // namespace lb
