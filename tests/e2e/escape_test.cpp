// Whole headless runs of the two vehicle escapes through the real input path, on fixture scenes
// whose items lie within reach: taps take each item and bring it to the vehicle, the ending
// loads, and the progress file holds what the escape earned.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "support/RunProgram.h"
#include "support/SavedProgress.h"
#include "support/TestWorld.h"

namespace hh::test {
namespace {

namespace fs = std::filesystem;

ProgramResult Escape(const std::string& scene, const std::string& dataDir, const char* frames) {
  const std::string fixtures = FixturesDir();
  return RunProgram(HH_HOLLOWHOUSE_BIN,
                    {"--headless", "--assets", fixtures + "/escape_assets", "--scene", scene,
                     "--input", fixtures + "/input/" + scene + ".json", "--frames", frames,
                     "--seed", "1", "--data-dir", dataDir});
}

TEST(CarEscape, WheelsPetrolAndKeyBroughtToTheCarEndInTheCarEndingWithTheProgressSaved) {
  const std::string data = MakeTempDir();
  const auto r = Escape("car_escape", data, "300");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_TRUE(r.Has("scene: final (")) << r.output;
  EXPECT_TRUE(r.Has("summary: scene final ")) << r.output;
  EXPECT_TRUE(r.Has("Level: 1")) << r.output;
  const auto save = SavedProgress(data);
  EXPECT_EQ(save.value("Level", -1), 1) << save.dump();
  EXPECT_EQ(save.value("Achievement1", -1), 1) << save.dump();
  EXPECT_EQ(save.value("Achievement3", -1), 0) << save.dump();
  fs::remove_all(data);
}

TEST(CarEscape, WithoutTheLastTapOnTheCarTheGameStaysInTheYard) {
  const std::string data = MakeTempDir();
  const auto r = Escape("car_escape", data, "230");  // stops before the tap with the key
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_TRUE(r.Has("summary: scene car_escape ")) << r.output;
  EXPECT_TRUE(r.Has("SelectObject: \"keycar\"")) << r.output;
  EXPECT_EQ(SavedProgress(data).value("Achievement1", -1), 0);
  fs::remove_all(data);
}

TEST(CanoeEscape, ThePaddleBroughtToTheCanoeEndsInTheBoatEnding) {
  const std::string data = MakeTempDir();
  const auto r = Escape("canoe_escape", data, "120");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_TRUE(r.Has("scene: final2 (")) << r.output;
  EXPECT_TRUE(r.Has("summary: scene final2 ")) << r.output;
  EXPECT_TRUE(r.Has("game2_Final: 0")) << r.output;
  const auto save = SavedProgress(data);
  EXPECT_EQ(save.value("Level", -1), 2) << save.dump();
  EXPECT_EQ(save.value("Achievement3", -1), 1) << save.dump();
  fs::remove_all(data);
}

}  // namespace
}  // namespace hh::test
