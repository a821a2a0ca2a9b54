// The drawing benchmark's house: a 20 x 16 metre house of six rooms (about 300 boxes and round
// shapes, meshes only), six warm lamps, a dim moon, the first-person camera with its hand camera
// and a held object, and a touch overlay of a dozen elements.
#include <cmath>

#include "Builder.h"
#include "BuilderRandom.h"

namespace lb {
namespace {

const RGB kBenchWood{0.45, 0.32, 0.2};
const RGB kBenchDarkWood{0.3, 0.2, 0.12};
const RGB kBenchWall{0.62, 0.58, 0.5};

// Positions and sizes to the millimetre.
double Mm(double v) {
  // For example, -10.0 / 3 becomes -3.333.
  return std::round(v * 1000) / 1000;
}
V3 Mm(const V3& v) {
  return {Mm(v.x), Mm(v.y), Mm(v.z)};
}

// Callers fill this by position, as in {"", "sphere", {}, true}, so the order of the fields is
// part of how it is used. Fields left out keep the defaults, which give an unturned box that does
// not glow.
struct Look {
  std::string texture;
  std::string shape = "box";
  V3 euler{};
  bool emissive = false;
};

Obj Piece(const std::string& name, const V3& pos, const V3& size, const RGB& color,
          const Look& look = {}) {
  // Only position and size are rounded here. Colours and angles pass through as given, which is
  // why AddRoom rounds its random ones itself.
  Obj o = Part(name, look.shape, Mm(pos), Mm(size), color, look.texture, look.euler);
  if (look.emissive) o.Emissive();
  return o;
}

// The floor's top is at y = 0 and the ceiling's underside at 3.1 - 0.1 = 3.0, so walls 3 high and
// centred at 1.5 fill the space exactly.
void AddShell(Scene& s) {
  s.Add(Piece("Floor", {0, -0.1, 0}, {20, 0.2, 16}, kBenchWood, {"wood"}));
  s.Add(Piece("Ceiling", {0, 3.1, 0}, {20.4, 0.2, 16.4}, {0.28, 0.19, 0.12}, {"wood"}));
  // The 20.2 length reaches x = -10.1 and 10.1, the outer faces of the side walls, so the corners
  // are closed. The cast to double is needed because an int variable inside braces would be a
  // narrowing conversion.
  for (int z : {-8, 8})
    s.Add(Piece("WallOuterZ" + std::to_string(z), {0, 1.5, double(z)}, {20.2, 3, 0.2}, kBenchWall,
                {"brick"}));
  for (int x : {-10, 10})
    s.Add(Piece("WallOuterX" + std::to_string(x), {double(x), 1.5, 0}, {0.2, 3, 16}, kBenchWall,
                {"brick"}));
  // Two inner walls across X (at x = -3.33, 3.33) and one along X (z = 0), each with a doorway.
  const double crossX[] = {-10.0 / 3, 10.0 / 3};
  // The stretches of wall leave gaps from -5.2 to -4.0 and from 4.0 to 5.2, which are doorways 1.2
  // wide, one for each side of the house.
  const double crossSpans[][2] = {{-8, -5.2}, {-4.0, 4.0}, {5.2, 8}};
  for (int i = 0; i < 2; ++i) {
    for (int k = 0; k < 3; ++k) {
      const double z0 = crossSpans[k][0], z1 = crossSpans[k][1];
      s.Add(Piece("WallX" + std::to_string(i) + "_" + std::to_string(k),
                  {crossX[i], 1.5, (z0 + z1) / 2}, {0.2, 3, z1 - z0}, kBenchWall, {"brick"}));
    }
    // The middles of those gaps. A lintel 0.8 high centred at 2.6 covers 2.2 to 3.0, so the
    // opening below is 2.2 high. Move a gap and its lintel must move with it.
    const double lintelZ[] = {-4.6, 4.6};
    for (int k = 0; k < 2; ++k)
      s.Add(Piece("WallXLintel" + std::to_string(i) + "_" + std::to_string(k),
                  {crossX[i], 2.6, lintelZ[k]}, {0.2, 0.8, 1.2}, kBenchWall, {"brick"}));
  }
  // Three gaps of 1.2, centred at -6.7, 0 and 6.7, the values in lintelX below. Only the last
  // stretch, from 7.3 to 10, is tiled.
  const double alongSpans[][2] = {{-10, -7.3}, {-6.1, -0.6}, {0.6, 6.1}, {7.3, 10}};
  for (int k = 0; k < 4; ++k) {
    const double x0 = alongSpans[k][0], x1 = alongSpans[k][1];
    s.Add(Piece("WallZ_" + std::to_string(k), {(x0 + x1) / 2, 1.5, 0}, {x1 - x0, 3, 0.2},
                kBenchWall, {k == 3 ? "tiles" : "brick"}));
  }
  const double lintelX[] = {-6.7, 0, 6.7};
  for (int k = 0; k < 3; ++k)
    s.Add(Piece("WallZLintel" + std::to_string(k), {lintelX[k], 2.6, 0}, {1.2, 0.8, 0.2},
                kBenchWall, {"brick"}));
}

// One of the six rooms around (cx, cz), furnished the same way with some variety.
void AddRoom(Scene& s, int r, double cx, double cz, const std::string& lampName, Rng& rng) {
  // The prefix keeps names apart between rooms that hold the same furniture, such as R2Crate0 and
  // R3Crate0. The lamp is the exception and uses the name passed in.
  const std::string p = "R" + std::to_string(r);
  // The strength cycles through 1.1, 1.2 and 1.3, so rooms r and r + 3 are lit alike.
  s.Add(PointLight(lampName, {cx, 2.7, cz}, kWarmLight, 1.1 + 0.1 * (r % 3), 9.0));
  s.Add(Piece(p + "Bulb", {cx, 2.75, cz}, {0.18, 0.22, 0.18}, {1.0, 0.85, 0.55},
              {"", "sphere", {}, true}));
  // The cord spans 2.78 to 3.08: it starts inside the bulb, whose top is at 2.86, and ends above
  // the ceiling's underside at 3.0, so no gap shows at either end.
  s.Add(Piece(p + "Cord", {cx, 2.93, cz}, {0.02, 0.3, 0.02}, {0.1, 0.1, 0.1}, {"", "cylinder"}));
  // Raised 5 mm, because a plane at the same height as the floor's top would flicker against it.
  s.Add(Piece(p + "Rug", {cx, 0.005, cz}, {3, 1, 2}, {0.5, 0.15, 0.12}, {"stripes", "plane"}));
  // A table with four legs and four chairs.
  const double tx = cx + 0.5, tz = cz + 0.3;
  s.Add(Piece(p + "TableTop", {tx, 0.75, tz}, {1.6, 0.06, 0.9}, kBenchDarkWood, {"wood"}));
  const double legs[][2] = {{-0.7, -0.38}, {0.7, -0.38}, {-0.7, 0.38}, {0.7, 0.38}};
  for (int a = 0; a < 4; ++a)
    s.Add(Piece(p + "TableLeg" + std::to_string(a), {tx + legs[a][0], 0.36, tz + legs[a][1]},
                {0.06, 0.72, 0.06}, kBenchDarkWood));
  // Offsets from the table's centre, then a facing. The facing does not turn anything; it only
  // picks the side of the backrest, so that it stands away from the table: -0.22 for the chairs at
  // -0.7 and 0.22 for those at 0.7.
  const double chairs[][3] = {{-0.4, -0.7, 0}, {0.4, -0.7, 0}, {-0.4, 0.7, 180}, {0.4, 0.7, 180}};
  for (int a = 0; a < 4; ++a) {
    const double dx = chairs[a][0], dz = chairs[a][1], back = chairs[a][2] == 0 ? -0.22 : 0.22;
    s.Add(Piece(p + "ChairSeat" + std::to_string(a), {tx + dx, 0.45, tz + dz}, {0.45, 0.05, 0.45},
                kBenchWood, {"wood"}));
    s.Add(Piece(p + "ChairBack" + std::to_string(a), {tx + dx, 0.75, tz + dz + back},
                {0.45, 0.55, 0.05}, kBenchWood, {"wood"}));
  }
  // A cabinet against the back wall with two doors and handles.
  const double bz = cz < 0 ? cz - 3.55 : cz + 3.55;
  // The z direction from the back wall into the room. Multiplying by it mirrors the furniture
  // between the two halves of the house.
  const double face = cz < 0 ? 1 : -1;
  s.Add(Piece(p + "Cabinet", {cx - 1.8, 0.9, bz}, {1.2, 1.8, 0.6}, {0.35, 0.24, 0.15}, {"wood"}));
  const double doors[] = {-0.3, 0.3};
  for (int a = 0; a < 2; ++a) {
    const double dx = doors[a];
    s.Add(Piece(p + "CabinetDoor" + std::to_string(a), {cx - 1.8 + dx, 0.9, bz + face * 0.31},
                {0.58, 1.7, 0.03}, {0.4, 0.28, 0.17}, {"wood"}));
    // The factor 0.2 puts the handles 6 cm either side of the middle, next to the seam between the
    // doors.
    s.Add(Piece(p + "CabinetHandle" + std::to_string(a),
                {cx - 1.8 + dx * 0.2, 1.0, bz + face * 0.34}, {0.03, 0.15, 0.03},
                {0.7, 0.65, 0.4}));
  }
  // A shelf with boards and books.
  const double sx = cx + 1.8;
  for (int a = 0; a < 2; ++a)
    s.Add(Piece(p + "ShelfSide" + std::to_string(a), {sx - 0.6 + 1.2 * a, 1.0, bz},
                {0.04, 2.0, 0.35}, kBenchDarkWood, {"wood"}));
  for (int a = 0; a < 4; ++a) {
    // Boards at 0.2, 0.75, 1.3 and 1.85. A book's centre is 0.15 above its board and its height is
    // 0.26, so its underside, 0.02 above the board's centre, meets the board's top.
    const double y = 0.2 + a * 0.55;
    s.Add(Piece(p + "ShelfBoard" + std::to_string(a), {sx, y, bz}, {1.2, 0.04, 0.35},
                kBenchDarkWood, {"wood"}));
    for (int b = 0; b < 2; ++b) {
      // The generator is shared by all rooms, so an added, removed or reordered draw changes each
      // later value, in the following rooms too. One room takes 39: four for each of 8 books,
      // three for the crates and two for each of 2 pictures.
      const double red = rng.Range(0.2f, 0.7f), green = rng.Range(0.1f, 0.4f);
      const double blue = rng.Range(0.1f, 0.3f), shift = rng.Range(-0.05f, 0.05f);
      s.Add(Piece(p + "Book" + std::to_string(a) + "_" + std::to_string(b),
                  {sx - 0.35 + 0.4 * b + shift, y + 0.15, bz}, {0.3, 0.26, 0.25},
                  {Mm(red), Mm(green), Mm(blue)}, {"noise"}));
    }
  }
  // Crates and barrels in a corner.
  const double kx = cx - 2.6, kz = cz < 0 ? cz + 2.8 : cz - 2.8;
  for (int a = 0; a < 3; ++a) {
    const double yaw = Mm(rng.Range(-15.0f, 15.0f));
    // Crates 0 and 1 stand side by side at y = 0.25, and crate 2 sits on crate 0, at the same x
    // with y = 0.75.
    s.Add(Piece(p + "Crate" + std::to_string(a), {kx + 0.6 * (a % 2), 0.25 + 0.5 * (a / 2), kz},
                {0.5, 0.5, 0.5}, {0.5, 0.38, 0.22}, {"wood", "box", {0, yaw, 0}}));
  }
  for (int a = 0; a < 2; ++a)
    s.Add(Piece(p + "Barrel" + std::to_string(a), {kx + 2.0 + 0.7 * a, 0.45, kz}, {0.55, 0.9, 0.55},
                {0.38, 0.26, 0.16}, {"wood", "cylinder"}));
  // A bed along the side wall.
  const double ex = cx + 2.4;
  s.Add(
      Piece(p + "BedBase", {ex, 0.25, cz + 1.2 * face}, {1.0, 0.5, 2.0}, kBenchDarkWood, {"wood"}));
  // Sunk 1 cm into the base, whose top is at 0.5, and the pillow is sunk 1 cm into the mattress,
  // so no gaps or coinciding faces appear.
  s.Add(Piece(p + "BedMattress", {ex, 0.56, cz + 1.2 * face}, {0.95, 0.14, 1.9}, {0.7, 0.68, 0.6},
              {"noise"}));
  s.Add(Piece(p + "BedPillow", {ex, 0.68, cz + 1.2 * face - 0.75}, {0.6, 0.12, 0.3},
              {0.85, 0.85, 0.8}));
  // Pictures on the wall and skirting boards.
  const double pictures[] = {-0.6, 0.8};
  for (int a = 0; a < 2; ++a) {
    const double red = rng.Range(0.3f, 0.8f), blue = rng.Range(0.2f, 0.6f);
    s.Add(Piece(p + "Picture" + std::to_string(a), {cx + pictures[a], 1.7, bz - face * 0.28},
                {0.6, 0.45, 0.03}, {Mm(red), 0.5, Mm(blue)}, {"noise"}));
  }
  // Columns: x and z offset from the room's centre, then size along x and z.
  const double skirting[][4] = {
      {0, -3.86, 6.4, 0.04}, {0, 3.86, 6.4, 0.04}, {-3.1, 0, 0.04, 7.6}, {3.1, 0, 0.04, 7.6}};
  for (int a = 0; a < 4; ++a)
    s.Add(Piece(p + "Skirting" + std::to_string(a),
                {cx + skirting[a][0], 0.06, cz + skirting[a][1]},
                {skirting[a][2], 0.12, skirting[a][3]}, kBenchDarkWood));
  // A stool, a pot, a candle and a jar on the table.
  s.Add(Piece(p + "Stool", {cx - 1.0, 0.25, cz + 1.5 * face}, {0.35, 0.5, 0.35}, kBenchWood,
              {"wood", "cylinder"}));
  // The table's top is at 0.78, and the heights of the pot, candle and jar are chosen so that each
  // stands on it: 0.86 - 0.08, 0.84 - 0.06 and 0.85 - 0.07.
  s.Add(
      Piece(p + "Pot", {tx - 0.3, 0.86, tz}, {0.2, 0.16, 0.2}, {0.5, 0.5, 0.55}, {"", "cylinder"}));
  s.Add(Piece(p + "Candle", {tx + 0.3, 0.84, tz}, {0.06, 0.12, 0.06}, {0.95, 0.9, 0.8},
              {"", "cylinder"}));
  s.Add(
      Piece(p + "Jar", {tx, 0.85, tz - 0.2}, {0.12, 0.14, 0.12}, {0.3, 0.5, 0.3}, {"", "sphere"}));
}

// The player's eye in the hall, looking across the house through a doorway, and the hand.
Obj PlayerEye() {
  // Layer 9 ties this together: the hand and the held object are on it, the hand camera draws only
  // it, and the main camera's mask stops at 8. They are therefore drawn once, after a depth clear,
  // and never vanish into a wall. The 90 degree turn lays the cylinder along the view.
  Obj held = Piece("FPS_flashlight", {0.25, -0.25, 0.5}, {0.06, 0.25, 0.06}, {0.2, 0.2, 0.22},
                   {"", "cylinder", {90, 0, 0}})
                 .Layer(9);
  Obj hand = Piece("FPSHand", {0.3, -0.32, 0.45}, {0.09, 0.07, 0.2}, {0.8, 0.6, 0.5}).Layer(9);
  Obj handCamera =
      Object("CameraFPS")
          .Comp("camera",
                {{"depth", 1}, {"clearDepthOnly", true}, {"fieldOfView", 60}, {"cullingMask", {9}}})
          .Child(held)
          .Child(hand);
  return Object("FirstPersonCharacter")
      .Pos({1.5, 1.6, -6.8})
      .Rot({8, -35, 0})
      .Comp("camera", {{"fieldOfView", 60},
                       {"farClip", 60},
                       {"background", Arr(RGB{0.02, 0.02, 0.03})},
                       {"cullingMask", {0, 1, 2, 3, 4, 5, 6, 7, 8}}})
      .Child(handCamera);
}

// The touch overlay: stick, look field, a row of buttons, labels.
Obj Overlay() {
  auto el = [](const std::string& name, json ui) { return Object(name).Comp("ui", ui); };
  Obj canvas = Object("Canvas").Comp("canvas", json::object());
  // Stretched over the right 60 percent of the screen by its two anchors, and invisible because
  // its alpha is 0.
  canvas.Child(el("LookField", {{"kind", "lookField"},
                                {"anchorMin", {0.4, 0}},
                                {"anchorMax", {1, 1}},
                                {"size", {0, 0}},
                                {"color", {0, 0, 0, 0}}}));
  canvas.Child(el("Stick", {{"kind", "stick"},
                            {"anchor", {0, 0}},
                            {"position", {180, 180}},
                            {"size", {220, 220}},
                            {"color", {1, 1, 1, 0.25}}}));
  const char* labels[] = {"Use", "Jump", "Crouch", "Drop", "Fire", "Bag"};
  // Three columns running left from the bottom right corner and two rows going up. Drop (i = 3)
  // starts the second row at (-110, 240). Steps of 130 leave 20 between buttons 110 wide.
  for (int i = 0; i < 6; ++i)
    canvas.Child(el(std::string("Button") + labels[i],
                    {{"kind", "button"},
                     {"anchor", {1, 0}},
                     {"position", {-110 - 130 * (i % 3), 110 + 130 * (i / 3)}},
                     {"size", {110, 110}},
                     {"color", {0.1, 0.1, 0.1, 0.55}},
                     {"text", labels[i]},
                     {"fontSize", 26}}));
  canvas.Child(el("Pause", {{"kind", "button"},
                            {"anchor", {1, 1}},
                            {"position", {-60, -60}},
                            {"size", {80, 80}},
                            {"color", {0.1, 0.1, 0.1, 0.55}},
                            {"text", "II"},
                            {"fontSize", 30}}));
  canvas.Child(el("Hint", {{"kind", "label"},
                           {"anchor", {0.5, 1}},
                           {"position", {0, -60}},
                           {"size", {700, 50}},
                           {"text", "Find the key to the cellar"},
                           {"fontSize", 30},
                           {"textColor", {0.95, 0.9, 0.8, 1}}}));
  canvas.Child(el("Items", {{"kind", "label"},
                            {"anchor", {0, 1}},
                            {"position", {120, -50}},
                            {"size", {200, 40}},
                            {"text", "Keys: 0/3"},
                            {"fontSize", 26}}));
  canvas.Child(el("Vignette", {{"kind", "image"},
                               {"anchor", {0, 1}},
                               {"position", {50, -50}},
                               {"size", {60, 60}},
                               {"color", {0.8, 0.7, 0.4, 0.8}}}));
  return canvas;
}

}  // namespace

Scene BuildRenderHouse() {
  Scene s("render_house");
  AddShell(s);
  // Centres of the six rooms: 6.67 is halfway between the inner wall at 3.33 and the outer one at
  // 10. The index also picks the lamp name, so both lists must keep the same order and length.
  const double rooms[][2] = {{-6.67, -4}, {0, -4}, {6.67, -4}, {-6.67, 4}, {0, 4}, {6.67, 4}};
  const char* lamps[] = {"LampLiving",  "LampHall",  "LampKitchen",
                         "LampBedroom", "LampStudy", "LampPantry"};
  // A fixed seed, so each build gives the same house and drawing times can be compared.
  Rng rng(7);
  for (int r = 0; r < 6; ++r) AddRoom(s, r, rooms[r][0], rooms[r][1], lamps[r], rng);
  // The granny stands in the hall.
  s.Add(Object("Granny")
            .Pos({1.2, 0, -2.2})
            .Rot({0, 200, 0})
            .Comp("mesh", {{"shape", "figure"}, {"figure", "granny"}}));
  // A directional light shines the same way everywhere, so it needs a rotation but no position.
  s.Add(Object("Moon")
            .Rot({35, 20, 0})
            .Comp("light", {{"type", "directional"},
                            {"color", Arr(RGB{0.35, 0.4, 0.6})},
                            {"intensity", 0.35}}));
  s.Add(PlayerEye());
  s.Add(Overlay());
  return s;
}

}  // namespace lb
