#include "HandModel.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace lb {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRad = kPi / 180;

const RGB kSkin{0.85, 0.68, 0.55};
const RGB kKnuckle{0.80, 0.62, 0.50};  // the backs of the fingers, a shade darker than the palm
const RGB kSleeve{0.25, 0.35, 0.55};   // the player's shirt, as the player's figure wears it
const RGB kCuff{0.18, 0.25, 0.40};

// The palm's box in hand space: the knuckles sit on its far edge.
constexpr double kPalmHalfThick = 0.014, kPalmNear = 0.012, kPalmFar = 0.094;

struct Digit {
  const char* name;
  DVec3 base;     // the knuckle, hand space
  double yaw;     // degrees of fan-out at rest (positive towards the little finger)
  double len[3];  // segment lengths, knuckle to tip
  double width, thick;
};

// Proportions of an adult hand, about 19 cm from the wrist to the middle finger's tip.
const Digit kFingers[4] = {
    {"index", {-0.031, 0.0, 0.096}, -4, {0.040, 0.024, 0.020}, 0.0190, 0.0175},
    {"middle", {-0.0105, 0.0, 0.099}, 0, {0.044, 0.027, 0.021}, 0.0195, 0.0180},
    {"ring", {0.0105, 0.0, 0.096}, 4, {0.041, 0.026, 0.020}, 0.0180, 0.0170},
    {"little", {0.030, -0.001, 0.089}, 9, {0.032, 0.019, 0.018}, 0.0155, 0.0150},
};
const Digit kThumb = {"thumb", {-0.036, -0.010, 0.024}, 0, {0.036, 0.030, 0.025}, 0.0215, 0.0195};

DMat4 Translate(const DVec3& t) {
  return glm::translate(DMat4{1}, t);
}
DMat4 RotX(double deg) {
  return glm::rotate(DMat4{1}, deg * kRad, DVec3{1, 0, 0});
}
DMat4 RotY(double deg) {
  return glm::rotate(DMat4{1}, deg * kRad, DVec3{0, 1, 0});
}

// Rounded to 1/perUnit: the files say 0.0338, not 0.033800000000000004.
double Round(double v, double perUnit) {
  double r = std::round(v * perUnit) / perUnit;
  return r == 0 ? 0 : r;  // no "-0" in the files
}

// Distance from the handle's axis to the segment a..b: measured across the axis, where the
// distance to a line changes along the segment as the distance to a point does in a plane.
double DistanceToAxis(const Handle& h, const DVec3& a, const DVec3& b) {
  auto across = [&](const DVec3& v) {
    const DVec3 r = v - h.centre;
    return r - glm::dot(r, h.axis) * h.axis;
  };
  const DVec3 p = across(a), d = across(b) - p;
  const double len2 = glm::dot(d, d);
  const double t = len2 > 0 ? std::clamp(-glm::dot(p, d) / len2, 0.0, 1.0) : 0.0;
  return glm::length(p + t * d);
}

// The joint frames of a digit: the segment i runs from frames[i]'s origin along its +Z.
struct Chain {
  DMat4 joints[3];
};

// Bends the digit joint by joint. A wrapping digit bends each joint until its segment would
// touch the handle (scanned in half degrees from bent back), so it lies on the
// handle without entering it; a digit that never reaches the handle bends to its limit.
Chain Pose(const DMat4& root, const Digit& d, const Curl& curl, const Handle* handle) {
  const double limits[3] = {curl.base, curl.mid, curl.tip};
  Chain c;
  DMat4 at = root;
  for (int i = 0; i < 3; ++i) {
    double bend = limits[i];
    if (curl.wrap && handle) {
      const double clearance = handle->radius + d.thick / 2;
      auto touches = [&](double deg) {
        DMat4 j = at * RotX(deg);
        DVec3 a{j[3]}, b{j * glm::dvec4(0, 0, d.len[i], 1)};
        if (handle->touches) return handle->touches(a, b, d.thick / 2);
        return DistanceToAxis(*handle, a, b) < clearance;
      };
      const double lowest = -60;
      bend = lowest;
      if (!touches(lowest))
        for (double deg = lowest; deg <= limits[i] && !touches(deg); deg += 0.5) bend = deg;
    }
    c.joints[i] = at * RotX(bend);
    at = c.joints[i] * Translate({0, 0, d.len[i]});
  }
  return c;
}

