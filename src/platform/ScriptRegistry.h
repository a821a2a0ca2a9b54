// The registry of everything a scene can attach to an object: each script type's name, factory,
// scene-settable fields and the operations UI buttons may call, and the engine components
// (collider, camera, light, ...) described the same way, so the scene loader reads both with one
// reader and `hollowhouse --list-schema` can print them. Scripts register themselves in their own
// .cpp file:
//
//   HH_SCRIPT(Door) {
//     r.Field("Lock", &Door::Lock);
//     r.Op("OpenClose", &Door::OpenClose);
//   }
//
// Field types: bool, int, float, std::string, Vec2, Vec3, Color, std::vector<std::string>, and
// ObjectRef (written in a scene as the name of an object of the same scene or template).
// Numbers must fit their field: a float within float range, an int within int range.
// Engine components are described in ComponentFields.cpp (ComponentBuilder, below).
//
// Scripts that differ only in data are rows of one table: one class with a `Row` type (whose
// `script` is the registered name) and a constructor from a row; each row is a script type.
//
//   constexpr HandPickupRow kRows[] = {{"Axe", ...}, {"Saw", ...}};
//   HH_SCRIPT_ROWS(HandPickup, kRows) { TapToTake::Describe(r); }  // `row` is the row at hand
//
// A partner is a scene object the script keeps by name, declared once:
//
//   r.Partner("FPSController", &IcoDown::Player);
//
// The engine fills the reference just before the script's first frame (the first active object
// of that name, the same lookup as GameScript::Find there), but only while it is still empty, so
// a value the scene set wins. A partner must exist once in every scene that carries the script
// (the validator checks it); an OptionalPartner may be missing and then stays empty. A reference
// may also be a component pointer (`AudioSource* Engine`: the first such component of the object)
// or sit inside a member (`r.Partner("FPSController", [](Door& d) -> ObjectRef& { return
// d.tap.Player; })`). Names looked up later on purpose, or never kept as a reference, go in
// r.Finds for the validator alone.
//
// The validator also runs what a script declares about the scene it sits in:
//
//   r.Reaches("SpawnPoint", kMarkerTags);  // each object so tagged can be walked to from there
//   r.Check([](const Door& d, const SceneNames& names) -> std::string { ... });
//
// A check reads the script as the scene set it up (fields applied, before any hook) and returns
// what is missing, or "" when nothing is.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/GameScript.h"
#include "platform/Math.h"
#include "platform/SceneObject.h"

