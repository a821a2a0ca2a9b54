// The car of the kit: a bevelled body with bumpers, lights and grille; a cabin with glass; hub
// caps on the wheels. It faces +z.
#include "kit/ModelKit.h"

namespace lb {

namespace {

const RGB kGlass{0.1, 0.14, 0.2};
const RGB kHeadlight{1.0, 0.95, 0.75};
const RGB kTaillight{0.55, 0.04, 0.03};
const RGB kTrim{0.12, 0.12, 0.13};

Piece Block(const V3& c, const V3& s, const RGB& col) {
  return {"box", c, s, col};
}

Model Shifted(Model m, const V3& by) {
  for (Piece& p : m) p.center = {p.center.x + by.x, p.center.y + by.y, p.center.z + by.z};
  return m;
}

}  // namespace

// Bumpers, lamps and grille reach past s: with s.z = 4.2 the front face is at 2.1 and the bumper
// runs from 2.08 to 2.2, sunk 2 cm into the body. A cylinder's length is its y size, so the
// headlights are turned 90 degrees about x to face forward.
Model CarBody(const V3& s, const RGB& paint) {
  const double front = s.z / 2, lamp = s.y * 0.62;
  return {
      {"roundbox", {0, s.y / 2, 0}, s, paint},
      Block({0, 0.12, front + 0.04}, {s.x + 0.04, 0.16, 0.12}, kTrim),
      Block({0, 0.12, -front - 0.04}, {s.x + 0.04, 0.16, 0.12}, kTrim),
      Block({0, s.y * 0.5, front + 0.005}, {s.x * 0.46, s.y * 0.26, 0.02}, kTrim),
      {"cylinder",
       {-s.x * 0.34, lamp, front - 0.01},
       {0.22, 0.06, 0.22},
       kHeadlight,
       "",
       {90, 0, 0},
       true},
      {"cylinder",
       {s.x * 0.34, lamp, front - 0.01},
       {0.22, 0.06, 0.22},
       kHeadlight,
       "",
       {90, 0, 0},
       true},
      Block({-s.x * 0.36, lamp, -front - 0.005}, {0.28, 0.12, 0.02}, kTaillight),
      Block({s.x * 0.36, lamp, -front - 0.005}, {0.28, 0.12, 0.02}, kTaillight),
  };
}

// The windows are plates on a closed box, standing 2 cm out of the paint so that the faces do not
// coincide.
Model CarCabin(const V3& s, const RGB& paint) {
  return {
      {"roundbox", {0, s.y / 2, 0}, s, paint},
      Block({0, s.y * 0.48, s.z / 2 + 0.005}, {s.x - 0.2, s.y - 0.16, 0.03}, kGlass),
      Block({0, s.y * 0.48, -s.z / 2 - 0.005}, {s.x - 0.2, s.y - 0.16, 0.03}, kGlass),
      Block({-s.x / 2 - 0.005, s.y * 0.5, 0}, {0.03, s.y - 0.18, s.z - 0.36}, kGlass),
      Block({s.x / 2 + 0.005, s.y * 0.5, 0}, {0.03, s.y - 0.18, s.z - 0.36}, kGlass),
  };
}

Obj HubCap(const std::string& name) {
  // In the wheel's unit cylinder: a disc a little wider than the tyre, half its diameter.
  return Part(name, "cylinder", {0, 0, 0}, {0.55, 1.06, 0.55}, kMetal);
}

Model WholeCar(const RGB& paint) {
  const V3 body{1.8, 0.8, 4.2}, cabin{1.6, 0.6, 2.2};
  // The body is lifted by 0.3, so the cabin starts at 0.3 + 0.8 = 1.1 and the roof is at 1.7; a
  // new lift has to go into both lines.
  Model m = Shifted(CarBody(body, paint), {0, 0.3, 0});
  Model top = Shifted(CarCabin(cabin, paint), {0, 0.3 + body.y, -0.3});
  m.insert(m.end(), top.begin(), top.end());
  for (double x : {-0.9, 0.9})
    for (double z : {-1.3, 1.3}) {
      // Half of the 0.7 diameter is 0.35, so the tyres touch the ground; the turn about z lays the
      // axle along x. The hub is 2 cm longer than the tyre is wide and shows 1 cm on either side.
      m.push_back({"cylinder", {x, 0.35, z}, {0.7, 0.25, 0.7}, kTyre, "", {0, 0, 90}});
      m.push_back({"cylinder", {x, 0.35, z}, {0.38, 0.27, 0.38}, kMetal, "", {0, 0, 90}});
    }
  return m;
}

}  // namespace lb
