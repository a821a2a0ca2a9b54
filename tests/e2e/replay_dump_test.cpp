// End-state dumps and recorded input: equal runs dump equal bytes, a recording fed back with
// --input replays the run (headless, and from the window), and output paths that can never be
// written are refused before the run starts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "support/CaseNames.h"
#include "support/RunProgram.h"
#include "support/TestWorld.h"

namespace hh::test {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class ReplayDump : public ::testing::Test {
 protected:
  void TearDown() override { fs::remove_all(dir); }
  // The chapter-one walk that takes the dark key, with a fresh data folder per run so no run
  // reads another's save file.
  ProgramResult Walk(const std::string& input, const std::string& seed, const std::string& dump,
                     std::vector<std::string> extra = {}, bool window = false) {
    std::vector<std::string> args = {"--scene",  "gameplay", "--input",    input,
                                     "--frames", "440",      "--seed",     seed,
                                     "--dump",   dump,       "--data-dir", dir + "/data" + dump};
    if (!window) args.insert(args.begin(), "--headless");
    args.insert(args.end(), extra.begin(), extra.end());
    return RunProgram(HH_HOLLOWHOUSE_BIN, args);
  }
  std::string Out(const std::string& name) const { return dir + "/" + name; }
  std::string walkInput = FixturesDir() + "/input/slice_walk_take_key.json";
  std::string dir = MakeTempDir();
};

TEST_F(ReplayDump, TwoEqualRunsGiveByteEqualDumpsOfTheWholeEndState) {
  const ProgramResult a = Walk(walkInput, "1", Out("a.json"));
  const ProgramResult b = Walk(walkInput, "1", Out("b.json"));
  ASSERT_EQ(a.exitCode, 0) << a.output;
  ASSERT_EQ(b.exitCode, 0) << b.output;
  const std::string text = ReadAll(Out("a.json"));
  EXPECT_EQ(text, ReadAll(Out("b.json")));

  const nlohmann::json j = nlohmann::json::parse(text);
  EXPECT_EQ(j["scene"], "gameplay");
  EXPECT_EQ(j["frames"], 440);
  EXPECT_EQ(j["catches"], 0);
  EXPECT_EQ(j["held"], j["shared"]["SelectObject"]);
  EXPECT_FALSE(j["held"].get<std::string>().empty()) << "the walk ends holding the key";
  ASSERT_TRUE(j["shared"].contains("CODEnumberGenerate"));
  ASSERT_TRUE(j["objects"].contains("FPSController")) << text.substr(0, 2000);
  const nlohmann::json& player = j["objects"]["FPSController"];
  EXPECT_EQ(player["position"].size(), 3u);
  EXPECT_EQ(player["rotation"].size(), 4u);
  EXPECT_EQ(player["active"], true);
  // The gift icon is on the play overlay and stays: a run without a person playing asks the
  // network nothing, so its answer cannot make two equal runs differ.
  ASSERT_TRUE(j["objects"].contains("Canvas/IcoPresent"));
  EXPECT_EQ(j["objects"]["Canvas/IcoPresent"]["active"], true);
  // Floats in their shortest form: the mouse sensitivity 0.4 reads "0.4", not 0.4000000059604645.
  EXPECT_NE(text.find("\"Sensitivity\": 0.4,"), std::string::npos);
}

TEST_F(ReplayDump, ADifferentSeedGivesADifferentDump) {
  ASSERT_EQ(Walk(walkInput, "1", Out("a.json")).exitCode, 0);
  ASSERT_EQ(Walk(walkInput, "2", Out("b.json")).exitCode, 0);
  EXPECT_NE(ReadAll(Out("a.json")), ReadAll(Out("b.json")));
}

TEST_F(ReplayDump, AHeadlessRunRecordedAndReplayedGivesAByteEqualDump) {
  const ProgramResult run = Walk(walkInput, "1", Out("run.json"), {"--record", Out("rec.json")});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const nlohmann::json rec = nlohmann::json::parse(ReadAll(Out("rec.json")));
  ASSERT_TRUE(rec["events"].is_array());
  EXPECT_GE(rec["events"].size(), 17u) << rec.dump(1);  // the walk's looks, stick moves and taps

  const ProgramResult replay = Walk(Out("rec.json"), "1", Out("replay.json"));
  ASSERT_EQ(replay.exitCode, 0) << replay.output;
  EXPECT_EQ(ReadAll(Out("run.json")), ReadAll(Out("replay.json")));
}

// The window takes the walk's file through the same input queue the SDL events enter (a test
// cannot move a finger); the recording of that window run, replayed headless, ends the same.
TEST_F(ReplayDump, AWindowRunRecordedAndReplayedHeadlessGivesTheSameDump) {
  const ProgramResult window = Walk(walkInput, "1", Out("window.json"),
                                    {"--record", Out("rec.json"), "--no-ads"}, /*window=*/true);
  if (window.exitCode == 2 && window.Has("window")) GTEST_SKIP() << window.output;
  ASSERT_EQ(window.exitCode, 0) << window.output;
  const ProgramResult replay = Walk(Out("rec.json"), "1", Out("replay.json"), {"--no-ads"});
  ASSERT_EQ(replay.exitCode, 0) << replay.output;
  const std::string windowDump = ReadAll(Out("window.json"));
  EXPECT_FALSE(windowDump.empty());
  EXPECT_EQ(windowDump, ReadAll(Out("replay.json")));
}

struct RefusedOutput {
  std::string name;
  std::string option;
  std::string path;  // under the test's folder; "blocker" is a regular file there
  std::string why;
};

class RefusedOutputs : public ::testing::TestWithParam<RefusedOutput> {
 protected:
  void TearDown() override { fs::remove_all(dir); }
  std::string dir = MakeTempDir();
};

TEST_P(RefusedOutputs, AreRefusedBeforeTheRunWithTheOptionAndThePath) {
  std::ofstream(dir + "/blocker") << "a file, not a folder";
  fs::create_directories(dir + "/folder");
  const std::string path = dir + "/" + GetParam().path;
  const ProgramResult r =
      RunProgram(HH_HOLLOWHOUSE_BIN, {"--headless", "--scene", "playground", "--frames", "5",
                                      "--data-dir", dir + "/data", GetParam().option, path});
  EXPECT_EQ(r.exitCode, 2) << r.output;
  EXPECT_TRUE(
      r.Has("error: " + GetParam().option + ": cannot write " + path + ": " + GetParam().why))
      << r.output;
  EXPECT_FALSE(r.Has("summary:")) << "refused before any frame ran\n" << r.output;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedOutputs,
    ::testing::Values(RefusedOutput{"DumpIntoAFolder", "--dump", "folder", "it is a folder"},
                      RefusedOutput{"DumpUnderAFile", "--dump", "blocker/end.json",
                                    "its folder cannot be made"},
                      RefusedOutput{"RecordIntoAFolder", "--record", "folder", "it is a folder"},
                      RefusedOutput{"RecordUnderAFile", "--record", "blocker/in.json",
                                    "its folder cannot be made"}),
    CaseName());

}  // namespace
}  // namespace hh::test