namespace hh {

// Custom: a component field with a reader of its own (a layer list, triangles, button bindings).
enum class FieldType {
  Bool,
  Int,
  Float,
  String,
  Vec2,
  Vec3,
  Color,
  StringList,
  Object,
  Enum,
  Custom
};
const char* FieldTypeName(FieldType t);
// The short name the schema prints ("float", "vec3", "enum", ...).
const char* FieldSchemaName(FieldType t);

using NameResolver = std::function<SceneObject*(const std::string&)>;

struct FieldInfo {
  std::string name;
  FieldType type;
  std::vector<std::string> enumValues;  // Enum: the names a scene may write, in order
  std::string customType;               // Custom: what the schema calls the value
  bool positive = false;                // numbers above 0 only (sizes and radii)
  // Sets the field from JSON; false with `error` set on a wrong type. Object fields take the
  // resolved object through `resolve` (a name lookup in the scene being loaded).
  std::function<bool(Component&, const nlohmann::json&, std::string& error,
                     const NameResolver& resolve)>
      set;
  std::function<nlohmann::json(const Component&)> get;
};

// How many objects of each name a scene holds (template copies and children included).
using SceneNames = std::map<std::string, int>;
using SceneCheck = std::function<std::string(const GameScript&, const SceneNames&)>;

struct PartnerInfo {
  std::string name;
  bool optional = false;
  // Stores `found` in the script's reference unless the reference is already set.
  std::function<void(GameScript&, SceneObject& found)> fill;
};

// A registered script type, or an engine component when `component` is set (the key under an
// object's "components").
struct ScriptType {
  std::string name;
  std::string component;
  std::function<std::unique_ptr<GameScript>()> make;
  std::function<std::unique_ptr<Component>()> makeComponent;
  std::vector<FieldInfo> fields;
  std::map<std::string, std::function<void(GameScript&)>> operations;
  // Scene objects the script looks up by name (each must exist once in a scene that carries the
  // script) and templates it copies; the validator checks both.
  std::vector<std::string> finds;
  std::vector<std::string> templates;
  // The references filled before the first frame; the required ones are in `finds` too.
  std::vector<PartnerInfo> partners;
  // Objects tagged so must be reachable on foot, on a navmesh made for the player's capsule, from
  // the object named `walkStart`, in a scene that has that object.
  std::string walkStart;
  std::vector<std::string> walkTargetTags;
  std::vector<SceneCheck> checks;
  const FieldInfo* FindField(const std::string& field) const;
};

// Fills the empty partner references of `script` from the objects of its world, as the engine
// does before the script's first frame. For a script that may be used before it (a button pressed
// while its object was still hidden).
void FindPartners(GameScript& script);

template <class T>
class ScriptBuilder {
 public:
  explicit ScriptBuilder(ScriptType& t) : type_(t) {}
  template <class V>
  ScriptBuilder& Field(const std::string& name, V T::*member);
  ScriptBuilder& Finds(std::initializer_list<const char*> names) {
    for (auto* n : names) AddFind(n);
    return *this;
  }
  // Every name of a range (a table's column).
  template <class Range>
  ScriptBuilder& FindsAll(const Range& names) {
    for (const auto& n : names) AddFind(n);
    return *this;
  }
  ScriptBuilder& Partner(const std::string& name, ObjectRef T::*ref) {
    return AddPartner(name, false, RefFill(ref));
  }
  ScriptBuilder& Partner(const std::string& name, std::function<ObjectRef&(T&)> ref) {
    return AddPartner(name, false, AccessorFill(std::move(ref)));
  }
  template <class C>
  ScriptBuilder& Partner(const std::string& name, C* T::*component) {
    return AddPartner(name, false, ComponentFill(component));
  }
  ScriptBuilder& OptionalPartner(const std::string& name, ObjectRef T::*ref) {
    return AddPartner(name, true, RefFill(ref));
  }
  ScriptBuilder& OptionalPartner(const std::string& name, std::function<ObjectRef&(T&)> ref) {
    return AddPartner(name, true, AccessorFill(std::move(ref)));
  }
  template <class C>
  ScriptBuilder& OptionalPartner(const std::string& name, C* T::*component) {
    return AddPartner(name, true, ComponentFill(component));
  }
  // Every tag of `tags` (a table's column) names places to walk to from the object `start`.
  template <class Range>
  ScriptBuilder& Reaches(const std::string& start, const Range& tags) {
    type_.walkStart = start;
    for (const auto& t : tags) type_.walkTargetTags.push_back(t);
    return *this;
  }
  ScriptBuilder& Check(std::function<std::string(const T&, const SceneNames&)> check) {
    type_.checks.push_back([check = std::move(check)](const GameScript& s, const SceneNames& n) {
      return check(static_cast<const T&>(s), n);
    });
    return *this;
  }
  ScriptBuilder& Templates(std::initializer_list<const char*> paths) {
    for (auto* p : paths) type_.templates.push_back(p);
    return *this;
  }
  ScriptBuilder& Op(const std::string& name, void (T::*op)()) {
    type_.operations[name] = [op](GameScript& s) { (static_cast<T&>(s).*op)(); };
    return *this;
  }

 private:
  using Fill = std::function<void(GameScript&, SceneObject&)>;
  void AddFind(const std::string& name) {
    for (auto& n : type_.finds)
      if (n == name) return;
    type_.finds.push_back(name);
  }
  ScriptBuilder& AddPartner(const std::string& name, bool optional, Fill fill) {
    if (!optional) AddFind(name);
    type_.partners.push_back({name, optional, std::move(fill)});
    return *this;
  }
  static Fill RefFill(ObjectRef T::*ref) {
    return [ref](GameScript& s, SceneObject& found) {
      ObjectRef& r = static_cast<T&>(s).*ref;
      if (!r) r = found.ref();
    };
  }
  static Fill AccessorFill(std::function<ObjectRef&(T&)> ref) {
    return [ref = std::move(ref)](GameScript& s, SceneObject& found) {
      ObjectRef& r = ref(static_cast<T&>(s));
      if (!r) r = found.ref();
    };
  }
  template <class C>
  static Fill ComponentFill(C* T::*component) {
    return [component](GameScript& s, SceneObject& found) {
      C*& c = static_cast<T&>(s).*component;
      if (!c) c = found.Get<C>();
    };
  }
  ScriptType& type_;
};

// Describes an engine component. Its messages name what a scene must write ("expected a
// number", "expected one of box, sphere"); colours take 3 or 4 numbers.
//
//   r.Enum("shape", &Collider::shape, {{"box", ColliderShape::Box}, ...});
//   r.Field("radius", &Collider::radius).Positive();
template <class T>
class ComponentBuilder {
 public:
  explicit ComponentBuilder(ScriptType& t) : type_(t) {}
  // `C` is T or a base of it (the mover's fields are the collider's).
  template <class V, class C>
  ComponentBuilder& Field(const std::string& name, V C::*member);
  template <class E, class C>
  ComponentBuilder& Enum(const std::string& name, E C::*member,
                         std::initializer_list<std::pair<const char*, E>> names);
  // A value with its own reader and writer; `type` is what the schema calls it.
  ComponentBuilder& Custom(const std::string& name, const std::string& type,
                           std::function<bool(T&, const nlohmann::json&, std::string&)> read,
                           std::function<nlohmann::json(const T&)> write);
  // The field described last takes numbers above 0 only.
  ComponentBuilder& Positive() {
    type_.fields.back().positive = true;
    return *this;
  }

