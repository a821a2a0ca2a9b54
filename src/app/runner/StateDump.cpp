#include "app/runner/StateDump.h"

#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "core/VariblesGlobal.h"
#include "platform/Engine.h"
#include "platform/Storage.h"

namespace hh {

namespace {

namespace fs = std::filesystem;

// The float's shortest text read back as a double: nlohmann writes that double as the same
// short text, and equal floats always give equal bytes.
nlohmann::json Num(float v) {
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  return std::strtod(std::string(buf, res.ptr).c_str(), nullptr);
}
nlohmann::json Num(const Vec3& v) {
  return {Num(v.x), Num(v.y), Num(v.z)};
}
nlohmann::json Num(const Quat& q) {
  return {Num(q.x), Num(q.y), Num(q.z), Num(q.w)};
}

nlohmann::json Field(float v) {
  return Num(v);
}
nlohmann::json Field(const Vec3& v) {
  return Num(v);
}
nlohmann::json Field(int v) {
  return v;
}
nlohmann::json Field(bool v) {
  return v;
}
nlohmann::json Field(const std::string& v) {
  return v;
}

// "Parent/Child": names repeat across a house (every drawer has a "Handle"), their paths less so.
std::string PathOf(const SceneObject& o) {
  std::string path = o.name();
  for (const SceneObject* p = o.parent(); p; p = p->parent()) path = p->name() + "/" + path;
  return path;
}

}  // namespace

nlohmann::json StateDump(Engine& engine) {
  using V = VariblesGlobal;
  nlohmann::json shared = nlohmann::json::object();
#define HH_DUMP_FIELD(type, name, initial) shared[#name] = Field(V::name);
  HH_VARIBLES_GLOBAL_FIELDS(HH_DUMP_FIELD)
#undef HH_DUMP_FIELD

  // Objects by path; a path seen again gets "#2", "#3"... in world order, which equal runs share.
  nlohmann::json objects = nlohmann::json::object();
  std::map<std::string, int> seen;
  for (SceneObject* o : engine.AllObjects()) {
    if (!o || o->name().empty() || o->destroyed()) continue;
    std::string key = PathOf(*o);
    if (int n = ++seen[key]; n > 1) key += "#" + std::to_string(n);
    objects[key] = {{"active", o->activeInHierarchy()},
                    {"position", Num(o->position())},
                    {"rotation", Num(o->rotation())}};
  }
  nlohmann::json j;  // nlohmann::json keeps keys sorted
  j["catches"] = V::Death;
  j["frames"] = engine.time().frameCount;
  j["held"] = V::SelectObject;
  j["objects"] = std::move(objects);
  j["scene"] = engine.activeSceneName();
  j["shared"] = std::move(shared);
  return j;
}

std::string StateDumpText(Engine& engine) {
  return StateDump(engine).dump(1) + "\n";
}

bool WriteStateDump(Engine& engine, const std::string& path, std::string& error) {
  std::string why;
  if (AtomicWriteFile(path, StateDumpText(engine), &why)) return true;
  error = "--dump: cannot write " + path + (why.empty() ? "" : ": " + why);
  return false;
}

bool CheckOutputPath(const std::string& option, const std::string& path, std::string& error) {
  auto refuse = [&](const std::string& why) {
    error = option + ": cannot write " + path + ": " + why;
    return false;
  };
  if (path.empty()) return refuse("no file name");
  std::error_code ec;
  if (fs::is_directory(path, ec)) return refuse("it is a folder");
  fs::path folder = fs::path(path).parent_path();
  if (folder.empty()) folder = ".";
  fs::create_directories(folder, ec);
  if (!fs::is_directory(folder, ec)) return refuse("its folder cannot be made");
  if (::access(folder.c_str(), W_OK) != 0) return refuse("its folder is not writable");
  return true;
}

}  // namespace hh
