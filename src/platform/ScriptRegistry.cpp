/*
 * Keeps the descriptions of script types and engine components, and moves single values between
 * JSON and their C++ fields. Registration fills two maps; lookups, the script factory, partner
 * filling and the schema then read from them. Each field carries a setter and a getter built by
 * the header's templates, and most of these end in the typed readers and writer at the bottom,
 * which work on an untyped pointer plus a FieldType. The registry is one shared instance, so
 * registration has to come before a lookup that depends on it.
 */
#include "platform/ScriptRegistry.h"

#include <cfloat>
#include <climits>
#include <cmath>

namespace hh {

// Each phrase completes "expected ..., got ..." in ReadFieldValue, hence the articles. The switch
// has no default, so a compiler that checks enum switches can point out an enumerator added
// without a phrase.
const char* FieldTypeName(FieldType t) {
  switch (t) {
    case FieldType::Bool:
      return "a boolean";
    case FieldType::Int:
      return "an integer";
    case FieldType::Float:
      return "a number";
    case FieldType::String:
      return "a string";
    case FieldType::Vec2:
      return "an array of 2 numbers";
    case FieldType::Vec3:
      return "an array of 3 numbers";
    case FieldType::Color:
      return "an array of 4 numbers";
    case FieldType::StringList:
      return "an array of strings";
    case FieldType::Object:
      return "the name of an object";
    case FieldType::Enum:
      return "one of its names";
    case FieldType::Custom:
      return "a value of its own form";
  }
  return "?";
}

// FieldsSchema prints a Custom field's own customType instead of asking here, so "custom" is only
// the fallback word.
const char* FieldSchemaName(FieldType t) {
  switch (t) {
    case FieldType::Bool:
      return "bool";
    case FieldType::Int:
      return "int";
    case FieldType::Float:
      return "float";
    case FieldType::String:
      return "string";
    case FieldType::Vec2:
      return "vec2";
    case FieldType::Vec3:
      return "vec3";
    case FieldType::Color:
      return "color";
    case FieldType::StringList:
      return "string list";
    case FieldType::Object:
      return "object name";
    case FieldType::Enum:
      return "enum";
    case FieldType::Custom:
      return "custom";
  }
  return "?";
}

// Passes itself on rather than letting the callee fetch Global(): the static in Global() is still
// being constructed at this point, and entering its initialisation again is undefined.
ScriptRegistry::ScriptRegistry() {
  RegisterEngineComponents(*this);
}

// HH_SCRIPT registers from static initialisers in many .cpp files, whose order across files is not
// fixed. A function-local static is built on the first call, so the registry exists for whichever
// comes first.
ScriptRegistry& ScriptRegistry::Global() {
  static ScriptRegistry registry;
  return registry;
}

// The pointer refers to a map node, so it stays valid while further types are added. Registering
// the same name again overwrites the description it points to.
const ScriptType* ScriptRegistry::Find(const std::string& name) const {
  auto it = types_.find(name);
  return it == types_.end() ? nullptr : &it->second;
}

const ScriptType* ScriptRegistry::FindComponent(const std::string& key) const {
  auto it = components_.find(key);
  return it == components_.end() ? nullptr : &it->second;
}

namespace {

// Defaults are read through each field's getter from a freshly made instance, so they are the
// values its constructor leaves. Without an instance the default is written as null.
nlohmann::ordered_json FieldsSchema(const ScriptType& t, const Component* defaults) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (auto& f : t.fields) {
    nlohmann::ordered_json e;
    e["name"] = f.name;
    e["type"] = f.type == FieldType::Custom ? f.customType : FieldSchemaName(f.type);
    if (f.type == FieldType::Enum) e["values"] = f.enumValues;
    if (f.positive) e["positive"] = true;
    e["default"] = defaults ? nlohmann::ordered_json(f.get(*defaults)) : nullptr;
    list.push_back(std::move(e));
  }
  return list;
}

}  // namespace

