// How thick the distance fog is where the camera stands: the scene's fog volumes (mist over a
// yard, thicker by a river) laid over the fog of the lighting look.
#pragma once

#include <vector>

#include "platform/Math.h"

namespace hh::gl {

struct FogBox {
  Vec3 centre{0};
  Vec3 size{0};  // metres; 0 on every axis = everywhere
  float density = 0;
  float fade = 0;  // metres inside the edges over which the box blends in
  Vec3 colour{0};  // of the mist (and the sky seen through it)
  bool hasColour = false;
};

struct Fog {
  float density = 0;  // per metre
  Vec3 colour{0};
};

// The fog at `p`: `outside` where no box holds it; where boxes overlap the smaller one wins;
// within `fade` of a box's edge it blends with what lies around it. A box without a colour
// keeps the colour around it.
Fog FogAt(std::vector<FogBox> boxes, const Vec3& p, const Fog& outside);
// The density alone.
float FogDensityAt(std::vector<FogBox> boxes, const Vec3& p, float outside);

}  // namespace hh::gl
