// The navmesh build from raw triangles: what is walkable, what cuts it, what the areas refuse.
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "nav_fixture.h"
#include "platform/navigation/NavMeshBuild.h"

namespace hh::test {
namespace {

class NavBuild : public ::testing::Test {
 protected:
  TestWorld w;
  NavWorld& nav() { return w->nav(); }
};

TEST_F(NavBuild, NothingWalkableBuildsNoMeshAndQueriesFail) {
  NavBuildInput in;
  EXPECT_FALSE(nav().Build(in));
  EXPECT_FALSE(nav().ready());
  // Obstacles alone are no floor either.
  AppendBoxTriangles(Mat4(1.0f), Vec3{0, 1, 0}, Vec3{4, 2, 4}, in.obstacleTriangles);
  EXPECT_FALSE(nav().Build(in));
  Vec3 p;
  EXPECT_FALSE(nav().NearestPoint({0, 0, 0}, p));
  EXPECT_FALSE(nav().PathExists({0, 0, 0}, {1, 0, 0}));
}

// Input Recast crashes on (no extent, coordinates that are not finite) or spends gigabytes on
// (floors kilometres apart) builds no mesh and says why; the world goes on without one.
TEST_F(NavBuild, DegenerateOrHugeInputBuildsNoMeshAndRecastNeverSeesIt) {
  const struct {
    const char* what;
    std::vector<Vec3> walkable;
  } cases[] = {
      {"all corners at one point", {Vec3{1, 0, 1}, Vec3{1, 0, 1}, Vec3{1, 0, 1}}},
      {"a line", {Vec3{0, 0, 0}, Vec3{1, 0, 0}, Vec3{2, 0, 0}}},
      {"an infinite corner", {Vec3{0, 0, 0}, Vec3{INFINITY, 0, 0}, Vec3{0, 0, 1}}},
      {"a corner that is not a number", {Vec3{0, 0, 0}, Vec3{NAN, 0, 0}, Vec3{0, 0, 1}}},
      {"a corner at 1e30", {Vec3{0, 0, 0}, Vec3{1e30f, 0, 0}, Vec3{0, 0, 1}}},
      {"floors 5 km apart",
       {Vec3{0, 0, 0}, Vec3{0, 0, 1}, Vec3{1, 0, 0}, Vec3{5000, 0, 5000}, Vec3{5000, 0, 5001},
        Vec3{5001, 0, 5000}}},
  };
  for (auto& c : cases) {
    NavBuildInput in;
    in.walkableTriangles = c.walkable;
    std::string error;
    EXPECT_EQ(BuildNavMesh(in, NavBuildSettings{}, &error), nullptr) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
    EXPECT_FALSE(nav().Build(in)) << c.what;
    EXPECT_FALSE(nav().ready()) << c.what;
  }
}

TEST_F(NavBuild, FloorSnapsPointsWithinASmallBoxOnly) {
  NavBuildInput in;
  AddSlab(in.walkableTriangles, -5, -5, 5, 5);
  ASSERT_TRUE(nav().Build(in));
  ASSERT_TRUE(nav().ready());
  Vec3 p;
  ASSERT_TRUE(nav().NearestPoint({1, 0.8f, 2}, p));
  EXPECT_NEAR(p.x, 1, 1e-3);
  EXPECT_NEAR(p.z, 2, 1e-3);
  EXPECT_NEAR(p.y, 0, 0.15);
  EXPECT_FALSE(nav().NearestPoint({1, 2.5f, 2}, p)) << "too high above the floor";
  EXPECT_FALSE(nav().NearestPoint({20, 0, 0}, p)) << "far beside the floor";
  // The floor's border is eroded by the agent radius (0.4 m).
  ASSERT_TRUE(nav().NearestPoint({4.9f, 0, 0}, p));
  EXPECT_LT(p.x, 4.75f);
  EXPECT_GT(p.x, 4.4f);
}

TEST_F(NavBuild, StackedFloorsSnapToTheFloorUnderThePoint) {
  NavBuildInput in;
  AddSlab(in.walkableTriangles, -5, -5, 5, 5, 0);
  AddSlab(in.walkableTriangles, -5, -5, 5, 5, 3);  // a storey 3 m up
  ASSERT_TRUE(nav().Build(in));
  Vec3 p;
  ASSERT_TRUE(nav().NearestPoint({0, 0.5f, 0}, p));
  EXPECT_NEAR(p.y, 0, 0.15);
  ASSERT_TRUE(nav().NearestPoint({0, 3.5f, 0}, p));
  EXPECT_NEAR(p.y, 3, 0.15);
  EXPECT_FALSE(nav().PathExists({0, 0, 0}, {0, 3, 0})) << "no stairs between them";
}

TEST_F(NavBuild, SlopesAboveTheLimitAreNotWalkable) {
  struct Case {
    float degrees;
    bool walkable;
  };
  // Steep ground also fails the step test between neighbour cells (0.35 m climb over 0.2 m
  // cells), so 30 degrees is the steepest case that is walkable for sure.
  for (const Case c : {Case{20, true}, Case{30, true}, Case{55, false}, Case{70, false}}) {
    SCOPED_TRACE(c.degrees);
    TestWorld fresh;
    NavBuildInput in;
    // A single 6 x 6 m plane tilted about Z.
    const Mat4 tilt = glm::rotate(Mat4(1.0f), c.degrees * kDeg2Rad, Vec3{0, 0, 1});
    const Vec3 q[4] = {Vec3(tilt * Vec4(-3, 0, -3, 1)), Vec3(tilt * Vec4(-3, 0, 3, 1)),
                       Vec3(tilt * Vec4(3, 0, 3, 1)), Vec3(tilt * Vec4(3, 0, -3, 1))};
    in.walkableTriangles = {q[0], q[1], q[2], q[0], q[2], q[3]};
    EXPECT_EQ(fresh->nav().Build(in), c.walkable);
  }
}

TEST_F(NavBuild, WalkableTrianglesFaceUpByTheirWinding) {
  const Vec3 a{-3, 0, -3}, b{-3, 0, 3}, c{3, 0, 3}, d{3, 0, -3};
  NavBuildInput up;
  up.walkableTriangles = {a, b, c, a, c, d};
  EXPECT_TRUE(nav().Build(up));
  NavBuildInput down;
  down.walkableTriangles = {a, c, b, a, d, c};
  EXPECT_FALSE(nav().Build(down)) << "a face turned down is a ceiling";
}

TEST_F(NavBuild, ThickBoxesAreWalkedOnTheirTop) {
  // Boxes of every thickness and under a mirroring matrix keep their top face walkable.
  struct Case {
    float thickness;
    Vec3 scale;
  };
  for (const Case c : {Case{0.2f, {1, 1, 1}}, Case{1.0f, {1, 1, 1}}, Case{3.0f, {1, 1, 1}},
                       Case{1.0f, {-1, 1, 1}}}) {
    SCOPED_TRACE(testing::Message() << c.thickness << " scale x " << c.scale.x);
    TestWorld fresh;
    NavBuildInput in;
    const Mat4 m = glm::scale(Mat4(1.0f), c.scale);
    AppendBoxTriangles(m, Vec3{0, -c.thickness / 2, 0}, Vec3{8, c.thickness, 8},
                       in.walkableTriangles);
    ASSERT_TRUE(fresh->nav().Build(in));
    Vec3 p;
    ASSERT_TRUE(fresh->nav().NearestPoint({1, 0.5f, 1}, p));
    EXPECT_NEAR(p.y, 0, 0.15);
    EXPECT_FALSE(fresh->nav().NearestPoint({1, -c.thickness - 0.1f, 1}, p) &&
                 p.y < -c.thickness / 2)
        << "nothing walkable under the box";
  }
}

TEST_F(NavBuild, ObstaclesCutTheFloor) {
  // A 10 m corridor crossed by a wall at x = 0; the second case leaves a 2 m door at z > 1.
  struct Case {
    const char* name;
    float wallMaxZ;
    bool through;
  };
  for (const Case c : {Case{"closed", 3, false}, Case{"door", 1, true}}) {
    SCOPED_TRACE(c.name);
    TestWorld fresh;
    NavBuildInput in;
    AddSlab(in.walkableTriangles, -5, -3, 5, 3);
    AppendBoxTriangles(Mat4(1.0f), Vec3{0, 1.5f, (c.wallMaxZ - 3) / 2},
                       Vec3{0.3f, 3, c.wallMaxZ + 3}, in.obstacleTriangles);
    ASSERT_TRUE(fresh->nav().Build(in));
    EXPECT_EQ(fresh->nav().PathExists({-4, 0, -2}, {4, 0, -2}), c.through);
    Vec3 p;
    // Nothing to stand on inside the wall: the nearest point is off it by the agent radius.
    ASSERT_TRUE(fresh->nav().NearestPoint({0, 0, -2}, p));
    EXPECT_GT(std::fabs(p.x), 0.3f);
  }
}

TEST_F(NavBuild, LowObstacleTopsAreNotWalkable) {
  // A 0.3 m crate is within the step height, but an obstacle is never a floor.
  NavBuildInput in;
  AddSlab(in.walkableTriangles, -5, -5, 5, 5);
  AppendBoxTriangles(Mat4(1.0f), Vec3{0, 0.15f, 0}, Vec3{3, 0.3f, 3}, in.obstacleTriangles);
  ASSERT_TRUE(nav().Build(in));
  Vec3 p;
  ASSERT_TRUE(nav().NearestPoint({0, 0.3f, 0}, p));
  EXPECT_GT(std::max(std::fabs(p.x), std::fabs(p.z)), 1.5f);
}

TEST_F(NavBuild, SafeAreaIsRefusedOnlyByFiltersThatExcludeIt) {
  NavBuildInput in;
  AddSlab(in.walkableTriangles, -6, -3, 6, 3);
  in.areas.push_back({{2, -1, -3}, {6, 1, 3}, kNavAreaSafe});  // the far end of the room
  ASSERT_TRUE(nav().Build(in));
  EXPECT_TRUE(nav().PathExists({-5, 0, 0}, {4, 0, 0}));
  EXPECT_FALSE(nav().PathExists({-5, 0, 0}, {4, 0, 0}, kNavExcludeSafe));
  EXPECT_TRUE(nav().PathExists({-5, 0, 0}, {1, 0, 0}, kNavExcludeSafe));
  Vec3 p;
  ASSERT_TRUE(nav().NearestPoint({3, 0, 0}, p));
  EXPECT_NEAR(p.x, 3, 1e-3) << "the player's queries still work in the safe area";
  ASSERT_TRUE(nav().NearestPoint({3, 0, 0}, p, kNavExcludeSafe));
  EXPECT_LE(p.x, 2.2f);
  EXPECT_GT(p.x, 1.5f);
}

TEST_F(NavBuild, BadAreaIdsAreIgnored) {
  NavBuildInput in;
  AddSlab(in.walkableTriangles, -3, -3, 3, 3);
  in.areas.push_back({{-3, -1, -3}, {3, 1, 3}, -1});
  in.areas.push_back({{-3, -1, -3}, {3, 1, 3}, 99});
  ASSERT_TRUE(nav().Build(in));
  EXPECT_TRUE(nav().PathExists({-2, 0, 0}, {2, 0, 0}, ~0u & ~1u)) << "still plain floor";
}

TEST_F(NavBuild, UnconnectedIslandsHaveNoFullPath) {
  NavBuildInput in;
  AddSlab(in.walkableTriangles, -6, -2, -1, 2);
  AddSlab(in.walkableTriangles, 1, -2, 6, 2);
  ASSERT_TRUE(nav().Build(in));
  EXPECT_TRUE(nav().PathExists({-5, 0, 0}, {-2, 0, 0}));
  EXPECT_FALSE(nav().PathExists({-5, 0, 0}, {5, 0, 0}));
}

TEST_F(NavBuild, RebuildReplacesAndClearDropsTheMesh) {
  NavBuildInput a;
  AddSlab(a.walkableTriangles, -3, -3, 3, 3);
  ASSERT_TRUE(nav().Build(a));
  NavBuildInput b;
  AddSlab(b.walkableTriangles, 10, -3, 16, 3);
  ASSERT_TRUE(nav().Build(b));
  Vec3 p;
  EXPECT_FALSE(nav().NearestPoint({0, 0, 0}, p));
  EXPECT_TRUE(nav().NearestPoint({13, 0, 0}, p));
  nav().Clear();
  EXPECT_FALSE(nav().ready());
  EXPECT_FALSE(nav().NearestPoint({13, 0, 0}, p));
  // A failed build leaves no stale mesh behind.
  ASSERT_TRUE(nav().Build(b));
  EXPECT_FALSE(nav().Build(NavBuildInput{}));
  EXPECT_FALSE(nav().ready());
}

}  // namespace
}  // namespace hh::test
