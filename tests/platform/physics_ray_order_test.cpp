// Rays report the nearest hit whatever order the colliders were made in: casts skip colliders
// whose box they enter beyond the closest hit so far, and that must never skip a nearer one.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "physics_test_support.h"
#include "support/CaseNames.h"

namespace hh::test {
namespace {

struct Slab {
  const char* name;
  Vec3 centre, size;
  Vec3 euler{0};  // degrees
};

struct OrderCase {
  const char* name;
  std::vector<Slab> slabs;  // made in this order
  const char* expected;     // the first hit along +Z from (0, 1, -10)
  float distance;           // metres
};

class RayNearest : public PhysicsWorldTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(RayNearest, FirstHitIsTheNearestAndDoesNotDependOnOrder) {
  const auto& p = GetParam();
  for (const Slab& s : p.slabs) {
    SceneObject* o = Box(s.name, s.centre, s.size);
    o->SetLocalEulerAngles(s.euler);
  }
  Frames(1);
  RayHit hit;
  ASSERT_TRUE(physics().Raycast({0, 1, -10}, {0, 0, 1}, hit, 40));
  EXPECT_EQ(hit.object->name(), std::string(p.expected));
  EXPECT_NEAR(hit.distance, p.distance, 2e-3f);
}

const std::vector<Slab> kRow = {{"Near", {0, 1, 0}, {2, 2, 0.2f}},
                                {"Middle", {0, 1, 5}, {2, 2, 0.2f}},
                                {"Far", {0, 1, 10}, {2, 2, 0.2f}}};

std::vector<Slab> Reversed(std::vector<Slab> v) {
  std::reverse(v.begin(), v.end());
  return v;
}

// A slab turned 45 degrees about Y: its box starts at z = -2.2 but the ray meets its face at
// z = -0.14, behind the face of "Small" at z = -1.1.
const Slab kTurned{"Turned", {0, 1, 0}, {6, 2, 0.2f}, {0, 45, 0}};
const Slab kSmall{"Small", {0, 1, -1}, {0.5f, 0.5f, 0.2f}};
// A long thin wall the ray runs along, 5 cm to its side, ahead of the slab it ends on.
const Slab kAlong{"Along", {0.1f, 1, 5}, {0.1f, 2, 20}};
const Slab kEnd{"End", {0, 1, 3}, {2, 2, 0.2f}};

INSTANTIATE_TEST_SUITE_P(
    Orders, RayNearest,
    ::testing::Values(OrderCase{"NearFirst", kRow, "Near", 9.9f},
                      OrderCase{"NearLast", Reversed(kRow), "Near", 9.9f},
                      OrderCase{"NearInTheMiddle", {kRow[1], kRow[0], kRow[2]}, "Near", 9.9f},
                      OrderCase{
                          "TurnedBoxEnteredFirstButHitLater", {kTurned, kSmall}, "Small", 8.9f},
                      OrderCase{"TurnedBoxMadeLast", {kSmall, kTurned}, "Small", 8.9f},
                      OrderCase{"GrazedWallDoesNotHideTheSlab", {kAlong, kEnd}, "End", 12.9f},
                      OrderCase{"GrazedWallMadeLast", {kEnd, kAlong}, "End", 12.9f}),
    CaseName());

// Many boxes across the ray, made far to near: every ray of a fan finds the one in front.
TEST_F(PhysicsWorldTest, FanOfRaysThroughManyBoxesFindsTheFrontRow) {
  for (int row = 9; row >= 0; --row)
    for (int col = -4; col <= 4; ++col)
      Box("Row" + std::to_string(row), {col * 1.0f, 1, row * 2.0f}, {0.8f, 2, 0.2f});
  Frames(1);
  for (int col = -4; col <= 4; ++col) {
    RayHit hit;
    ASSERT_TRUE(physics().Raycast({col * 1.0f, 1, -5}, {0, 0, 1}, hit, 40)) << col;
    EXPECT_EQ(hit.object->name(), "Row0") << col;
    EXPECT_NEAR(hit.distance, 4.9f, 2e-3f) << col;
  }
}

}  // namespace
}  // namespace hh::test
