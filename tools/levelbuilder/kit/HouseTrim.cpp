// House trim of the kit: windows, door frames, the gable roof, handrails and skirting.
#include <algorithm>
#include <cmath>

#include "kit/ModelKit.h"

namespace lb {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The angles below come from atan2 in radians, while Piece::euler holds degrees.
double Degrees(double radians) {
  return radians * 180.0 / kPi;
}

Piece Block(const V3& c, const V3& s, const RGB& col, const char* tex = "", const V3& e = {}) {
  return {"box", c, s, col, tex, e};
}

}  // namespace

// The origin is the window's middle, not its base, so callers place it at sill height plus half of
// `h`. Inside the room is +z.
Model Window(double w, double h, double wall) {
  // The frame, the pane and the bar go through the wall, each a little prouder than the one
  // before, so both faces show a framed dark window from five parts.
  const RGB frame{0.36, 0.27, 0.18};
  // With a wall of 0.2 the depths are 0.24, 0.26 and 0.28, so each part stands 0.01 proud of the
  // last on both faces. Equal depths would put their faces in one plane and make them flicker.
  return {
      Block({0, 0, 0}, {w + 0.14, h + 0.14, wall + 0.04}, frame, "wood"),
      Block({0, 0, 0}, {w, h, wall + 0.06}, kDarkPane),
      Block({0, 0, 0}, {0.05, h, wall + 0.08}, frame, "wood"),
      // Curtains drawn back on the inside.
      Block({-(w / 2 + 0.04), -0.05, wall / 2 + 0.06}, {0.28, h + 0.4, 0.04}, kCurtain, "stripes"),
      Block({w / 2 + 0.04, -0.05, wall / 2 + 0.06}, {0.28, h + 0.4, 0.04}, kCurtain, "stripes"),
  };
}

// The posts are centred on the doorway's edges, so each reaches 0.05 into the opening: a 1.6 m
// doorway shows 1.5 m clear. The head starts exactly at `h`.
Model DoorFrame(double w, double h, double wall) {
  const RGB trim{0.32, 0.22, 0.14};
  return {Block({-w / 2, h / 2, 0}, {0.1, h, wall + 0.05}, trim, "wood"),
          Block({w / 2, h / 2, 0}, {0.1, h, wall + 0.05}, trim, "wood"),
          Block({0, h + 0.05, 0}, {w + 0.2, 0.1, wall + 0.05}, trim, "wood")};
}

// The ridge runs along x and the slopes fall towards -z and +z, so a house with its ridge along z
// needs a yaw of 90 and its width and depth exchanged.
Model GableRoof(double width, double depth, double rise, bool chimney) {
  const double half = depth / 2, overhang = 0.5, eaves = 0.3;
  const double slope = std::atan2(rise, half);
  // For depth 16 and rise 3.2 the slope is about 21.8 degrees and the slab 8.62 + 0.5 = 9.12 long.
  const double length = std::hypot(half, rise) + overhang;
  const double a = Degrees(slope);
  Model m;
  // The two slopes, each a slab from the ridge down past the eaves.
  for (double side : {-1.0, 1.0}) {
    // Starts from the middle of the line between ridge and eaves and slides down the slope by half
    // the overhang, so the upper end stays at the ridge and all the extra length hangs past the
    // eaves.
    const V3 mid{0, rise / 2 - overhang / 2 * std::sin(slope),
                 side * (half / 2 + overhang / 2 * std::cos(slope))};
    m.push_back(
        Block(mid, {width + 2 * eaves, 0.16, length}, kRoofTiles, "tiles", {side * a, 0, 0}));
  }
  // Brick gables under the slopes, the ridge and the chimney.
  m.push_back({"wedge", {0, rise / 2 - 0.05, 0}, {width, rise, depth}, kBrick, "brick"});
  m.push_back(Block({0, rise + 0.02, 0}, {width + 2 * eaves, 0.14, 0.24}, RGB{0.16, 0.09, 0.07}));
  if (chimney) {
    // The stack spans 0.2 to 1.2 of the rise: its foot is hidden under the slope and its top
    // clears the ridge, by 0.64 m for a rise of 3.2.
    m.push_back(
        Block({width * 0.28, rise * 0.7, depth * 0.12}, {0.7, rise * 1.0, 0.7}, kBrick, "brick"));
    m.push_back(Block({width * 0.28, rise * 1.22, depth * 0.12}, {0.86, 0.1, 0.86}, kStone));
  }
  return m;
}