// Makes one throwaway instance of each type, so constructors must work with no scene object
// attached. Entries come out sorted by map key, while fields keep the order in which they were
// described.
nlohmann::ordered_json ScriptRegistry::Schema() const {
  nlohmann::ordered_json out;
  out["components"] = nlohmann::ordered_json::array();
  for (auto& [key, t] : components_) {
    const auto defaults = t.makeComponent();
    nlohmann::ordered_json c;
    c["name"] = key;
    c["class"] = t.name;
    c["fields"] = FieldsSchema(t, defaults.get());
    out["components"].push_back(std::move(c));
  }
  out["scripts"] = nlohmann::ordered_json::array();
  for (auto& [name, t] : types_) {
    const auto defaults = t.make();
    nlohmann::ordered_json s;
    s["name"] = name;
    s["fields"] = FieldsSchema(t, defaults.get());
    nlohmann::ordered_json ops = nlohmann::ordered_json::array();
    for (auto& [op, call] : t.operations) ops.push_back(op);
    s["operations"] = std::move(ops);
    s["finds"] = t.finds;
    s["templates"] = t.templates;
    out["scripts"].push_back(std::move(s));
  }
  return out;
}

std::unique_ptr<GameScript> ScriptRegistry::Make(const std::string& name) const {
  const ScriptType* t = Find(name);
  if (!t) return nullptr;
  auto s = t->make();
  // The constructor does not know its registered name, and one class may serve several rows. Later
  // lookups by typeName(), such as the one in FindPartners, depend on this stamp.
  s->typeName_ = name;
  return s;
}

// A partner that is not found is skipped silently. The fill functions leave a reference that is
// already set alone, so a second call only fills gaps; an ObjectRef whose object was destroyed
// counts as a gap again.
void FindPartners(GameScript& script) {
  const ScriptType* t = ScriptRegistry::Global().Find(script.typeName());
  if (!t) return;
  for (const PartnerInfo& p : t->partners)
    if (SceneObject* found = script.Find(p.name)) p.fill(script, *found);
}

// Returns the first match in description order. The pointer goes into the `fields` vector, so
// adding a field may invalidate it.
const FieldInfo* ScriptType::FindField(const std::string& field) const {
  for (auto& f : fields)
    if (f.name == field) return &f;
  return nullptr;
}

