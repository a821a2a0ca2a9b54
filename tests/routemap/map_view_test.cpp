// How a floor is framed and painted: the whole floor when the run crossed it, the run itself when
// it kept to a corner of a big yard; polygons cover the pixels whose centres they hold, lines
// fade over their last pixel.
#include <gtest/gtest.h>

#include <cmath>

#include "app/routemap/MapImage.h"
#include "app/routemap/RouteMap.h"
#include "support/CaseNames.h"

namespace hh::test {
namespace {

using namespace routemap;

// A flat square floor of navmesh, `side` metres from the origin along X and Z.
SceneRoute Floor(float side) {
  SceneRoute r;
  // The two triangles share the diagonal from (0, side) to (side, 0), so together they cover the
  // square once, and both face up.
  r.geometry.nav.push_back({{0, 0, 0}, {0, 0, side}, {side, 0, 0}});
  r.geometry.nav.push_back({{side, 0, 0}, {0, 0, side}, {side, 0, side}});
  return r;
}

struct FrameCase {
  const char* name;
  float floorSide;
  Vec2 walkFrom, walkTo;  // X, Z
  // True when the view is fitted to the run instead of the floor. A 4 by 3 m walk in a 60 m yard
  // is focused; a 2 by 1 m walk in a 12 m room is not.
  bool focused;
  // A range, because the view adds a margin: a 60 m floor may show as 60 to 67 m. A focused run
  // still gets at least 24 m of surroundings.
  float shownAtLeast, shownAtMost;  // metres across X
};

class Framing : public ::testing::TestWithParam<FrameCase> {};

TEST_P(Framing, ShowsTheFloorOrTheRun) {
  const FrameCase& c = GetParam();
  SceneRoute r = Floor(c.floorSide);
  for (int i = 0; i <= 20; ++i) {
    // Twenty equal steps give 21 points, both ends included. The float divisor matters: i / 20 in
    // integers would be 0 until the last point.
    const Vec2 p = c.walkFrom + (c.walkTo - c.walkFrom) * (i / 20.0f);
    // The y of a Vec2 holds world Z here. Only the first point starts a leg, so the run is one
    // unbroken line.
    r.points.push_back({{p.x, 0, p.y}, i * 0.1, i == 0});
  }
  // Open for a billion metres both ways, so no triangle or point is left out by height and only
  // the framing is under test.
  const FloorBand band{0, -1e9f, 1e9f, 0};
  const MapView v = ViewOf(r, band);
  EXPECT_EQ(v.focused, c.focused);
  // The scale is in pixels per metre, so dividing the width in pixels by it gives the metres
  // shown.
  const float shown = v.mapWidth / v.scale;
  EXPECT_GE(shown, c.shownAtLeast);
  EXPECT_LE(shown, c.shownAtMost);
  // Every walked point lies inside the map.
  for (const RoutePoint& p : r.points) {
    const Vec2 px = v.ToPixel(p.position);
    EXPECT_GE(px.x, 0);
    // The far edge is allowed, since a point exactly on the border maps to the full width, one
    // past the last pixel column.
    EXPECT_LE(px.x, v.mapWidth);
    EXPECT_GE(px.y, 0);
    EXPECT_LE(px.y, v.mapHeight);
  }
  // Neither side of the map may pass 1500 pixels, whatever the size of the floor.
  EXPECT_LE(v.mapWidth, 1500);
  EXPECT_LE(v.mapHeight, 1500);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Framing,
    ::testing::Values(
        FrameCase{
            "a run across the floor shows the whole floor", 60, {5, 5}, {55, 50}, false, 60, 67},
        FrameCase{"a run in a corner of a big yard is framed on itself",
                  60,
                  {5, 5},
                  {9, 8},
                  true,
                  24,
                  31},
        FrameCase{"a run in a corner of a small room still shows the room",
                  12,
                  {1, 1},
                  {3, 2},
                  false,
                  12,
                  19},
        FrameCase{
            "a run beyond the navmesh is inside the map", 20, {-10, 5}, {30, 5}, false, 40, 47}),
    CaseName());

struct PaintCase {
  const char* name;
  // A plain function pointer, so the lambdas in the cases cannot capture anything; all they need
  // is the image or a constant.
  void (*paint)(MapImage&);
  Vec2 pixel;
  float coverage;  // 0 untouched .. 1 full ink
};

class Painting : public ::testing::TestWithParam<PaintCase> {};

TEST_P(Painting, CoversWhatItShould) {
  const PaintCase& c = GetParam();
  MapImage img(20, 20, Rgba{255, 255, 255, 255});
  c.paint(img);
  const Rgba got = img.At(static_cast<int>(c.pixel.x), static_cast<int>(c.pixel.y));
  // Black ink on white paper makes the red channel a measure of coverage: 0 gives 255, 1 gives 0
  // and 0.5 gives 127.5. The tolerance of 2 absorbs rounding to whole channel values.
  EXPECT_NEAR(got.r, 255 * (1 - c.coverage), 2.0);
}

constexpr Rgba kBlack{0, 0, 0, 255};

INSTANTIATE_TEST_SUITE_P(
    Cases, Painting,
    ::testing::Values(PaintCase{"a square covers the pixel inside it",
                                [](MapImage& m) {
                                  // Pixel 7 has its centre at 7.5, inside the square's 2 to 8.
                                  m.FillPolygon({{2, 2}, {8, 2}, {8, 8}, {2, 8}}, kBlack);
                                },
                                {7, 7},
                                1},
                      PaintCase{"a square leaves the pixel just past its edge",
                                [](MapImage& m) {
                                  // Pixel 8 has its centre at 8.5, past the edge at 8, so it gets
                                  // no ink although it touches the square.
                                  m.FillPolygon({{2, 2}, {8, 2}, {8, 8}, {2, 8}}, kBlack);
                                },
                                {8, 7},
                                0},
                      PaintCase{"a triangle leaves the corner its slant cuts off",
                                [](MapImage& m) {
                                  // The slant runs along x + y = 10, while the centre (8.5, 8.5)
                                  // adds up to 17. Filling the bounding box would fail here.
                                  m.FillTriangle({0, 0}, {10, 0}, {0, 10}, kBlack);
                                },
                                {8, 8},
                                0},
                      PaintCase{"a line is full along its middle",
                                [](MapImage& m) {
                                  m.Line({2, 10.5f}, {18, 10.5f}, 3, kBlack);
                                },
                                {10, 10},
                                1},
                      PaintCase{"a line leaves a pixel three away",
                                [](MapImage& m) {
                                  // Row 13 has its centre 3 pixels from the axis, beyond the half
                                  // width of 1.5 and the fade.
                                  m.Line({2, 10.5f}, {18, 10.5f}, 3, kBlack);
                                },
                                {10, 13},
                                0},
                      PaintCase{"a line's edge through a pixel's centre covers half of it",
                                [](MapImage& m) {
                                  // Half of width 2 puts the edge at y = 11.5, exactly the centre
                                  // of row 11, so the fade is half way there.
                                  m.Line({2, 10.5f}, {18, 10.5f}, 2, kBlack);
                                },
                                {10, 11},
                                0.5f},
                      PaintCase{"half-transparent ink covers half",
                                [](MapImage& m) {
                                  // Alpha 128 of 255 is 0.502, which leaves about 127 of the
                                  // white.
                                  m.FillRect(0, 0, 20, 20, Rgba{0, 0, 0, 128});
                                },
                                {5, 5},
                                0.5f},
                      PaintCase{"a line to a point at infinity draws nothing",
                                [](MapImage& m) {
                                  // The pixel lies beside the finite end, so a line that was
                                  // clipped instead of dropped would ink it.
                                  m.Line({5, 5}, {INFINITY, 5}, 3, kBlack);
                                },
                                {6, 5},
                                0},
                      PaintCase{"a polygon with a corner that is not a number draws nothing",
                                [](MapImage& m) {
                                  // The pixel is just inside the edge between the two valid
                                  // corners, where a partial fill would show.
                                  m.FillPolygon({{0, 0}, {20, 0}, {NAN, 20}}, kBlack);
                                },
                                {10, 2},
                                0},
                      PaintCase{"drawing off the picture changes nothing",
                                [](MapImage& m) {
                                  // The disc ends well before the picture, and pixel (0, 0) would
                                  // catch a position clamped to the border.
                                  m.Disc({-30, -30}, 5, kBlack);
                                },
                                {0, 0},
                                0}),
    CaseName());

}  // namespace
}  // namespace hh::test
