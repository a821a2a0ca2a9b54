#include "platform/ScriptRegistry.h"

#include <cmath>

namespace hh {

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
  }
  return "?";
}

ScriptRegistry& ScriptRegistry::Global() {
  static ScriptRegistry registry;
  return registry;
}

const ScriptType* ScriptRegistry::Find(const std::string& name) const {
  auto it = types_.find(name);
  return it == types_.end() ? nullptr : &it->second;
}

std::unique_ptr<GameScript> ScriptRegistry::Make(const std::string& name) const {
  const ScriptType* t = Find(name);
  if (!t) return nullptr;
  auto s = t->make();
  s->typeName_ = name;
  return s;
}

void FindPartners(GameScript& script) {
  const ScriptType* t = ScriptRegistry::Global().Find(script.typeName());
  if (!t) return;
  for (const PartnerInfo& p : t->partners)
    if (SceneObject* found = script.Find(p.name)) p.fill(script, *found);
}

const FieldInfo* ScriptType::FindField(const std::string& field) const {
  for (auto& f : fields)
    if (f.name == field) return &f;
  return nullptr;
}

namespace detail {

namespace {
bool Numbers(const nlohmann::json& j, size_t n, float* out) {
  if (!j.is_array() || j.size() != n) return false;
  for (size_t i = 0; i < n; ++i) {
    if (!j[i].is_number()) return false;
    out[i] = j[i].get<float>();
  }
  return true;
}
}  // namespace

bool ReadFieldValue(FieldType type, const nlohmann::json& j, void* out, std::string& error,
                    const std::function<SceneObject*(const std::string&)>& resolve) {
  auto wrong = [&] {
    error = std::string("expected ") + FieldTypeName(type) + ", got " + j.dump();
    return false;
  };
  switch (type) {
    case FieldType::Bool:
      if (!j.is_boolean()) return wrong();
      *static_cast<bool*>(out) = j.get<bool>();
      return true;
    case FieldType::Int:
      if (!j.is_number_integer()) return wrong();
      *static_cast<int*>(out) = j.get<int>();
      return true;
    case FieldType::Float:
      if (!j.is_number()) return wrong();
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
      SceneObject* o = resolve ? resolve(j.get<std::string>()) : nullptr;
      if (!o) {
        error = "no object named '" + j.get<std::string>() + "'";
        return false;
      }
      *static_cast<ObjectRef*>(out) = o->ref();
      return true;
    }
  }
  return wrong();
}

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
      auto* o = static_cast<const ObjectRef*>(in)->get();
      return o ? nlohmann::json(o->name()) : nlohmann::json(nullptr);
    }
  }
  return nullptr;
}

}  // namespace detail
}  // namespace hh
