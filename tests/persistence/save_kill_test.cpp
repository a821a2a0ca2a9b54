// The crash-safe save under kill -9: a process saving the progress file over and over is killed
// at random points, and the file is always one whole save, old or new; the temporary file such a
// kill leaves is gone at the next start, and the save still loads.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "core/VariblesGlobal.h"
#include "persistence/SaveLoadG.h"
#include "platform/Engine.h"
#include "platform/Storage.h"
#include "support/TestWorld.h"

namespace hh::test {
namespace {

namespace fs = std::filesystem;

constexpr int kKills = 40;
// On a loaded machine a run of kills may miss one of the two outcomes by chance: more rounds are
// played until both are seen, up to this many.
constexpr int kMaxKills = 400;
// A member the saves keep as they found it, large enough that a save takes a while to write.
const std::string kNotes(256 * 1024, 'n');

// Saves forever: every save raises "Version" and names the round it was made in. A byte on
// `ready` says the saving starts, so the kill's delay does not count the fork's own start.
[[noreturn]] void SaveForever(const std::string& dir, int round, int ready) {
  JsonFileStore store;
  store.SetDir(dir);
  const char go = 1;
  (void)!::write(ready, &go, 1);
  for (int version = 1;; ++version) {
    auto w = store.OpenWriter(SaveLoadG::kRootName);
    w.SetInt("Round", round);
    w.SetInt("Version", version);
    w.Commit();
  }
}

TEST(SaveKill, AKilledSaveLeavesTheOldFileOrTheNewOneNeverATornOne) {
  const std::string dir = MakeTempDir();
  const std::string path = dir + "/save.txt.json";
  ASSERT_TRUE(AtomicWriteFile(path, nlohmann::json{{"Notes", kNotes}, {"Round", -1}}.dump()));
  // Kills land from early in the first save to a few saves in, whatever this machine's (or a
  // sanitizer's) speed: the time of one save is measured first.
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 3; ++i) {
    JsonFileStore store;
    store.SetDir(dir);
    auto w = store.OpenWriter(SaveLoadG::kRootName);
    w.SetInt("Round", -1);
    ASSERT_TRUE(w.Commit());
  }
  const auto oneSave = std::chrono::duration_cast<std::chrono::microseconds>(
                           std::chrono::steady_clock::now() - start) /
                       3;
  std::uniform_int_distribution<int64_t> killAfter(oneSave.count() / 5, oneSave.count() * 3);
  std::mt19937 rng(7);
  int lastRound = -1, newFiles = 0, tornWindows = 0;
  for (int round = 0; round < kMaxKills && (round < kKills || newFiles == 0 || tornWindows == 0);
       ++round) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) SaveForever(dir, round, ready[1]);
    ::close(ready[1]);  // a saver that dies before its byte ends the read instead of hanging it
    char go = 0;
    const bool started = ::read(ready[0], &go, 1) == 1;
    ::close(ready[0]);
    ASSERT_TRUE(started) << "kill " << round << ": the saver never started";
    std::this_thread::sleep_for(std::chrono::microseconds(killAfter(rng)));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);

    std::string text;
    ASSERT_TRUE(ReadTextFile(path, text)) << "kill " << round;
    const auto j = nlohmann::json::parse(text, nullptr, false);
    ASSERT_TRUE(j.is_object()) << "kill " << round << ": torn file of " << text.size() << " bytes";
    EXPECT_EQ(j.value("Notes", ""), kNotes) << "kill " << round;
    const int madeIn = j.value("Round", -2);
    EXPECT_TRUE(madeIn == round || madeIn == lastRound)
        << "kill " << round << ": a save of round " << madeIn;
    if (madeIn == round) ++newFiles;
    lastRound = madeIn;
    if (fs::exists(path + ".tmp")) ++tornWindows;
  }
  // The kills found both outcomes: some after a finished save, some in the middle of one.
  EXPECT_GT(newFiles, 0);
  EXPECT_GT(tornWindows, 0);
  fs::remove_all(dir);
}

TEST(SaveKill, TheTemporaryFileOfAKilledSaveIsRemovedAtTheNextStart) {
  const std::string dataDir = MakeTempDir();
  fs::create_directories(dataDir + "/progress");
  const std::string save = dataDir + "/progress/save.txt.json";
  const std::string whole = R"({"Sensitivity": 0.7, "Level": 2, "Achievement1": 1,
    "Achievement2": 0, "Achievement3": 0, "Achievement4": 0})";
  std::ofstream(save) << whole;
  std::ofstream(save + ".tmp") << R"({"Sensitivity": 0.7, "Lev)";
  std::ofstream(dataDir + "/prefs.json.tmp") << R"({"rew)";
  std::ofstream(dataDir + "/progress/notes.txt") << "not ours to remove";

  VariblesGlobal::ResetToInitial();
  EngineConfig c;
  c.dataDir = dataDir;
  Engine engine(c);
  EXPECT_FALSE(fs::exists(save + ".tmp"));
  EXPECT_FALSE(fs::exists(dataDir + "/prefs.json.tmp"));
  EXPECT_TRUE(fs::exists(dataDir + "/progress/notes.txt"));
  std::string text;
  ASSERT_TRUE(ReadTextFile(save, text));
  EXPECT_EQ(text, whole);
  SaveLoadG::LoadData(engine);
  EXPECT_EQ(VariblesGlobal::Level, 2);
  EXPECT_EQ(VariblesGlobal::Sensitivity, 0.7f);
  fs::remove_all(dataDir);
}

}  // namespace
}  // namespace hh::test
