// Furniture of the kit: each model fills its footprint (x wide, y high, z deep) from the middle
// of its base and faces +z. Tops that items rest on stay flat at the footprint's height.
#include <algorithm>
#include <cmath>

#include "kit/ModelKit.h"

namespace lb {

namespace {

Piece Block(const V3& c, const V3& s, const RGB& col, const char* tex = "") {
  return {"box", c, s, col, tex};
}
Piece Soft(const V3& c, const V3& s, const RGB& col, const char* tex = "") {
  return {"roundbox", c, s, col, tex};
}
// Unturned it stands upright, so s reads as diameter, height, diameter.
Piece Round(const V3& c, const V3& s, const RGB& col, const char* tex = "") {
  return {"cylinder", c, s, col, tex};
}

// A factor above 1 brightens, as the cupboard fronts do with 1.25. Nothing is clamped: at 1.25 a
// channel above 0.8 passes 1. Alpha is kept.
RGB Darker(const RGB& c, double f) {
  return {c.r * f, c.g * f, c.b * f, c.a};
}

// Four legs under a top at `height`, `inset` in from the footprint's corners.
void AddLegs(Model& m, const V3& size, double height, double thick, double inset, const RGB& c) {
  // The inset is measured to the middle of the leg: 0.09 with a 0.07 thick leg leaves 0.055
  // between the leg and the edge.
  for (double sx : {-1.0, 1.0})
    for (double sz : {-1.0, 1.0})
      m.push_back(Block({sx * (size.x / 2 - inset), height / 2, sz * (size.z / 2 - inset)},
                        {thick, height, thick}, c, "wood"));
}

}  // namespace

Model Bed(const V3& s, const RGB& blanket) {
  // The blanket is laid from the foot end. On a bed 2.0 long it is 1.24 long and covers z from
  // -0.34 to 0.9, while the pillow ends at -0.47, so a strip of linen shows between them. The
  // heights are fixed numbers; s.y is not read.
  const double blanketLen = s.z * 0.62;
  return {
      Block({0, 0.16, 0}, {s.x, 0.32, s.z}, kDarkWood, "wood"),               // frame
      Block({0, 0.5, -s.z / 2 + 0.04}, {s.x, 1.0, 0.08}, kDarkWood, "wood"),  // headboard
      Block({0, 0.35, s.z / 2 - 0.04}, {s.x, 0.7, 0.08}, kDarkWood, "wood"),  // footboard
      Soft({0, 0.42, -0.02}, {s.x - 0.1, 0.2, s.z - 0.2}, kLinen),            // mattress
      Soft({0, 0.5, s.z / 2 - 0.1 - blanketLen / 2}, {s.x - 0.04, 0.1, blanketLen}, blanket,
           "stripes"),                                                               // blanket
      Soft({0, 0.57, -s.z / 2 + 0.34}, {s.x * 0.6, 0.13, 0.38}, {0.9, 0.88, 0.84}),  // pillow
  };
}

Model Table(const V3& s, const RGB& wood) {
  // The top takes the upper 6 cm and the apron the 8 cm under it; the legs stop at s.y - 0.06, the
  // underside of the top.
  Model m{Block({0, s.y - 0.03, 0}, {s.x, 0.06, s.z}, wood, "wood"),
          Block({0, s.y - 0.1, 0}, {s.x - 0.14, 0.08, s.z - 0.14}, Darker(wood, 0.8), "wood")};
  AddLegs(m, s, s.y - 0.06, 0.07, 0.09, Darker(wood, 0.8));
  return m;
}

Model RoundSideTable(const V3& s) {
  return {Round({0, s.y - 0.02, 0}, {s.x, 0.04, s.z}, kDarkWood, "wood"),
          Round({0, s.y / 2, 0}, {0.08, s.y, 0.08}, kDarkWood, "wood"),
          Round({0, 0.02, 0}, {s.x * 0.6, 0.04, s.z * 0.6}, kDarkWood, "wood")};
}

Model Chair(const V3& s, const RGB& wood) {
  // The seat height is fixed and s.y sets only the back, so s.y has to be well above 0.45. At s.y
  // = 0.9 the upper rail is centred at 0.82 and the lower one at 0.635. The front legs end 5 mm
  // inside the seat board, which leaves no gap.
  const double seat = 0.45, leg = 0.045;
  const double back = -s.z / 2 + 0.03;
  Model m{Block({0, seat, 0}, {s.x, 0.05, s.z}, wood, "wood")};
  for (double sx : {-1.0, 1.0}) {
    m.push_back(Block({sx * (s.x / 2 - 0.03), (seat - 0.02) / 2, s.z / 2 - 0.03},
                      {leg, seat - 0.02, leg}, wood, "wood"));
    // The back legs run on up as the back's uprights.
    m.push_back(Block({sx * (s.x / 2 - 0.03), s.y / 2, back}, {leg, s.y, leg}, wood, "wood"));
  }
  m.push_back(Block({0, s.y - 0.08, back}, {s.x - 0.04, 0.12, 0.035}, wood, "wood"));
  m.push_back(Block({0, (seat + s.y) / 2 - 0.04, back}, {s.x - 0.04, 0.06, 0.03}, wood, "wood"));
  return m;
}

Model Sofa(const V3& s, const RGB& fabric) {
  // At s.x = 2.0 the room between the arms is 1.6 and a cushion is 0.78 wide; centred at -0.4 and
  // 0.4, the two leave a 2 cm gap in the middle. The backrest is 4 cm wider than that room, so it
  // sinks into both arms.
  const double arm = 0.2, inner = s.x - 2 * arm, cushion = inner / 2 - 0.02;
  return {
      Soft({0, 0.2, 0}, {s.x, 0.3, s.z}, Darker(fabric, 0.8), "stripes"),
      Soft({-inner / 4, 0.42, 0.08}, {cushion, 0.15, s.z - 0.3}, fabric, "stripes"),
      Soft({inner / 4, 0.42, 0.08}, {cushion, 0.15, s.z - 0.3}, fabric, "stripes"),
      Soft({0, 0.52, -s.z / 2 + 0.14}, {inner + 0.04, 0.58, 0.28}, fabric, "stripes"),
      Soft({-(s.x / 2 - arm / 2), 0.36, 0}, {arm, 0.5, s.z}, Darker(fabric, 0.9), "stripes"),
      Soft({s.x / 2 - arm / 2, 0.36, 0}, {arm, 0.5, s.z}, Darker(fabric, 0.9), "stripes"),
  };
}

// With drawers set, doors is the number of drawer rows, and at least one is made. Without it, zero
// doors runs no loop and leaves a plain body.
Model Cupboard(const V3& s, const RGB& wood, int doors, bool drawers) {
  const RGB front = Darker(wood, 1.25), dark = Darker(wood, 0.6);
  const double plinth = 0.08, face = s.z / 2 + 0.01;
  // The plinth stands 5 cm back from the front. The body fills from 0.08 to s.y - 0.04 and the top
  // the rest; the top overhangs to the front and sides but is flush behind, so the piece can stand
  // against a wall.
  Model m{Block({0, plinth / 2, -0.02}, {s.x - 0.06, plinth, s.z - 0.06}, dark, "wood"),
          Block({0, (s.y + plinth) / 2 - 0.02, 0}, {s.x, s.y - plinth - 0.04, s.z}, wood, "wood"),
          Block({0, s.y - 0.02, 0.01}, {s.x + 0.04, 0.04, s.z + 0.02}, dark, "wood")};
  // Fronts keep 3 cm from the plinth and from the top. At s.y = 0.9 they span 0.11 to 0.83, so
  // three drawers get 0.24 each, with panels 0.21 high centred at 0.23, 0.47 and 0.71.
  const double bodyLow = plinth + 0.03, bodyHigh = s.y - 0.07;
  if (drawers) {
    const int rows = std::max(1, doors);
    const double h = (bodyHigh - bodyLow) / rows;
    for (int i = 0; i < rows; ++i) {
      const double y = bodyLow + h * (i + 0.5);
      m.push_back(Block({0, y, face}, {s.x - 0.06, h - 0.03, 0.02}, front, "wood"));
      m.push_back(Block({0, y, face + 0.02}, {std::min(0.3, s.x * 0.3), 0.025, 0.02}, kBrass));
    }
    return m;
  }
  // Two doors on a width of 1.2 are 0.6 wide and centred at -0.3 and 0.3; their handles, 0.07 in
  // from the meeting edge, land at -0.07 and 0.07.
  const double w = s.x / doors, y = (bodyLow + bodyHigh) / 2;
  for (int i = 0; i < doors; ++i) {
    const double x = -s.x / 2 + w * (i + 0.5);
    m.push_back(Block({x, y, face}, {w - 0.04, bodyHigh - bodyLow, 0.02}, front, "wood"));
    // Handles by the meeting edges: the left door's on its right, the others' on their left.
    const double side = (doors > 1 && i == 0) ? 1 : -1;
    m.push_back(
        Block({x + side * (w / 2 - 0.07), y + 0.1, face + 0.02}, {0.025, 0.14, 0.025}, kBrass));
  }
  return m;
}

// The grey strip at 64% of the height marks the seam between two doors. Handle lengths are fixed
// while their places scale, so the lower handle stays under the seam only from a height of about
// 1.1 up.
Model Fridge(const V3& s) {
  const double face = s.z / 2;
  return {Soft({0, s.y / 2, 0}, s, kEnamel),
          Block({0, s.y * 0.64, face + 0.004}, {s.x - 0.06, 0.015, 0.01}, {0.5, 0.5, 0.5}),
          Block({s.x / 2 - 0.1, s.y * 0.8, face + 0.03}, {0.03, 0.3, 0.03}, kMetal),
          Block({s.x / 2 - 0.1, s.y * 0.45, face + 0.03}, {0.03, 0.4, 0.03}, kMetal)};
}

Model Stove(const V3& s) {
  const double face = s.z / 2;
  Model m{Block({0, (s.y - 0.02) / 2, 0}, {s.x, s.y - 0.02, s.z}, kEnamel),
          Block({0, s.y - 0.01, 0}, {s.x, 0.02, s.z}, kIron),
          Block({0, s.y * 0.42, face + 0.005}, {s.x * 0.62, s.y * 0.32, 0.01}, kDarkPane),
          Block({0, s.y * 0.66, face + 0.03}, {s.x * 0.6, 0.03, 0.03}, kMetal)};
  // The rings lie on the plate and rise 1.6 cm above s.y. They sit at the quarter points, so a
  // width or depth under 0.4 would make them overlap.
  for (double sx : {-1.0, 1.0})
    for (double sz : {-1.0, 1.0})
      m.push_back(
          Round({sx * s.x / 4, s.y + 0.008, sz * s.z / 4}, {0.2, 0.016, 0.2}, {0.1, 0.1, 0.1}));
  return m;
}

Model SinkCounter(const V3& s, double sinkAt) {
  // About one door per 0.9 of width: 2.0 gives 2, while 0.4 rounds to 0 and is raised to 1, and
  // 5.0 rounds to 6 and is cut to 4.
  const int doors = std::clamp(static_cast<int>(std::lround(s.x / 0.9)), 1, 4);
  // The cupboard is built 4 cm lower to leave room for the worktop, which brings the total back to
  // s.y.
  Model m = Cupboard({s.x, s.y - 0.04, s.z - 0.02}, kWood, doors, false);
  m.push_back(Block({0, s.y - 0.02, 0.0}, {s.x, 0.04, s.z}, {0.5, 0.48, 0.44}, "noise"));
  // The basin is not cut out: a dark plate lies on a metal one and ends 4 mm higher, so it stays
  // visible. The rim is 0.6 wide, so sinkAt has to keep 0.3 from either end of the worktop.
  m.push_back(Block({sinkAt, s.y + 0.002, 0.02}, {0.6, 0.01, s.z * 0.6}, kMetal));
  m.push_back(Block({sinkAt, s.y + 0.006, 0.02}, {0.48, 0.01, s.z * 0.46}, {0.12, 0.13, 0.14}));
  m.push_back(Round({sinkAt, s.y + 0.13, -s.z / 2 + 0.09}, {0.035, 0.26, 0.035}, kMetal));
  m.push_back(Block({sinkAt, s.y + 0.25, -s.z / 2 + 0.17}, {0.035, 0.035, 0.17}, kMetal));
  return m;
}

Model Shelves(const V3& s, const RGB& wood, int boards) {
  Model m;
  for (double sx : {-1.0, 1.0})
    m.push_back(Block({sx * (s.x / 2 - 0.02), s.y / 2, 0}, {0.04, s.y, s.z}, wood, "wood"));
  // Boards are spread evenly from 0.1 to s.y - 0.015: four on a height of 1.9 lie at 0.1, 0.695,
  // 1.29 and 1.885. A single board is handled apart because the spacing divides by boards - 1.
  for (int i = 0; i < boards; ++i) {
    // The top board is flush with the top, where things are put.
    const double y = boards == 1 ? s.y - 0.015 : 0.1 + (s.y - 0.115) * i / (boards - 1);
    m.push_back(Block({0, y, 0}, {s.x - 0.06, 0.03, s.z}, Darker(wood, 1.15), "wood"));
  }
  // Jars and a box on the lower boards.
  const double low = 0.115, long_ = std::max(s.x, s.z);
  const bool alongX = s.x >= s.z;
  // Takes t as a fraction of the longer side and y as the surface the item stands on, and returns
  // the item's centre, half its height above y.
  auto along = [&](double t, double y, const V3& size) {
    return alongX ? V3{t * long_, y + size.y / 2, 0} : V3{0, y + size.y / 2, t * long_};
  };
  m.push_back(Round(along(-0.3, low, {0.16, 0.22, 0.16}), {0.16, 0.22, 0.16}, {0.55, 0.35, 0.2}));
  m.push_back(Round(along(-0.18, low, {0.12, 0.18, 0.12}), {0.12, 0.18, 0.12}, {0.3, 0.42, 0.3}));
  m.push_back(Block(along(0.22, low, {0.3, 0.2, 0.25}), {0.3, 0.2, 0.25}, {0.6, 0.5, 0.35}));
  return m;
}

Model Bookcase(const V3& s) {
  const RGB wood = kDarkWood;
  Model m{Block({0, s.y / 2, -s.z / 2 + 0.01}, {s.x, s.y, 0.02}, Darker(wood, 0.7), "wood")};
  for (double sx : {-1.0, 1.0})
    m.push_back(Block({sx * (s.x / 2 - 0.02), s.y / 2, 0}, {0.04, s.y, s.z}, wood, "wood"));
  const int boards = 4;
  // One colour for each gap between boards, so this list needs boards - 1 entries.
  const RGB books[] = {{0.45, 0.12, 0.1}, {0.15, 0.25, 0.4}, {0.3, 0.35, 0.15}};
  for (int i = 0; i < boards; ++i) {
    const double y = 0.02 + (s.y - 0.04) * i / (boards - 1);
    m.push_back(Block({0, y, 0}, {s.x - 0.06, 0.04, s.z}, wood, "wood"));
    // No books go on the top board. A row starts at the board's upper face and is 0.26 high, so it
    // fits under the next board when the boards are at least 0.3 apart, which takes an s.y of 0.94
    // or more.
    if (i + 1 < boards)
      m.push_back(Block({0, y + 0.15, 0.02}, {s.x - 0.14, 0.26, s.z - 0.12}, books[i], "stripes"));
  }
  return m;
}

Model Crates(const V3& s) {
  // Both limits are strict: a height of exactly 1.0 stays one layer. A footprint of 1.2 x 1.2 x
  // 0.6 becomes two layers of two crates, centred at -0.3 and 0.3 along x and at heights 0.3 and
  // 0.9.
  const int layers = s.y > 1.0 ? 2 : 1;
  const bool alongX = s.x >= s.z;
  const double long_ = alongX ? s.x : s.z;
  const int across = long_ > 1.1 ? 2 : 1;
  const double h = s.y / layers, l = long_ / across;
  Model m;
  for (int j = 0; j < layers; ++j)
    for (int i = 0; i < across; ++i) {
      const double t = -long_ / 2 + l * (i + 0.5), y = h * (j + 0.5);
      const V3 c = alongX ? V3{t, y, 0} : V3{0, y, t};
      const V3 size = alongX ? V3{l - 0.02, h - 0.01, s.z} : V3{s.x, h - 0.01, l - 0.02};
      // Adding row and column alternates the shades like a chessboard, so neighbouring crates stay
      // distinct.
      const RGB wood = (i + j) % 2 ? kWood : Darker(kWood, 0.85);
      m.push_back(Block(c, size, wood, "wood"));
      // Two dark bands round each crate.
      for (double f : {-0.3, 0.3})
        m.push_back(Block({c.x, c.y + f * h, c.z}, {size.x + 0.02, 0.06, size.z + 0.02},
                          Darker(kDarkWood, 0.8), "wood"));
    }
  return m;
}

// Gives only two hoops and the lid, sized to fit round a body of diameter s.x that is not part of
// this model; the hoops are 4% wider so that they stand out from it.
Model Barrel(const V3& s) {
  return {Round({0, s.y * 0.22, 0}, {s.x * 1.04, 0.05, s.z * 1.04}, kIron),
          Round({0, s.y * 0.78, 0}, {s.x * 1.04, 0.05, s.z * 1.04}, kIron),
          Round({0, s.y + 0.003, 0}, {s.x * 0.88, 0.008, s.z * 0.88}, Darker(kDarkWood, 0.8))};
}

Model Trunk(const V3& s) {
  // At s.y = 0.5 the body ends at 0.35 and the rounded lid runs from 0.33 to 0.52, sunk 2 cm into
  // the body to close the joint.
  const double body = s.y * 0.7;
  return {Block({0, body / 2, 0}, {s.x, body, s.z}, kDarkWood, "wood"),
          Soft({0, body + (s.y - body) / 2, 0}, {s.x, s.y - body + 0.04, s.z}, kDarkWood, "wood"),
          Block({-s.x * 0.3, s.y / 2, 0}, {0.06, s.y + 0.01, s.z + 0.02}, kIron),
          Block({s.x * 0.3, s.y / 2, 0}, {0.06, s.y + 0.01, s.z + 0.02}, kIron),
          Block({0, body, s.z / 2 + 0.015}, {0.1, 0.12, 0.03}, kBrass)};
}

Model Pumpkin(const V3& s) {
  const RGB lobe = Darker(kPumpkin, 0.88);
  // Three flattened spheres share one centre. The first reaches furthest along x, the darker
  // second along z and the third on the diagonals, so their surfaces come out in turn and look
  // like ribs.
  return {{"sphere", {0, s.y * 0.42, 0}, {s.x, s.y * 0.82, s.z * 0.7}, kPumpkin},
          {"sphere", {0, s.y * 0.42, 0}, {s.x * 0.7, s.y * 0.84, s.z}, lobe},
          {"sphere", {0, s.y * 0.42, 0}, {s.x * 0.86, s.y * 0.8, s.z * 0.86}, kPumpkin},
          {"cylinder", {0, s.y * 0.86, 0}, {0.05, 0.14, 0.05}, {0.2, 0.3, 0.1}, "", {12, 0, 8}}};
}

Model Bathtub(const V3& s) {
  Model m{Soft({0, (s.y + 0.1) / 2, 0}, {s.x, s.y - 0.1, s.z}, kEnamel),
          Block({0, s.y - 0.015, 0}, {s.x - 0.2, 0.02, s.z - 0.2}, {0.2, 0.25, 0.3}),
          Round({-s.x / 2 + 0.12, s.y + 0.12, 0}, {0.04, 0.24, 0.04}, kMetal)};
  // The tub starts at 0.1 and the feet reach up to 0.12, so they join it by 2 cm while touching
  // the floor at 0.
  for (double sx : {-1.0, 1.0})
    for (double sz : {-1.0, 1.0})
      m.push_back({"sphere",
                   {sx * (s.x / 2 - 0.2), 0.06, sz * (s.z / 2 - 0.15)},
                   {0.12, 0.12, 0.12},
                   kBrass});
  return m;
}

Model Workbench(const V3& s) {
  // Here s.y is the height of the working top; the board behind goes on up to s.y + 0.75.
  Model m{Block({0, s.y - 0.04, 0}, {s.x, 0.08, s.z}, kWood, "wood"),
          Block({0, 0.18, 0}, {s.x - 0.1, 0.04, s.z - 0.1}, kDarkWood, "wood")};
  AddLegs(m, s, s.y - 0.08, 0.09, 0.08, kDarkWood);
  // A tool board on the wall behind it, clear of what lies on the top.
  m.push_back(Block({0, s.y + 0.4, -s.z / 2 + 0.015}, {s.x, 0.7, 0.03}, {0.5, 0.42, 0.3}, "noise"));
  return m;
}

Model TyreStack(const V3& s) {
  const double h = s.y / 3;
  Model m;
  // The middle tyre is shifted by 2 cm in x and z so that the stack looks laid by hand.
  for (int i = 0; i < 3; ++i)
    m.push_back(Round({i == 1 ? 0.02 : 0.0, h * (i + 0.5), i == 1 ? -0.02 : 0.0},
                      {s.x * 0.96, h - 0.01, s.z * 0.96}, kTyre));
  m.push_back(Round({0, s.y + 0.002, 0}, {s.x * 0.5, 0.006, s.z * 0.5}, {0.2, 0.2, 0.2}));
  return m;
}

Model ChoppingBlock(const V3& s) {
  return {Round({0, (s.y - 0.02) / 2, 0}, {s.x, s.y - 0.02, s.z}, kDarkWood, "wood"),
          Round({0, s.y - 0.01, 0}, {s.x * 0.92, 0.02, s.z * 0.92}, {0.62, 0.48, 0.3})};
}

Model Woodpile(const V3& s) {
  // Logs along the pile's length (z), three rows of three and two on top.
  const double d = s.x / 3;
  Model m;
  for (int row = 0; row < 3; ++row)
    for (int i = 0; i < 3; ++i)
      m.push_back({"cylinder",
                   {-s.x / 2 + d * (i + 0.5), d * (row + 0.5), 0},
                   {d - 0.01, s.z, d - 0.01},
                   (row + i) % 2 ? kWood : Darker(kWood, 0.8),
                   "wood",
                   {90, 0, 0}});
  // The rows take their height from the width, 3 * d = s.x, and only this pair follows s.y, its
  // upper edge being at s.y. The pair settles into the hollows between the logs below when s.y is
  // about 1.25 times s.x, such as 1.13 for a width of 0.9.
  for (double x : {-d / 2, d / 2})
    m.push_back(
        {"cylinder", {x, s.y - d * 0.45, 0}, {d * 0.9, s.z, d * 0.9}, kWood, "wood", {90, 0, 0}});
  return m;
}

// The origin is the underside of the board, so the brackets hang down to -0.2. They are 80% as
// deep as the board and moved back by 10%, which puts their rear edge level with the board's.
Model WallShelf(const V3& s) {
  return {Block({0, s.y / 2, 0}, s, kDarkWood, "wood"),
          Block({-s.x * 0.3, -0.1, -s.z * 0.1}, {0.04, 0.2, s.z * 0.8}, kIron),
          Block({s.x * 0.3, -0.1, -s.z * 0.1}, {0.04, 0.2, s.z * 0.8}, kIron)};
}

// Here s.y is about the height of the cushion, whose top is at s.y - 0.015; the backrest stands
// above it, from s.y + 0.05 to s.y + 0.45.
Model PorchBench(const V3& s) {
  return {
      Block({0, s.y - 0.13, 0.02}, {s.x, 0.06, s.z - 0.04}, kWood, "wood"),
      Soft({0, s.y - 0.06, 0.03}, {s.x - 0.12, 0.09, s.z - 0.1}, kFabricRed),
      Block({0, s.y + 0.25, -s.z / 2 + 0.03}, {s.x, 0.4, 0.05}, kWood, "wood"),
      Block({-(s.x / 2 - 0.04), (s.y - 0.16) / 2, 0}, {0.06, s.y - 0.16, s.z}, kDarkWood, "wood"),
      Block({s.x / 2 - 0.04, (s.y - 0.16) / 2, 0}, {0.06, s.y - 0.16, s.z}, kDarkWood, "wood")};
}

// Fixed in size, about 1.71 high. The bulb spans 1.42 to 1.52 and so sits inside the shade, which
// starts at 1.41.
Model FloorLamp() {
  return {Round({0, 0.02, 0}, {0.3, 0.04, 0.3}, kIron),
          Round({0, 0.75, 0}, {0.035, 1.5, 0.035}, kIron),
          {"frustum", {0, 1.56, 0}, {0.42, 0.3, 0.42}, kLinen},
          {"sphere", {0, 1.47, 0}, {0.1, 0.1, 0.1}, {1.0, 0.85, 0.55}, "", {}, true}};
}

Model TableLamp() {
  return {Round({0, 0.015, 0}, {0.16, 0.03, 0.16}, kBrass),
          Round({0, 0.15, 0}, {0.025, 0.28, 0.025}, kBrass),
          {"frustum", {0, 0.33, 0}, {0.26, 0.18, 0.26}, {0.7, 0.55, 0.35}},
          {"sphere", {0, 0.28, 0}, {0.07, 0.07, 0.07}, {1.0, 0.85, 0.55}, "", {}, true}};
}

// The arm runs along x from -0.03 to 0.27, so it points to +x and the caller's turn decides which
// way that is.
Model LampPost(const V3& s) {
  return {Block({0, s.y / 2, 0}, s, kIron),
          Block({0, 0.15, 0}, {s.x * 2, 0.3, s.z * 2}, kStone, "noise"),
          Block({0.12, s.y - 0.06, 0}, {0.3, 0.05, 0.05}, kIron)};
}

// Centred on the origin in height too, so it is placed by its middle, not its base. The canvas
// stands 4.5 mm out of the frame and leaves 5 cm of it showing on each side, so w and h have to
// exceed 0.1.
Model Picture(double w, double h, const RGB& canvas) {
  return {Block({0, 0, 0}, {w, h, 0.04}, kDarkWood, "wood"),
          Block({0, 0, 0.012}, {w - 0.1, h - 0.1, 0.025}, canvas, "noise")};
}

}  // namespace lb
