// The progress file: first run, partial and broken files, unknown members, the float round trip
// and failed writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>

#include "core/VariblesGlobal.h"
#include "persistence/SaveLoadG.h"
#include "platform/Storage.h"
#include "support/TestWorld.h"

namespace hh::test {
namespace {

namespace fs = std::filesystem;
using V = VariblesGlobal;

// The progress tests read and write one save file in the fixture's data folder and compare it with
// the VariblesGlobal statics. A test starts the store by loading this one-object scene and running
// a frame, or calls SaveLoadG::LoadData and SaveData directly. The statics belong to the process,
// not to a world or engine, so a test that repeats a load or plays a restart resets them first.
constexpr const char* kScene = R"({"scene": "t", "objects": [
  {"name": "Progress", "scripts": [{"type": "SaveLoadG"}]}]})";

class Progress : public ::testing::Test {
 protected:
  std::string Path() { return w.dataDir() + "/progress/save.txt.json"; }
  std::string Text() {
    std::string s;
    EXPECT_TRUE(ReadTextFile(Path(), s));
    return s;
  }
  // The folder comes first because ofstream makes no directories. Binary mode keeps the bytes
  // exact, so a test can compare the file with this text afterwards, and the temporary stream is
  // closed by the end of the statement.
  void Write(const std::string& text) {
    fs::create_directories(w.dataDir() + "/progress");
    std::ofstream(Path(), std::ios::binary) << text;
  }
  // Starts the progress store as a scene does.
  void StartStore() {
    // A failed ASSERT leaves only this helper; the calling test still runs on to its own checks.
    ASSERT_TRUE(w.Load(kScene));
    w.Step(1);
  }
  TestWorld w;
};

TEST_F(Progress, FirstRunCreatesTheFileWithTheInitialValuesInOrder) {
  EXPECT_FALSE(fs::exists(Path()));
  StartStore();
  const std::string text = Text();
  // Checked on the raw text with its comma, so the digits must end there: the float widened to
  // double would print as 0.4000000059604645.
  EXPECT_NE(text.find("\"Sensitivity\": 0.4,"), std::string::npos) << text;
  // ordered_json keeps the members in file order; plain json sorts them by name, which would hide
  // the order under test.
  const auto j = nlohmann::ordered_json::parse(text);
  std::vector<std::string> keys;
  for (auto& [k, v] : j.items()) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{"Sensitivity", "Level", "Achievement1", "Achievement2",
                                            "Achievement3", "Achievement4"}));
  EXPECT_EQ(j["Level"], 0);
  for (const char* a : {"Achievement1", "Achievement2", "Achievement3", "Achievement4"}) {
    // The comparison with 0 below would also accept 0.0, so the integer type is checked apart.
    EXPECT_TRUE(j[a].is_number_integer()) << a;
    EXPECT_EQ(j[a], 0) << a;
  }
}

TEST_F(Progress, FullFileIsLoadedAndWrittenBack) {
  // The members are out of the store's order and have no space after the colons, so finding
  // "Sensitivity": 0.7 with a space at the end proves a rewrite.
  Write(R"({"Achievement4":1,"Level":2,"Sensitivity":0.7,"Achievement1":1,"Achievement2":0,)"
        R"("Achievement3":1})");
  StartStore();
  EXPECT_EQ(V::Sensitivity, 0.7f);
  EXPECT_EQ(V::Level, 2);
  EXPECT_EQ(V::Achievement1, 1);
  EXPECT_EQ(V::Achievement2, 0);
  EXPECT_EQ(V::Achievement3, 1);
  EXPECT_EQ(V::Achievement4, 1);
  // The load ends with a save: the file is rewritten in the store's own layout.
  EXPECT_NE(Text().find("\"Sensitivity\": 0.7"), std::string::npos) << Text();
}

TEST_F(Progress, FileWithoutLevelLoadsOnlyTheSensitivityAndIsNotRewritten) {
  const std::string file = R"({"Sensitivity": 0.55, "Achievement1": 1, "Achievement2": 1})";
  Write(file);
  // 3 is neither the initial value nor in the file, so a load that reset Level would show.
  V::Level = 3;
  V::Achievement1 = 0;
  StartStore();
  EXPECT_EQ(V::Sensitivity, 0.55f);
  EXPECT_EQ(V::Level, 3);
  EXPECT_EQ(V::Achievement1, 0);
  EXPECT_EQ(V::Achievement2, 0);
  EXPECT_EQ(Text(), file);
}

