// The fog where the camera stands: the lighting look's fog outside every box, a box's own inside
// it, the smaller box inside a bigger one, and a blend over the fade at a box's edge, so walking
// out of the house into the misty yard thickens the fog without a jump.
#include <gtest/gtest.h>

#include "platform/sdl/FogBoxes.h"
#include "support/CaseNames.h"

namespace hh::test {
namespace {

using gl::FogBox;
using gl::FogDensityAt;

constexpr float kOutside = 0.03f;
const FogBox kYard{{0, 0, 0}, {60, 20, 60}, 0.08f, 4};
const FogBox kHouse{{0, 0, 0}, {20, 10, 16}, 0.02f, 1};
const FogBox kRiver{{0, 0, 25}, {60, 10, 10}, 0.15f, 4};

struct FogCase {
  const char* name;
  std::vector<FogBox> boxes;
  Vec3 at;
  float density;
};

class FogAtCamera : public ::testing::TestWithParam<FogCase> {};

TEST_P(FogAtCamera, TakesTheDensityOfTheBoxItStandsIn) {
  const FogCase& c = GetParam();
  EXPECT_NEAR(FogDensityAt(c.boxes, c.at, kOutside), c.density, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FogAtCamera,
    ::testing::Values(
        FogCase{"no boxes", {}, {0, 0, 0}, kOutside},
        FogCase{"outside every box", {kYard, kHouse}, {100, 0, 0}, kOutside},
        FogCase{"deep in the yard", {kYard, kHouse}, {0, 0, -20}, 0.08f},
        FogCase{"in the house inside the yard", {kYard, kHouse}, {0, 0, 0}, 0.02f},
        FogCase{"house listed first", {kHouse, kYard}, {0, 0, 0}, 0.02f},
        FogCase{"half way into the yards fade", {kYard}, {0, 0, 28}, (kOutside + 0.08f) / 2},
        FogCase{"half way into the house from the yard",
                {kYard, kHouse},
                {0, 0, 7.5f},
                (0.08f + 0.02f) / 2},
        FogCase{"on the river inside the yard", {kYard, kHouse, kRiver}, {0, 0, 25}, 0.15f},
        FogCase{"a box of size zero is everywhere",
                {{{0, 0, 0}, {0, 0, 0}, 0.05f, 0}},
                {500, -40, 9},
                0.05f},
        FogCase{"no fade ends sharp", {{{0, 0, 0}, {2, 2, 2}, 0.2f, 0}}, {0.99f, 0, 0}, 0.2f},
        FogCase{"a negative density is no fog", {{{0, 0, 0}, {2, 2, 2}, -1, 0}}, {0, 0, 0}, 0}),
    CaseName());

TEST(FogColour, AMistBoxTintsTheFogAndABoxWithoutColourKeepsTheOneAroundIt) {
  FogBox yard = kYard;
  yard.colour = {0.2f, 0.3f, 0.4f};
  yard.hasColour = true;
  const gl::Fog outside{kOutside, {0, 0, 0}};
  EXPECT_EQ(gl::FogAt({yard, kHouse}, {0, 0, -20}, outside).colour, yard.colour);
  EXPECT_EQ(gl::FogAt({yard, kHouse}, {0, 0, 0}, outside).colour, yard.colour)
      << "the house's air is the yard's colour";
  EXPECT_EQ(gl::FogAt({yard}, {100, 0, 0}, outside).colour, outside.colour);
  const Vec3 edge = gl::FogAt({yard}, {0, 0, 28}, outside).colour;
  EXPECT_NEAR(edge.z, 0.2f, 1e-5f) << "half way through the fade";
}

}  // namespace
}  // namespace hh::test
