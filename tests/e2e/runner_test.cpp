// The game program run headless as a child process: level lines, seeds, the scene validator,
// bad assets, and the progress file in the data folder across two runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/ScriptRegistry.h"
#include "support/RunProgram.h"
#include "support/TestWorld.h"

namespace hh::test {
namespace {

namespace fs = std::filesystem;

// Holds one finished child run. Tests read exitCode first and print the whole of out on failure,
// since that text is the one record of what the child did.
struct GameRun {
  int exitCode = -1;
  std::string out;
  // Matches only at the start of a line and keeps print order, while Has finds text anywhere, even
  // in mid-line. No match gives an empty vector, so callers check the size before they index.
  std::vector<std::string> Lines(const std::string& prefix) const {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string l; std::getline(in, l);)
      if (l.starts_with(prefix)) lines.push_back(l);
    return lines;
  }
  bool Has(const std::string& text) const { return out.find(text) != std::string::npos; }
};

GameRun Game(const std::vector<std::string>& args) {
  const ProgramResult p = RunProgram(HH_HOLLOWHOUSE_BIN, args);
  return GameRun{p.exitCode, p.output};
}

// GoogleTest builds a new fixture object for each test, so dir is a separate temporary folder per
// test and save files cannot leak between tests.
class Runner : public ::testing::Test {
 protected:
  // Runs even when an ASSERT has left the test body early, so the folder goes away on failure too.
  void TearDown() override { fs::remove_all(dir); }
  // Every call within one test names the same data folder, so a second run finds the save file the
  // first one left. The progress and deep-save tests depend on this.
  std::vector<std::string> Playground(const std::string& seed) {
    return {"--headless", "--scene", "playground", "--frames",   "600",
            "--seed",     seed,      "--data-dir", dir + "/data"};
  }
  std::string dir = MakeTempDir();
};

TEST_F(Runner, PlaygroundPrintsTheDoorCodeAndWhereTheFiveItemsWent) {
  const GameRun r = Game(Playground("1"));
  ASSERT_EQ(r.exitCode, 0) << r.out;
  // Has to be an ASSERT: the next statement takes element 0, which does not exist if the line was
  // not printed.
  ASSERT_EQ(r.Lines("level: door code ").size(), 1u) << r.out;
  // The prefix "level: door code " is 17 characters long, so substr(17) leaves just the code.
  const std::string code = r.Lines("level: door code ")[0].substr(17);
  EXPECT_EQ(code.size(), 4u);
  // The colon matters: the level line reads "door code " without one, so this needs the same code
  // printed a second time elsewhere in the output.
  EXPECT_TRUE(r.Has("door code: " + code)) << r.out;
  for (const char* item :
       {"gm_KeyGreen", "gm_KeyRed", "gm_screwdriver", "gm_kusachki", "gm_wheel1"})
    EXPECT_EQ(r.Lines(std::string("level: ") + item + " at ").size(), 1u) << item << "\n" << r.out;
  EXPECT_TRUE(r.Has("summary: scene playground")) << r.out;
  EXPECT_TRUE(r.Has("600 frames")) << r.out;
}

TEST_F(Runner, SameSeedSameLevelAnotherSeedAnotherLevel) {
  const GameRun first = Game(Playground("1"));
  const GameRun again = Game(Playground("1"));
  const auto a = first.Lines("level: ");
  const auto c = Game(Playground("2")).Lines("level: ");
  // Six lines are the door code plus the five items.
  ASSERT_EQ(a.size(), 6u);
  EXPECT_EQ(a, again.Lines("level: "));
  // The second run starts with the data folder the first one used, so equal output also means that
  // an untouched save file changes nothing that is printed.
  EXPECT_EQ(first.out, again.out);  // the whole run repeats, summary included
  // Compares the lists as a whole, so one line that differs is enough.
  EXPECT_NE(a, c);
}

TEST_F(Runner, ValidatorPassesTheGamesOwnData) {
  const GameRun r = Game({"--validate-scenes"});
  EXPECT_EQ(r.exitCode, 0) << r.out;
  EXPECT_TRUE(r.Has(": 0 problems")) << r.out;
}

TEST_F(Runner, UnknownScriptInACopiedSceneIsNamedWithFileObjectAndKey) {
  const std::string assets = dir + "/assets";
  // Works on a full copy because the scene file is edited below, and the game's own assets must
  // stay as they are for the other tests.
  fs::copy(HH_DEFAULT_ASSETS_DIR, assets, fs::copy_options::recursive);
  const std::string scene = assets + "/scenes/playground.json";
  std::ifstream in(scene);
  auto j = nlohmann::json::parse(in);
  j["objects"].push_back({{"name", "Intruder"}, {"scripts", {{{"type", "NoSuchScript"}}}}});
  // The temporary stream closes at the end of this statement, so the file is complete on disk
  // before the child process opens it.
  std::ofstream(scene) << j.dump(1);
  // The same broken scene goes through the validator and through a normal run, and both must fail
  // with the same file, object and key in the message.
  for (const auto& args : std::vector<std::vector<std::string>>{
           {"--validate-scenes", "--assets", assets},
           {"--headless", "--scene", "playground", "--frames", "5", "--assets", assets,
            "--data-dir", dir + "/data"}}) {
    const GameRun r = Game(args);
    EXPECT_NE(r.exitCode, 0) << r.out;
    EXPECT_TRUE(r.Has("scenes/playground.json: object 'Intruder': key 'scripts.type'")) << r.out;
    EXPECT_TRUE(r.Has("NoSuchScript")) << r.out;
  }
}

TEST_F(Runner, ProgressFileIsWrittenAndReadBackOnTheNextRun) {
  const std::string data = dir + "/data";
  GameRun first = Game(Playground("1"));
  ASSERT_EQ(first.exitCode, 0) << first.out;
  EXPECT_TRUE(first.Has("Level: 0")) << first.out;
  const std::string save = data + "/progress/save.txt.json";
  std::string text;
  ASSERT_TRUE(ReadTextFile(save, text)) << first.out;
  EXPECT_NE(text.find("\"Sensitivity\": 0.4"), std::string::npos) << text;
  // ordered_json keeps the keys in the order of the file, so writing it back below changes the
  // value of Level without shuffling the rest.
  auto j = nlohmann::ordered_json::parse(text);
  EXPECT_EQ(j["Level"], 0);
  for (const char* a : {"Achievement1", "Achievement2", "Achievement3", "Achievement4"})
    EXPECT_EQ(j[a], 0) << a;
  // The first run printed "Level: 0", so "Level: 2" from the second run shows that the edited file
  // was read back.
  j["Level"] = 2;
  std::ofstream(save) << j.dump(2);
  GameRun second = Game(Playground("1"));
  ASSERT_EQ(second.exitCode, 0) << second.out;
  EXPECT_TRUE(second.Has("Level: 2")) << second.out;
}

TEST_F(Runner, UnknownSceneAndBadOptionsExitNonZero) {
  const GameRun noScene =
      Game({"--headless", "--scene", "nowhere", "--frames", "1", "--data-dir", dir});
  EXPECT_NE(noScene.exitCode, 0);
  EXPECT_TRUE(noScene.Has("nowhere")) << noScene.out;
  // Mode 9 is refused by exit code alone here; the runs around it must also name the bad scene or
  // file in their output.
  const GameRun badMode = Game({"--headless", "--mode", "9", "--frames", "1", "--data-dir", dir});
  EXPECT_NE(badMode.exitCode, 0);
  const GameRun badInput =
      Game({"--headless", "--input", dir + "/none.json", "--frames", "1", "--data-dir", dir});
  EXPECT_NE(badInput.exitCode, 0);
  EXPECT_TRUE(badInput.Has("none.json")) << badInput.out;
}

// The schema names every engine component and every script of the game, each field with its type
// and default, enums with their names: what the level builder and a scene author write.
TEST_F(Runner, ListSchemaPrintsEveryComponentAndScriptAsJson) {
  const GameRun r = Game({"--list-schema"});
  ASSERT_EQ(r.exitCode, 0) << r.out;
  // With the last argument false, bad JSON gives a discarded value instead of an exception, so the
  // ASSERT below can show the start of the output. Any other text printed around the JSON would
  // fail here too.
  const auto schema = nlohmann::json::parse(r.out, nullptr, false);
  ASSERT_TRUE(schema.is_object()) << r.out.substr(0, 400);
  std::map<std::string, nlohmann::json> components, scripts;
  // Keyed by name, so a name listed twice collapses into one entry and the count below is of
  // distinct names.
  for (auto& c : schema["components"]) components[c["name"]] = c;
  for (auto& s : schema["scripts"]) scripts[s["name"]] = s;
  for (const char* key : {"collider", "rigidbody", "mover", "agent", "navArea", "animator", "audio",
                          "camera", "light", "fog", "mesh", "text3d", "ui", "canvas"})
    EXPECT_TRUE(components.count(key)) << key;
  // The loop above names 14 components, so this count makes the list exact. A new component needs
  // both its name there and a higher number here.
  EXPECT_EQ(components.size(), 14u);
  for (const char* script : {"Door", "SaveLoadG", "HumanPa", "FirstPersonController"})
    EXPECT_TRUE(scripts.count(script)) << script;
  // Every registered script of the program, each field with a name, a type and a default.
  for (auto& [name, t] : ScriptRegistry::Global().types())
    if (!scripts.count(name)) ADD_FAILURE() << "missing script " << name;
  for (auto* list : {&components, &scripts})
    for (auto& [name, entry] : *list)
      for (auto& f : entry["fields"]) {
        EXPECT_TRUE(f["name"].is_string()) << name;
        EXPECT_TRUE(f["type"].is_string()) << name;
        EXPECT_TRUE(f.contains("default")) << name;
      }
  // Returns a copy of the first field with that name, or a null value when there is none.
  // Comparing a key of that null value fails the expectation instead of crashing.
  auto field = [&](const std::string& component, const std::string& name) {
    for (auto& f : components[component]["fields"])
      if (f["name"] == name) return f;
    return nlohmann::json();
  };
  EXPECT_EQ(field("collider", "shape")["type"], "enum");
  EXPECT_EQ(field("collider", "shape")["values"],
            nlohmann::json({"box", "sphere", "capsule", "mesh"}));
  EXPECT_EQ(field("collider", "shape")["default"], "box");
  EXPECT_EQ(field("collider", "size")["positive"], true);
  EXPECT_EQ(field("light", "range")["default"], 10.0);
  EXPECT_EQ(field("light", "flicker")["default"], 0.0) << "a lamp is steady unless it says";
  EXPECT_EQ(field("mesh", "blobShadow")["default"], false);
  // Compared as float because 1.8 has no exact binary form: 1.8f and the double 1.8 are different
  // numbers.
  EXPECT_EQ(field("mover", "height")["default"].get<float>(), 1.8f);
  EXPECT_EQ(field("camera", "cullingMask")["default"].size(), 32u);
}

// Numbers that do not fit an option are refused, never clamped or wrapped.
TEST_F(Runner, OptionValuesThatDoNotFitAreRefused) {
  // Covers several kinds of misfit: not finite, beyond double (1e400), zero or negative, finite
  // but too long a step (5), beyond 64 bits (twenty nines), and digits followed by letters.
  const std::pair<const char*, const char*> cases[] = {
      {"--dt", "nan"},
      {"--dt", "inf"},
      {"--dt", "1e400"},
      {"--dt", "0"},
      {"--dt", "-0.1"},
      {"--dt", "5"},
      {"--seed", "99999999999999999999"},
      {"--seed", "-1"},
      {"--seed", "12abc"},
      {"--frames", "99999999999999999999"},
  };
  for (auto [option, value] : cases) {
    // The tested option comes last, so in the --frames row it follows an earlier, valid "--frames
    // 1" and must still be refused.
    const GameRun r = Game({"--headless", "--scene", "playground", "--frames", "1", "--data-dir",
                            dir + "/data", option, value});
    EXPECT_NE(r.exitCode, 0) << option << " " << value << "\n" << r.out;
    EXPECT_FALSE(r.Has("summary:")) << option << " " << value << "\n" << r.out;
    EXPECT_TRUE(r.Has(value)) << option << " " << value << "\n" << r.out;
  }
  // The accepted side of the limits: the seed is 2^64 - 1, the largest unsigned 64-bit value, and
  // 2 frames of 0.02 s give the 0.04 s looked for below.
  const GameRun fine = Game({"--headless", "--scene", "playground", "--frames", "2", "--data-dir",
                             dir + "/data", "--dt", "0.02", "--seed", "18446744073709551615"});
  EXPECT_EQ(fine.exitCode, 0) << fine.out;
  EXPECT_TRUE(fine.Has("0.04 s")) << fine.out;
}

// A save file nested 100,000 deep: the game starts and plays, and the file stays as it was.
TEST_F(Runner, DeepSaveFileDoesNotStopTheGame) {
  const std::string save = dir + "/data/progress/save.txt.json";
  // No run has made the data folder yet, and an ofstream does not create missing folders.
  fs::create_directories(fs::path(save).parent_path());
  // The brackets balance, so the text is well-formed JSON and its depth is the only thing unusual
  // about it.
  const std::string deep =
      "{\"Sensitivity\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
  std::ofstream(save) << deep;
  const GameRun r = Game(Playground("1"));
  EXPECT_EQ(r.exitCode, 0) << r.out;
  EXPECT_TRUE(r.Has("summary: scene playground")) << r.out;
  std::string text;
  ASSERT_TRUE(ReadTextFile(save, text));
  // Byte equality means the run neither repaired the file nor saved its own progress over it.
  EXPECT_EQ(text, deep);
}

TEST_F(Runner, ModeOptionSetsTheDifficultyBeforeTheFirstScene) {
  auto args = Playground("1");
  args.insert(args.end(), {"--mode", "2"});
  const GameRun r = Game(args);
  ASSERT_EQ(r.exitCode, 0) << r.out;
  EXPECT_TRUE(r.Has("GameMode: 2")) << r.out;
}

}  // namespace
}  // namespace hh::test