// A member that does not parse ends the load there: earlier fields keep their new values.
TEST_F(Progress, LoadStopsAtTheFirstBadMember) {
  // Each row gives the values expected after the load. In the second, 0.6 is taken, 2.5 is no
  // integer, and the valid Achievement1 after it is not reached. 99999999999 is beyond a 32-bit
  // int, and a missing Sensitivity stops the load like a bad one.
  const struct {
    const char* file;
    float sensitivity;
    int level, achievement1;
  } cases[] = {
      {R"({"Sensitivity": "soft", "Level": 2})", 0.4f, 0, 0},
      {R"({"Sensitivity": 0.6, "Level": 2.5, "Achievement1": 1})", 0.6f, 0, 0},
      {R"({"Sensitivity": 0.6, "Level": 2, "Achievement1": "yes"})", 0.6f, 2, 0},
      {R"({"Sensitivity": 0.6, "Level": 99999999999, "Achievement1": 1})", 0.6f, 0, 0},
      {R"({"Level": 2, "Achievement1": 1})", 0.4f, 0, 0},
      // Sensitivities no settings panel makes: the first look drag would make the player NaN,
      // and a NaN is written back as null.
      {R"({"Sensitivity": "nan", "Level": 2})", 0.4f, 0, 0},
      {R"({"Sensitivity": "inf", "Level": 2})", 0.4f, 0, 0},
      {R"({"Sensitivity": "-inf", "Level": 2})", 0.4f, 0, 0},
      {R"({"Sensitivity": 3e38, "Level": 2})", 0.4f, 0, 0},
      {R"({"Sensitivity": 0, "Level": 2})", 0.4f, 0, 0},
      {R"({"Sensitivity": -0.5, "Level": 2})", 0.4f, 0, 0},
      {R"({"Sensitivity": 10.5, "Level": 2})", 0.4f, 0, 0},
      {R"({"Sensitivity": 3, "Level": 2})", 3.0f, 2, 0},
  };
  for (auto& c : cases) {
    // Without the reset, the Level 2 loaded by the third row would leak into the fourth, which
    // expects 0.
    V::ResetToInitial();
    Write(c.file);
    SaveLoadG::LoadData(w.engine());
    EXPECT_EQ(V::Sensitivity, c.sensitivity) << c.file;
    EXPECT_EQ(V::Level, c.level) << c.file;
    EXPECT_EQ(V::Achievement1, c.achievement1) << c.file;
    EXPECT_EQ(Text(), c.file);
  }
}

TEST_F(Progress, BrokenFileLoadsNothingAndStaysAsItWas) {
  // The array and null are valid JSON but not objects. The empty file must stay empty: it does not
  // count as a first run, which would fill in the initial values.
  for (const char* file : {"{\"Sensitivity\": 0.9, ", "[0.9, 2]", "", "null"}) {
    V::ResetToInitial();
    Write(file);
    StartStore();
    EXPECT_EQ(V::Sensitivity, 0.4f) << file;
    EXPECT_EQ(V::Level, 0) << file;
    EXPECT_EQ(Text(), file);
  }
}

TEST_F(Progress, UnknownMembersSurviveEverySave) {
  Write(R"({"Sensitivity": 0.4, "Level": 1, "Achievement1": 0, "Achievement2": 0,
            "Achievement3": 0, "Achievement4": 0, "Coins": 12, "Name": "Ann"})");
  StartStore();
  V::Achievement4 = 1;
  SaveLoadG::SaveData(w.engine());
  const auto j = nlohmann::json::parse(Text());
  EXPECT_EQ(j["Coins"], 12);
  EXPECT_EQ(j["Name"], "Ann");
  EXPECT_EQ(j["Achievement4"], 1);
  EXPECT_EQ(j["Level"], 1);
}

TEST_F(Progress, SensitivityRoundTripsThroughARestart) {
  // The last value carries the rounding of two additions, so it need not be the float nearest a
  // short decimal; the comparison below is exact.
  for (float s : {0.45f, 0.05f, 1.0f, 0.4f + 0.05f + 0.05f}) {
    V::Sensitivity = s;
    SaveLoadG::SaveData(w.engine());
    // Clears the static, so only the load can bring the value back.
    V::ResetToInitial();
    SaveLoadG::LoadData(w.engine());
    EXPECT_EQ(V::Sensitivity, s);
  }
  V::Sensitivity = 0.45f;
  SaveLoadG::SaveData(w.engine());
  EXPECT_NE(Text().find("\"Sensitivity\": 0.45,"), std::string::npos) << Text();
  // A new engine over the same data folder is a program restart.
  V::ResetToInitial();
  EngineConfig c = w->config();
  c.dataDir = w.dataDir();
  Engine restarted(c);
  restarted.logSink = [](const std::string&) {};
  ASSERT_TRUE(restarted.LoadSceneJson(nlohmann::json::parse(kScene), "t.json", nullptr));
  restarted.Frame(1.0f / 60);
  EXPECT_EQ(V::Sensitivity, 0.45f);
}

TEST_F(Progress, FailedWriteKeepsTheOldFileAndTheGameGoesOn) {
  StartStore();
  const std::string before = Text();
  // A directory under that name stops the write even for a root user, whom folder permissions
  // would not.
  fs::create_directories(Path() + ".tmp");  // the temporary file cannot be made
  V::Level = 2;
  V::Sensitivity = 0.8f;
  SaveLoadG::SaveData(w.engine());
  EXPECT_EQ(Text(), before);
  EXPECT_EQ(V::Level, 2);  // memory is untouched
  w.Step(3);
}

