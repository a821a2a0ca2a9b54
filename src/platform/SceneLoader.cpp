#include "platform/SceneLoader.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/Components.h"
#include "platform/Engine.h"
#include "platform/GameScript.h"
#include "platform/ScriptRegistry.h"
#include "platform/UI.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavWorld.h"
#include "platform/physics/PhysicsComponents.h"

namespace hh {

using json = nlohmann::json;

// What one build of a file knows: the file name for errors, the objects made so far, and the
// references that can only be resolved once every object of the file exists.
struct SceneLoader::Ctx {
  std::string file;
  std::string error;
  std::vector<std::unique_ptr<SceneObject>>* out = nullptr;
  struct Deferred {
    GameScript* script;
    const FieldInfo* field;
    json value;
    std::string object;
  };
  std::vector<Deferred> deferred;
  struct Binding {
    UIElement* element;
    std::string object;
  };
  std::vector<Binding> bindings;
  std::set<std::string> templateStack;  // guards against a template that contains itself

  bool Fail(const std::string& object, const std::string& key, const std::string& what) {
    if (error.empty()) error = file + ": object '" + object + "': key '" + key + "': " + what;
    return false;
  }
};

namespace {

// Reads the members of one JSON object, refusing unknown keys and wrong types.
class Fields {
 public:
  Fields(const json& j, const std::string& object, const std::string& prefix, SceneLoader::Ctx& ctx)
      : j_(j), object_(object), prefix_(prefix), ctx_(ctx) {}

  bool Ok() const { return ok_; }
  template <class T>
  void Num(const char* key, T& out) {
    auto it = Take(key);
    if (!it) return;
    if (!it->is_number()) return Bad(key, "expected a number");
    out = it->get<T>();
  }
  void Bool(const char* key, bool& out) {
    auto it = Take(key);
    if (!it) return;
    if (!it->is_boolean()) return Bad(key, "expected true or false");
    out = it->get<bool>();
  }
  void Str(const char* key, std::string& out) {
    auto it = Take(key);
    if (!it) return;
    if (!it->is_string()) return Bad(key, "expected a string");
    out = it->get<std::string>();
  }
  template <int N, class V>
  void Vec(const char* key, V& out) {
    auto it = Take(key);
    if (!it) return;
    if (!it->is_array() || it->size() != N)
      return Bad(key, "expected " + std::to_string(N) + " numbers");
    for (int i = 0; i < N; ++i) {
      if (!(*it)[i].is_number()) return Bad(key, "expected " + std::to_string(N) + " numbers");
      out[i] = (*it)[i].template get<float>();
    }
  }
  template <class E>
  void Enum(const char* key, E& out, std::initializer_list<std::pair<const char*, E>> names) {
    auto it = Take(key);
    if (!it) return;
    if (it->is_string())
      for (auto& [n, v] : names)
        if (*it == n) {
          out = v;
          return;
        }
    std::string list;
    for (auto& [n, v] : names) list += std::string(list.empty() ? "" : ", ") + n;
    Bad(key, "expected one of " + list);
  }
  const json* Take(const char* key) {
    used_.insert(key);
    auto it = j_.find(key);
    return it == j_.end() ? nullptr : &*it;
  }
  // Call last: any key not taken is unknown.
  bool Finish() {
    if (!ok_) return false;
    for (auto it = j_.begin(); it != j_.end(); ++it)
      if (!used_.count(it.key())) {
        Bad(it.key().c_str(), "unknown key");
        return false;
      }
    return true;
  }
  void Bad(const std::string& key, const std::string& what) {
    ok_ = false;
    ctx_.Fail(object_, prefix_ + key, what);
  }

