// The program's --autoplay runs: an escape ends with exit code 0 in the ending scene, the report
// lists the route, and a run that runs out of game time says where it was stuck and fails.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

#include "support/RunProgram.h"
#include "support/TestWorld.h"

namespace hh::test {
namespace {

// Each run gets its own data directory from MakeTempDir and the same mode, and the caller's
// options are appended after these. The seed is left to the caller, so a test that relies on a
// particular run must pass one.
ProgramResult Autoplay(const std::vector<std::string>& extra) {
  std::vector<std::string> args{"--headless", "--mode", "0", "--data-dir", MakeTempDir()};
  args.insert(args.end(), extra.begin(), extra.end());
  return RunProgram(HH_HOLLOWHOUSE_BIN, args);
}

TEST(AutoplayRun, TheCarEscapeEndsInTheCarEndingWithExitCodeZero) {
  const auto r = Autoplay({"--autoplay", "car", "--seed", "2"});
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_TRUE(r.Has("scene: game (")) << r.output;
  EXPECT_TRUE(r.Has("scene: final (")) << r.output;
  EXPECT_TRUE(r.Has("autoplay: car escaped to \"final\"")) << r.output;
  EXPECT_TRUE(r.Has("Level: 1")) << r.output;
}

TEST(AutoplayRun, TheReportListsTheRouteWithItsTimeCatchesAndItemsInOrder) {
  const auto r = Autoplay({"--autoplay", "bridge", "--seed", "3", "--autoplay-report"});
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_TRUE(r.Has("autoplay report:")) << r.output;
  EXPECT_TRUE(r.Has("bridge escaped")) << r.output;
  EXPECT_TRUE(r.Has("catches 0")) << r.output;
  // The board is taken only after the saw that frees it.
  const size_t saw = r.output.find("Saw, ");
  // Searching from the saw's position makes the order count: a "Wood" listed only before the saw
  // is not found. Without a saw the search starts at 0, so the two expectations below fail
  // independently.
  const size_t wood = r.output.find("Wood", saw == std::string::npos ? 0 : saw);
  EXPECT_NE(saw, std::string::npos) << r.output;
  EXPECT_NE(wood, std::string::npos) << r.output;
}

TEST(AutoplayRun, OutOfGameTimeItSaysWhereItWasStuckAndFails) {
  const auto r = Autoplay({"--autoplay", "canoe", "--seed", "1", "--autoplay-limit", "5"});
  EXPECT_EQ(r.exitCode, 3) << r.output;
  EXPECT_TRUE(r.Has("autoplay: canoe gave up after 5 s of game time")) << r.output;
  EXPECT_TRUE(r.Has("next goal: ")) << r.output;
  EXPECT_TRUE(r.Has("player at (")) << r.output;
  EXPECT_TRUE(r.Has("last plan: ")) << r.output;
  // The canoe route ends in final2, so its absence shows that the run stopped short of escaping.
  EXPECT_FALSE(r.Has("scene: final2")) << r.output;
}

// Binary mode keeps the bytes untranslated for an exact comparison. A file that cannot be opened
// reads as an empty string.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(AutoplayRun, ItsRecordingPlayedBackWithoutItGivesAByteEqualDump) {
  // The autopilot touches nothing but the input: its input alone makes the same run.
  const std::string dir = MakeTempDir();
  const auto played = Autoplay({"--autoplay", "bridge", "--seed", "4", "--record",
                                dir + "/input.json", "--dump", dir + "/played.json"});
  ASSERT_EQ(played.exitCode, 0) << played.output;
  // The match refers into played.output rather than copying it, so that string must stay alive and
  // unchanged while frames is used. For "(1234 frames)", frames[1] is "1234"; without a match the
  // size is 0.
  const std::smatch frames = [&] {
    std::smatch m;
    std::regex_search(played.output, m, std::regex(R"(\((\d+) frames\))"));
    return m;
  }();
  ASSERT_EQ(frames.size(), 2u) << played.output;
  // Seed, mode and frame count repeat the first run, so both dumps describe the same moment. The
  // new data directory keeps the first run's saved files out of the replay.
  const auto replayed = RunProgram(
      HH_HOLLOWHOUSE_BIN, {"--headless", "--scene", "game2", "--mode", "0", "--seed", "4",
                           "--data-dir", MakeTempDir(), "--input", dir + "/input.json", "--frames",
                           frames[1].str(), "--dump", dir + "/replayed.json"});
  ASSERT_EQ(replayed.exitCode, 0) << replayed.output;
  const std::string a = ReadAll(dir + "/played.json"), b = ReadAll(dir + "/replayed.json");
  // Two missing dumps would both read as empty and compare equal, so emptiness is ruled out first.
  ASSERT_FALSE(a.empty());
  EXPECT_EQ(a, b);
  std::filesystem::remove_all(dir);
}

TEST(AutoplayRun, AnUnknownRouteIsRefused) {
  const auto r = Autoplay({"--autoplay", "boat"});
  EXPECT_NE(r.exitCode, 0) << r.output;
  // No scene line at all means the route is refused before a scene is announced.
  EXPECT_FALSE(r.Has("scene: ")) << r.output;
}

}  // namespace
}  // namespace hh::test
