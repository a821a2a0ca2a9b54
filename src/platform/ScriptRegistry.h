// The script registry: each script type's name, factory, scene-settable fields and the
// operations UI buttons may call. Scripts register themselves in their own .cpp file:
//
//   HH_SCRIPT(Door) {
//     r.Field("Lock", &Door::Lock);
//     r.Op("OpenClose", &Door::OpenClose);
//   }
//
// Field types: bool, int, float, std::string, Vec2, Vec3, Color, std::vector<std::string>, and
// ObjectRef (written in a scene as the name of an object of the same scene or template).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/GameScript.h"
#include "platform/Math.h"
#include "platform/SceneObject.h"

namespace hh {

enum class FieldType { Bool, Int, Float, String, Vec2, Vec3, Color, StringList, Object };
const char* FieldTypeName(FieldType t);

struct FieldInfo {
  std::string name;
  FieldType type;
  // Sets the field from JSON; false with `error` set on a wrong type. Object fields take the
  // resolved object through `resolve` (a name lookup in the scene being loaded).
  std::function<bool(GameScript&, const nlohmann::json&, std::string& error,
                     const std::function<SceneObject*(const std::string&)>& resolve)>
      set;
  std::function<nlohmann::json(const GameScript&)> get;
};

struct ScriptType {
  std::string name;
  std::function<std::unique_ptr<GameScript>()> make;
  std::vector<FieldInfo> fields;
  std::map<std::string, std::function<void(GameScript&)>> operations;
  // Scene objects the script looks up by name (each must exist once in a scene that carries the
  // script) and templates it copies; the validator checks both.
  std::vector<std::string> finds;
  std::vector<std::string> templates;
  const FieldInfo* FindField(const std::string& field) const;
};

template <class T>
class ScriptBuilder {
 public:
  explicit ScriptBuilder(ScriptType& t) : type_(t) {}
  template <class V>
  ScriptBuilder& Field(const std::string& name, V T::*member);
  ScriptBuilder& Finds(std::initializer_list<const char*> names) {
    for (auto* n : names) type_.finds.push_back(n);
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
  const ScriptType* Find(const std::string& name) const;
  // A new script of that type with its type name set, or null for an unknown type.
  std::unique_ptr<GameScript> Make(const std::string& name) const;
  const std::map<std::string, ScriptType>& types() const { return types_; }

 private:
  std::map<std::string, ScriptType> types_;
};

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
                    const std::function<SceneObject*(const std::string&)>& resolve);
nlohmann::json WriteFieldValue(FieldType type, const void* in);
}  // namespace detail

template <class T>
template <class V>
ScriptBuilder<T>& ScriptBuilder<T>::Field(const std::string& name, V T::*member) {
  constexpr FieldType ft = detail::FieldTraits<V>::type;
  FieldInfo f;
  f.name = name;
  f.type = ft;
  f.set = [member](GameScript& s, const nlohmann::json& j, std::string& err,
                   const std::function<SceneObject*(const std::string&)>& resolve) {
    return detail::ReadFieldValue(ft, j, &(static_cast<T&>(s).*member), err, resolve);
  };
  f.get = [member](const GameScript& s) {
    return detail::WriteFieldValue(ft, &(static_cast<const T&>(s).*member));
  };
  type_.fields.push_back(std::move(f));
  return *this;
}

}  // namespace hh

#define HH_SCRIPT(T)                                               \
  static void hh_describe_##T(::hh::ScriptBuilder<T>& r);          \
  [[maybe_unused]] static const bool hh_registered_##T =           \
      ::hh::ScriptRegistry::Global().Add<T>(#T, &hh_describe_##T); \
  static void hh_describe_##T([[maybe_unused]] ::hh::ScriptBuilder<T>& r)
