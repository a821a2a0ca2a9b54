// Whole headless runs of the chapter-one house ("gameplay") through the real input path: from
// the bedroom the player opens two doors with taps, walks into the kitchen and takes the dark key
// from the table.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "support/CaseNames.h"
#include "support/RunProgram.h"
#include "support/TestWorld.h"

namespace hh::test {
namespace {

std::string WalkInput() {
  return FixturesDir() + "/input/slice_walk_take_key.json";
}

ProgramResult RunGameplay(const std::string& input, const std::vector<std::string>& extra = {}) {
  std::vector<std::string> args = {"--headless", "--scene",    "gameplay",   "--input",
                                   input,        "--frames",   "440",        "--seed",
                                   "1",          "--data-dir", MakeTempDir()};
  args.insert(args.end(), extra.begin(), extra.end());
  return RunProgram(HH_HOLLOWHOUSE_BIN, args);
}

// The walk's input without the taps whose press time is in `times` (seconds).
std::string WalkInputWithout(const std::vector<double>& times) {
  std::ifstream in(WalkInput());
  nlohmann::json j = nlohmann::json::parse(in);
  nlohmann::json kept = nlohmann::json::array();
  for (auto& e : j["events"]) {
    bool drop = false;
    for (double t : times)
      if ((e.contains("press") || e.contains("release")) && e["time"].get<double>() >= t &&
          e["time"].get<double>() < t + 0.2)
        drop = true;
    if (!drop) kept.push_back(e);
  }
  j["events"] = kept;
  const std::string path = MakeTempDir() + "/input.json";
  std::ofstream(path) << j.dump();
  return path;
}

// The taps of the walk: the bedroom door at 1.2 s, the kitchen door at 5.0 s, the key at 6.8 s.
constexpr double kBedroomDoorTap = 1.2, kKitchenDoorTap = 5.0, kKeyTap = 6.8;

TEST(SliceWalk, OpensTwoDoorsWalksIntoTheKitchenAndTakesTheDarkKey) {
  const auto r = RunGameplay(WalkInput());
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_NE(r.output.find("SelectObject: \"KeyDark\""), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("catches (Death): 0"), std::string::npos) << r.output;
  const Vec3 p = r.SummaryPlayer();
  EXPECT_GT(p.x, 3.5f) << "inside the kitchen, past its doorway at x = 3";
  EXPECT_NEAR(p.z, -4.1f, 0.2f);
}

// Every difficulty runs the same walk: no pursuer reaches the hall or the kitchen in it.
TEST(SliceWalk, TheWalkIsTheSameInEveryMode) {
  for (const char* mode : {"0", "2", "3"}) {
    const auto r = RunGameplay(WalkInput(), {"--mode", mode});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("SelectObject: \"KeyDark\""), std::string::npos)
        << "mode " << mode << "\n"
        << r.output;
  }
}

struct BlockedCase {
  const char* name;
  std::vector<double> tapsLeftOut;
  float maxZ, maxX;  // the player ends north of / west of these (metres)
  float minZ;
};

class SliceWalkBlocked : public ::testing::TestWithParam<BlockedCase> {};

// A closed door stops the walk where it stands; the hand stays empty.
TEST_P(SliceWalkBlocked, AClosedDoorStopsTheWalk) {
  const auto& c = GetParam();
  const auto r = RunGameplay(WalkInputWithout(c.tapsLeftOut));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_NE(r.output.find("SelectObject: \"\""), std::string::npos) << r.output;
  const Vec3 p = r.SummaryPlayer();
  EXPECT_LT(p.x, c.maxX) << r.output;
  EXPECT_GT(p.z, c.minZ) << r.output;
  EXPECT_LT(p.z, c.maxZ) << r.output;
}

INSTANTIATE_TEST_SUITE_P(
    Doors, SliceWalkBlocked,
    ::testing::Values(
        // The bedroom door (wall at z = 2) stays shut: the player never leaves the bedroom.
        BlockedCase{"BedroomDoorShut", {kBedroomDoorTap}, 6.0f, 0.0f, 2.0f},
        // The kitchen door (wall at x = 3) stays shut: the walk ends in the hall.
        BlockedCase{"KitchenDoorShut", {kKitchenDoorTap}, -3.0f, 3.0f, -5.0f},
        // Both doors open, no tap on the key: the player stands by the table, hand empty.
        BlockedCase{"NoTapOnTheKey", {kKeyTap}, -3.0f, 5.0f, -5.0f}),
    CaseName());

}  // namespace
}  // namespace hh::test
