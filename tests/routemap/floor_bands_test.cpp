// Floors are found as bands of height in the walkable area: storeys apart, a slope or a stair
// inside one, the largest one the ground floor; and the file names that follow from them.
#include <gtest/gtest.h>

#include "app/routemap/FloorBands.h"
#include "app/routemap/RouteMap.h"
#include "support/CaseNames.h"

namespace hh::test {
namespace {

using namespace routemap;

struct Slab {
  // Height at the x = 0 edge. Every slab starts at the origin, so slabs overlap in plan and only
  // their heights tell them apart.
  float y;     // metres
  float side;  // a square of this many metres
  // The rise runs along X only: {0.2, 1, 3} climbs from 0.2 m to 3.2 m over one metre, joining two
  // floors with a plan area of 1 square metre.
  float rise;  // metres from one side to the other (a slope or a stair)
};

struct BandCase {
  const char* name;
  std::vector<Slab> slabs;
  // Runs parallel to `levels`. Index 0 belongs to the largest slab, not the lowest one: sides of
  // 10, 60, 16 and 12 m at -3.3, 0, 3.35 and 6.55 m give -1, 0, 1, 2. The slabs themselves may be
  // listed in any order.
  std::vector<int> indices;  // floor indices, lowest first
  std::vector<float> levels;
};

void AddSlab(SceneRoute& r, const Slab& s) {
  const int cells = 8;  // a grid of triangles, so a slope spreads over many heights
  const float step = s.side / cells;
  for (int i = 0; i < cells; ++i)
    for (int j = 0; j < cells; ++j) {
      const float x0 = i * step, z0 = j * step;
      // Height depends on x alone. With a rise of 1.5 over a side of 60, x = 30 gives 0.75, the
      // mean height the sloping-yard case expects as its level.
      auto at = [&](float x, float z) { return Vec3{x, s.y + s.rise * (x / s.side), z}; };
      // Each cell is split along one diagonal into two triangles, 128 per slab, both wound so that
      // their normals point up (+Y). Keep that order if the corners are changed.
      r.geometry.nav.push_back({at(x0, z0), at(x0, z0 + step), at(x0 + step, z0)});
      r.geometry.nav.push_back({at(x0 + step, z0), at(x0, z0 + step), at(x0 + step, z0 + step)});
    }
}

class FloorBands : public ::testing::TestWithParam<BandCase> {};

TEST_P(FloorBands, AreFoundFromTheWalkableArea) {
  const BandCase& c = GetParam();
  SceneRoute r;
  for (const Slab& s : c.slabs) AddSlab(r, s);
  const auto bands = FindFloorBands(r);
  // Must stop the test on a mismatch: the loop indexes the expected vectors by band, and front()
  // and back() below need at least one band.
  ASSERT_EQ(bands.size(), c.indices.size());
  for (size_t i = 0; i < bands.size(); ++i) {
    EXPECT_EQ(bands[i].index, c.indices[i]) << "band " << i;
    // The level may be off by 0.3 m, far less than the 3.2 m between the closest storeys in the
    // cases, so a band cannot pass for its neighbour.
    EXPECT_NEAR(bands[i].level, c.levels[i], 0.3f) << "band " << i;
    if (i > 0) {
      // Compared exactly, because neighbours should share one boundary value. Even a tiny gap
      // would leave a height that belongs to no floor.
      EXPECT_EQ(bands[i].low, bands[i - 1].high) << "bands meet without a gap";
    }
  }
  EXPECT_TRUE(bands.front().Contains(-1000.0f)) << "the lowest band is open below";
  EXPECT_TRUE(bands.back().Contains(1000.0f)) << "the highest band is open above";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FloorBands,
    ::testing::Values(BandCase{"a single floor", {{0, 20, 0}}, {0}, {0}},
                      BandCase{"a house with a basement two storeys and an attic",
                               {{0, 60, 0}, {-3.3f, 10, 0}, {3.35f, 16, 0}, {6.55f, 12, 0}},
                               {-1, 0, 1, 2},
                               {-3.3f, 0, 3.35f, 6.55f}},
                      BandCase{"a sloping yard stays one floor, its level half way up",
                               {{0, 60, 1.5f}},
                               {0},
                               {0.75f}},
                      BandCase{"a yard with a barn loft", {{0, 80, 0}, {4, 8, 0}}, {0, 1}, {0, 4}},
                      BandCase{"a narrow stair is no floor of its own",
                               {{0, 40, 0}, {3.35f, 16, 0}, {0.2f, 1, 3}},
                               {0, 1},
                               {0, 3.35f}},
                      BandCase{"the largest floor is the ground even when it is not the lowest",
                               {{-2.5f, 50, 0}, {2.5f, 10, 0}},
                               {0, 1},
                               {-2.5f, 2.5f}},
                      BandCase{"a cellar below a larger ground floor is floor b1",
                               {{-2.5f, 10, 0}, {2.5f, 50, 0}},
                               {-1, 0},
                               {-2.5f, 2.5f}}),
    CaseName());

TEST(FloorBandsWithoutNavmesh, FallBackToTheWalkedRoute) {
  SceneRoute r;
  // No navmesh is added, so heights can come only from the points: 50 at y = 0 during the first 5
  // seconds, then 50 at y = 4.
  for (int i = 0; i < 50; ++i) r.points.push_back({{static_cast<float>(i), 0, 0}, 0.1 * i, false});
  for (int i = 0; i < 50; ++i)
    r.points.push_back({{0, 4, static_cast<float>(i)}, 5 + 0.1 * i, false});
  const auto bands = FindFloorBands(r);
  ASSERT_EQ(bands.size(), 2u);
  // Both levels hold 50 points over 49 m, so neither is larger. The tie is expected to make the
  // lower one the ground floor.
  EXPECT_EQ(bands[0].index, 0);
  EXPECT_EQ(bands[1].index, 1);
}

TEST(FloorBandsOfNothing, AreOneOpenBand) {
  // With neither navmesh nor points there is still one band, so a caller can take the first floor
  // without checking for an empty list.
  const auto bands = FindFloorBands(SceneRoute{});
  ASSERT_EQ(bands.size(), 1u);
  EXPECT_TRUE(bands[0].Contains(0));
  EXPECT_EQ(bands[0].index, 0);
}

struct PathCase {
  const char* name;
  const char* file;
  const char* scene;
  // When true the scene name stays out of the file name, which is why "game" appears in none of
  // the expected paths.
  bool primary;
  // Zero adds nothing, a positive floor adds "-2", a negative one "-b1" with the sign dropped.
  int floor;
  const char* expected;
};

class RouteMapFiles : public ::testing::TestWithParam<PathCase> {};

TEST_P(RouteMapFiles, AreNamedByFloorAndScene) {
  const PathCase& c = GetParam();
  // The parts go between stem and extension, scene before floor: "map.png", "game2" and 1 give
  // "map-game2-1.png". In "../up/x" both dots and both slashes turn into underscores, giving
  // "___up_x".
  EXPECT_EQ(RouteMapPath(c.file, c.scene, c.primary, c.floor), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Names, RouteMapFiles,
    ::testing::Values(
        PathCase{"the ground floor is the file itself", "out/map.png", "game", true, 0,
                 "out/map.png"},
        PathCase{"a floor up gets its number", "out/map.png", "game", true, 2, "out/map-2.png"},
        PathCase{"a floor down gets b and its number", "out/map.png", "game", true, -1,
                 "out/map-b1.png"},
        PathCase{"another scene gets its name", "map.png", "final", false, 0, "map-final.png"},
        PathCase{"another scene's upper floor gets both", "map.png", "game2", false, 1,
                 "map-game2-1.png"},
        PathCase{"a scene's name cannot lead out of the folder", "out/map.png", "../up/x", false, 0,
                 "out/map-___up_x.png"},
        PathCase{"a name without an extension becomes a png", "map", "game", true, 1, "map-1.png"}),
    CaseName());

}  // namespace
}  // namespace hh::test