TEST_F(Progress, MissingProgressFolderIsCreatedOnTheFirstSave) {
  EXPECT_FALSE(fs::exists(w.dataDir() + "/progress"));
  SaveLoadG::SaveData(w.engine());
  EXPECT_TRUE(fs::is_regular_file(Path()));
}

TEST_F(Progress, LoadWithoutAFileChangesNothingAndWritesNothing) {
  // Differs from the initial 0, so a load that fell back to defaults would be seen.
  V::Level = 1;
  SaveLoadG::LoadData(w.engine());
  EXPECT_EQ(V::Level, 1);
  EXPECT_FALSE(fs::exists(Path()));
}

// A save file that cannot be read at all is "not valid JSON": the load ends silently and the
// file stays as it was; the next save keeps it beside the new file instead of overwriting it.
struct UnreadableCase {
  const char* what;
  void (*make)(const std::string& path);
  bool regular;  // a regular file, whose bytes the kept file still holds
};

void WriteFile(const std::string& path, const std::string& text) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

const UnreadableCase kUnreadable[] = {
    {"nested 100000 deep",
     [](const std::string& p) {
       // The brackets balance, so only the depth is the trouble: a parser that recurses per level
       // could run out of stack.
       WriteFile(p,
                 "{\"Sensitivity\": " + std::string(100000, '[') + std::string(100000, ']') + "}");
     },
     true},
    {"larger than a save file can be",
     [](const std::string& p) {
       // 2 << 20 is 2097152 bytes of padding in otherwise valid JSON; a load that accepted it
       // would show 0.9 instead of 0.4.
       WriteFile(p, "{\"Sensitivity\": 0.9, \"Pad\": \"" + std::string(2 << 20, 'x') + "\"}");
     },
     true},
    {"a FIFO",
     [](const std::string& p) {
       fs::create_directories(fs::path(p).parent_path());
       // Opening a FIFO to read blocks until a writer comes, so a plain read of the save would
       // hang the game.
       ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0);
     },
     false},
    {"a link to the zero device",
     [](const std::string& p) {
       fs::create_directories(fs::path(p).parent_path());
       // The device never reaches an end of file, so reading until the end would not finish.
       fs::create_symlink("/dev/zero", p);
     },
     false},
};

// Progress is already a Test, so only the parameter interface is added; TestWithParam would bring
// in a second Test base.
class UnreadableSave : public Progress, public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableSave, LoadsNothingAndIsKeptBesideTheNextSave) {
  GetParam().make(Path());
  std::string before;
  // Only regular files are read here, as Text() could block on the FIFO or never finish on the
  // device.
  if (GetParam().regular) before = Text();
  StartStore();  // the game starts and plays
  w.Step(10);
  EXPECT_EQ(V::Sensitivity, 0.4f);
  EXPECT_EQ(V::Level, 0);
  // Loading alone moves nothing; the file is set aside only by the save below.
  EXPECT_FALSE(fs::exists(Path() + ".unreadable"));
  if (GetParam().regular) {
    EXPECT_EQ(Text(), before);
  }
  V::Level = 2;
  SaveLoadG::SaveData(w.engine());
  const auto j = nlohmann::json::parse(Text());
  EXPECT_EQ(j["Level"], 2);
  EXPECT_EQ(j["Sensitivity"], 0.4);
  const std::string kept = Path() + ".unreadable";
  // symlink_status looks at the entry itself, so a kept link counts as a link, whatever it points
  // to.
  ASSERT_TRUE(fs::exists(fs::symlink_status(kept))) << kept;
  if (GetParam().regular) {
    std::string text;
    ASSERT_TRUE(ReadTextFile(kept, text));
    EXPECT_EQ(text, before);
  }
  // Later saves start from the new file; the kept one stays.
  V::Level = 1;
  SaveLoadG::SaveData(w.engine());
  EXPECT_EQ(nlohmann::json::parse(Text())["Level"], 1);
  EXPECT_TRUE(fs::exists(fs::symlink_status(kept)));
}

INSTANTIATE_TEST_SUITE_P(Table, UnreadableSave, ::testing::ValuesIn(kUnreadable),
                         [](const auto& info) {
                           // Test names may not hold spaces, so only letters and digits stay: "a
                           // FIFO" becomes "aFIFO". The names must still differ after that.
                           std::string n;
                           for (char ch : std::string(info.param.what))
                             if (std::isalnum(static_cast<unsigned char>(ch))) n += ch;
                           return n;
                         });

TEST_F(Progress, ButtonsCanSaveAndLoad) {
  StartStore();
  SceneObject* p = w.Find("Progress");
  V::Level = 2;
  ASSERT_TRUE(w->CallOperation(*p, "SaveData"));
  // Overwrites the saved 2 in memory, so the final check can pass only if LoadData read the file.
  V::Level = 0;
  ASSERT_TRUE(w->CallOperation(*p, "LoadData"));
  EXPECT_EQ(V::Level, 2);
}

}  // namespace
}  // namespace hh::test