 private:
  ScriptType& type_;
};

class ScriptRegistry {
 public:
  static ScriptRegistry& Global();
  template <class T>
  bool Add(const std::string& name, void (*describe)(ScriptBuilder<T>&)) {
    ScriptType t;
    t.name = name;
    t.make = [] { return std::make_unique<T>(); };
    ScriptBuilder<T> b(t);
    describe(b);
    types_[name] = std::move(t);
    return true;
  }
  // An engine component, read from an object's "components" under `key`.
  template <class T>
  bool AddComponent(const std::string& key, const std::string& className,
                    void (*describe)(ComponentBuilder<T>&)) {
    ScriptType t;
    t.name = className;
    t.component = key;
    t.makeComponent = [] { return std::make_unique<T>(); };
    ComponentBuilder<T> b(t);
    describe(b);
    components_[key] = std::move(t);
    return true;
  }
  // One script type per row of `rows` (kept by address: a table with static storage), named
  // `row.script` and made as T(row); `describe` runs once per row.
  template <class T, class Rows>
  bool AddRows(const Rows& rows, void (*describe)(ScriptBuilder<T>&, const typename T::Row&)) {
    for (const typename T::Row& row : rows) {
      ScriptType t;
      t.name = row.script;
      const typename T::Row* kept = &row;
      t.make = [kept] { return std::make_unique<T>(*kept); };
      ScriptBuilder<T> b(t);
      describe(b, row);
      types_[t.name] = std::move(t);
    }
    return true;
  }
  const ScriptType* Find(const std::string& name) const;
  const ScriptType* FindComponent(const std::string& key) const;
  // A new script of that type with its type name set, or null for an unknown type.
  std::unique_ptr<GameScript> Make(const std::string& name) const;
  const std::map<std::string, ScriptType>& types() const { return types_; }
  const std::map<std::string, ScriptType>& components() const { return components_; }
  // Every component and script with its fields (name, type, enum values, default), as JSON.
  nlohmann::ordered_json Schema() const;