// The rail must stay the first part, because WallRail keeps that one and discards the rest.
Model Handrail(const V3& from, const V3& to, double height) {
  const V3 d{to.x - from.x, to.y - from.y, to.z - from.z};
  const double run = std::hypot(d.x, d.z), length = std::hypot(run, d.y);
  // The pitch is negated because a positive turn about x tips +z downwards. A flight rising 3.08
  // over a run of 5.6 along +z gives yaw 0 and pitch about -28.8.
  const double yaw = Degrees(std::atan2(d.x, d.z)), pitch = -Degrees(std::atan2(d.y, run));
  const RGB wood = kDarkWood;
  Model m{Block({(from.x + to.x) / 2, (from.y + to.y) / 2 + height, (from.z + to.z) / 2},
                {0.07, 0.05, length + 0.1}, wood, "wood", {pitch, yaw, 0})};
  for (double t : {0.0, 0.5, 1.0}) {
    const V3 p{from.x + d.x * t, from.y + d.y * t, from.z + d.z * t};
    m.push_back(Block({p.x, p.y + height / 2, p.z}, {0.06, height, 0.06}, wood, "wood"));
  }
  return m;
}

Model WallRail(const V3& from, const V3& to, double height) {
  Model m = Handrail(from, to, height);
  m.resize(1);  // the rail without its posts
  const V3 d{to.x - from.x, to.y - from.y, to.z - from.z};
  // Brackets sit at 15% and 85% of the flight, 0.05 below the rail's centre line so that they
  // carry it from underneath.
  for (double t : {0.15, 0.85})
    m.push_back(Block({from.x + d.x * t, from.y + d.y * t + height - 0.05, from.z + d.z * t},
                      {0.05, 0.08, 0.05}, kIron));
  return m;
}

// Walks along the wall from its low end to its high end, laying a strip up to each gap and
// resuming after it. Gap::at is a coordinate on the wall's axis, not a distance from `from`.
std::vector<Obj> Skirting(const std::string& name, const V3& from, const V3& to, double wall,
                          const std::vector<Gap>& gaps) {
  const bool alongX = std::fabs(to.x - from.x) >= std::fabs(to.z - from.z);
  const double a0 = alongX ? std::min(from.x, to.x) : std::min(from.z, to.z);
  const double a1 = alongX ? std::max(from.x, to.x) : std::max(from.z, to.z);
  const double fixed = alongX ? from.z : from.x;
  std::vector<Gap> sorted = gaps;
  // The cursor only works on gaps in rising order, and callers may pass them in any order.
  std::sort(sorted.begin(), sorted.end(), [](const Gap& a, const Gap& b) { return a.at < b.at; });
  std::vector<Obj> out;
  auto piece = [&](double s0, double s1) {
    // Also drops negative lengths, as when two gaps overlap or a doorway reaches past the wall's
    // start.
    if (s1 - s0 < 0.05) return;
    const double mid = (s0 + s1) / 2, len = s1 - s0, y = from.y + 0.06;
    const V3 c = alongX ? V3{mid, y, fixed} : V3{fixed, y, mid};
    const V3 size = alongX ? V3{len, 0.12, wall + 0.03} : V3{wall + 0.03, 0.12, len};
    // Numbered by the pieces kept so far, so a dropped strip leaves no hole in the names.
    out.push_back(
        Part(name + "_" + std::to_string(out.size()), "box", c, size, {0.22, 0.15, 0.1}, "wood")
            .Static());
  };
  // A wall from -10 to 10 with a 1 m gap at 2 gives strips from -10 to 1.5 and from 2.5 to 10.
  double cursor = a0;
  for (const Gap& g : sorted) {
    piece(cursor, g.at - g.width / 2);
    cursor = g.at + g.width / 2;
  }
  piece(cursor, a1);
  return out;
}

}  // namespace lb
