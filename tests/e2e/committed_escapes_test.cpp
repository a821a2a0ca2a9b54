// The committed escapes (tests/fixtures/escapes, made by scripts/record-escapes.sh from autopilot
// runs): each plays back with --input alone, no autopilot, from the start of its chapter in
// Ghost mode, and ends in its ending scene with the progress file written. A change to the
// levels can make a recording miss; record them again with that one script.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "support/CaseNames.h"
#include "support/RunProgram.h"
#include "support/SavedProgress.h"
#include "support/TestWorld.h"

namespace hh::test {
namespace {

namespace fs = std::filesystem;

struct RecordedEscape {
  const char* name;         // the route, and the file's name
  const char* scene;        // where it starts
  const char* ending;       // where it ends
  const char* achievement;  // what the progress file gains
};

class CommittedEscape : public ::testing::TestWithParam<RecordedEscape> {};

TEST_P(CommittedEscape, PlaysBackToTheEndingSceneWithTheProgressSaved) {
  const RecordedEscape& c = GetParam();
  const std::string data = MakeTempDir();
  const std::string input = FixturesDir() + "/escapes/" + c.name + ".json";
  ASSERT_TRUE(fs::exists(input)) << input;
  // The recordings were made with seed 1 (the scatter of the items and the door code).
  const auto r = RunProgram(HH_HOLLOWHOUSE_BIN,
                            {"--headless", "--scene", c.scene, "--mode", "0", "--seed", "1",
                             "--input", input, "--frames", "24000", "--data-dir", data});
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_TRUE(r.Has(std::string("scene: ") + c.ending + " (")) << r.output;
  EXPECT_TRUE(r.Has(std::string("summary: scene ") + c.ending + " ")) << r.output;
  const nlohmann::json save = SavedProgress(data);
  EXPECT_EQ(save.value(c.achievement, -1), 1) << save.dump();
  fs::remove_all(data);
}

INSTANTIATE_TEST_SUITE_P(
    Recordings, CommittedEscape,
    ::testing::Values(RecordedEscape{"car", "game", "final", "Achievement1"},
                      RecordedEscape{"canoe", "game2", "final2", "Achievement3"},
                      RecordedEscape{"bridge", "game2", "final2", "Achievement2"}),
    CaseName());

}  // namespace
}  // namespace hh::test