namespace detail {

bool FitsFloat(const nlohmann::json& j) {
  if (!j.is_number()) return false;
  // Tested as a double, before narrowing: 1e39 is a valid double but lies beyond FLT_MAX, and
  // converting it to float first would lose the value being judged.
  const double d = j.get<double>();
  return std::isfinite(d) && std::fabs(d) <= FLT_MAX;
}

bool FitsInt(const nlohmann::json& j) {
  // Unsigned values go first because is_number_integer() is true for them too. Read as int64_t,
  // 18446744073709551615 would become -1 and pass the range test.
  if (j.is_number_unsigned()) return j.get<uint64_t>() <= static_cast<uint64_t>(INT_MAX);
  if (j.is_number_integer()) return j.get<int64_t>() >= INT_MIN && j.get<int64_t>() <= INT_MAX;
  if (!j.is_number()) return false;
  const double d = j.get<double>();
  // The bounds reach just short of one past each end because a cast to int cuts towards zero:
  // 2147483647.9 still becomes 2147483647, while 2147483648.0 does not fit. Fractions pass this
  // test.
  return std::isfinite(d) && d > static_cast<double>(INT_MIN) - 1 &&
         d < static_cast<double>(INT_MAX) + 1;
}

bool AllPositive(const nlohmann::json& j, std::string& error) {
  // Written as !(x > 0) so that NaN is refused along with 0 and negatives. Only a number or the
  // direct elements of an array are judged; other kinds pass, as this says nothing about type.
  if (j.is_number() && !(j.get<double>() > 0)) {
    error = "expected a number above 0";
    return false;
  }
  if (j.is_array())
    for (auto& e : j)
      if (e.is_number() && !(e.get<double>() > 0)) {
        error = "expected numbers above 0";
        return false;
      }
  return true;
}

namespace {

// Needs exactly `n` elements. On failure `out` may be partly written, so callers pass a local
// array and copy it to the field only after success.
bool Numbers(const nlohmann::json& j, size_t n, float* out) {
  if (!j.is_array() || j.size() != n) return false;
  for (size_t i = 0; i < n; ++i) {
    if (!FitsFloat(j[i])) return false;
    out[i] = j[i].get<float>();
  }
  return true;
}

// A value as the error text shows it: small values in full, big or nested ones by their kind
// (a deep value must not be walked, and a message stays one short line).
std::string Brief(const nlohmann::json& j) {
  if (j.is_array() || j.is_object()) {
    // [1,2,3] is shown in full, but nine elements, or one nested element as in [[1,2],3], give
    // just "an array".
    bool flat = j.size() <= 8;
    for (auto& e : j)
      if (e.is_array() || e.is_object()) flat = false;
    if (!flat) return j.is_array() ? "an array" : "an object";
  }
  std::string text = j.dump();
  // 77 characters plus the three dots make 80, the longest text let through uncut.
  if (text.size() > 80) text = text.substr(0, 77) + "...";
  return text;
}

}  // namespace

// `out` must point to the C++ type that FieldTraits pairs with `type`, since the casts are
// unchecked. On failure the field keeps its old value: each case writes only after its checks have
// passed.
bool ReadFieldValue(FieldType type, const nlohmann::json& j, void* out, std::string& error,
                    const NameResolver& resolve) {
  auto wrong = [&] {
    error = std::string("expected ") + FieldTypeName(type) + ", got " + Brief(j);
    return false;
  };
  switch (type) {
    case FieldType::Bool:
      if (!j.is_boolean()) return wrong();
      *static_cast<bool*>(out) = j.get<bool>();
      return true;
    case FieldType::Int:
      // FitsInt alone would let 2.5 through, so the integer test comes first; even 2.0 is refused
      // for a script field.
      if (!j.is_number_integer() || !FitsInt(j)) return wrong();
      *static_cast<int*>(out) = j.get<int>();
      return true;
    case FieldType::Float:
      if (!FitsFloat(j)) return wrong();
      *static_cast<float*>(out) = j.get<float>();
      return true;
    case FieldType::String:
      if (!j.is_string()) return wrong();
      *static_cast<std::string*>(out) = j.get<std::string>();
      return true;
    case FieldType::Vec2: {
      float v[2];
      if (!Numbers(j, 2, v)) return wrong();
      *static_cast<Vec2*>(out) = Vec2{v[0], v[1]};
      return true;
    }
    case FieldType::Vec3: {
      float v[3];
      if (!Numbers(j, 3, v)) return wrong();
      *static_cast<Vec3*>(out) = Vec3{v[0], v[1], v[2]};
      return true;
    }
    case FieldType::Color: {
      float v[4];
      if (!Numbers(j, 4, v)) return wrong();
      *static_cast<Vec4*>(out) = Vec4{v[0], v[1], v[2], v[3]};
      return true;
    }
    case FieldType::StringList: {
      if (!j.is_array()) return wrong();
      // Collected aside, so a non-string halfway through leaves the field's old list whole.
      std::vector<std::string> list;
      for (auto& e : j) {
        if (!e.is_string()) return wrong();
        list.push_back(e.get<std::string>());
      }
      *static_cast<std::vector<std::string>*>(out) = std::move(list);
      return true;
    }
    case FieldType::Object: {
      if (!j.is_string()) return wrong();
      // An empty resolver counts as a name not found. The error then names the object, since the
      // JSON type itself was right.
      SceneObject* o = resolve ? resolve(j.get<std::string>()) : nullptr;
      if (!o) {
        error = "no object named '" + j.get<std::string>() + "'";
        return false;
      }
      *static_cast<ObjectRef*>(out) = o->ref();
      return true;
    }
    case FieldType::Enum:
    case FieldType::Custom:
      break;
  }
  return wrong();
}

// Follows the same contract for `out` as ReadFieldValue, but is looser on numbers: an int may be
// written as 2.0 and a colour may have three elements.
bool ReadComponentValue(FieldType type, const nlohmann::json& j, void* out, std::string& error) {
  auto bad = [&](const std::string& what) {
    error = what;
    return false;
  };
  switch (type) {
    case FieldType::Bool:
      if (!j.is_boolean()) return bad("expected true or false");
      *static_cast<bool*>(out) = j.get<bool>();
      return true;
    case FieldType::Int:
      if (!j.is_number()) return bad("expected a number");
      // Going through double loses nothing, as a double holds each 32-bit int exactly; the range
      // test must come first because casting an out-of-range double is undefined.
      if (!FitsInt(j)) return bad("expected a whole number within int range");
      *static_cast<int*>(out) = static_cast<int>(j.get<double>());
      return true;
    case FieldType::Float:
      if (!j.is_number()) return bad("expected a number");
      if (!FitsFloat(j)) return bad("expected a finite number within float range");
      *static_cast<float*>(out) = j.get<float>();
      return true;
    case FieldType::String:
      if (!j.is_string()) return bad("expected a string");
      *static_cast<std::string*>(out) = j.get<std::string>();
      return true;
    case FieldType::Vec2:
    case FieldType::Vec3: {
      const size_t n = type == FieldType::Vec2 ? 2 : 3;
      const std::string want = "expected " + std::to_string(n) + " numbers";
      if (!j.is_array() || j.size() != n) return bad(want);
      // Kinds are checked before Numbers runs, so a failure there can only mean range and the
      // message can say so.
      for (auto& e : j)
        if (!e.is_number()) return bad(want);
      float v[3];
      if (!Numbers(j, n, v)) return bad(want + " within float range");
      if (n == 2)
        *static_cast<Vec2*>(out) = Vec2{v[0], v[1]};
      else
        *static_cast<Vec3*>(out) = Vec3{v[0], v[1], v[2]};
      return true;
    }
    case FieldType::Color: {
      // Red, green, blue and an optional alpha (1 when left out).
      if (!j.is_array() || (j.size() != 3 && j.size() != 4)) return bad("expected 3 or 4 numbers");
      // Filled in a local copy, so a bad third element does not leave the field with two new
      // channels.
      Color c{1, 1, 1, 1};
      for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) return bad("expected numbers");
        if (!FitsFloat(j[i])) return bad("expected numbers within float range");
        c[static_cast<int>(i)] = j[i].get<float>();
      }
      *static_cast<Color*>(out) = c;
      return true;
    }
    // Enum and Custom fields install their own setters in ComponentBuilder and do not come here; a
    // string list or object reference described with Field does, and is refused.
    case FieldType::StringList:
    case FieldType::Object:
    case FieldType::Enum:
    case FieldType::Custom:
      break;
  }
  return bad("cannot be set from a scene");
}

