// Font files are mapped read-only instead of read: the bytes must be the file's, and a missing
// or empty file must say so instead of handing out an empty view.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/sdl/MappedFile.h"

namespace hh::gl {
namespace {

std::string TempPath(const std::string& name) {
  return (std::filesystem::temp_directory_path() / ("hh-mapped-" + name)).string();
}

TEST(MappedFileTest, ShowsTheFilesBytes) {
  const std::string path = TempPath("bytes.bin");
  std::string bytes(100000, '\0');
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 + 3);
  std::ofstream(path, std::ios::binary) << bytes;
  MappedFile f;
  ASSERT_TRUE(f.Open(path));
  ASSERT_EQ(f.size(), bytes.size());
  EXPECT_EQ(std::memcmp(f.data(), bytes.data(), bytes.size()), 0);
  // Reopening another file drops the first view.
  const std::string other = TempPath("other.bin");
  std::ofstream(other, std::ios::binary) << "abc";
  ASSERT_TRUE(f.Open(other));
  EXPECT_EQ(f.size(), 3u);
  f.Close();
  EXPECT_TRUE(f.empty());
  EXPECT_EQ(f.data(), nullptr);
  std::filesystem::remove(path);
  std::filesystem::remove(other);
}

TEST(MappedFileTest, MissingEmptyOrFolderGivesNothing) {
  const std::string empty = TempPath("empty.bin");
  std::ofstream(empty, std::ios::binary).close();
  for (const std::string& path :
       {TempPath("does-not-exist.bin"), empty, std::filesystem::temp_directory_path().string()}) {
    MappedFile f;
    EXPECT_FALSE(f.Open(path)) << path;
    EXPECT_TRUE(f.empty()) << path;
    EXPECT_EQ(f.data(), nullptr) << path;
  }
  std::filesystem::remove(empty);
}

}  // namespace
}  // namespace hh::gl