 private:
  ScriptRegistry();
  std::map<std::string, ScriptType> types_;
  std::map<std::string, ScriptType> components_;
};

// Registers the engine's own components (ComponentFields.cpp).
void RegisterEngineComponents(ScriptRegistry& registry);

namespace detail {
template <class V>
struct FieldTraits;
template <>
struct FieldTraits<bool> {
  static constexpr FieldType type = FieldType::Bool;
};
template <>
struct FieldTraits<int> {
  static constexpr FieldType type = FieldType::Int;
};
template <>
struct FieldTraits<float> {
  static constexpr FieldType type = FieldType::Float;
};
template <>
struct FieldTraits<std::string> {
  static constexpr FieldType type = FieldType::String;
};
template <>
struct FieldTraits<Vec2> {
  static constexpr FieldType type = FieldType::Vec2;
};
template <>
struct FieldTraits<Vec3> {
  static constexpr FieldType type = FieldType::Vec3;
};
template <>
struct FieldTraits<Vec4> {
  static constexpr FieldType type = FieldType::Color;
};
template <>
struct FieldTraits<std::vector<std::string>> {
  static constexpr FieldType type = FieldType::StringList;
};
template <>
struct FieldTraits<ObjectRef> {
  static constexpr FieldType type = FieldType::Object;
};

// Reads a JSON value into a field of type `type`; false with `error` set when it does not fit.
bool ReadFieldValue(FieldType type, const nlohmann::json& j, void* out, std::string& error,
                    const NameResolver& resolve);
nlohmann::json WriteFieldValue(FieldType type, const void* in);
// The same for engine components, with their wording; colours take 3 or 4 numbers.
bool ReadComponentValue(FieldType type, const nlohmann::json& j, void* out, std::string& error);
// A number that fits a float (finite, within range), or an int.
bool FitsFloat(const nlohmann::json& j);
bool FitsInt(const nlohmann::json& j);
// For a field that takes numbers above 0 only: false, with `error` set, when a number is not.
bool AllPositive(const nlohmann::json& j, std::string& error);
}  // namespace detail

template <class T>
template <class V>
ScriptBuilder<T>& ScriptBuilder<T>::Field(const std::string& name, V T::*member) {
  constexpr FieldType ft = detail::FieldTraits<V>::type;
  FieldInfo f;
  f.name = name;
  f.type = ft;
  f.set = [member](Component& s, const nlohmann::json& j, std::string& err,
                   const NameResolver& resolve) {
    return detail::ReadFieldValue(ft, j, &(static_cast<T&>(s).*member), err, resolve);
  };
  f.get = [member](const Component& s) {
    return detail::WriteFieldValue(ft, &(static_cast<const T&>(s).*member));
  };
  type_.fields.push_back(std::move(f));
  return *this;
}

template <class T>
template <class V, class C>
ComponentBuilder<T>& ComponentBuilder<T>::Field(const std::string& name, V C::*member) {
  static_assert(std::is_base_of_v<C, T>);
  constexpr FieldType ft = detail::FieldTraits<V>::type;
  FieldInfo f;
  f.name = name;
  f.type = ft;
  f.set = [member](Component& c, const nlohmann::json& j, std::string& err, const NameResolver&) {
    return detail::ReadComponentValue(ft, j, &(static_cast<T&>(c).*member), err);
  };
  f.get = [member](const Component& c) {
    return detail::WriteFieldValue(ft, &(static_cast<const T&>(c).*member));
  };
  type_.fields.push_back(std::move(f));
  return *this;
}

template <class T>
template <class E, class C>
ComponentBuilder<T>& ComponentBuilder<T>::Enum(
    const std::string& name, E C::*member, std::initializer_list<std::pair<const char*, E>> names) {
  FieldInfo f;
  f.name = name;
  f.type = FieldType::Enum;
  std::vector<std::pair<std::string, E>> table;
  for (auto& [n, v] : names) {
    f.enumValues.push_back(n);
    table.emplace_back(n, v);
  }
  std::string list;
  for (auto& n : f.enumValues) list += (list.empty() ? "" : ", ") + n;
  f.set = [member, table, list](Component& c, const nlohmann::json& j, std::string& err,
                                const NameResolver&) {
    if (j.is_string())
      for (auto& [n, v] : table)
        if (j.get_ref<const std::string&>() == n) {
          static_cast<T&>(c).*member = v;
          return true;
        }
    err = "expected one of " + list;
    return false;
  };
  f.get = [member, table](const Component& c) {
    for (auto& [n, v] : table)
      if (static_cast<const T&>(c).*member == v) return nlohmann::json(n);
    return nlohmann::json(nullptr);
  };
  type_.fields.push_back(std::move(f));
  return *this;
}

template <class T>
ComponentBuilder<T>& ComponentBuilder<T>::Custom(
    const std::string& name, const std::string& type,
    std::function<bool(T&, const nlohmann::json&, std::string&)> read,
    std::function<nlohmann::json(const T&)> write) {
  FieldInfo f;
  f.name = name;
  f.type = FieldType::Custom;
  f.customType = type;
  f.set = [read](Component& c, const nlohmann::json& j, std::string& err, const NameResolver&) {
    return read(static_cast<T&>(c), j, err);
  };
  f.get = [write](const Component& c) { return write(static_cast<const T&>(c)); };
  type_.fields.push_back(std::move(f));
  return *this;
}

}  // namespace hh

#define HH_SCRIPT(T)                                               \
  static void hh_describe_##T(::hh::ScriptBuilder<T>& r);          \
  [[maybe_unused]] static const bool hh_registered_##T =           \
      ::hh::ScriptRegistry::Global().Add<T>(#T, &hh_describe_##T); \
  static void hh_describe_##T([[maybe_unused]] ::hh::ScriptBuilder<T>& r)

#define HH_SCRIPT_ROWS(T, rows)                                                   \
  static void hh_describe_rows_##T(::hh::ScriptBuilder<T>& r, const T::Row& row); \
  [[maybe_unused]] static const bool hh_registered_rows_##T =                     \
      ::hh::ScriptRegistry::Global().AddRows<T>(rows, &hh_describe_rows_##T);     \
  static void hh_describe_rows_##T([[maybe_unused]] ::hh::ScriptBuilder<T>& r,    \
                                   [[maybe_unused]] const T::Row& row)
