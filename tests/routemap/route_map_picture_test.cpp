// The route map of a small house: a walk on the ground floor, the red key taken, the red door
// unlocked with it, a catch, then a walk on the loft. The trail notes each of those where it
// happened, and the pictures show the wall, the route, the marks, the marker and the navmesh at
// their places, each on its own floor's picture.
#include <gtest/gtest.h>

#include "app/routemap/FloorBands.h"
#include "app/routemap/MapText.h"
#include "app/routemap/RouteMap.h"
#include "app/routemap/RouteTrail.h"
#include "core/VariblesGlobal.h"
#include "interactables/Door.h"
#include "support/CaseNames.h"
#include "support/TestWorld.h"

namespace hh::test {
namespace {

using namespace routemap;
using V = VariblesGlobal;

// Walks the player in a straight line, one observed frame per 0.1 m.
void WalkTo(TestWorld& w, RouteTrail& trail, const Vec3& to) {
  SceneObject* player = w.Find("FPSController");
  const Vec3 from = player->position();
  const int steps = std::max(1, static_cast<int>(glm::length(to - from) / 0.1f));
  for (int i = 1; i <= steps; ++i) {
    player->SetPosition(from + (to - from) * (static_cast<float>(i) / steps));
    w.Step(1);
    trail.Observe(w.engine());
  }
}

// One run of the house, drawn once for every test of the file.
class HouseRun : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    world_ = new TestWorld();
    TestWorld& w = *world_;
    ASSERT_TRUE(w.LoadFixture("route_map_house"));
    trail_ = new RouteTrail();
    RouteTrail& t = *trail_;
    t.Observe(w.engine());
    WalkTo(w, t, {2, 0, -2});
    WalkTo(w, t, {2, 0, -6});
    V::SelectObject = "KeyRed";  // what the key's tap writes
    w.Step(1);
    t.Observe(w.engine());
    WalkTo(w, t, {4.5f, 0, 4});
    static_cast<Door*>(w.Find("DoorRed")->FindScript("Door"))->Lock = false;  // the key's press
    w.Step(1);
    t.Observe(w.engine());
    V::Death += 1;  // a catch: the player wakes far away, on the loft
    w.Find("FPSController")->SetPosition({-7, 3.2f, 3});
    w.Step(1);
    t.Observe(w.engine());
    WalkTo(w, t, {-3, 3.2f, 7});
    t.Finish();
    const SceneRoute& r = t.scenes().front();
    bands_ = new std::vector<FloorBand>(FindFloorBands(r));
    MapText text;
    for (size_t i = 0; i < bands_->size(); ++i) {
      views_.push_back(ViewOf(r, (*bands_)[i]));
      pictures_.push_back(DrawFloor(r, *bands_, i, views_.back(), t.endTime(), text));
    }
  }
  static void TearDownTestSuite() {
    pictures_.clear();
    delete bands_;
    views_.clear();
    delete trail_;
    delete world_;
  }
  static const SceneRoute& route() { return trail_->scenes().front(); }

  static TestWorld* world_;
  static RouteTrail* trail_;
  static std::vector<FloorBand>* bands_;
  static std::vector<MapView> views_;
  static std::vector<MapImage> pictures_;
};
TestWorld* HouseRun::world_ = nullptr;
RouteTrail* HouseRun::trail_ = nullptr;
std::vector<FloorBand>* HouseRun::bands_ = nullptr;
std::vector<MapView> HouseRun::views_;
std::vector<MapImage> HouseRun::pictures_;

TEST_F(HouseRun, TheHouseHasAGroundFloorAndALoftAbove) {
  ASSERT_EQ(bands_->size(), 2u);
  EXPECT_EQ((*bands_)[0].index, 0);
  EXPECT_NEAR((*bands_)[0].level, 0.0f, 0.3f);
  EXPECT_EQ((*bands_)[1].index, 1);
  EXPECT_NEAR((*bands_)[1].level, 3.2f, 0.3f);
}

