// A failing bulb repeats its stutters under the same run seed (screenshots and replays show the
// same frames), differs between seeds and between lamps, and never brightens past the lamp's
// own intensity.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/sdl/Flicker.h"
#include "support/CaseNames.h"

namespace hh::test {
namespace {

using gl::FlickerKey;
using gl::FlickerLevel;

// Levels of one lamp sampled every frame of a 60 Hz run for `seconds`.
std::vector<float> Trace(uint64_t seed, const char* lamp, float amount, double seconds = 6) {
  std::vector<float> out;
  for (int f = 0; f < seconds * 60; ++f)
    out.push_back(FlickerLevel(seed, FlickerKey(lamp), f / 60.0, amount));
  return out;
}

struct AmountCase {
  const char* name;
  float amount;
  float lowest;  // the level never goes below this
};

class FlickerAmount : public ::testing::TestWithParam<AmountCase> {};

TEST_P(FlickerAmount, StaysBetweenTheLampsDimmestAndFullBrightness) {
  const AmountCase& c = GetParam();
  for (uint64_t seed : {1u, 7u, 12345u})
    for (float level : Trace(seed, "LampCellarCorridor", c.amount)) {
      EXPECT_LE(level, 1.0f);
      EXPECT_GE(level, c.lowest);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FlickerAmount,
                         ::testing::Values(AmountCase{"steady lamp", 0.0f, 1.0f},
                                           AmountCase{"slight stutter", 0.3f, 0.7f},
                                           AmountCase{"failing bulb", 1.0f, 0.0f},
                                           AmountCase{"amount over one", 3.0f, 0.0f},
                                           AmountCase{"negative amount", -1.0f, 1.0f}),
                         CaseName());

TEST(Flicker, TheSameSeedGivesTheSameStutters) {
  EXPECT_EQ(Trace(42, "LampUpHallNorth", 0.8f), Trace(42, "LampUpHallNorth", 0.8f));
}

TEST(Flicker, AnotherSeedOrAnotherLampStuttersDifferently) {
  const auto base = Trace(42, "LampUpHallNorth", 0.8f);
  EXPECT_NE(base, Trace(43, "LampUpHallNorth", 0.8f));
  EXPECT_NE(base, Trace(42, "LampCellarCorridor", 0.8f));
}

TEST(Flicker, AFlickeringBulbBothStuttersAndHoldsSteadyForAWhile) {
  // Over six seconds a failing bulb dips deep at least once, and spends most frames near full
  // brightness: a lamp that never settled would only read as a strobe.
  for (uint64_t seed : {1u, 2u, 3u, 4u}) {
    const auto trace = Trace(seed, "LampCellarCorridor", 1.0f);
    int deep = 0, bright = 0;
    for (float level : trace) {
      deep += level < 0.5f;
      bright += level > 0.9f;
    }
    EXPECT_GT(deep, 0) << "seed " << seed;
    EXPECT_GT(bright, static_cast<int>(trace.size()) / 2) << "seed " << seed;
  }
}

TEST(Flicker, NegativeAndOddTimesGiveALevelInRange) {
  for (double t : {-100.0, -0.01, 0.0, 1e9, std::nan(""), double(INFINITY)}) {
    float level = FlickerLevel(1, FlickerKey("Lamp"), t, 1.0f);
    EXPECT_GE(level, 0.0f) << t;
    EXPECT_LE(level, 1.0f) << t;
  }
}

TEST(Flicker, TheLampKeyDependsOnlyOnTheName) {
  EXPECT_EQ(FlickerKey("LampAttic"), FlickerKey(std::string("LampAttic")));
  EXPECT_NE(FlickerKey("LampAttic"), FlickerKey("LampAttic2"));
  EXPECT_EQ(FlickerKey(""), 2166136261u);  // the hash's start value: stable across builds
}

}  // namespace
}  // namespace hh::test