// A capsule along the segment, a little longer so that neighbours overlap at the joint.
Obj Segment(const std::string& name, const DMat4& joint, const Digit& d, int i, const RGB& c) {
  const double len = Round(d.len[i] + d.width * 0.45, 1e4);
  DMat4 m = joint * Translate({0, 0, d.len[i] / 2}) * RotX(90);
  return Placed(Obj(name), m).Scale({d.width, len, d.thick}).Mesh("capsule", c);
}

Obj Block(const std::string& name, const DVec3& centre, const DVec3& size, const RGB& c,
          double yaw = 0) {
  return Placed(Obj(name), Translate(centre) * RotY(yaw))
      .Scale({size.x, size.y, size.z})
      .Mesh("box", c);
}

}  // namespace

DVec3 FistCentre(double radius) {
  // Touching the palm, over the line where the fingers start to wrap.
  return {0.004, -(kPalmHalfThick + radius + 0.001), 0.074};
}

DVec3 SlantedAxis(double degrees) {
  return DVec3{RotY(degrees) * glm::dvec4(1, 0, 0, 0)};
}

DMat4 Frame(const DVec3& origin, const DVec3& forward, const DVec3& up) {
  const DVec3 z = glm::normalize(forward);
  const DVec3 y = glm::normalize(up - glm::dot(up, z) * z);
  const DVec3 x = glm::cross(y, z);
  DMat4 m{1};
  m[0] = glm::dvec4(x, 0);
  m[1] = glm::dvec4(y, 0);
  m[2] = glm::dvec4(z, 0);
  m[3] = glm::dvec4(origin, 1);
  return m;
}

Obj Placed(Obj o, const DMat4& m) {
  // Euler angles for the engine's order (Z, then X, then Y): R = Ry * Rx * Rz.
  const double sx = std::clamp(-m[2][1], -1.0, 1.0);
  double x = std::asin(sx), y, z;
  if (std::abs(sx) < 0.99999) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  o.Pos({Round(m[3][0], 1e4), Round(m[3][1], 1e4), Round(m[3][2], 1e4)});
  const V3 e{Round(x / kRad, 100), Round(y / kRad, 100), Round(z / kRad, 100)};
  if (e.x != 0 || e.y != 0 || e.z != 0) o.Rot(e);
  return o;
}

Hand BuildHand(const std::string& prefix, const HandShape& shape, const Handle* handle) {
  Hand hand;
  auto add = [&](Obj o) { hand.parts.push_back(o.Layer(kHandLayer)); };
  // The forearm in the sleeve, the cuff, the wrist.
  add(Block(prefix + "_sleeve", {0, 0.002, -0.135}, {0.084, 0.078, 0.22}, kSleeve));
  add(Block(prefix + "_cuff", {0, 0.002, -0.022}, {0.09, 0.084, 0.026}, kCuff));
  add(Block(prefix + "_wrist", {0, -0.001, 0.004}, {0.064, 0.042, 0.03}, kSkin));
  // The palm, and the ball of the thumb swelling from its inner edge.
  add(Block(prefix + "_palm", {0, 0, (kPalmNear + kPalmFar) / 2},
            {0.088, 2 * kPalmHalfThick, kPalmFar - kPalmNear}, kSkin));
  add(Block(prefix + "_thumbball", {-0.027, -0.009, 0.042}, {0.034, 0.024, 0.056}, kSkin, -12));
  for (int f = 0; f < 4; ++f) {
    const Digit& d = kFingers[f];
    const DMat4 root = Translate(d.base) * RotY(d.yaw * shape.spread);
    const Chain c = Pose(root, d, shape.fingers[f], handle);
    for (int i = 0; i < 3; ++i)
      add(Segment(prefix + "_" + d.name + std::to_string(i + 1), c.joints[i], d, i,
                  i == 0 ? kKnuckle : kSkin));
    if (f == 0) hand.indexSide = DVec3{c.joints[1] * glm::dvec4(-d.width / 2, 0, d.len[1] / 2, 1)};
  }
  const DMat4 thumbRoot = Frame(kThumb.base, shape.thumbPoint, -shape.thumbBend);
  const Chain t = Pose(thumbRoot, kThumb, shape.thumb, handle);
  for (int i = 0; i < 3; ++i)
    add(Segment(prefix + "_thumb" + std::to_string(i + 1), t.joints[i], kThumb, i, kSkin));
  hand.thumbPad = DVec3{t.joints[2] * glm::dvec4(0, -kThumb.thick / 2, kThumb.len[2] * 0.6, 1)};
  hand.palm = {0, -kPalmHalfThick, (kPalmNear + kPalmFar) / 2};
  return hand;
}

}  // namespace lb
