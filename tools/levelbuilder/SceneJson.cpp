/*
 * Walks a JSON document recursively and appends its text to one string, choosing for each value
 * between a spread layout and a single line.
 */
#include "SceneJson.h"

#include <algorithm>

namespace lb {
namespace {

// Looks one level down only; an empty object or array inside counts as structured, so [{}] is
// spread over lines.
bool IsFlat(const json& array) {
  return std::none_of(array.begin(), array.end(), [](const json& v) { return v.is_structured(); });
}

// An opening bracket follows whatever the caller wrote, so padding goes only before members and
// the closing bracket: at depth 1 these get four and two spaces.
void Write(const json& v, int depth, std::string& out) {
  const std::string pad(2 * (depth + 1), ' '), close(2 * depth, ' ');
  if (v.is_object() && !v.empty()) {
    out += "{\n";
    bool first = true;
    for (const auto& [key, member] : v.items()) {
      if (!first) out += ",\n";
      first = false;
      out += pad + json(key).dump() + ": ";
      Write(member, depth + 1, out);
    }
    out += "\n" + close + "}";
  } else if (v.is_array() && !v.empty() && !IsFlat(v)) {
    out += "[\n";
    for (size_t i = 0; i < v.size(); ++i) {
      if (i) out += ",\n";
      out += pad;
      Write(v[i], depth + 1, out);
    }
    out += "\n" + close + "]";
  } else if (v.is_array()) {
    out += "[";
    for (size_t i = 0; i < v.size(); ++i) out += (i ? ", " : "") + v[i].dump();
    out += "]";
  } else {
    out += v.dump();  // a value, or an empty object
  }
}

}  // namespace

std::string WriteSceneJson(const json& doc) {
  std::string out;
  Write(doc, 0, out);
  return out + "\n";
}

}  // namespace lb
