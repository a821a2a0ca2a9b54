// The soak of every play scene: seeded random input for a minute of play per seed (the long form:
// scripts/soak.sh, or HH_SOAK_FRAMES and HH_SOAK_SEEDS), every invariant checked every frame.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "soak/SoakRun.h"
#include "support/CaseNames.h"

namespace hh::test {
namespace {

int EnvInt(const char* name, int fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::atoi(v) : fallback;
}

struct SoakCase {
  std::string scene;
  uint64_t seed;
};

void PrintTo(const SoakCase& c, std::ostream* os) {
  *os << c.scene << " seed " << c.seed;
}

std::vector<SoakCase> Cases() {
  std::vector<SoakCase> out;
  const int seeds = EnvInt("HH_SOAK_SEEDS", 2);
  for (const auto& scene : PlayScenes())
    for (int s = 1; s <= seeds; ++s) out.push_back({scene, static_cast<uint64_t>(s)});
  return out;
}

class Soak : public ::testing::TestWithParam<SoakCase> {};

TEST_P(Soak, RandomPlayKeepsEveryItemOneHandModelAndEveryoneAboveTheFloor) {
  const SoakCase& c = GetParam();
  SoakRun soak(c.scene, c.seed);
  const SoakReport r = soak.Run(EnvInt("HH_SOAK_FRAMES", 3600));
  RecordProperty("frames", r.frames);
  RecordProperty("catches", r.catches);
  std::cout << "soak " << c.scene << " seed " << c.seed << ": " << r.Describe() << "\n";
  EXPECT_TRUE(r.violations.empty()) << r.Describe();
  EXPECT_GT(r.frames, 0) << r.Describe();
  EXPECT_GT(r.taps, 0) << r.Describe();
}

// Seed 1 of chapter two is caught by the dog in the first seconds, with the dark door locked: the
// scene starts over, and the soak goes on checking the new scene, not the one that went away.
TEST(SoakRestart, AChapterTwoRestartIsFollowedAndTheNewSceneChecked) {
  SoakRun soak("game2", /*seed=*/1);
  const SoakReport r = soak.Run(600);
  EXPECT_GE(r.restarts, 1) << r.Describe();
  EXPECT_GE(r.catches, 1) << r.Describe();
  EXPECT_TRUE(r.violations.empty()) << r.Describe();
  EXPECT_EQ(r.frames, 600) << r.Describe();
}

INSTANTIATE_TEST_SUITE_P(PlayScenes, Soak, ::testing::ValuesIn(Cases()),
                         CaseNameFrom([](const SoakCase& c) {
                           return c.scene + "_seed" + std::to_string(c.seed);
                         }));

}  // namespace
}  // namespace hh::test
