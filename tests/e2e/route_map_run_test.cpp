// Whole runs drawn as route maps: the chapter-one house gives one picture per floor (cellar,
// ground, upper storey, attic), a fixture escape counts every item taken and used, and a path
// that can never be written is refused before the run.
#include <gtest/gtest.h>

#include <filesystem>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

#include "support/CaseNames.h"
#include "support/RunProgram.h"
#include "support/TestWorld.h"

namespace hh::test {
namespace {

namespace fs = std::filesystem;

struct Picture {
  int width = 0, height = 0;
};

// The size of a PNG that decodes; 0 x 0 when it does not.
Picture ReadPicture(const fs::path& path) {
  Picture p;
  int channels = 0;
  unsigned char* data = stbi_load(path.c_str(), &p.width, &p.height, &channels, 4);
  if (!data) return {};
  stbi_image_free(data);
  return p;
}

TEST(RouteMapRun, TheHouseGivesOnePictureForEachOfItsFourFloors) {
  const std::string dir = MakeTempDir();
  const auto r = RunProgram(
      HH_HOLLOWHOUSE_BIN,
      {"--headless", "--scene", "gameplay", "--frames", "240", "--seed", "1", "--data-dir", dir,
       "--input", FixturesDir() + "/input/walk_take_key.json", "--route-map", dir + "/map.png"});
  ASSERT_EQ(r.exitCode, 0) << r.output;
  for (const char* name : {"map.png", "map-1.png", "map-2.png", "map-b1.png"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(r.Has(std::string("route map: ") + dir + "/" + name + " (gameplay, ")) << r.output;
    const Picture p = ReadPicture(fs::path(dir) / name);
    EXPECT_GT(p.width, 600);
    EXPECT_GT(p.height, 600);
  }
  EXPECT_TRUE(r.Has("(gameplay, ground floor)")) << r.output;
  EXPECT_TRUE(r.Has("(gameplay, basement 1)")) << r.output;
  EXPECT_FALSE(fs::exists(fs::path(dir) / "map-3.png"));
  fs::remove_all(dir);
}

TEST(RouteMapRun, AnEscapeCountsEveryItemTakenAndUsedAndDrawsOnlyTheSceneWalkedIn) {
  const std::string dir = MakeTempDir();
  const std::string fixtures = FixturesDir();
  const auto r =
      RunProgram(HH_HOLLOWHOUSE_BIN,
                 {"--headless", "--assets", fixtures + "/escape_assets", "--scene", "car_escape",
                  "--input", fixtures + "/input/car_escape.json", "--frames", "300", "--seed", "1",
                  "--data-dir", dir, "--route-map", dir + "/escape.png"});
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_TRUE(r.Has("scene: final (")) << r.output;
  // Two wheels, the petrol and the key: each taken, each put on the car.
  EXPECT_TRUE(r.Has("route map: scene car_escape: ")) << r.output;
  EXPECT_TRUE(r.Has(" 4 items taken, 4 used, 0 put down")) << r.output;
  EXPECT_GT(ReadPicture(fs::path(dir) / "escape.png").width, 0);
  EXPECT_FALSE(r.Has("route map: scene final")) << "the ending has no player to follow";
  fs::remove_all(dir);
}

// The line that sums up a scene's route: "route map: scene S: walked N m, ...".
std::string SceneLine(const ProgramResult& r, const std::string& scene) {
  const std::string head = "route map: scene " + scene + ": ";
  const size_t at = r.output.find(head);
  if (at == std::string::npos) return "";
  return r.output.substr(at, r.output.find('\n', at) - at);
}

struct DrawnRunCase {
  const char* name;
  std::vector<std::string> args;  // the run, without the output options
  const char* scene;
};

class DrawnRun : public ::testing::TestWithParam<DrawnRunCase> {};

// The window reads each frame as the next begins; the pictures must tell the same run.
TEST_P(DrawnRun, FollowsTheSameRouteAsAHeadlessOne) {
  const DrawnRunCase& c = GetParam();
  const std::string dir = MakeTempDir();
  auto run = [&](std::vector<std::string> extra) {
    std::vector<std::string> args = {"--headless", "--seed",     "1",
                                     "--no-ads",   "--data-dir", dir + "/data"};
    for (const std::string& a : c.args)
      args.push_back(a.starts_with("fixtures/") ? FixturesDir() + a.substr(8) : a);
    args.insert(args.end(), extra.begin(), extra.end());
    return RunProgram(HH_HOLLOWHOUSE_BIN, args);
  };
  const auto drawn = run({"--screenshot", dir + "/shot.png", "--route-map", dir + "/drawn.png"});
  if (drawn.exitCode == 2 && !drawn.Has("route map"))
    GTEST_SKIP() << "no OpenGL 3.3 context can be made here";
  ASSERT_EQ(drawn.exitCode, 0) << drawn.output;
  const auto plain = run({"--route-map", dir + "/plain.png"});
  ASSERT_EQ(plain.exitCode, 0) << plain.output;
  EXPECT_NE(SceneLine(plain, c.scene), "") << plain.output;
  EXPECT_EQ(SceneLine(drawn, c.scene), SceneLine(plain, c.scene)) << drawn.output;
  EXPECT_GT(ReadPicture(fs::path(dir) / "drawn.png").width, 0);
  fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, DrawnRun,
    ::testing::Values(DrawnRunCase{"a walk in the house",
                                   {"--scene", "gameplay", "--frames", "150", "--input",
                                    "fixtures/input/walk_take_key.json"},
                                   "gameplay"},
                      // The key that starts the car ends the scene in the frame it is used.
                      DrawnRunCase{"the car escape",
                                   {"--assets", "fixtures/escape_assets", "--scene", "car_escape",
                                    "--frames", "300", "--input", "fixtures/input/car_escape.json"},
                                   "car_escape"}),
    CaseName());

TEST(RouteMapRun, ARunThatNeverShowsThePlayerSaysSoAndFails) {
  const std::string dir = MakeTempDir();
  const auto r =
      RunProgram(HH_HOLLOWHOUSE_BIN, {"--headless", "--scene", "main", "--frames", "5",
                                      "--data-dir", dir, "--route-map", dir + "/menu.png"});
  EXPECT_EQ(r.exitCode, 1) << r.output;
  EXPECT_TRUE(r.Has("error: --route-map: the run never showed the player")) << r.output;
  EXPECT_FALSE(fs::exists(fs::path(dir) / "menu.png"));
  fs::remove_all(dir);
}

TEST(RouteMapRun, AFolderAsThePictureIsRefusedBeforeTheRun) {
  const std::string dir = MakeTempDir();
  const auto r = RunProgram(HH_HOLLOWHOUSE_BIN, {"--headless", "--scene", "gameplay", "--frames",
                                                 "5", "--data-dir", dir, "--route-map", dir});
  EXPECT_EQ(r.exitCode, 2) << r.output;
  EXPECT_TRUE(r.Has("error: --route-map: cannot write")) << r.output;
  EXPECT_FALSE(r.Has("summary:")) << r.output;
  fs::remove_all(dir);
}

}  // namespace
}  // namespace hh::test
