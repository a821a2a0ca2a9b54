// The grip table: how the hand holds each item. A row names the hand model, the world model it
// shows, the hand's shape (a fist closing on a handle, a pistol grip, a pinch, an open hand), the
// point of the item the hand holds and how the item lies in the grip, and where the wrist sits in
// front of the camera. The item is the world model's own parts, so a reshaped item shows in the
// hand as it lies in the world.
//
// Camera space (metres): x right, y up, z forward from the eye; the hand camera sees 60 degrees
// up and down, so at 0.35 m ahead the view's lower edge is 0.2 m below the eye.
#include "HandGrips.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>

#include "HandModel.h"
#include "ItemParts.h"
#include "player/HeldObjects.h"

namespace lb {

namespace {

enum class Grip { Fist, Pistol, Pinch, Flat };

// The hand shapes, one per grip. Curls: knuckle, middle, tip in degrees towards the palm.
HandShape ShapeOf(Grip grip) {
  HandShape s;
  const Curl closing{95, 110, 85, true};
  switch (grip) {
    case Grip::Fist:
      for (Curl& f : s.fingers) f = closing;
      s.thumbPoint = {0.2, -1, 0.35};
      s.thumbBend = {0, 0.3, 1};
      s.thumb = {50, 60, 60, true};
      s.spread = 0;
      break;
    case Grip::Pistol:
      // Three fingers round the grip; the index lies straight along the body, off the trigger.
      s.fingers[0] = {6, 10, 4};
      for (int f = 1; f < 4; ++f) s.fingers[f] = closing;
      s.thumbPoint = {0.2, -1, 0.35};
      s.thumbBend = {0, 0.3, 1};
      s.thumb = {50, 60, 60, true};
      s.spread = 0;
      break;
    case Grip::Pinch:
      // A key held flat between the thumb's pad and the side of the bent index finger.
      s.fingers[0] = {35, 60, 35};
      s.fingers[1] = {70, 85, 55};
      s.fingers[2] = {80, 90, 55};
      s.fingers[3] = {88, 95, 55};
      s.thumbPoint = {-0.25, -0.3, 1};
      s.thumbBend = {1, -0.1, 0};
      s.thumb = {5, 10, 10};
      s.spread = 0.3;
      break;
    case Grip::Flat:
      // An open hand under a load (a plank, the meat) or against it (the wheel's side).
      for (Curl& f : s.fingers) f = {0, 3, 0};
      s.thumbPoint = {-0.7, 0.05, 1};
      s.thumbBend = {1, 0.3, 0};
      s.thumb = {4, 6, 4};
      s.spread = 0.9;
      break;
  }
  return s;
}

struct GripRow {
  const char* handModel;   // as the held-object table names it
  const char* worldModel;  // whose parts the hand holds
  Grip grip;
  double radius;    // half the handle's thickness (fists) or the item's (pinches), metres
  double slant;     // fists: degrees the handle slants across the palm, the thumb's end forward
  V3 hold;          // the point of the item held, in the world model's space
  V3 itemX, itemY;  // where the item's x and y axes point in the grip (x along the handle,
                    // towards the little finger; y out of the back of the hand)
  V3 at;            // the held point in camera space
  V3 aim;  // camera space: where the grip's thumb end points (a fist's handle, a pinched key's
           // face turned away, an open hand's thumb)
  V3 arm;  // camera space: about where the forearm points, from the elbow to the wrist
};

// clang-format off
const GripRow kGrips[] = {
  // hand model          world model        grip          radius  slant  hold                  item x       item y       at                     aim                 arm
  {"FPS_keyDark",       "gm_KeyDark",      Grip::Pinch,  0.009,  0,     {-0.072, 0.008, 0},   {0, 0, 1},   {1, 0, 0},   {0.16, -0.08, 0.42},   {-0.2, 0.2, 1},     {-0.6, 0.7, 0.2}},
  {"FPS_keyGreen",      "gm_KeyGreen",     Grip::Pinch,  0.009,  0,     {-0.072, 0.008, 0},   {0, 0, 1},   {1, 0, 0},   {0.16, -0.08, 0.42},   {-0.2, 0.2, 1},     {-0.6, 0.7, 0.2}},
  {"FPS_keyRed",        "gm_KeyRed",       Grip::Pinch,  0.009,  0,     {-0.072, 0.008, 0},   {0, 0, 1},   {1, 0, 0},   {0.16, -0.08, 0.42},   {-0.2, 0.2, 1},     {-0.6, 0.7, 0.2}},
  {"FPS_keycar",        "gm_keycar",       Grip::Pinch,  0.009,  0,     {-0.072, 0.008, 0},   {0, 0, 1},   {1, 0, 0},   {0.16, -0.08, 0.42},   {-0.2, 0.2, 1},     {-0.6, 0.7, 0.2}},
  {"FPS_tabcode",       "gm_tabcode",      Grip::Pinch,  0.003,  0,     {0.06, 0.002, -0.09}, {0, 0, 1},   {1, 0, 0},   {0.06, -0.06, 0.38},   {-0.2, 0.2, 1},     {-0.6, 0.7, 0.2}},
  {"FPS_map",           "gm_map",          Grip::Pinch,  0.004,  0,     {0.13, 0.003, -0.1},  {0, 0, 1},   {1, 0, 0},   {0.06, -0.06, 0.4},    {-0.2, 0.2, 1},     {-0.6, 0.7, 0.2}},
  {"FPS_pistol",        "gm_Pistol",       Grip::Pistol, 0.03,   10,    {-0.06, 0.02, 0.06},  {0, 0, 1},   {0, -1, 0},  {0.16, -0.12, 0.4},    {0, 1, 0.1},        {-0.1, 0.1, 1}},
  {"FPS_saw",           "gm_Saw",          Grip::Fist,   0.055,  0,     {-0.175, 0.02, 0.005},{1, 0, 0},   {0, 0, 1},   {0.18, -0.1, 0.42},    {-0.1, 0.6, -0.8},  {-0.1, 0.2, 1}},
  {"FPS_screwdriver",   "gm_screwdriver",  Grip::Fist,   0.023,  20,    {-0.065, 0.02, 0},    {-1, 0, 0},  {0, -1, 0},  {0.16, -0.11, 0.42},   {-0.3, 0.3, 1},     {-0.5, 0.5, 0.3}},
  {"FPS_crowbar",       "gm_crowbar",      Grip::Fist,   0.017,  40,    {-0.05, 0.015, 0},    {-1, 0, 0},  {0, 0, -1},  {0.18, -0.1, 0.45},    {-0.5, 0.75, 0.45}, {-0.25, 0.2, 1}},
  {"FPS_axe",           "gm_axe",          Grip::Fist,   0.034,  40,    {0, 0.02, 0},         {-1, 0, 0},  {0, 0, -1},  {0.18, -0.1, 0.45},    {-0.5, 0.75, 0.45}, {-0.25, 0.2, 1}},
  {"FPS_knife",         "gm_knife",        Grip::Fist,   0.014,  20,    {-0.06, 0.01, 0},     {-1, 0, 0},  {0, 0, 1},   {0.16, -0.11, 0.42},   {-0.3, 0.3, 1},     {-0.5, 0.5, 0.3}},
  {"FPS_wrench01",      "gm_wrench01",     Grip::Fist,   0.017,  40,    {-0.06, 0.01, 0},     {-1, 0, 0},  {0, 0, -1},  {0.18, -0.1, 0.45},    {-0.5, 0.75, 0.45}, {-0.25, 0.2, 1}},
  {"FPS_kusachki",      "gm_kusachki",     Grip::Fist,   0.032,  30,    {-0.08, 0.012, 0},    {-1, 0, 0},  {0, 0, 1},   {0.18, -0.1, 0.45},    {-0.5, 0.75, 0.45}, {-0.25, 0.2, 1}},
  {"FPS_molotok",       "gm_molotok",      Grip::Fist,   0.017,  40,    {-0.06, 0.015, 0},    {-1, 0, 0},  {0, 0, -1},  {0.18, -0.1, 0.45},    {-0.5, 0.75, 0.45}, {-0.25, 0.2, 1}},
  {"FPS_canoe_paddle",  "gm_canoe_paddle", Grip::Fist,   0.029,  40,    {0.05, 0.015, 0},     {-1, 0, 0},  {0, -1, 0},  {0.18, -0.1, 0.45},    {-0.45, 0.75, 0.5}, {-0.1, 0.25, 1}},
  {"FPS_wood",          "gm_wood",         Grip::Flat,   0,      0,     {0.5, 0.04, 0},       {1, 0, 0},   {0, 1, 0},   {0.15, -0.14, 0.4},    {0, 0, 1},          {0.1, 1, 0.1}},
  {"FPS_meat",           "gm_meat",         Grip::Flat,   0,      0,     {0, 0, 0},            {0, 0, 1},   {0, -1, 0},  {0.17, -0.16, 0.36},   {1, 0, 0.2},        {-0.3, 0.3, 1}},
  {"FPS_jerrycan",      "gm_jerrycan",     Grip::Fist,   0.013,  0,     {0, 0.478, 0},        {1, 0, 0},   {0, 1, 0},   {0.2, 0.0, 0.55},      {0, 0, -1},         {-1, 0.15, 0.1}},
  {"FPS_wheel",         "gm_wheel1",       Grip::Flat,   0,      0,     {0, 0.11, 0.34},      {0, 0, 1},   {1, 0, 0},   {0.12, -0.04, 0.7},    {0, 0, -1},         {-1, 0.25, 0.1}},
};
// clang-format on

DVec3 D(const V3& v) {
  return {v.x, v.y, v.z};
}

// Item space to the grip's frame: x along the handle, the origin on its axis at the held point.
DMat4 ItemInGrip(const GripRow& row) {
  const DVec3 ix = glm::normalize(D(row.itemX)), iy = glm::normalize(D(row.itemY));
  return Frame({0, 0, 0}, glm::cross(ix, iy), iy) * glm::translate(DMat4{1}, -D(row.hold));
}

// Points over the surface of a unit shape (every shape fits the unit box; the box's faces stand
// for the shapes inside it).
std::vector<DVec3> UnitSurface(const std::string& shape) {
  std::vector<DVec3> pts;
  constexpr int n = 8;
  const double pi = 3.14159265358979323846;
  if (shape == "sphere") {
    for (int i = 0; i <= n; ++i)
      for (int k = 0; k < 2 * n; ++k) {
        const double lat = pi * i / n - pi / 2, lon = pi * k / n;
        pts.push_back(0.5 * DVec3{std::cos(lat) * std::cos(lon), std::sin(lat),
                                  std::cos(lat) * std::sin(lon)});
      }
  } else if (shape == "cylinder" || shape == "capsule") {
    for (int i = 0; i <= n; ++i)
      for (int k = 0; k < 2 * n; ++k) {
        const double a = pi * k / n;
        pts.push_back({0.5 * std::cos(a), -0.5 + static_cast<double>(i) / n, 0.5 * std::sin(a)});
      }
  } else {
    for (int axis = 0; axis < 3; ++axis)
      for (double side : {-0.5, 0.5})
        for (int i = 0; i <= n; ++i)
          for (int k = 0; k <= n; ++k) {
            DVec3 p;
            p[axis] = side;
            p[(axis + 1) % 3] = -0.5 + static_cast<double>(i) / n;
            p[(axis + 2) % 3] = -0.5 + static_cast<double>(k) / n;
            pts.push_back(p);
          }
  }
  return pts;
}

// The item's parts as unit shapes placed in the grip's frame.
struct PartShape {
  std::string shape;
  DMat4 toGrip, fromGrip;
  DVec3 scale;
};
std::vector<PartShape> ItemShapes(const GripRow& row) {
  const DMat4 toGrip = ItemInGrip(row);
  std::vector<PartShape> out;
  for (const Obj& part : ItemModelParts(row.worldModel, "probe", 0)) {
    const json& j = part.ToJson();
    auto v = [&](const char* key, double fallback) {
      if (!j.contains(key)) return DVec3{fallback};
      return DVec3{j[key][0].get<double>(), j[key][1].get<double>(), j[key][2].get<double>()};
    };
    const DVec3 e = v("rotation", 0) * (3.14159265358979323846 / 180);
    // The engine's order: z, then x, then y.
    const DMat4 m =
        toGrip * glm::translate(DMat4{1}, v("position", 0)) *
        glm::rotate(DMat4{1}, e.y, DVec3{0, 1, 0}) * glm::rotate(DMat4{1}, e.x, DVec3{1, 0, 0}) *
        glm::rotate(DMat4{1}, e.z, DVec3{0, 0, 1}) * glm::scale(DMat4{1}, v("scale", 1));
    out.push_back({j["components"]["mesh"]["shape"].get<std::string>(), m, glm::inverse(m),
                   glm::abs(v("scale", 1))});
  }
  return out;
}

// Whether a point (grip frame) lies within `r` metres of a part (boxes stand for the shapes
// that fill less of their box).
bool Near(const PartShape& p, const DVec3& point, double r) {
  const DVec3 c{p.fromGrip * glm::dvec4(point, 1)};
  const DVec3 grow = r / glm::max(p.scale, DVec3{1e-6});
  if (p.shape == "sphere") return glm::length(c) <= 0.5 + std::min({grow.x, grow.y, grow.z});
  if (p.shape == "cylinder" || p.shape == "capsule")
    return std::abs(c.y) <= 0.5 + grow.y &&
           std::hypot(c.x * p.scale.x, c.z * p.scale.z) <= 0.5 * std::min(p.scale.x, p.scale.z) + r;
  return std::abs(c.x) <= 0.5 + grow.x && std::abs(c.y) <= 0.5 + grow.y &&
         std::abs(c.z) <= 0.5 + grow.z;
}

// How thick the handle is where the hand closes on it: the farthest the surface of the part held
// (the one the held point lies in) comes from the handle's axis, within the hand's width.
// The fist is placed for that (never tighter than the row's radius); its fingers then close on
// the item's own shape.
double FistRadius(const GripRow& row) {
  const double reach = 0.045 / std::cos(row.slant * 3.14159265358979323846 / 180) + 0.01;
  double r = 0;
  for (const PartShape& p : ItemShapes(row)) {
    const DVec3 held{p.fromGrip * glm::dvec4(0, 0, 0, 1)};
    if (std::max({std::abs(held.x), std::abs(held.y), std::abs(held.z)}) > 0.5)
      continue;  // not the handle: the hand closes round the handle only
    for (const DVec3& s : UnitSurface(p.shape)) {
      const DVec3 q{p.toGrip * glm::dvec4(s, 1)};
      if (std::abs(q.x) <= reach) r = std::max(r, std::hypot(q.y, q.z));
    }
  }
  return std::max(row.radius, r > 0 ? r + 0.0005 : 0.0);
}

// The handle a fist closes on, in hand space; none for the other grips.
bool HandleOf(const GripRow& row, Handle* handle) {
  if (row.grip != Grip::Fist && row.grip != Grip::Pistol) return false;
  handle->radius = FistRadius(row);
  handle->centre = FistCentre(handle->radius);
  handle->axis = SlantedAxis(row.slant);
  return true;
}

// The frame a grip holds the item in, hand space: x along the handle (or across the palm,
// towards the little finger), y out of the back of the hand.
DMat4 HoldFrame(const GripRow& row, const Hand& hand, const Handle& handle, bool fist) {
  const DVec3 x = fist ? handle.axis : DVec3{1, 0, 0}, y{0, 1, 0};
  DVec3 at = hand.palm;
  if (fist) at = handle.centre;
  // A pinched thing lies against the index finger's side, `radius` its half thickness.
  if (row.grip == Grip::Pinch) at = hand.indexSide - DVec3{row.radius, 0, 0};
  return Frame(at, glm::cross(x, y), y);
}

// The hand's own frame in camera space: the grip's thumb end points along `aim`, the fingers
// as near the forearm's way as a grip slanting `slant` degrees across the palm allows.
DMat4 HandFrame(const GripRow& row) {
  const double s = row.slant * 3.14159265358979323846 / 180;
  const DVec3 h = glm::normalize(D(row.aim)), f = glm::normalize(D(row.arm));
  const DVec3 n = glm::normalize(f - glm::dot(f, h) * h);
  const DVec3 z = std::sin(s) * h + std::cos(s) * n;
  const DVec3 x = (std::sin(s) * z - h) / std::cos(s);
  return Frame({0, 0, 0}, z, glm::cross(z, x));
}

Obj HandModel(const GripRow& row) {
  const HandShape shape = ShapeOf(row.grip);
  const std::string name = row.handModel;
  Handle handle;
  const bool fist = HandleOf(row, &handle);
  if (fist) {
    // The fingers close on the item itself: its parts, seen from the hand.
    const DMat4 gripToHand = HoldFrame(row, Hand{}, handle, true);
    const DMat4 handToGrip = glm::inverse(gripToHand);
    handle.touches = [parts = ItemShapes(row), handToGrip](const DVec3& a, const DVec3& b,
                                                           double r) {
      for (int i = 0; i <= 8; ++i) {
        const DVec3 p{handToGrip * glm::dvec4(a + (b - a) * (i / 8.0), 1)};
        for (const PartShape& part : parts)
          if (Near(part, p, r)) return true;
      }
      return false;
    };
  }
  const Hand hand = BuildHand(name + "_hand", shape, fist ? &handle : nullptr);
  const DMat4 hold = HoldFrame(row, hand, handle, fist);
  const DMat4 item = hold * ItemInGrip(row);
  Obj held = Placed(Obj(name + "_item"), item).Layer(kHandLayer);
  for (Obj& part : ItemModelParts(row.worldModel, name, kHandLayer)) held.Child(part);
  if (name == "FPS_tabcode")  // the door code is written on the note (the hand fills it in)
    held.Child(Obj("FPS_textcode")
                   .Layer(kHandLayer)
                   .Pos({0, 0.0045, 0})
                   .Rot({90, 0, 0})
                   .Comp("text3d", {{"text", ""}, {"size", 0.04}, {"color", {0.1, 0.1, 0.1, 1}}}));
  // The wrist goes where it puts the held point at `at`.
  DMat4 place = HandFrame(row);
  const DVec3 heldAt{place * glm::dvec4(DVec3{hold[3]}, 1)};
  place[3] = glm::dvec4(D(row.at) - heldAt, 1);
  Obj model = Placed(Obj(name), place);
  model.Layer(kHandLayer).Child(held);
  for (const Obj& part : hand.parts) model.Child(part);
  return model;
}

}  // namespace

std::vector<std::string> GripHandModels() {
  std::vector<std::string> names;
  for (const GripRow& row : kGrips) names.push_back(row.handModel);
  return names;
}

Obj HandTemplate() {
  // Every hand model of the held-object table must have its grip.
  for (const char* model : hh::HandModelNames()) {
    bool found = false;
    for (const GripRow& row : kGrips) found = found || std::string(row.handModel) == model;
    if (!found) throw std::invalid_argument(std::string("no grip for the hand model ") + model);
  }
  Obj root("FPSHand2");
  root.Layer(kHandLayer)
      .Comp("animator", {{"params", {"pistol", "keypos", "sawpos", "wood"}}})
      .Script("HandSway");
  for (const GripRow& row : kGrips) root.Child(HandModel(row));
  return root;
}

}  // namespace lb
