// The one JSON read of every game file: regular files of bounded size only (a FIFO or a link to
// a device is refused without waiting or growing), a nesting limit while parsing, and every
// parser exception (a number past the double range too) turned into one line naming the file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "platform/JsonRead.h"
#include "support/TestWorld.h"

namespace hh::test {
namespace {

namespace fs = std::filesystem;

// `depth` arrays inside each other.
std::string Nested(int depth) {
  return std::string(static_cast<size_t>(depth), '[') +
         std::string(static_cast<size_t>(depth), ']');
}

struct BadFileCase {
  const char* what;
  // Makes the file at the path it is given.
  void (*make)(const std::string& path);
  const char* says;  // in the error
};

void Write(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

const BadFileCase kBadFiles[] = {
    {"a value nested 100000 deep", [](const std::string& p) { Write(p, Nested(100000)); },
     "nested deeper than 256 levels"},
    {"a number past the double range",
     [](const std::string& p) { Write(p, R"({"position": [1e400, 0, 0]})"); }, "broken JSON"},
    {"a torn document", [](const std::string& p) { Write(p, R"({"scene": "x", "objects": [)"); },
     "broken JSON"},
    {"a FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
     "not a regular file"},
    {"a link to the zero device", [](const std::string& p) { fs::create_symlink("/dev/zero", p); },
     "not a regular file"},
    {"a folder", [](const std::string& p) { fs::create_directories(p); }, "not a regular file"},
    {"a file over the size limit",
     [](const std::string& p) { Write(p, "{\"a\": \"" + std::string(2 << 20, 'x') + "\"}"); },
     "larger than"},
    {"a missing file", [](const std::string&) {}, "cannot open"},
};

class BadJsonFile : public ::testing::TestWithParam<BadFileCase> {
 protected:
  void TearDown() override { fs::remove_all(dir); }
  std::string dir = MakeTempDir();
};

TEST_P(BadJsonFile, IsRefusedWithOneLineNamingTheFile) {
  const std::string path = dir + "/file.json";
  GetParam().make(path);
  const JsonLimits limits{size_t{1} << 20, 256};
  nlohmann::json j;
  std::string error;
  EXPECT_FALSE(ReadJsonFile(path, j, error, limits));
  EXPECT_TRUE(error.starts_with(path + ": ")) << error;
  EXPECT_NE(error.find(GetParam().says), std::string::npos) << error;
  EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  // The same for the order-keeping documents of the save file.
  nlohmann::ordered_json o;
  error.clear();
  EXPECT_FALSE(ReadJsonFile(path, o, error, limits));
  EXPECT_NE(error.find(GetParam().says), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(Table, BadJsonFile, ::testing::ValuesIn(kBadFiles), [](const auto& info) {
  std::string n;
  for (char ch : std::string(info.param.what))
    if (std::isalnum(static_cast<unsigned char>(ch))) n += ch;
  return n;
});

TEST(JsonRead, NestingUpToTheLimitReadsOneLevelMoreDoesNot) {
  nlohmann::json j;
  std::string error;
  EXPECT_TRUE(ParseJsonText(Nested(64), j, error, 64)) << error;
  EXPECT_FALSE(ParseJsonText(Nested(65), j, error, 64));
  EXPECT_NE(error.find("nested deeper than 64 levels"), std::string::npos) << error;
  // Objects count as arrays do.
  std::string objects;
  for (int i = 0; i < 65; ++i) objects += "{\"a\":";
  objects += "1" + std::string(65, '}');
  EXPECT_FALSE(ParseJsonText(objects, j, error, 64));
}

TEST(JsonRead, AGoodFileReadsWhole) {
  const std::string dir = MakeTempDir();
  Write(dir + "/good.json", R"({"scene": "s", "objects": [{"name": "A", "position": [1, 2, 3]}]})");
  nlohmann::json j;
  std::string error;
  ASSERT_TRUE(ReadJsonFile(dir + "/good.json", j, error)) << error;
  EXPECT_EQ(j["objects"][0]["position"][2], 3);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace hh::test
