/*
 * Turns a recorded run into PNG maps, one for each floor band of each scene that has route points.
 * WriteRouteMaps picks the primary scene, then for each band takes the frame from ViewOf, the file
 * name from RouteMapPath and the picture from DrawFloor. DrawFloor paints in layers, later ones
 * over earlier ones: plan, route, marks, scale, legend. The layers share one Layers bundle, and
 * its MapView does all the conversion from world metres to pixels. Whether something belongs to a
 * floor is mostly decided by asking the band if it contains the thing's height.
 */
#include "app/routemap/RouteMap.h"

#include <fmt/format.h>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <limits>

#include "app/routemap/MapText.h"

namespace hh::routemap {

namespace {

namespace c = colors;

constexpr float kCutHeight = 1.0f;      // metres above a floor where walls are cut
constexpr float kFurnitureLow = 0.15f;  // shapes topping out above this over the floor stand on it
constexpr int kLegendWidth = 330;       // pixels
constexpr int kMinHeight = 660;
constexpr float kMargin = 3.0f;  // metres around what is drawn
// Serves both as the least distance between two symbols and as the step between the rings on which
// DrawMarks looks for a free place.
constexpr float kMarkSpacing = 22.0f;
const Vec2 kFocusMinimum{24, 18};     // metres: the least a run's own frame shows
constexpr float kFocusMargin = 6.0f;  // metres around the run in its own frame
constexpr float kFocusShare = 0.6f;   // a run framed on itself spans less of the floor than this //
                                      // pixels between the centres of two marks
constexpr float kMapLong = 1400, kMapShort = 1050;  // pixels the map aims at

// Moves each channel, alpha included, from `a` towards `b`. The difference is taken as int, so
// falling values work too: 200 to 100 at t = 0.25 gives 175. The clamp keeps the result within a
// byte when t is out of range.
Rgba Mix(Rgba a, Rgba b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  auto m = [t](uint8_t x, uint8_t y) { return static_cast<uint8_t>(std::lround(x + (y - x) * t)); };
  return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

Rgba WithAlpha(Rgba col, uint8_t a) {
  col.a = a;
  return col;
}

std::vector<Vec2> Pixels(const MapView& v, const std::vector<Vec2>& xz) {
  std::vector<Vec2> out;
  out.reserve(xz.size());
  for (const Vec2& p : xz) out.push_back(v.ToPixel(p));
  return out;
}

// DrawMarks and DrawLegend both count with this test, which keeps the number on a symbol equal to
// the one in the list.
bool Numbered(MarkKind k) {
  return k == MarkKind::Taken || k == MarkKind::Used;
}

// The symbol of a mark, centred on `p`; `number` is written inside numbered ones.
void DrawSymbol(MapImage& img, MapText& text, MarkKind kind, const Vec2& p, int number) {
  // Most symbols are drawn twice, a larger white shape and then the coloured one, so that a white
  // rim sets them off from the map.
  switch (kind) {
    case MarkKind::Start:
      img.Disc(p, 8, c::kWhite);
      img.Disc(p, 6.5f, c::kStart);
      break;
    case MarkKind::End:
      img.FillRect(p.x - 7, p.y - 7, p.x + 7, p.y + 7, c::kWhite);
      img.FillRect(p.x - 5.5f, p.y - 5.5f, p.x + 5.5f, p.y + 5.5f, c::kEnd);
      break;
    case MarkKind::Taken:
    case MarkKind::Used: {
      const Rgba col = kind == MarkKind::Taken ? c::kTaken : c::kUsed;
      img.Disc(p, 10, c::kWhite);
      if (kind == MarkKind::Taken) {
        img.Disc(p, 8.5f, col);
      } else {
        img.FillPolygon(
            {{p.x, p.y - 9.5f}, {p.x + 9.5f, p.y}, {p.x, p.y + 9.5f}, {p.x - 9.5f, p.y}}, col);
      }
      // The legend passes 0 to show the bare symbol. Two digits get a smaller size to fit inside.
      if (number > 0) {
        const std::string n = std::to_string(number);
        const float px = number < 10 ? 12 : 10;
        text.Draw(img, p.x - text.Width(n, px) / 2, p.y - px * 0.6f, n, px, c::kWhite);
      }
      break;
    }
    case MarkKind::PutDown:
      img.Ring(p, 6, 2.5f, c::kPutDown);
      break;
    case MarkKind::Opened:
      img.FillRect(p.x - 5, p.y - 5, p.x + 5, p.y + 5, c::kWhite);
      img.FillRect(p.x - 3.5f, p.y - 3.5f, p.x + 3.5f, p.y + 3.5f, c::kDoor);
      break;
    case MarkKind::Seen:
      img.FillPolygon({{p.x, p.y - 10}, {p.x + 9, p.y + 6}, {p.x - 9, p.y + 6}}, c::kWhite);
      img.FillPolygon({{p.x, p.y - 7.5f}, {p.x + 6.5f, p.y + 4.5f}, {p.x - 6.5f, p.y + 4.5f}},
                      c::kSeen);
      break;
    case MarkKind::Caught:
      img.Line({p.x - 7, p.y - 7}, {p.x + 7, p.y + 7}, 6, c::kWhite);
      img.Line({p.x - 7, p.y + 7}, {p.x + 7, p.y - 7}, 6, c::kWhite);
      img.Line({p.x - 7, p.y - 7}, {p.x + 7, p.y + 7}, 3.5f, c::kCaught);
      img.Line({p.x - 7, p.y + 7}, {p.x + 7, p.y - 7}, 3.5f, c::kCaught);
      break;
  }
}

void DrawMarker(MapImage& img, const Vec2& p) {
  img.FillPolygon({{p.x, p.y - 5}, {p.x + 5, p.y}, {p.x, p.y + 5}, {p.x - 5, p.y}}, c::kMarker);
}

// Picks the shortest round length that covers at least 80 pixels. At 10 pixels per metre 5 m gives
// 50, too short, so the bar is 10 m. At the scales ViewOf allows (2 to 48) the loop always finds
// one.
float NiceLength(float scale) {
  for (float m : {1.0f, 2.0f, 5.0f, 10.0f, 20.0f, 50.0f, 100.0f, 200.0f})
    if (m * scale >= 80) return m;
  return 500;
}

std::string Seconds(double t) {
  return fmt::format("{:.1f} s", t);
}

// Holds references only, so the route, band, view and image must outlive it. `band` must also be
// an element of the bands vector given to DrawLegend, which works out its position from its
// address.
struct Layers {
  const SceneRoute& route;
  const FloorBand& band;
  const MapView& view;
  MapImage& img;
};

// Paints from the ground up: floors, navmesh, low things and fixtures, walls, doors, safe area
// outlines. With the floor at 0, an unwalkable structure from 0 to 2.5 m crosses the cut at 1 m
// and is a wall, one from 0 to 0.75 m is furniture, and one that starts at 1.5 m is left out.
void DrawPlan(const Layers& L) {
  const float level = L.band.level;
  const float cut = level + kCutHeight;
  auto inBand = [&](float y) { return L.band.Contains(y); };
  const auto& shapes = L.route.geometry.shapes;
  // Floors: the tops of walkable shapes at the floor's height (a wall's top is no floor).
  for (const MapShape& s : shapes)
    if (s.kind == ShapeKind::Structure && s.walkable && s.yMax <= level + kFurnitureLow &&
        s.yMax >= level - 0.6f && inBand(s.yMax))
      L.img.FillPolygon(Pixels(L.view, s.footprint), c::kFloor);
  for (const NavMeshTriangle& t : L.route.geometry.nav) {
    // A triangle belongs to the floor that holds its mean height, so a sloping one is painted
    // whole or not at all. ViewOf applies the same test.
    if (!inBand((t.a.y + t.b.y + t.c.y) / 3)) continue;
    const Rgba col = t.area == kNavAreaSafe ? c::kSafe : c::kNav;
    L.img.FillTriangle(L.view.ToPixel(t.a), L.view.ToPixel(t.b), L.view.ToPixel(t.c), col);
  }
  for (const MapShape& s : shapes) {
    const auto px = Pixels(L.view, s.footprint);
    const bool cutThrough = s.yMin <= cut && s.yMax >= cut;
    if (s.kind == ShapeKind::Structure && s.walkable && s.yMax > level + kFurnitureLow &&
        inBand(s.yMax)) {
      // A step or a raised floor is walked on, whatever the cut: it is never a wall.
      L.img.FillPolygon(px, WithAlpha(c::kStairs, 210));
      L.img.PolygonOutline(px, 1.0f, Mix(c::kStairs, c::kInk, 0.3f));
    } else if (s.kind == ShapeKind::Structure && !cutThrough && s.yMax > level + kFurnitureLow &&
               s.yMax < cut && s.yMin >= level - 0.5f) {
      L.img.FillPolygon(px, c::kFurniture);
    } else if (s.kind == ShapeKind::Fixture && s.yMax > level && s.yMin < level + 2.0f &&
               s.yMin >= level - 0.5f) {
      L.img.FillPolygon(px, WithAlpha(c::kFixture, 200));
      L.img.PolygonOutline(px, 1.5f, c::kFixture);
    }
  }
  // Walls wait for a second pass so that no step, furniture or fixture listed later covers them;
  // doors follow in a third, so they show where they overlap a wall.
  for (const MapShape& s : shapes)
    if (s.kind == ShapeKind::Structure && !s.walkable && s.yMin <= cut && s.yMax >= cut)
      L.img.FillPolygon(Pixels(L.view, s.footprint), c::kWall);
  for (const MapShape& s : shapes)
    if (s.kind == ShapeKind::Door && s.yMin <= cut && s.yMax >= level + 0.2f &&
        s.yMin >= level - 0.5f) {
      const auto px = Pixels(L.view, s.footprint);
      L.img.FillPolygon(px, c::kDoor);
      L.img.PolygonOutline(px, 1.0f, c::kDoor);
    }
  for (const MapArea& a : L.route.geometry.areas) {
    if (a.area != kNavAreaSafe || a.min.y > level + 1 || a.max.y < level) continue;
    // The top-left corner takes the largest Z because Z grows up the picture. ToPixel ignores the
    // height, hence the 0.
    const Vec2 p0 = L.view.ToPixel(Vec3{a.min.x, 0, a.max.z});
    const Vec2 p1 = L.view.ToPixel(Vec3{a.max.x, 0, a.min.z});
    L.img.PolygonOutline({p0, {p1.x, p0.y}, p1, {p0.x, p1.y}}, 2.5f, Mix(c::kSafe, c::kInk, 0.4f));
  }
}

void DrawRoute(const Layers& L, double endTime, MapText& text) {
  // Under the route: where the pursuers went, a faint dot every half second.
  for (const PursuerSample& p : L.route.pursuers)
    if (L.band.Contains(p.position.y))
      L.img.Disc(L.view.ToPixel(p.position), 2.0f, WithAlpha(c::kPursuer, 150));
  const auto& pts = L.route.points;
  // Keeps the division below valid for a run that ends at time 0.
  const double span = std::max(endTime, 1e-6);
  std::vector<Vec2> exits;
  for (size_t i = 1; i < pts.size(); ++i) {
    const RoutePoint& a = pts[i - 1];
    const RoutePoint& b = pts[i];
    // A new leg does not join on to the point before it; a line here would show a walk that never
    // took place.
    if (b.newLeg) continue;
    const bool ina = L.band.Contains(a.position.y), inb = L.band.Contains(b.position.y);
    if (ina && inb) {
      const Rgba col = Mix(c::kRouteEarly, c::kRouteLate, static_cast<float>(b.time / span));
      // The whole segment takes the colour of its later end: halfway through the run it is an even
      // mix of the early and late colours.
      L.img.Line(L.view.ToPixel(a.position), L.view.ToPixel(b.position), 3.0f, col);
    } else if (ina != inb) {
      // The route changes floor here (a staircase, a ladder): say where it went.
      const Vec2 p = L.view.ToPixel(ina ? a.position : b.position);
      bool near = false;
      // Going up and down the same stairs crosses the band's edge several times; only the first
      // crossing within 30 pixels gets a ring and a label.
      for (const Vec2& e : exits) near = near || glm::length(e - p) < 30;
      if (near) continue;
      exits.push_back(p);
      const float other = ina ? b.position.y : a.position.y;
      L.img.Ring(p, 5, 2, c::kInk);
      text.DrawHaloed(L.img, p.x + 8, p.y - 8, other > L.band.level ? "stairs up" : "stairs down",
                      12, c::kInk, c::kWhite);
    }
  }
}

void DrawMarks(const Layers& L, MapText& text) {
  for (const MapMarker& m : L.route.geometry.markers) {
    if (!L.band.Contains(m.position.y)) continue;
    const Vec2 p = L.view.ToPixel(m.position);
    DrawMarker(L.img, p);
    text.DrawHaloed(L.img, p.x + 7, p.y - 7, m.name, 11, Mix(c::kMarker, c::kInk, 0.4f),
                    WithAlpha(c::kWhite, 200));
  }
  for (const MapItem& item : L.route.geometry.items) {
    if (!L.band.Contains(item.position.y)) continue;
    const Vec2 p = L.view.ToPixel(item.position);
    L.img.Ring(p, 5, 2, c::kTaken);
    text.DrawHaloed(L.img, p.x + 7, p.y - 7, item.name, 11, Mix(c::kTaken, c::kInk, 0.3f),
                    WithAlpha(c::kWhite, 200));
  }
  for (const RouteMark& m : L.route.marks)
    if (m.kind == MarkKind::Seen && m.hasSource && L.band.Contains(m.position.y)) {
      const Vec2 a = L.view.ToPixel(m.source), b = L.view.ToPixel(m.position);
      const float len = glm::length(b - a);
      // Five pixels drawn, five left out, with the last dash cut at the end: a length of 23 gives
      // 0-5, 10-15 and 20-23. A length of 0 skips the loop, so nothing is divided by it.
      for (float d = 0; d < len; d += 10)  // dashed: the pursuer's line of sight
        L.img.Line(a + (b - a) * (d / len), a + (b - a) * (std::min(d + 5, len) / len), 2,
                   c::kSeen);
      L.img.Ring(a, 5, 2, c::kSeen);
    }
  // Marks at one place (two wheels put on one car) step aside around it, with a leader line;
  // the lines go under every symbol.
  struct Placed {
    const RouteMark* mark;
    Vec2 at, p;
    int number;
  };
  std::vector<Placed> placed;
  int number = 0;
  for (const RouteMark& m : L.route.marks) {
    // Counted before the band test, so numbers run through the whole scene and an item keeps its
    // number whichever floor is drawn. DrawLegend must count in the same order.
    if (Numbered(m.kind)) ++number;
    if (!L.band.Contains(m.position.y)) continue;
    const Vec2 at = L.view.ToPixel(m.position);
    Vec2 p = at;
    // Tries the true place first, then six places on each ring, 22 pixels further out per ring and
    // each ring turned by half a radian. A second mark at (100, 100) moves to (122, 100). The
    // search is bounded: after 24 rounds the last place is taken even if it is crowded.
    for (int k = 0; k < 24; ++k) {
      bool free = true;
      for (const Placed& q : placed) free = free && glm::length(q.p - p) >= kMarkSpacing;
      if (free) break;
      const float angle = static_cast<float>(k % 6) * 1.0472f + 0.5f * static_cast<float>(k / 6);
      const float radius = kMarkSpacing * static_cast<float>(1 + k / 6);
      p = at + radius * Vec2{std::cos(angle), std::sin(angle)};
    }
    // `at` keeps the true place for the leader line, while `p` is where the symbol goes. The
    // pointer refers to the route's own mark, so nothing is copied.
    placed.push_back({&m, at, p, Numbered(m.kind) ? number : 0});
  }
  for (const Placed& q : placed)
    if (q.p != q.at) {
      L.img.Line(q.at, q.p, 1.5f, c::kInk);
      L.img.Disc(q.at, 2.5f, c::kInk);
    }
  for (const Placed& q : placed) DrawSymbol(L.img, text, q.mark->kind, q.p, q.number);
}

void DrawScale(const Layers& L, MapText& text) {
  // The bar is placed from the map's height, not the picture's, which can be taller to make room
  // for the legend.
  const float metres = NiceLength(L.view.scale);
  const float len = metres * L.view.scale;
  const float x = 14, y = static_cast<float>(L.view.mapHeight) - 34;
  L.img.FillRect(x - 6, y - 20, x + len + 50, y + 14, WithAlpha(c::kWhite, 210));
  L.img.FillRect(x, y, x + len, y + 6, c::kInk);
  L.img.FillRect(x, y - 6, x + 2, y + 6, c::kInk);
  L.img.FillRect(x + len - 2, y - 6, x + len, y + 6, c::kInk);
  text.Draw(L.img, x + len + 6, y - 6, fmt::format("{:g} m", metres), 13, c::kInk);
  // North is +Z, the top of the picture.
  const Vec2 n{static_cast<float>(L.view.mapWidth) - 24, 30};
  L.img.Disc(n, 15, WithAlpha(c::kWhite, 210));
  L.img.FillPolygon({{n.x, n.y - 12}, {n.x + 6, n.y + 4}, {n.x - 6, n.y + 4}}, c::kInk);
  text.Draw(L.img, n.x - 5, n.y + 2, "N", 11, c::kInk);
}

void DrawLegend(const Layers& L, const std::vector<FloorBand>& bands, double endTime,
                MapText& text) {
  // Works down the column with `y` as a cursor, each entry moving it on by its own height. The
  // white panel is painted first and covers whatever the map layers drew past the map's right
  // edge, since they are clipped only at the edge of the picture.
  MapImage& img = L.img;
  const float x0 = static_cast<float>(L.view.mapWidth);
  img.FillRect(x0, 0, static_cast<float>(img.width()), static_cast<float>(img.height()), c::kWhite);
  img.FillRect(x0, 0, x0 + 2, static_cast<float>(img.height()), c::kInk);
  const float x = x0 + 18;
  float y = 14;
  text.Draw(img, x, y, "Route map: " + L.route.scene, 20, c::kInk);
  y += 28;
  // The floor's place in the list comes from pointer subtraction, which is valid only because
  // DrawFloor takes the band from this same vector.
  text.Draw(img, x, y,
            fmt::format("{} (floor at {:.2f} m, {} of {})", FloorName(L.band.index), L.band.level,
                        &L.band - bands.data() + 1, bands.size()),
            13, c::kInk);
  y += 18;
  text.Draw(img, x, y, fmt::format("walked {:.0f} m in {}", L.route.walked, Seconds(endTime)), 13,
            c::kInk);
  y += 18;
  if (L.view.focused) {
    text.Draw(img, x, y,
              fmt::format("framed on the run (the floor is {:.0f} x {:.0f} m)", L.view.floorSize.x,
                          L.view.floorSize.y),
              13, c::kInk);
    y += 18;
  }
  y += 10;
  auto swatch = [&](Rgba col, const char* label) {
    img.FillRect(x, y + 2, x + 22, y + 14, col);
    text.Draw(img, x + 32, y, label, 13, c::kInk);
    y += 19;
  };
  swatch(c::kWall, "wall (cut 1 m above the floor)");
  swatch(c::kDoor, "door");
  swatch(c::kFurniture, "furniture, low shapes");
  swatch(c::kStairs, "stairs, raised floor");
  swatch(c::kFixture, "fixture (car, bench, ...)");
  swatch(c::kFloor, "floor");
  swatch(c::kNav, "navmesh (where pursuers walk)");
  swatch(c::kSafe, "safe area (pursuers keep out)");
  DrawMarker(img, {x + 11, y + 8});
  text.Draw(img, x + 32, y, "marker (spawn points, posts)", 13, c::kInk);
  y += 21;
  img.Ring({x + 11, y + 8}, 5, 2, c::kTaken);
  text.Draw(img, x + 32, y, "item where it lay at the start", 13, c::kInk);
  y += 21;
  for (int i = 0; i < 22; ++i)
    img.Line({x + i, y + 8}, {x + i + 1, y + 8}, 4,
             Mix(c::kRouteEarly, c::kRouteLate, static_cast<float>(i) / 21));
  text.Draw(img, x + 32, y, "route: " + Seconds(0) + " blue to " + Seconds(endTime) + " red", 13,
            c::kInk);
  y += 22;
  for (int i = 0; i < 3; ++i)
    img.Disc({x + 3 + 8.0f * i, y + 8}, 2.0f, WithAlpha(c::kPursuer, 150));
  text.Draw(img, x + 32, y, "pursuers (a dot every half second)", 13, c::kInk);
  y += 21;
  const std::pair<MarkKind, const char*> symbols[] = {
      {MarkKind::Start, "start"},
      {MarkKind::End, "end of the run here"},
      {MarkKind::Taken, "item taken (n)"},
      {MarkKind::Used, "item used (n)"},
      {MarkKind::PutDown, "item put down"},
      {MarkKind::Opened, "door or fixture opened"},
      {MarkKind::Seen, "seen by a pursuer"},
      {MarkKind::Caught, "caught"},
  };
  for (const auto& [kind, label] : symbols) {
    DrawSymbol(img, text, kind, {x + 11, y + 9}, 0);
    text.Draw(img, x + 32, y + 1, label, 13, c::kInk);
    y += 23;
  }
  y += 8;
  text.Draw(img, x, y, "On this floor:", 14, c::kInk);
  y += 20;
  int number = 0;
  int hidden = 0;
  for (const RouteMark& m : L.route.marks) {
    // Counted before any mark is skipped, as in DrawMarks; otherwise the list and the symbols
    // would disagree.
    if (Numbered(m.kind)) ++number;
    if (!L.band.Contains(m.position.y) || m.kind == MarkKind::Start) continue;
    // Leaves room for the closing line with the count. In a picture 660 pixels high and not framed
    // on the run, the list starts at y = 537 and six entries fit. Once one is hidden `y` stays
    // put, so the later ones are hidden too.
    if (y > img.height() - 34) {
      ++hidden;
      continue;
    }
    const std::string n = Numbered(m.kind) ? fmt::format("{:>2}", number) : "  ";
    const std::string line =
        m.kind == MarkKind::End ? m.what : fmt::format("{} {}", MarkKindName(m.kind), m.what);
    text.Draw(img, x, y, fmt::format("{}  {}", n, line), 12, c::kInk);
    text.Draw(img, x + kLegendWidth - 80, y, Seconds(m.time), 12, c::kInk);
    y += 16;
  }
  if (hidden > 0) text.Draw(img, x, y, fmt::format("... and {} more", hidden), 12, c::kInk);
}

}  // namespace

// Gathers two boxes in X and Z, the floor's and the run's, chooses which to frame, then adds the
// margin and derives the scale.
MapView ViewOf(const SceneRoute& route, const FloorBand& band) {
  struct Box {
    // Starts inside out, so the first point sets both corners and a box that got no point is
    // recognised by lo.x > hi.x.
    Vec2 lo{std::numeric_limits<float>::infinity()}, hi{-std::numeric_limits<float>::infinity()};
    bool empty() const { return lo.x > hi.x; }
    Vec2 size() const { return hi - lo; }
  };
  Box floor, run;
  auto grow = [&](Box& b, const Vec3& p) {
    // One infinite or NaN coordinate would spoil the whole box, so such points are dropped.
    if (!std::isfinite(p.x) || !std::isfinite(p.z) || !band.Contains(p.y)) return;
    b.lo = glm::min(b.lo, Vec2{p.x, p.z});
    b.hi = glm::max(b.hi, Vec2{p.x, p.z});
  };
  // Corners are passed at the mean height; at their own heights, a sloping triangle could lose
  // corners that lie outside the band.
  for (const NavMeshTriangle& t : route.geometry.nav)
    if (band.Contains((t.a.y + t.b.y + t.c.y) / 3))
      for (Vec3 p : {t.a, t.b, t.c}) grow(floor, Vec3{p.x, (t.a.y + t.b.y + t.c.y) / 3, p.z});
  for (const MapMarker& m : route.geometry.markers) grow(floor, m.position);
  for (const RoutePoint& p : route.points) grow(run, p.position);
  for (const RouteMark& m : route.marks) grow(run, m.position);
  // The route may leave the navmesh, so the floor's box is stretched to take in the run.
  if (!run.empty()) {
    grow(floor, Vec3{run.lo.x, band.level, run.lo.y});
    grow(floor, Vec3{run.hi.x, band.level, run.hi.y});
  }
  // Without navmesh, markers or run on this floor, the shapes' footprints set the frame; if they
  // give nothing either, it is a single point at the origin.
  if (floor.empty())
    for (const MapShape& s : route.geometry.shapes)
      for (const Vec2& p : s.footprint) grow(floor, Vec3{p.x, band.level, p.y});
  if (floor.empty()) floor.lo = floor.hi = Vec2{0};
  Vec2 lo = floor.lo, hi = floor.hi;
  // A run that kept to a corner of a big floor (the house in its yard) is framed on itself, so
  // its marks do not crowd.
  bool focused = false;
  if (!run.empty()) {
    const Vec2 centre = (run.lo + run.hi) * 0.5f;
    // A run of 10 x 6 m gets half sizes of max(5 + 6, 12) = 12 and max(3 + 6, 9) = 9, a frame of
    // 24 x 18 m. It is used only if the floor is more than 40 m wide and more than 30 m deep,
    // since both sides must stay under the 0.6 share.
    const Vec2 half = glm::max(run.size() * 0.5f + kFocusMargin, kFocusMinimum * 0.5f);
    if (2 * half.x < kFocusShare * floor.size().x && 2 * half.y < kFocusShare * floor.size().y) {
      lo = centre - half;
      hi = centre + half;
      focused = true;
    }
  }
  // Never wider than the navmesh build allows a scene to be.
  const Vec2 centre = (lo + hi) * 0.5f;
  lo = glm::max(lo - kMargin, centre - 200.0f);
  hi = glm::min(hi + kMargin, centre + 200.0f);
  // At least 8 m each way, so a tiny area still gives a usable map and the scale never divides by
  // zero.
  const Vec2 size = glm::max(hi - lo, Vec2{8});
  const float longSide = size.x >= size.y ? kMapLong : kMapShort;
  const float shortSide = size.x >= size.y ? kMapShort : kMapLong;
  MapView v;
  // The longer side aims at 1400 pixels, the shorter at 1050, and the tighter one decides. For 30
  // x 24 m that is min(46.7, 43.75) = 43.75, a map of 1313 x 1050 pixels.
  v.scale = std::clamp(
      std::min(longSide / std::max(size.x, size.y), shortSide / std::min(size.x, size.y)), 2.0f,
      48.0f);
  v.minX = lo.x;
  // The top edge is measured from `lo` after the minimum size is applied, so added depth goes to
  // the north and added width to the east.
  v.maxZ = lo.y + size.y;
  v.mapWidth = static_cast<int>(std::ceil(size.x * v.scale));
  v.mapHeight = static_cast<int>(std::ceil(size.y * v.scale));
  v.focused = focused;
  v.floorSize = floor.size();
  return v;
}

// `band` is an index into `bands`; at() throws if it is out of range. The legend goes last, since
// it has to cover what the map layers spill to the right.
MapImage DrawFloor(const SceneRoute& route, const std::vector<FloorBand>& bands, size_t band,
                   const MapView& view, double endTime, MapText& text) {
  MapImage img(view.mapWidth + kLegendWidth, std::max(view.mapHeight, kMinHeight), c::kPaper);
  const Layers layers{route, bands.at(band), view, img};
  DrawPlan(layers);
  DrawRoute(layers, endTime, text);
  DrawMarks(layers, text);
  DrawScale(layers, text);
  DrawLegend(layers, bands, endTime, text);
  return img;
}

// "out/run.png" with scene "Old House", not primary, on floor 0 gives "out/run-Old_House.png". A
// file without an extension gets ".png", and floor 0 adds no suffix.
std::string RouteMapPath(const std::string& file, const std::string& scene, bool primary,
                         int floorIndex) {
  std::filesystem::path p(file);
  const std::string ext = p.has_extension() ? p.extension().string() : ".png";
  std::string stem = p.stem().string();
  // A scene's name is data: in a file name it keeps to letters, digits, '-' and '_', so it can
  // never reach another folder.
  std::string safe = scene;
  for (char& ch : safe)
    if (!std::isalnum(static_cast<unsigned char>(ch)) && ch != '-' && ch != '_') ch = '_';
  if (!primary) stem += "-" + safe;
  if (floorIndex != 0) stem += "-" + FloorSuffix(floorIndex);
  return (p.parent_path() / (stem + ext)).string();
}

bool WriteRouteMaps(const RouteTrail& trail, const std::string& file,
                    std::vector<RouteMapFile>& written, std::string& error) {
  // The longest walk wins, then the larger number of points, then the earlier scene. Scenes
  // without points cannot be chosen, so a null result means there is nothing to draw.
  const SceneRoute* primary = nullptr;
  for (const SceneRoute& r : trail.scenes())
    if (!r.points.empty() &&
        (!primary || r.walked > primary->walked ||
         (r.walked == primary->walked && r.points.size() > primary->points.size())))
      primary = &r;
  if (!primary) {
    error = "--route-map: the run never showed the player, so there is no route to draw";
    return false;
  }
  // One MapText serves every picture, so the font is read once and the glyph cache is shared.
  MapText text;
  for (const SceneRoute& r : trail.scenes()) {
    if (r.points.empty()) continue;
    const std::vector<FloorBand> bands = FindFloorBands(r);
    for (size_t i = 0; i < bands.size(); ++i) {
      const MapView view = ViewOf(r, bands[i]);
      // The primary scene is recognised by its address, not its name.
      const std::string path = RouteMapPath(file, r.scene, &r == primary, bands[i].index);
      const MapImage img = DrawFloor(r, bands, i, view, trail.endTime(), text);
      // Stops at the first failure; the pictures already saved stay on disk and in `written`.
      if (!img.WritePng(path, error)) return false;
      written.push_back({path, r.scene, FloorName(bands[i].index)});
    }
  }
  return true;
}

}  // namespace hh::routemap
