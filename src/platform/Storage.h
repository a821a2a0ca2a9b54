// Persistent storage in the user's data folder: integer preferences and a small JSON object
// file store. Every write goes to a temporary file that is flushed and renamed over the old one,
// so a crash or a full disk never leaves a torn file; a failed write leaves the old file as it was.
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace hh {

// Writes `text` to `path` atomically (temporary file, flush, fsync, rename). Creates the folder.
// With `keepOldAs`, whatever is at `path` is first renamed to that name.
bool AtomicWriteFile(const std::string& path, const std::string& text, std::string* error = nullptr,
                     const std::string& keepOldAs = "");
// A regular file's bytes (see ReadBoundedFile in JsonRead.h); false otherwise.
bool ReadTextFile(const std::string& path, std::string& out);

// The data folder: $XDG_DATA_HOME/hollowhouse, else ~/.local/share/hollowhouse.
std::string DefaultDataDir();

// Integer preferences, kept in <data>/prefs.json.
class Preferences {
 public:
  // Also removes temporary files a save killed mid-write left behind.
  void SetDir(const std::string& dir);
  int GetInt(const std::string& key, int fallback = 0) const;
  // Stored at once.
  void SetInt(const std::string& key, int value);
  bool Has(const std::string& key) const { return values_.count(key) != 0; }

 private:
  void Load();
  std::string path_;
  std::map<std::string, int> values_;
};

// The JSON object file store: one file per root name ("save.txt" -> <dir>/save.txt.json).
class JsonFileStore {
 public:
  // Also removes temporary files a save killed mid-write left behind.
  void SetDir(const std::string& dir);
  const std::string& dir() const { return dir_; }
  std::string PathOf(const std::string& rootName) const;
  bool Exists(const std::string& rootName) const;

  // A writer starts from the existing object (when the file holds one) so unknown members stay.
  // When a file is there that does not hold one (broken, too deep, too large, not a regular
  // file), the commit first keeps it as "<file>.unreadable", so nothing the player had is lost.
  class Writer {
   public:
    void SetNumber(const std::string& key, double value);
    void SetFloat(const std::string& key, float value);  // written in its shortest exact form
    void SetInt(const std::string& key, int value);
    // Serialises the whole object and writes the file atomically.
    bool Commit(std::string* error = nullptr);
    const nlohmann::ordered_json& object() const { return obj_; }

   private:
    friend class JsonFileStore;
    std::string path_;
    std::string keepOldAs_;
    nlohmann::ordered_json obj_ = nlohmann::ordered_json::object();
  };
  Writer OpenWriter(const std::string& rootName) const;

  // A reader fails (nullopt) when the file is missing, unreadable or not a JSON object.
  class Reader {
   public:
    // The member's value as text ("0.4", "2"); nullopt when absent.
    std::optional<std::string> ReadText(const std::string& key) const;

   private:
    friend class JsonFileStore;
    nlohmann::ordered_json obj_;
  };
  std::optional<Reader> OpenReader(const std::string& rootName) const;

 private:
  std::string dir_;
};

}  // namespace hh
