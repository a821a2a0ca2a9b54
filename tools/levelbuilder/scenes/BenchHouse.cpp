// The benchmark house of the frame and navigation benchmarks: a 60 x 60 m yard, a 20 x 16 m house
// on it (one step up) with outer and inner walls with door gaps, furniture in each of its eight
// rooms, a zone filling each room, sheds and trees in the yard and a fence with two gates: about
// 300 collider-only boxes, laid out the same every run, with the player rig and a safe room the
// pursuers keep out of. The benchmarks add their own measuring scripts when they load it.
#include <cmath>

#include "Builder.h"
#include "BuilderRandom.h"

namespace lb {
namespace {

// The layout is worked out in single precision, as the engine holds it, and written to a tenth of
// a millimetre.
struct F3 {
  float x, y, z;
};

double Tidy(float v) {
  return std::round(static_cast<double>(v) * 1e4) / 1e4;
}
V3 Tidy(const F3& v) {
  return {Tidy(v.x), Tidy(v.y), Tidy(v.z)};
}

class HousePlan {
 public:
  explicit HousePlan(Scene& s) : s_(s) {}

  void Box(const F3& min, const F3& max, const char* nav) {
    const F3 centre{(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f, (min.z + max.z) * 0.5f};
    const F3 size{max.x - min.x, max.y - min.y, max.z - min.z};
    s_.Add(Object("Box" + std::to_string(n_++))
               .Static()
               .Pos(Tidy(centre))
               .Scale(Tidy(size))
               .Comp("collider", {{"shape", "box"}, {"nav", nav}}));
  }
  void Floor(float x0, float z0, float x1, float z1, float top) {
    Box({x0, top - 0.2f, z0}, {x1, top, z1}, "walkable");
  }
  void Block(float x0, float z0, float x1, float z1, float height) {
    Box({x0, 0, z0}, {x1, height, z1}, "obstacle");
  }
  // A wall along X (at z) or Z (at x) from a to b with a 1.6 m door centred at `door`.
  void WallX(float z, float a, float b, float door) {
    Block(a, z - 0.1f, door - 0.8f, z + 0.1f, 2.8f);
    Block(door + 0.8f, z - 0.1f, b, z + 0.1f, 2.8f);
  }
  void WallZ(float x, float a, float b, float door) {
    Block(x - 0.1f, a, x + 0.1f, door - 0.8f, 2.8f);
    Block(x - 0.1f, door + 0.8f, x + 0.1f, b, 2.8f);
  }
  void RoomZone(const F3& centre, const F3& size) { zones_.push_back({centre, size}); }
  // The zones follow the boxes in the scene, numbered on from them.
  void AddZones() {
    for (const auto& [centre, size] : zones_)
      s_.Add(Object("Zone" + std::to_string(n_++))
                 .Static()
                 .Layer(2)
                 .Pos(Tidy(centre))
                 .Scale(Tidy(size))
                 .Comp("collider", {{"shape", "box"}, {"isTrigger", true}}));
  }

 private:
  Scene& s_;
  int n_ = 0;
  std::vector<std::pair<F3, F3>> zones_;
};

}  // namespace

Scene BuildBenchHouse() {
  Scene s("bench_house");
  s.Add(
      Object("Canvas").Comp("canvas", json::object()).Child(Obj::FromTemplate("Player/PlayerUI")));
  s.Add(Obj::FromTemplate("Player/FPSController").Pos({-7.5, 0.1, -4}));
  HousePlan h(s);
  h.Floor(-30, -30, 30, 30, 0);   // the yard
  h.Floor(-10, -8, 10, 8, 0.1f);  // the house, one step up
  // Outer walls and a 4 x 2 grid of rooms, every wall with a door.
  h.WallX(-8, -10, 10, -2.5f);
  h.WallX(8, -10, 10, 3);
  h.WallZ(-10, -8, 8, -4);
  h.WallZ(10, -8, 8, 4);
  h.WallX(0, -10, 10, -7);
  for (float x : {-5.0f, 0.0f, 5.0f}) {
    h.WallZ(x, -8, 0, -4);
    h.WallZ(x, 0, 8, 4);
  }
  // Furniture against the side walls of each room, clear of the doors in the middle of a room's
  // side (z) and of those at least 1.2 m from its side walls (x); a zone fills each room.
  Rng rng(7);
  for (int rx = 0; rx < 4; ++rx)
    for (int rz = 0; rz < 2; ++rz) {
      const float x0 = -10 + rx * 5.0f, z0 = -8 + rz * 8.0f, zMid = z0 + 4;
      h.RoomZone({x0 + 2.5f, 1.3f, zMid}, {4.6f, 2.4f, 7.6f});
      for (int i = 0; i < 8; ++i) {
        const float w = rng.Range(0.3f, 0.7f), d = rng.Range(0.4f, 1.0f);
        const float x = (i & 1) ? x0 + 0.2f : x0 + 4.8f - w;
        float z = rng.Range(z0 + 0.3f, z0 + 8 - 0.3f - d);
        if (z + d > zMid - 1.4f && z < zMid + 1.4f) z = (i & 2) ? zMid + 1.4f : zMid - 1.4f - d;
        h.Block(x, z, x + w, z + d, rng.Range(0.4f, 2.0f));
      }
    }
  // Yard: sheds and trees away from the house, a fence with two gates.
  for (int i = 0; i < 110; ++i) {
    const float x = rng.Range(-28.0f, 26.0f), z = rng.Range(-28.0f, 26.0f);
    if (x > -13 && x < 12 && z > -11 && z < 10) continue;
    const float depth = rng.Range(0.5f, 2.5f), width = rng.Range(0.5f, 2.5f);
    h.Block(x, z, x + width, z + depth, 2.5f);
  }
  for (float t = -29; t < 29; t += 2) {
    if (t > -3 && t < 1) continue;  // gates
    h.Block(t, -29.5f, t + 1.9f, -29.3f, 1.5f);
    h.Block(t, 29.3f, t + 1.9f, 29.5f, 1.5f);
    h.Block(-29.5f, t, -29.3f, t + 1.9f, 1.5f);
    h.Block(29.3f, t, 29.5f, t + 1.9f, 1.5f);
  }
  h.AddZones();
  s.Add(Object("SafeRoom")
            .Static()
            .Pos({-7.5, 0.5, 5.75})
            .Comp("navArea", {{"size", Arr(V3{4, 3, 3.5})}, {"area", 1}}));
  return s;
}

}  // namespace lb
