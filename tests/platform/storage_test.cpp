// Storage: integer preferences across engines, the JSON object file store (unknown members
// stay, floats in their shortest form) and atomic writes that leave the old file on failure.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/Storage.h"
#include "support/TestWorld.h"

namespace hh::test {
namespace {

namespace fs = std::filesystem;

// A failed read is recorded as a non-fatal failure that names the path. The caller then goes on
// with whatever is in s, so the comparisons after it still run.
std::string Slurp(const std::string& path) {
  std::string s;
  EXPECT_TRUE(ReadTextFile(path, s)) << path;
  return s;
}

// The parent folder is made first because an ofstream creates a missing file but not missing
// folders. Opening truncates, so a second call on the same path replaces the text. The unnamed
// stream closes at the end of the statement, so the next read sees the whole text.
void Spit(const std::string& path, const std::string& text) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// GoogleTest builds a new fixture object for each test, so MakeTempDir runs anew every time and
// TearDown removes what that one test wrote.
class Storage : public ::testing::Test {
 protected:
  void TearDown() override { fs::remove_all(dir); }
  std::string dir = MakeTempDir();
};

TEST_F(Storage, IntegerPreferencesPersistAcrossEnginesOfOneDataFolder) {
  EngineConfig c;
  c.dataDir = dir;
  c.language = "English";
  {
    // The inner block destroys this engine before the second one is built, so the values found
    // later have to come from the data folder.
    Engine first(c);
    EXPECT_FALSE(first.prefs().Has("reward"));
    EXPECT_EQ(first.prefs().GetInt("reward"), 0);
    EXPECT_EQ(first.prefs().GetInt("reward", 5), 5);
    first.prefs().SetInt("reward", 2);
    first.prefs().SetInt("volume", -7);
  }
  Engine second(c);
  EXPECT_TRUE(second.prefs().Has("reward"));
  EXPECT_EQ(second.prefs().GetInt("reward"), 2);
  EXPECT_EQ(second.prefs().GetInt("volume"), -7);
  second.prefs().SetInt("reward", 0);
  // The second engine is still alive here, so its zero must be visible without waiting for its
  // destructor. The fallback of 9 tells a stored 0 from a missing member.
  Engine third(c);
  EXPECT_EQ(third.prefs().GetInt("reward", 9), 0);
  // Another data folder knows nothing of it.
  EngineConfig other = c;
  other.dataDir = dir + "/elsewhere";
  Engine fourth(other);
  EXPECT_FALSE(fourth.prefs().Has("reward"));
}

TEST_F(Storage, BrokenPreferencesFileReadsAsEmpty) {
  // Three ways to be broken: text that does not parse, valid JSON that is not an object, and an
  // object with one member of the wrong type. Only the last has a usable member, so "ok" reads as
  // 3 there and as the default 0 in the other two.
  for (const char* text : {"{not json", "[1, 2]", R"({"reward": "one", "ok": 3})"}) {
    Spit(dir + "/prefs.json", text);
    Preferences p;
    p.SetDir(dir);
    EXPECT_FALSE(p.Has("reward")) << text;
    EXPECT_EQ(p.GetInt("ok"), std::string(text).find("ok") != std::string::npos ? 3 : 0);
  }
}

TEST_F(Storage, WriterKeepsMembersItDoesNotKnowAndReplacesTheOnesItSets) {
  JsonFileStore store;
  store.SetDir(dir + "/progress");
  EXPECT_FALSE(store.Exists("save.txt"));
  // The file is in place before OpenWriter, which has to load it for the unknown members to
  // survive the commit.
  Spit(store.PathOf("save.txt"), R"({"Other": {"deep": [1, 2]}, "Level": 1, "Note": "hi"})");
  auto w = store.OpenWriter("save.txt");
  w.SetInt("Level", 2);
  w.SetFloat("Sensitivity", 0.4f);
  ASSERT_TRUE(w.Commit());
  const auto j = nlohmann::json::parse(Slurp(store.PathOf("save.txt")));
  // Compared as parsed values, so the writer may indent nested members as it likes.
  EXPECT_EQ(j["Other"], nlohmann::json::parse(R"({"deep": [1, 2]})"));
  EXPECT_EQ(j["Note"], "hi");
  EXPECT_EQ(j["Level"], 2);
  // The extension is added to the full name, even when that name already has one.
  EXPECT_EQ(store.PathOf("save.txt"), dir + "/progress/save.txt.json");
  // Members keep the file's order; new ones go at the end.
  const std::string text = Slurp(store.PathOf("save.txt"));
  // The raw text is searched because nlohmann::json sorts object keys by default, so j cannot show
  // the order in the file.
  EXPECT_LT(text.find("Other"), text.find("Level"));
  EXPECT_LT(text.find("Note"), text.find("Sensitivity"));
}

TEST_F(Storage, WriterOverABrokenFileStartsEmpty) {
  JsonFileStore store;
  store.SetDir(dir);
  Spit(store.PathOf("save.txt"), "{broken");
  auto w = store.OpenWriter("save.txt");
  EXPECT_TRUE(w.object().empty());
}

// Floats are written in their shortest form and read back as the same float.
TEST_F(Storage, FloatsAreWrittenShortAndReadBackExactly) {
  JsonFileStore store;
  store.SetDir(dir);
  // Each round writes over the file of the round before, so SetFloat also replaces an existing
  // "v".
  for (float f : {0.4f, 0.45f, 0.05f, 1.0f, 0.1f + 0.2f, 123.456f, -2.5f, 1e-7f}) {
    auto w = store.OpenWriter("f");
    w.SetFloat("v", f);
    ASSERT_TRUE(w.Commit());
    auto r = store.OpenReader("f");
    ASSERT_TRUE(r);
    const std::string text = r->ReadText("v").value();
    // Exact equality is intended: the shortest text must still parse to the very same float.
    EXPECT_EQ(std::stof(text), f) << text;
    // A float widened to double and printed in full would break this limit: 0.4f would become
    // 0.4000000059604645, which is 18 characters.
    EXPECT_LE(text.size(), 13u) << text;
  }
  auto w = store.OpenWriter("f");
  w.SetFloat("v", 0.4f);
  w.Commit();
  // The newline right after 0.4 shows that no further digits follow, and that the closing brace
  // stands on its own line.
  EXPECT_NE(Slurp(store.PathOf("f")).find("\"v\": 0.4\n"), std::string::npos);
}

TEST_F(Storage, ReaderFailsOnMissingOrBrokenFilesAndReadsMembersAsText) {
  JsonFileStore store;
  store.SetDir(dir);
  EXPECT_FALSE(store.OpenReader("none"));
  // The first two do not parse; the other three are valid JSON whose top level is not an object,
  // and the reader must refuse those as well.
  for (const char* bad : {"", "{", "[1]", "\"text\"", "12"}) {
    Spit(store.PathOf("bad"), bad);
    EXPECT_FALSE(store.OpenReader("bad")) << bad;
  }
  Spit(store.PathOf("good"), R"({"i": 2, "f": 0.45, "s": "0.4", "b": true})");
  auto r = store.OpenReader("good");
  ASSERT_TRUE(r);
  // Numbers and booleans come back as their JSON text and strings without their quotes. A missing
  // member is nullopt, so it cannot be mistaken for an empty string.
  EXPECT_EQ(r->ReadText("i"), "2");
  EXPECT_EQ(r->ReadText("f"), "0.45");
  EXPECT_EQ(r->ReadText("s"), "0.4");
  EXPECT_EQ(r->ReadText("b"), "true");
  EXPECT_EQ(r->ReadText("missing"), std::nullopt);
}

TEST_F(Storage, AtomicWriteCreatesTheFolderAndLeavesNoTemporaryFile) {
  const std::string path = dir + "/a/b/file.json";
  ASSERT_TRUE(AtomicWriteFile(path, "one"));
  EXPECT_EQ(Slurp(path), "one");
  ASSERT_TRUE(AtomicWriteFile(path, "two"));
  EXPECT_EQ(Slurp(path), "two");
  // Every entry of the folder is counted, so a temporary file left beside the target would make it
  // 2.
  int entries = 0;
  for ([[maybe_unused]] auto& e : fs::directory_iterator(dir + "/a/b")) ++entries;
  EXPECT_EQ(entries, 1);
}

// Failed writes: every case leaves what was there before. (Tests run as root, so permission
// tricks would not fail; these use paths that cannot be written by anyone.)
TEST_F(Storage, FailedWriteLeavesTheOldFileIntact) {
  const struct {
    const char* what;
    std::function<std::string(const std::string&)> setUp;  // returns the path to write
  } cases[] = {
      {"the folder is a regular file",
       [](const std::string& d) {
         Spit(d + "/blocker", "not a folder");
         return d + "/blocker/save.json";
       }},
      {"the target is a folder",
       [](const std::string& d) {
         // A file cannot be renamed over a folder. The inner file lets the test check that the
         // folder's contents were left alone.
         fs::create_directories(d + "/target.json");
         Spit(d + "/target.json/inner", "kept");
         return d + "/target.json";
       }},
      {"the temporary file cannot be made",
       [](const std::string& d) {
         // A folder sitting at the target's name plus ".tmp" keeps a file of that name from being
         // opened.
         Spit(d + "/save.json", "old contents");
         fs::create_directories(d + "/save.json.tmp");
         return d + "/save.json";
       }},
  };
  for (auto& c : cases) {
    const std::string d = MakeTempDir();
    const std::string path = c.setUp(d);
    std::string before;
    // True only for the last case: in the first the path runs through a regular file, and in the
    // second it is a folder.
    const bool hadFile = fs::is_regular_file(path) && ReadTextFile(path, before);
    std::string err;
    EXPECT_FALSE(AtomicWriteFile(path, "new contents", &err)) << c.what;
    EXPECT_NE(err.find(path), std::string::npos) << c.what << ": " << err;
    if (hadFile) {
      EXPECT_EQ(Slurp(path), before) << c.what;
    }
    if (fs::is_directory(path)) {
      EXPECT_EQ(Slurp(path + "/inner"), "kept") << c.what;
    }
    fs::remove_all(d);
  }
}

TEST_F(Storage, FailedCommitKeepsTheOldSaveFile) {
  JsonFileStore store;
  store.SetDir(dir);
  const std::string old = R"({"Level": 1})";
  Spit(store.PathOf("save.txt"), old);
  // The same obstacle as in the last case above, now reached through the store, whose Commit must
  // pass the failure and its message on.
  fs::create_directories(store.PathOf("save.txt") + ".tmp");
  auto w = store.OpenWriter("save.txt");
  w.SetInt("Level", 2);
  std::string err;
  EXPECT_FALSE(w.Commit(&err));
  EXPECT_FALSE(err.empty());
  EXPECT_EQ(Slurp(store.PathOf("save.txt")), old);
}

TEST(StorageDataDir, FollowsTheEnvironment) {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // Copied into a string because setenv may invalidate the pointer that getenv returned.
  const std::string saved = xdg ? xdg : "";
  setenv("XDG_DATA_HOME", "/tmp/hh-xdg", 1);
  EXPECT_EQ(DefaultDataDir(), "/tmp/hh-xdg/hollowhouse");
  unsetenv("XDG_DATA_HOME");
  if (const char* home = std::getenv("HOME"); home && *home) {
    EXPECT_EQ(DefaultDataDir(), std::string(home) + "/.local/share/hollowhouse");
  }
  // The environment is shared by the whole test process, so the earlier value is put back. If
  // there was none, the variable stays unset from the call above.
  if (!saved.empty()) setenv("XDG_DATA_HOME", saved.c_str(), 1);
}

}  // namespace
}  // namespace hh::test
