// The player's right hand, low-poly: a sleeve and cuff, a wrist, a palm with the ball of the
// thumb, four fingers of three jointed segments and a thumb of three, posed once per grip.
//
// Hand space (metres): the wrist at the origin, the fingers pointing +Z, the back of the hand
// facing +Y (the palm -Y), the thumb on the -X side. A joint bends its finger towards the palm.
//
//   HandShape fist = ...;                         // a row of the hand shapes (HandGrips.cpp)
//   Handle bar{FistCentre(0.019), SlantedAxis(25), 0.019};  // a handle across the palm
//   Hand hand = BuildHand("FPS_axe_hand", fist, &bar);
//   for (Obj& part : hand.parts) model.Child(part);
#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "Builder.h"

namespace lb {

using DVec3 = glm::dvec3;
using DMat4 = glm::dmat4;

// Bends of one digit's three joints, degrees towards the palm (knuckle, middle, tip). A digit
// that wraps closes on the grip's handle until it touches it; its bends are then the most each
// joint may bend.
struct Curl {
  double base = 0, mid = 0, tip = 0;
  bool wrap = false;
};

struct HandShape {
  Curl fingers[4];  // index, middle, ring, little
  // Where the thumb's first segment points and the side it bends to, in hand space.
  DVec3 thumbPoint{-0.5, -0.4, 1}, thumbBend{0.6, -0.6, 0};
  Curl thumb;
  double spread = 1;  // 1: the fingers fan out as a relaxed hand's; 0: side by side (a fist)
};

// A round handle lying across the palm: wrapping digits close on it.
struct Handle {
  DVec3 centre{0};
  DVec3 axis{1, 0, 0};   // unit; along hand X is straight across the palm
  double radius = 0.02;  // metres, the handle's half thickness
  // The item's own shape, when known: whether a segment from a to b (hand space), `radius`
  // metres thick around its line, would touch it. Wrapping digits then close on the item as it
  // is (a flat block, a bar with a hole) instead of on the round handle.
  std::function<bool(const DVec3& a, const DVec3& b, double radius)> touches;
};
// The direction of a handle across the palm turned `degrees` about the palm's normal: a real
// fist holds a handle slanting, the thumb's end further forward than the little finger's.
DVec3 SlantedAxis(double degrees);

// Where a handle of `radius` lies in a fist: across the palm, just under it, by the knuckles.
DVec3 FistCentre(double radius);

struct Hand {
  std::vector<Obj> parts;  // in hand space, on the hand layer
  // Hand-space points a grip holds things by: the pad of the thumb and the side of the index
  // finger's middle segment (a key is pinched between them), and the middle of the palm.
  DVec3 thumbPad{0}, indexSide{0}, palm{0};
};

// The hand shaped as `shape` (names "<prefix>_palm", "<prefix>_index1" ...), its wrapping digits
// closing on `handle`.
Hand BuildHand(const std::string& prefix, const HandShape& shape, const Handle* handle = nullptr);

// A rigid frame: its origin, and where its +Z and +Y point (made square, Z kept).
DMat4 Frame(const DVec3& origin, const DVec3& forward, const DVec3& up);
// An object placed by a rigid matrix (position and Euler angles as the engine reads them).
Obj Placed(Obj o, const DMat4& m);
inline constexpr int kHandLayer = 9;  // drawn by the hand camera over the world

}  // namespace lb
