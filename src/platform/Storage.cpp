#include "platform/Storage.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/JsonRead.h"

namespace hh {

namespace fs = std::filesystem;

bool AtomicWriteFile(const std::string& path, const std::string& text, std::string* error,
                     const std::string& keepOldAs) {
  auto fail = [&](const std::string& why) {
    if (error) *error = path + ": " + why;
    return false;
  };
  std::error_code ec;
  const fs::path target(path);
  if (target.has_parent_path()) {
    fs::create_directories(target.parent_path(), ec);
    if (ec) return fail("cannot create folder: " + ec.message());
  }
  const std::string tmp = path + ".tmp";
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail("cannot write");
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n <= 0) {
      ::close(fd);
      ::unlink(tmp.c_str());
      return fail("write failed");
    }
    done += static_cast<size_t>(n);
  }
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    ::unlink(tmp.c_str());
    return fail("flush failed");
  }
  // The old file moves aside only once the new one is safely on disk.
  if (!keepOldAs.empty() && std::rename(path.c_str(), keepOldAs.c_str()) != 0 && errno != ENOENT) {
    ::unlink(tmp.c_str());
    return fail("cannot keep the old file");
  }
  if (std::rename(tmp.c_str(), path.c_str()) != 0) {
    ::unlink(tmp.c_str());
    return fail("rename failed");
  }
  return true;
}

bool ReadTextFile(const std::string& path, std::string& out) {
  std::string error;
  return ReadBoundedFile(path, JsonLimits{}.maxBytes, out, error);
}

namespace {

// The temporary files of AtomicWriteFile ("<file>.tmp") in `dir`: one still there at a start was
// left by a process killed before its rename; the file it was to replace is whole.
void RemoveStaleTemporaryFiles(const std::string& dir) {
  std::error_code ec;
  for (auto it = fs::directory_iterator(dir, ec); !ec && it != fs::directory_iterator();
       it.increment(ec)) {
    std::error_code fileEc;
    if (it->path().extension() == ".tmp" && it->is_regular_file(fileEc))
      fs::remove(it->path(), fileEc);
  }
}

}  // namespace

std::string DefaultDataDir() {
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/hollowhouse";
  if (const char* h = std::getenv("HOME"); h && *h)
    return std::string(h) + "/.local/share/hollowhouse";
  return ".hollowhouse";
}

// --- Preferences

void Preferences::SetDir(const std::string& dir) {
  RemoveStaleTemporaryFiles(dir);
  path_ = dir + "/prefs.json";
  Load();
}

void Preferences::Load() {
  values_.clear();
  nlohmann::json j;
  std::string error;
  if (!ReadJsonFile(path_, j, error, kSmallFileLimits) || !j.is_object()) return;
  for (auto& [k, v] : j.items())
    if (v.is_number_integer() && v.get<int64_t>() == static_cast<int>(v.get<int64_t>()))
      values_[k] = v.get<int>();
}

int Preferences::GetInt(const std::string& key, int fallback) const {
  auto it = values_.find(key);
  return it != values_.end() ? it->second : fallback;
}

void Preferences::SetInt(const std::string& key, int value) {
  values_[key] = value;
  if (path_.empty()) return;
  nlohmann::json j = nlohmann::json::object();
  for (auto& [k, v] : values_) j[k] = v;
  AtomicWriteFile(path_, j.dump(2) + "\n");
}

// --- JsonFileStore

void JsonFileStore::SetDir(const std::string& dir) {
  dir_ = dir;
  RemoveStaleTemporaryFiles(dir_);
}

std::string JsonFileStore::PathOf(const std::string& rootName) const {
  return dir_ + "/" + rootName + ".json";
}

bool JsonFileStore::Exists(const std::string& rootName) const {
  // Whatever is there counts, a FIFO or a link too: reading it then fails like broken JSON, and
  // the file is left alone until a save keeps it aside.
  std::error_code ec;
  return fs::symlink_status(PathOf(rootName), ec).type() != fs::file_type::not_found && !ec;
}

JsonFileStore::Writer JsonFileStore::OpenWriter(const std::string& rootName) const {
  Writer w;
  w.path_ = PathOf(rootName);
  nlohmann::ordered_json j;
  std::string error;
  if (ReadJsonFile(w.path_, j, error, kSmallFileLimits) && j.is_object()) {
    w.obj_ = std::move(j);
  } else {
    // Something is there that cannot be read (broken, too deep, too large, not a file): it is
    // kept beside the new file rather than overwritten.
    std::error_code ec;
    if (fs::symlink_status(w.path_, ec).type() != fs::file_type::not_found && !ec)
      w.keepOldAs_ = w.path_ + ".unreadable";
  }
  return w;
}

void JsonFileStore::Writer::SetNumber(const std::string& key, double value) {
  obj_[key] = value;
}

void JsonFileStore::Writer::SetFloat(const std::string& key, float value) {
  // The float's shortest text read back as a double: the file says 0.4, not 0.4000000059604645,
  // and parsing that text as a float gives the same float again.
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  obj_[key] = std::strtod(std::string(buf, res.ptr).c_str(), nullptr);
}

void JsonFileStore::Writer::SetInt(const std::string& key, int value) {
  obj_[key] = value;
}

bool JsonFileStore::Writer::Commit(std::string* error) {
  if (!AtomicWriteFile(path_, obj_.dump(2) + "\n", error, keepOldAs_)) return false;
  keepOldAs_.clear();
  return true;
}

std::optional<JsonFileStore::Reader> JsonFileStore::OpenReader(const std::string& rootName) const {
  nlohmann::ordered_json j;
  std::string error;
  if (!ReadJsonFile(PathOf(rootName), j, error, kSmallFileLimits) || !j.is_object())
    return std::nullopt;
  Reader r;
  r.obj_ = std::move(j);
  return r;
}

std::optional<std::string> JsonFileStore::Reader::ReadText(const std::string& key) const {
  auto it = obj_.find(key);
  if (it == obj_.end()) return std::nullopt;
  if (it->is_string()) return it->get<std::string>();
  return it->dump();
}

}  // namespace hh