 private:
  const json& j_;
  std::string object_, prefix_;
  SceneLoader::Ctx& ctx_;
  std::set<std::string> used_;
  bool ok_ = true;
};

bool ParseCollider(Fields& f, Collider& c) {
  f.Enum("shape", c.shape,
         {{"box", ColliderShape::Box},
          {"sphere", ColliderShape::Sphere},
          {"capsule", ColliderShape::Capsule},
          {"mesh", ColliderShape::Mesh}});
  f.Vec<3>("center", c.center);
  f.Vec<3>("size", c.size);
  f.Num("radius", c.radius);
  f.Num("height", c.height);
  f.Bool("isTrigger", c.isTrigger);
  f.Enum("nav", c.nav,
         {{"none", NavUse::None}, {"walkable", NavUse::Walkable}, {"obstacle", NavUse::Obstacle}});
  bool enabled = true;
  f.Bool("enabled", enabled);
  c.SetEnabled(enabled);
  if (auto* t = f.Take("triangles")) {
    if (!t->is_array() || t->size() % 9 != 0) {
      f.Bad("triangles", "expected a flat list of numbers, nine per triangle");
    } else {
      for (size_t i = 0; i < t->size(); i += 3) {
        if (!(*t)[i].is_number() || !(*t)[i + 1].is_number() || !(*t)[i + 2].is_number()) {
          f.Bad("triangles", "expected numbers");
          break;
        }
        c.triangles.push_back(
            Vec3{(*t)[i].get<float>(), (*t)[i + 1].get<float>(), (*t)[i + 2].get<float>()});
      }
    }
  }
  return f.Finish();
}

Color ReadColor(const json* j, Fields& f, const char* key, Color fallback) {
  if (!j) return fallback;
  if (!j->is_array() || (j->size() != 3 && j->size() != 4)) {
    f.Bad(key, "expected 3 or 4 numbers");
    return fallback;
  }
  Color c{1, 1, 1, 1};
  for (size_t i = 0; i < j->size(); ++i) {
    if (!(*j)[i].is_number()) {
      f.Bad(key, "expected numbers");
      return fallback;
    }
    c[static_cast<int>(i)] = (*j)[i].get<float>();
  }
  return c;
}

}  // namespace

SceneLoader::SceneLoader(Engine& engine) : engine_(engine) {}

std::string SceneLoader::ScenePath(const std::string& name) const {
  return engine_.config().assetsDir + "/scenes/" + name + ".json";
}

std::string SceneLoader::TemplatePath(const std::string& path) const {
  return engine_.config().assetsDir + "/templates/" + path + ".json";
}

bool SceneLoader::TemplateExists(const std::string& path) const {
  if (templateCache_.count(path)) return true;
  std::error_code ec;
  return !path.empty() && path.find("..") == std::string::npos &&
         std::filesystem::is_regular_file(TemplatePath(path), ec);
}

bool SceneLoader::ReadJsonFile(const std::string& path, json& out, std::string& error) const {
  std::ifstream in(path);
  if (!in) {
    error = path + ": cannot open";
    return false;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  try {
    out = json::parse(ss.str());
  } catch (const json::parse_error& e) {
    error = path + ": broken JSON: " + e.what();
    return false;
  }
  return true;
}

const json* SceneLoader::TemplateJson(const std::string& path, std::string& error) {
  auto it = templateCache_.find(path);
  if (it != templateCache_.end()) return &it->second;
  if (path.empty() || path.find("..") != std::string::npos) {
    error = "template '" + path + "': not a template path";
    return nullptr;
  }
  json j;
  if (!ReadJsonFile(TemplatePath(path), j, error)) {
    error = "template '" + path + "' is missing (" + error + ")";
    return nullptr;
  }
  if (!j.is_object()) {
    error = "templates/" + path + ".json: expected one object";
    return nullptr;
  }
  return &templateCache_.emplace(path, std::move(j)).first->second;
}

bool SceneLoader::BuildScene(const json& scene, const std::string& file,
                             std::vector<std::unique_ptr<SceneObject>>& out, std::string& error) {
  Ctx ctx;
  ctx.file = file;
  ctx.out = &out;
  if (!scene.is_object() || !scene.contains("objects") || !scene["objects"].is_array()) {
    error = file + ": expected {\"scene\": name, \"objects\": [...]}";
    return false;
  }
  if (auto n = scene.find("scene"); n != scene.end() && !n->is_string()) {
    error = file + ": key 'scene': expected the scene's name";
    return false;
  }
  for (auto it = scene.begin(); it != scene.end(); ++it)
    if (it.key() != "scene" && it.key() != "objects") {
      error = file + ": key '" + it.key() + "': unknown key";
      return false;
    }
  for (auto& o : scene["objects"])
    if (!BuildObject(o, nullptr, ctx, 0)) break;
  if (ctx.error.empty()) ResolveDeferred(ctx);
  if (!ctx.error.empty()) {
    error = ctx.error;
    out.clear();
    return false;
  }
  return true;
}

bool SceneLoader::BuildTemplate(const std::string& path,
                                std::vector<std::unique_ptr<SceneObject>>& out,
                                std::string& error) {
  const json* j = TemplateJson(path, error);
  if (!j) return false;
  Ctx ctx;
  ctx.file = "templates/" + path + ".json";
  ctx.out = &out;
  ctx.templateStack.insert(path);
  SceneObject* root = BuildObject(*j, nullptr, ctx, 0);
  if (root && ctx.error.empty()) ResolveDeferred(ctx);
  if (!ctx.error.empty() || !root) {
    error = ctx.error.empty() ? ctx.file + ": empty template" : ctx.error;
    out.clear();
    return false;
  }
  const std::string base = path.substr(path.find_last_of('/') + 1);
  if (!j->contains("name")) root->SetName(base);
  root->SetName(root->name() + "(Clone)");
  root->templatePath = path;
  return true;
}

SceneObject* SceneLoader::BuildObject(const json& j, SceneObject* parent, Ctx& ctx, int depth) {
  // The name for messages; a name that is not text is reported below, never thrown.
  std::string oname = "?";
  if (j.is_object())
    if (auto n = j.find("name"); n != j.end() && n->is_string()) oname = n->get<std::string>();
  if (!j.is_object()) {
    ctx.Fail(oname, "objects", "expected an object");
    return nullptr;
  }
  if (depth > 64) {
    ctx.Fail(oname, "children", "nested too deep");
    return nullptr;
  }
  SceneObject* obj = nullptr;
  // A copy of a template: build its tree, then let this entry override the root.
  if (auto it = j.find("template"); it != j.end()) {
    if (!it->is_string()) {
      ctx.Fail(oname, "template", "expected a template path");
      return nullptr;
    }
    const std::string path = it->get<std::string>();
    if (ctx.templateStack.count(path)) {
      ctx.Fail(oname, "template", "template '" + path + "' contains itself");
      return nullptr;
    }
    std::string err;
    const json* tj = TemplateJson(path, err);
    if (!tj) {
      ctx.Fail(oname, "template", err);
      return nullptr;
    }
    const std::string savedFile = ctx.file;
    ctx.file = "templates/" + path + ".json";
    ctx.templateStack.insert(path);
    obj = BuildObject(*tj, parent, ctx, depth + 1);
    ctx.templateStack.erase(path);
    ctx.file = savedFile;
    if (!obj) return nullptr;
    obj->templatePath = path;
    if (!j.contains("name") && !tj->contains("name"))
      obj->SetName(path.substr(path.find_last_of('/') + 1));
  } else {
    ctx.out->push_back(std::make_unique<SceneObject>(engine_, oname));
    obj = ctx.out->back().get();
    if (parent) obj->SetParent(parent, false);
  }

  Fields f(j, oname, "", ctx);
  f.Take("template");
  if (auto* n = f.Take("name")) {
    if (!n->is_string() || n->get<std::string>().empty())
      f.Bad("name", "expected a non-empty string");
    else
      obj->SetName(n->get<std::string>());
  }
  f.Str("tag", obj->tag);
  f.Num("layer", obj->layer);
  bool active = obj->activeSelf();
  f.Bool("active", active);
  obj->SetActive(active);
  f.Bool("static", obj->isStatic);
  Vec3 p = obj->localPosition(), r = obj->localEulerAngles(), s = obj->localScale();
  const bool hasRot = j.contains("rotation");
  f.Vec<3>("position", p);
  f.Vec<3>("rotation", r);
  f.Vec<3>("scale", s);
  obj->SetLocalPosition(p);
  if (hasRot) obj->SetLocalEulerAngles(r);
  obj->SetLocalScale(s);
  const json* comps = f.Take("components");
  const json* scripts = f.Take("scripts");
  const json* children = f.Take("children");
  if (!f.Finish()) return nullptr;
  if (comps && !ApplyComponents(*obj, *comps, ctx)) return nullptr;
  if (scripts && !ApplyScripts(*obj, *scripts, ctx)) return nullptr;
  if (children) {
    if (!children->is_array()) {
      ctx.Fail(oname, "children", "expected a list of objects");
      return nullptr;
    }
    for (auto& c : *children)
      if (!BuildObject(c, obj, ctx, depth + 1)) return nullptr;
  }
  return obj;
}

bool SceneLoader::ApplyComponents(SceneObject& obj, const json& comps, Ctx& ctx) {
  const std::string& on = obj.name();
  if (!comps.is_object()) return ctx.Fail(on, "components", "expected an object");
  for (auto it = comps.begin(); it != comps.end(); ++it) {
    const std::string kind = it.key();
    const json& c = it.value();
    if (!c.is_object()) return ctx.Fail(on, "components." + kind, "expected an object");
    Fields f(c, on, "components." + kind + ".", ctx);
    if (kind == "collider") {
      auto* col = obj.Add<Collider>();
      if (!ParseCollider(f, *col)) return false;
    } else if (kind == "rigidbody") {
      auto* rb = obj.Add<RigidBody>();
      f.Num("mass", rb->mass);
      f.Bool("useGravity", rb->useGravity);
      f.Bool("isKinematic", rb->kinematicAtLoad);
      if (!f.Finish()) return false;
    } else if (kind == "mover") {
      auto* m = obj.Add<CharacterMover>();
      f.Num("radius", m->radius);
      f.Num("height", m->height);
      f.Vec<3>("center", m->center);
      f.Num("stepOffset", m->stepOffset);
      f.Num("slopeLimit", m->slopeLimit);
      f.Num("skinWidth", m->skinWidth);
      if (!f.Finish()) return false;
    } else if (kind == "agent") {
      auto* a = obj.Add<NavAgent>();
      f.Num("speed", a->speed);
      f.Num("acceleration", a->acceleration);
      f.Num("angularSpeed", a->angularSpeed);
      f.Num("stoppingDistance", a->stoppingDistance);
      f.Num("radius", a->radius);
      f.Num("height", a->height);
      bool avoidSafe = false;
      f.Bool("avoidSafeArea", avoidSafe);
      if (avoidSafe) a->excludeAreas |= kNavExcludeSafe;
      if (!f.Finish()) return false;
    } else if (kind == "navArea") {
      auto* a = obj.Add<NavArea>();
      f.Vec<3>("center", a->center);
      f.Vec<3>("size", a->size);
      f.Num("area", a->area);
      if (!f.Finish()) return false;
    } else if (kind == "animator") {
      auto* a = obj.Add<Animator>();
      if (auto* params = f.Take("params")) {
        if (!params->is_array())
          return ctx.Fail(on, "components.animator.params", "expected names");
        for (auto& p : *params) {
          if (!p.is_string()) return ctx.Fail(on, "components.animator.params", "expected names");
          a->params[p.get<std::string>()] = false;
        }
      }
      if (!f.Finish()) return false;
    } else if (kind == "audio") {
      auto* a = obj.Add<AudioSource>();
      f.Str("clip", a->clip);
      f.Num("volume", a->volume);
      f.Bool("loop", a->loop);
      f.Bool("playOnAwake", a->playOnAwake);
      f.Num("spatialBlend", a->spatialBlend);
      f.Num("maxDistance", a->maxDistance);
      if (!f.Finish()) return false;
    } else if (kind == "camera") {
      auto* cam = obj.Add<Camera>();
      f.Num("fieldOfView", cam->fieldOfView);
      f.Num("nearClip", cam->nearClip);
      f.Num("farClip", cam->farClip);
      f.Num("depth", cam->depth);
      f.Bool("clearDepthOnly", cam->clearDepthOnly);
      f.Bool("enabled", cam->enabled);
      cam->background = ReadColor(f.Take("background"), f, "background", cam->background);
      if (auto* mask = f.Take("cullingMask")) {
        if (!mask->is_array())
          return ctx.Fail(on, "components.camera.cullingMask", "expected layer numbers");
        cam->cullingMask = 0;
        for (auto& l : *mask) {
          if (!l.is_number_integer() || l.get<int>() < 0 || l.get<int>() > 31)
            return ctx.Fail(on, "components.camera.cullingMask", "expected layer numbers 0-31");
          cam->cullingMask |= 1u << l.get<int>();
        }
      }
      if (!f.Finish()) return false;
    } else if (kind == "light") {
      auto* l = obj.Add<Light>();
      f.Enum("type", l->type,
             {{"directional", LightType::Directional},
              {"point", LightType::Point},
              {"spot", LightType::Spot}});
      l->color = ReadColor(f.Take("color"), f, "color", l->color);
      f.Num("intensity", l->intensity);
      f.Num("range", l->range);
      f.Num("spotAngle", l->spotAngle);
      f.Bool("enabled", l->enabled);
      if (!f.Finish()) return false;
    } else if (kind == "mesh") {
      auto* m = obj.Add<MeshRenderer>();
      f.Enum("shape", m->shape,
             {{"box", MeshShape::Box},
              {"cylinder", MeshShape::Cylinder},
              {"sphere", MeshShape::Sphere},
              {"capsule", MeshShape::Capsule},
              {"ramp", MeshShape::Ramp},
              {"plane", MeshShape::Plane},
              {"figure", MeshShape::Figure}});
      m->color = ReadColor(f.Take("color"), f, "color", m->color);
      f.Str("texture", m->texture);
      f.Vec<2>("textureScale", m->textureScale);
      f.Vec<2>("textureOffset", m->textureOffset);
      f.Str("figure", m->figure);
      f.Bool("emissive", m->emissive);
      f.Bool("enabled", m->enabled);
      if (!f.Finish()) return false;
    } else if (kind == "text3d") {
      auto* t = obj.Add<Text3D>();
      f.Str("text", t->text);
      f.Num("size", t->size);
      t->color = ReadColor(f.Take("color"), f, "color", t->color);
      if (!f.Finish()) return false;
    } else if (kind == "ui") {
      auto* u = obj.Add<UIElement>();
      f.Enum("kind", u->kind,
             {{"panel", UIKind::Panel},
              {"image", UIKind::Image},
              {"label", UIKind::Label},
              {"button", UIKind::Button},
              {"stick", UIKind::Stick},
              {"lookField", UIKind::LookField}});
      f.Vec<2>("anchorMin", u->anchorMin);
      f.Vec<2>("anchorMax", u->anchorMax);
      if (auto* a = f.Take("anchor")) {  // both anchors at one point
        Vec2 v{0.5f, 0.5f};
        if (!a->is_array() || a->size() != 2 || !(*a)[0].is_number() || !(*a)[1].is_number())
          return ctx.Fail(on, "components.ui.anchor", "expected 2 numbers");
        v = Vec2{(*a)[0].get<float>(), (*a)[1].get<float>()};
        u->anchorMin = u->anchorMax = v;
      }
      f.Vec<2>("pivot", u->pivot);
      f.Vec<2>("position", u->position);
      f.Vec<2>("size", u->size);
      u->color = ReadColor(f.Take("color"), f, "color", u->color);
      f.Str("image", u->image);
      f.Str("text", u->text);
      f.Num("fontSize", u->fontSize);
      u->textColor = ReadColor(f.Take("textColor"), f, "textColor", u->textColor);
      f.Enum(
          "align", u->align,
          {{"left", TextAlign::Left}, {"center", TextAlign::Center}, {"right", TextAlign::Right}});
      f.Bool("raycastTarget", u->raycastTarget);
      f.Bool("interactable", u->interactable);
      if (auto* clicks = f.Take("onClick")) {
        if (!clicks->is_array()) return ctx.Fail(on, "components.ui.onClick", "expected a list");
        for (auto& b : *clicks) {
          if (!b.is_object() || !b.contains("target") || !b.contains("op") ||
              !b["target"].is_string() || !b["op"].is_string() || b.size() != 2)
            return ctx.Fail(on, "components.ui.onClick",
                            "expected {\"target\": object name, \"op\": operation}");
          u->onClick.push_back({b["target"].get<std::string>(), b["op"].get<std::string>(), {}});
        }
        ctx.bindings.push_back({u, on});
      }
      if (!f.Finish()) return false;
    } else if (kind == "canvas") {
      auto* cv = obj.Add<Canvas>();
      f.Num("sortOrder", cv->sortOrder);
      if (!f.Finish()) return false;
    } else {
      return ctx.Fail(on, "components." + kind, "unknown component");
    }
  }
  return true;
}

bool SceneLoader::ApplyScripts(SceneObject& obj, const json& scripts, Ctx& ctx) {
  const std::string& on = obj.name();
  if (!scripts.is_array()) return ctx.Fail(on, "scripts", "expected a list");
  for (auto& s : scripts) {
    if (!s.is_object() || !s.contains("type") || !s["type"].is_string())
      return ctx.Fail(on, "scripts", "expected {\"type\": name, \"fields\": {...}}");
    const std::string type = s["type"].get<std::string>();
    for (auto it = s.begin(); it != s.end(); ++it)
      if (it.key() != "type" && it.key() != "fields")
        return ctx.Fail(on, "scripts." + type + "." + it.key(), "unknown key");
    const ScriptType* t = ScriptRegistry::Global().Find(type);
    if (!t) return ctx.Fail(on, "scripts.type", "unknown script '" + type + "'");
    auto script = ScriptRegistry::Global().Make(type);
    GameScript* raw = script.get();
    if (auto it = s.find("fields"); it != s.end()) {
      if (!it->is_object())
        return ctx.Fail(on, "scripts." + type + ".fields", "expected an object");
      for (auto f = it->begin(); f != it->end(); ++f) {
        const FieldInfo* fi = t->FindField(f.key());
        const std::string key = "scripts." + type + ".fields." + f.key();
        if (!fi) return ctx.Fail(on, key, "unknown field of " + type);
        if (fi->type == FieldType::Object) {
          ctx.deferred.push_back({raw, fi, f.value(), on});
          continue;
        }
        std::string err;
        if (!fi->set(*raw, f.value(), err, nullptr)) return ctx.Fail(on, key, err);
      }
    }
    obj.AddComponent(std::move(script));
  }
  return true;
}

bool SceneLoader::ResolveDeferred(Ctx& ctx) {
  // Names resolve first within the file being built, then among objects already in the world.
  auto resolve = [&](const std::string& name) -> SceneObject* {
    for (auto& o : *ctx.out)
      if (o->name() == name) return o.get();
    return engine_.FindAny(name);
  };
  for (auto& d : ctx.deferred) {
    std::string err;
    if (!d.field->set(*d.script, d.value, err, resolve))
      return ctx.Fail(d.object, "scripts." + d.script->typeName() + ".fields." + d.field->name,
                      err);
  }
  for (auto& b : ctx.bindings) {
    for (auto& binding : b.element->onClick) {
      SceneObject* target = resolve(binding.target);
      const std::string key = "components.ui.onClick";
      if (!target) return ctx.Fail(b.object, key, "no object named '" + binding.target + "'");
      bool found = false;
      for (auto* s : target->scripts())
        if (const ScriptType* t = ScriptRegistry::Global().Find(s->typeName()))
          if (t->operations.count(binding.operation)) found = true;
      if (!found)
        return ctx.Fail(
            b.object, key,
            "unknown operation '" + binding.operation + "' on '" + binding.target + "'");
      binding.resolved = target->ref();
    }
  }
  // Names that the file's scripts look up must be unique in it.
  std::map<std::string, int> counts;
  for (auto& o : *ctx.out) ++counts[o->name()];
  for (auto& o : *ctx.out)
    for (auto* s : o->scripts())
      if (const ScriptType* t = ScriptRegistry::Global().Find(s->typeName()))
        for (auto& n : t->finds)
          if (counts[n] > 1)
            return ctx.Fail(
                n, "name",
                "two objects are named '" + n + "', which " + t->name + " looks up by name");
  return true;
}

}  // namespace hh