// `in` must point to the type paired with `type`, as in the readers. Vectors become plain arrays,
// so a Vec2 of 1 and 2 gives [1.0,2.0], and a colour is written with all four numbers.
nlohmann::json WriteFieldValue(FieldType type, const void* in) {
  switch (type) {
    case FieldType::Bool:
      return *static_cast<const bool*>(in);
    case FieldType::Int:
      return *static_cast<const int*>(in);
    case FieldType::Float:
      return *static_cast<const float*>(in);
    case FieldType::String:
      return *static_cast<const std::string*>(in);
    case FieldType::Vec2: {
      auto v = *static_cast<const Vec2*>(in);
      return {v.x, v.y};
    }
    case FieldType::Vec3: {
      auto v = *static_cast<const Vec3*>(in);
      return {v.x, v.y, v.z};
    }
    case FieldType::Color: {
      auto v = *static_cast<const Vec4*>(in);
      return {v.x, v.y, v.z, v.w};
    }
    case FieldType::StringList:
      return *static_cast<const std::vector<std::string>*>(in);
    case FieldType::Object: {
      // An unset reference and one whose object was destroyed both read null here and are written
      // as JSON null, not as an empty name.
      auto* o = static_cast<const ObjectRef*>(in)->get();
      return o ? nlohmann::json(o->name()) : nlohmann::json(nullptr);
    }
    case FieldType::Enum:  // enum and custom fields bring their own writer
    case FieldType::Custom:
      break;
  }
  return nullptr;
}

}  // namespace detail
}  // namespace hh
