// The installed game: `cmake --install` to a fresh prefix, then the program run from another
// folder finds the assets beside itself; --assets still wins over them.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/RunProgram.h"
#include "support/TestWorld.h"

namespace hh::test {
namespace {

namespace fs = std::filesystem;

TEST(InstalledGame, RunsFromAnyFolderWithTheAssetsBesideItAndTheAssetsOptionStillWins) {
  const fs::path prefix = MakeTempDir();
  const auto install =
      RunProgram(HH_CMAKE_COMMAND, {"--install", HH_BUILD_DIR, "--prefix", prefix.string()});
  ASSERT_EQ(install.exitCode, 0) << install.output;
  const fs::path program = prefix / "bin/hollowhouse";
  const fs::path assets = prefix / "share/hollowhouse";
  ASSERT_TRUE(fs::is_regular_file(program));
  EXPECT_TRUE(fs::is_regular_file(assets / "build.json"));
  EXPECT_TRUE(fs::is_regular_file(assets / "scenes/gameplay.json"));
  EXPECT_TRUE(fs::is_regular_file(prefix / "share/applications/hollowhouse.desktop"));
  EXPECT_TRUE(fs::is_regular_file(prefix / "share/icons/hicolor/scalable/apps/hollowhouse.svg"));

  const std::string elsewhere = MakeTempDir();
  const std::string data = MakeTempDir();
  const auto run = RunProgram(
      program.string(), {"--headless", "--scene", "gameplay", "--frames", "60", "--data-dir", data},
      elsewhere);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(run.Has("summary: scene gameplay")) << run.output;
  EXPECT_TRUE(run.Has("60 frames")) << run.output;

  // The installed copy is what it reads: a scene taken out of it is missing, although the
  // source tree still has it.
  fs::remove(assets / "scenes/playground.json");
  const std::vector<std::string> playground = {"--headless", "--scene",    "playground", "--frames",
                                               "5",          "--data-dir", data};
  const auto missing = RunProgram(program.string(), playground, elsewhere);
  EXPECT_NE(missing.exitCode, 0) << missing.output;

  auto withAssets = playground;
  withAssets.insert(withAssets.end(), {"--assets", HH_DEFAULT_ASSETS_DIR});
  const auto chosen = RunProgram(program.string(), withAssets, elsewhere);
  EXPECT_EQ(chosen.exitCode, 0) << chosen.output;
  EXPECT_TRUE(chosen.Has("summary: scene playground")) << chosen.output;
  fs::remove_all(prefix);
}

}  // namespace
}  // namespace hh::test
