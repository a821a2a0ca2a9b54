/*
 * Splits a scene into floors by where its walkable area lies in height. WalkableSamples reduces
 * the geometry to pairs of height and area; FindFloorBands sums them into slices, joins the full
 * ones into groups, and turns the groups into bands that meet without gaps. FloorName and
 * FloorSuffix word a band's index for people and for file names.
 */
#include "app/routemap/FloorBands.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace hh::routemap {

namespace {

constexpr float kSlice = 0.25f;        // metres
constexpr float kFloorArea = 4.0f;     // square metres: a stair's slice holds less
constexpr float kFloorShare = 0.005f;  // of all walkable area: a barn loft in a big yard holds more

struct Sample {
  float y, area;
};

// The sources are never mixed: the next is tried only when the one before gave no sample.
std::vector<Sample> WalkableSamples(const SceneRoute& route) {
  std::vector<Sample> out;
  for (const NavMeshTriangle& t : route.geometry.nav) {
    // True surface area, so a sloped triangle counts for more than its outline seen from above.
    const float area = 0.5f * glm::length(glm::cross(t.b - t.a, t.c - t.a));
    out.push_back({(t.a.y + t.b.y + t.c.y) / 3, area});
  }
  if (!out.empty()) return out;
  for (const MapShape& s : route.geometry.shapes) {
    if (!s.walkable) continue;
    float area = 0;
    // Shoelace sum over the edges; its sign depends on the winding, hence the abs below.
    for (size_t i = 0, j = s.footprint.size() - 1; i < s.footprint.size(); j = i++)
      area += s.footprint[j].x * s.footprint[i].y - s.footprint[i].x * s.footprint[j].y;
    out.push_back({s.yMax, std::abs(area) / 2});
  }
  if (!out.empty()) return out;
  // Each route point stands for one square metre, so a slice needs at least four of them to count
  // as floor.
  for (const RoutePoint& p : route.points) out.push_back({p.position.y, 1.0f});
  return out;
}

}  // namespace

std::vector<FloorBand> FindFloorBands(const SceneRoute& route) {
  const float inf = std::numeric_limits<float>::infinity();
  const std::vector<Sample> samples = WalkableSamples(route);
  std::map<int, float> slices;  // slice index -> area
  float total = 0;
  for (const Sample& s : samples) {
    // Casting a height that is not finite to int would be undefined, and one such area would spoil
    // the total.
    if (!std::isfinite(s.y) || !std::isfinite(s.area)) continue;
    // Floor, not truncation: y = -0.1 belongs to slice -1, while a plain cast would put it in
    // slice 0.
    slices[static_cast<int>(std::floor(s.y / kSlice))] += s.area;
    total += s.area;
  }
  // With 2000 m² in total the share asks for 10 m²; below 800 m² the fixed 4 m² decides.
  const float threshold = std::max(kFloorArea, kFloorShare * total);
  struct Group {
    float low, high, level = 0, area = 0;
  };
  std::vector<Group> groups;
  for (const auto& [slice, area] : slices) {
    if (area < threshold) continue;
    const float low = slice * kSlice, high = low + kSlice;
    // The gap runs from the top of the last kept slice. After a slice ending at 0.25, one starting
    // at 2.0 joins it (1.75 m), one at 2.25 opens a new floor (2.0 m).
    if (groups.empty() || low - groups.back().high >= kStoreyGap) groups.push_back({low, high});
    Group& g = groups.back();
    g.high = high;
    g.area += area;
  }
  // No slice was full enough: one ground floor holds every height.
  if (groups.empty()) return {FloorBand{0, -inf, inf, 0}};
  // The level is where half the floor's area lies lower: its surface when flat, the middle of a
  // slope.
  for (Group& g : groups) {
    std::vector<Sample> in;
    for (const Sample& s : samples)
      if (s.y >= g.low && s.y < g.high) in.push_back(s);
    std::sort(in.begin(), in.end(), [](const Sample& a, const Sample& b) { return a.y < b.y; });
    float below = 0;
    for (const Sample& s : in) {
      below += s.area;
      g.level = s.y;
      if (below >= g.area / 2) break;
    }
  }
  // On equal areas the lower floor stays the ground floor.
  size_t ground = 0;
  for (size_t i = 1; i < groups.size(); ++i)
    if (groups[i].area > groups[ground].area) ground = i;
  std::vector<FloorBand> bands;
  for (size_t i = 0; i < groups.size(); ++i) {
    FloorBand b;
    b.level = groups[i].level;
    // Neighbours compute the same border: groups 0 to 0.25 and 3 to 3.25 meet at 1.625, and that
    // height itself belongs to the upper band.
    b.low = i == 0 ? -inf : (groups[i - 1].high + groups[i].low) / 2;
    b.high = i + 1 == groups.size() ? inf : (groups[i].high + groups[i + 1].low) / 2;
    b.index = static_cast<int>(i) - static_cast<int>(ground);
    bands.push_back(b);
  }
  return bands;
}

std::string FloorName(int index) {
  if (index == 0) return "ground floor";
  if (index > 0) return "floor " + std::to_string(index);
  return "basement " + std::to_string(-index);
}

std::string FloorSuffix(int index) {
  if (index == 0) return "";
  if (index > 0) return std::to_string(index);
  return "b" + std::to_string(-index);
}

}  // namespace hh::routemap