TEST_F(HouseRun, TheTrailNotesEachEventWhereItHappened) {
  struct Expected {
    MarkKind kind;
    Vec3 at;
    const char* what;
  };
  const Expected expected[] = {
      {MarkKind::Start, {-2, 0, -2}, "of the route"},
      {MarkKind::Taken, {0, 0.5f, -5}, "KeyRed"},     // at the key, not at the player
      {MarkKind::Used, {6, 0, 4}, "KeyRed"},          // at the door it unlocked
      {MarkKind::Caught, {4.5f, 0, 4}, "a pursuer"},  // where the player was, before the wake-up
      {MarkKind::End, {-3, 3.2f, 7}, "the run ends"},
  };
  const auto& marks = route().marks;
  ASSERT_EQ(marks.size(), std::size(expected));
  for (size_t i = 0; i < marks.size(); ++i) {
    SCOPED_TRACE(MarkKindName(expected[i].kind));
    EXPECT_EQ(marks[i].kind, expected[i].kind);
    EXPECT_EQ(marks[i].what, expected[i].what);
    EXPECT_LT(glm::length(marks[i].position - expected[i].at), 0.1f);
  }
}

TEST_F(HouseRun, TheWakeUpIsANewLegNotAWalk) {
  const auto& pts = route().points;
  int legs = 0;
  for (const RoutePoint& p : pts) legs += p.newLeg ? 1 : 0;
  EXPECT_EQ(legs, 2);  // the start and the teleport to the loft
  // 4 + 4 + 10.3 (to the door) + 5.7 on the loft, not the jump between.
  EXPECT_NEAR(route().walked, 4 + 4 + 10.31 + 5.66, 0.3);
}

TEST_F(HouseRun, ItemsOnTheFloorPlanAreShownAndTheStoreUnderTheHouseIsNot) {
  std::vector<std::string> names;
  for (const MapItem& item : route().geometry.items) names.push_back(item.name);
  EXPECT_EQ(names, (std::vector<std::string>{"KeyRed", "KeyGreen"}));
}

// What one pixel of a floor's picture shows.
struct PixelCase {
  const char* name;
  size_t floor;
  Vec3 at;     // world point
  Vec2 nudge;  // pixels off it (beside a mark's number)
  Rgba color;
  int tolerance;  // per channel
};

class HousePixels : public HouseRun, public ::testing::WithParamInterface<PixelCase> {};

TEST_P(HousePixels, ShowsItsColourAtItsPlace) {
  const PixelCase& c = GetParam();
  const Vec2 p = views_.at(c.floor).ToPixel(c.at) + c.nudge;
  const Rgba got = pictures_.at(c.floor).At(static_cast<int>(p.x), static_cast<int>(p.y));
  EXPECT_NEAR(got.r, c.color.r, c.tolerance) << "at pixel " << p.x << ", " << p.y;
  EXPECT_NEAR(got.g, c.color.g, c.tolerance);
  EXPECT_NEAR(got.b, c.color.b, c.tolerance);
}

namespace k = colors;
INSTANTIATE_TEST_SUITE_P(
    Pictures, HousePixels,
    ::testing::Values(
        PixelCase{"the wall is cut at waist height", 0, {6, 1, -4}, {0, 0}, k::kWall, 0},
        PixelCase{"the early route is blue", 0, {0, 0, -2}, {0, 0}, k::kRouteEarly, 40},
        PixelCase{"the late route on the loft is red", 1, {-4, 3.2f, 6}, {0, 0}, k::kRouteLate, 40},
        PixelCase{"the key is marked where it lay", 0, {0, 0.5f, -5}, {-6, 0}, k::kTaken, 0},
        PixelCase{"the door is marked where the key was used", 0, {6, 0, 4}, {-6, 0}, k::kUsed, 0},
        PixelCase{
            "the catch is marked where the player stood", 0, {4.5f, 0, 4}, {0, 0}, k::kCaught, 0},
        PixelCase{"a marker shows at its spot", 0, {2, 0, -8}, {0, 0}, k::kMarker, 0},
        PixelCase{"an item shows where it lay", 0, {3, 0.5f, 7}, {5, 0}, k::kTaken, 0},
        PixelCase{"the navmesh shows where nothing else is", 0, {-9, 0, -9}, {0, 0}, k::kNav, 0},
        PixelCase{"the safe area shows in its own colour", 0, {-6, 0, -6}, {0, 0}, k::kSafe, 0},
        PixelCase{"a wall under the loft shows on the ground floor",
                  0,
                  {-5, 1, 2.5f},
                  {0, 0},
                  k::kWall,
                  0},
        PixelCase{"the loft hides the wall under it", 1, {-5, 3.2f, 2.5f}, {0, 0}, k::kNav, 0},
        PixelCase{
            "the ground floor shows no route of the loft", 0, {-4, 3.2f, 6}, {0, 0}, k::kNav, 0}),
    CaseName());

}  // namespace
}  // namespace hh::test
