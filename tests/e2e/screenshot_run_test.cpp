// Screenshots along a run: --screenshot-at FRAME:FILE, given again and again, photographs several
// frames of one run, and a screenshot run plays its --input file as a headless run does.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/runner/OptionChecks.h"
#include "support/CaseNames.h"
#include "support/RunProgram.h"
#include "support/TestWorld.h"

namespace hh::test {
namespace {

namespace fs = std::filesystem;
// A missing --input file also ends with exit code 2, as the last test shows, so skipping on this
// value suits only runs whose options are known to be valid.
constexpr int kNoDisplay = 2;

// For a refused row, frame and file are not compared; the 0 and empty name only fill the fields.
struct ShotCase {
  const char* name;
  const char* text;
  bool ok;
  long frame;
  const char* file;
};

class ScreenshotAtValue : public ::testing::TestWithParam<ShotCase> {};

TEST_P(ScreenshotAtValue, IsReadAsAFrameThenAFile) {
  const ShotCase& c = GetParam();
  long frame = 0;
  std::string file, error;
  ASSERT_EQ(ParseScreenshotAt(c.text, frame, file, error), c.ok) << error;
  if (!c.ok) {
    // A refusal must quote the whole argument as it was typed, so a user who gave several shots
    // can tell which one was wrong.
    EXPECT_NE(error.find(c.text), std::string::npos) << error;
    return;
  }
  EXPECT_EQ(frame, c.frame);
  EXPECT_EQ(file, c.file);
}

// The first colon splits the value: "5:shots/a:b.png" is frame 5 and file "shots/a:b.png", so file
// names may contain colons. Frames count from 1, which makes 0 an error.
INSTANTIATE_TEST_SUITE_P(
    Values, ScreenshotAtValue,
    ::testing::Values(ShotCase{"plain", "30:walk.png", true, 30, "walk.png"},
                      ShotCase{"colon in the file", "5:shots/a:b.png", true, 5, "shots/a:b.png"},
                      ShotCase{"frame one", "1:a.png", true, 1, "a.png"},
                      ShotCase{"frame zero", "0:a.png", false, 0, ""},
                      ShotCase{"negative frame", "-3:a.png", false, 0, ""},
                      ShotCase{"no frame", ":a.png", false, 0, ""},
                      ShotCase{"no file", "30:", false, 0, ""},
                      ShotCase{"no colon", "30", false, 0, ""},
                      ShotCase{"words for a frame", "ten:a.png", false, 0, ""},
                      ShotCase{"frame too big", "99999999999999999999:a.png", false, 0, ""}),
    CaseName());

// A file that cannot be opened reads as an empty string, so two missing pictures would compare
// equal. Check that the files exist before comparing them.
std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ScreenshotRun : public ::testing::Test {
 protected:
  void TearDown() override { fs::remove_all(dir); }
  // Sets no --frames, so each caller decides whether to add it. The small 320 x 180 size applies
  // to every picture, which lets pictures from different runs be compared byte by byte.
  ProgramResult Game(std::vector<std::string> extra) {
    std::vector<std::string> args = {"--headless", "--scene",  "gameplay",   "--seed",
                                     "1",          "--no-ads", "--data-dir", dir + "/data",
                                     "--width",    "320",      "--height",   "180"};
    args.insert(args.end(), extra.begin(), extra.end());
    return RunProgram(HH_HOLLOWHOUSE_BIN, args);
  }
  std::string dir = MakeTempDir();
};

TEST_F(ScreenshotRun, EveryShotOfOneRunIsWrittenAndTheInputTurnsTheView) {
  const std::string turn = dir + "/turn.json";
  // The drag has to land after frame 2 and before the picture of frame 12, or one of the
  // comparisons at the end fails. At 60 frames a second, 0.05 s is three frames in.
  std::ofstream(turn) << R"({"events": [{"time": 0.05, "look": [300, 0]}]})";
  const ProgramResult still = Game({"--screenshot-at", "2:" + dir + "/still2.png",
                                    "--screenshot-at", "12:" + dir + "/still12.png"});
  if (still.exitCode == kNoDisplay) GTEST_SKIP() << "no OpenGL 3.3 context can be made here";
  ASSERT_EQ(still.exitCode, 0) << still.output;
  // --screenshot carries no frame number, so "--frames 12" is what makes this picture the
  // counterpart of still12.png.
  const ProgramResult turned = Game({"--input", turn, "--screenshot-at", "2:" + dir + "/turn2.png",
                                     "--screenshot", dir + "/turn12.png", "--frames", "12"});
  ASSERT_EQ(turned.exitCode, 0) << turned.output;
  // file_size throws when the file is missing, which also fails the test, and the lower bound
  // rules out an empty picture.
  for (const char* name : {"/still2.png", "/still12.png", "/turn2.png", "/turn12.png"})
    ASSERT_GT(fs::file_size(dir + name), 1000u) << name;
  // Before the drag both runs show the same frame; after it the turned run looks elsewhere.
  EXPECT_TRUE(Bytes(dir + "/still2.png") == Bytes(dir + "/turn2.png"));
  // Comparing inside EXPECT_FALSE keeps a failure message short; EXPECT_NE would print the bytes
  // of both pictures.
  EXPECT_FALSE(Bytes(dir + "/still12.png") == Bytes(dir + "/turn12.png"));
}

TEST_F(ScreenshotRun, ABadShotOrInputFileIsRefused) {
  const ProgramResult bad = Game({"--screenshot-at", "0:" + dir + "/a.png"});
  EXPECT_NE(bad.exitCode, 0);
  EXPECT_TRUE(bad.Has("FRAME:FILE") || bad.Has("frame of 1 or more")) << bad.output;
  const ProgramResult missing =
      Game({"--input", dir + "/none.json", "--screenshot", dir + "/a.png", "--frames", "2"});
  EXPECT_EQ(missing.exitCode, 2) << missing.output;
  EXPECT_FALSE(fs::exists(dir + "/a.png"));
}

}  // namespace
}  // namespace hh::test
