/*
 * Turns parsed JSON into a list of objects that are not yet in the world, or into one error
 * message. BuildObject walks the entries recursively, expands templates in place and appends each
 * object to the caller's list; ApplyComponents and ApplyScripts both fill their targets through
 * ApplyFields. References by name wait in Ctx until ResolveDeferred, and a scene's navmesh shapes
 * are checked last. The first failure stays in Ctx::error, stops the remaining steps and empties
 * the list. Parsed templates stay cached in the loader, and pending references point into them
 * during a build.
 */
#include "platform/SceneLoader.h"

#include <cmath>
#include <filesystem>
#include <set>

#include "platform/Components.h"
#include "platform/Engine.h"
#include "platform/GameScript.h"
#include "platform/JsonRead.h"
#include "platform/ScriptRegistry.h"
#include "platform/UI.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavGeometry.h"
#include "platform/navigation/NavMeshBuild.h"
#include "platform/navigation/NavWorld.h"
#include "platform/physics/PhysicsComponents.h"

namespace hh {

using json = nlohmann::json;

// What one build of a file knows: the file name for errors, the objects made so far, and the
// references that can only be resolved once every object of the file exists.
struct SceneLoader::Ctx {
  // BuildObject switches this to the template's file while it expands a nested template.
  std::string file;
  // Empty means that nothing has failed so far; the build steps test this rather than a separate
  // flag.
  std::string error;
  // The caller's list, which owns the objects. A parent comes before its children, and name
  // lookups take the first match in this order.
  std::vector<std::unique_ptr<SceneObject>>* out = nullptr;
  struct Deferred {
    Component* target;
    const FieldInfo* field;
    const json* value;  // in the document being built, which outlives the build
    std::string object;
    std::string key;
  };
  std::vector<Deferred> deferred;
  struct Binding {
    UIElement* element;
    std::string object;
  };
  // Filled and used within ResolveDeferred, from the finished objects rather than from the JSON.
  std::vector<Binding> bindings;
  std::set<std::string> templateStack;  // guards against a template that contains itself

  // Keeps the first problem and ignores later ones. It returns false so that a caller can report
  // and leave in one statement.
  bool Fail(const std::string& object, const std::string& key, const std::string& what) {
    if (error.empty()) error = file + ": object '" + object + "': key '" + key + "': " + what;
    return false;
  }
};

namespace {

// Reads an object's own keys (name, tag, layer, transform), refusing unknown keys and wrong
// types. Components and scripts are read through the registry (ApplyFields).
class Fields {
 public:
  // The JSON object and the context are held by reference, so both must outlive the reader.
  Fields(const json& j, const std::string& object, const std::string& prefix, SceneLoader::Ctx& ctx)
      : j_(j), object_(object), prefix_(prefix), ctx_(ctx) {}

  bool Ok() const { return ok_; }
  // A layer: a whole number 0-31 (layers are bits of 32-bit masks).
  void Layer(const char* key, int& out) {
    auto it = Take(key);
    if (!it) return;
    // The type test comes first because get<double> throws on a value that is not a number. The
    // rest works on the double, so 8.0 is accepted as 8, while 8.5, -1 and 32 are refused before
    // the cast.
    if (!it->is_number() || !detail::FitsInt(*it) ||
        it->get<double>() != std::floor(it->get<double>()) || it->get<double>() < 0 ||
        it->get<double>() > 31)
      return Bad(key, "expected a layer number 0-31");
    out = static_cast<int>(it->get<double>());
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
  // Needs exactly N numbers; an absent key leaves `out` as it was. The types of all elements are
  // tested before the first is written, but the float range is tested on the way, so a failure
  // there can leave `out` partly changed. The failed build is discarded anyway.
  template <int N, class V>
  void Vec(const char* key, V& out) {
    auto it = Take(key);
    if (!it) return;
    if (!it->is_array() || it->size() != N)
      return Bad(key, "expected " + std::to_string(N) + " numbers");
    for (int i = 0; i < N; ++i)
      if (!(*it)[i].is_number()) return Bad(key, "expected " + std::to_string(N) + " numbers");
    for (int i = 0; i < N; ++i) {
      if (!detail::FitsFloat((*it)[i]))
        return Bad(key, "expected " + std::to_string(N) + " numbers within float range");
      out[i] = (*it)[i].template get<float>();
    }
  }
  const json* Take(const char* key) {
    // The key is noted even when it is absent; Finish treats every key not noted here as unknown.
    // A null result tells the reader to keep the current value.
    used_.insert(key);
    auto it = j_.find(key);
    return it == j_.end() ? nullptr : &*it;
  }
  // Call last: any key not taken is unknown.
  bool Finish() {
    // A bad value has already been reported, so the search for unknown keys is skipped.
    if (!ok_) return false;
    for (auto it = j_.begin(); it != j_.end(); ++it)
      if (!used_.count(it.key())) {
        Bad(it.key().c_str(), "unknown key");
        return false;
      }
    return true;
  }
  // Returns nothing, so a void reader can write `return Bad(...)`. Once ok_ is false it stays
  // false, and later readers still run, but their messages lose to the first one in Ctx.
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

}  // namespace

SceneLoader::SceneLoader(Engine& engine) : engine_(engine) {}

std::string SceneLoader::ScenePath(const std::string& name) const {
  return engine_.config().assetsDir + "/scenes/" + name + ".json";
}

std::string SceneLoader::TemplatePath(const std::string& path) const {
  return engine_.config().assetsDir + "/templates/" + path + ".json";
}

bool SceneLoader::TemplateExists(const std::string& path) const {
  // A template that was parsed before counts as existing without another look at the disk.
  if (templateCache_.count(path)) return true;
  // With an error code, is_regular_file returns false on a failed lookup instead of throwing.
  std::error_code ec;
  return !path.empty() && path.find("..") == std::string::npos &&
         std::filesystem::is_regular_file(TemplatePath(path), ec);
}

bool SceneLoader::ReadJsonFile(const std::string& path, json& out, std::string& error) const {
  // The hh:: is needed: the member of the same name hides the free function, and an unqualified
  // call would recurse without end.
  return hh::ReadJsonFile(path, out, error);
}

const json* SceneLoader::TemplateJson(const std::string& path, std::string& error) {
  auto it = templateCache_.find(path);
  if (it != templateCache_.end()) return &it->second;
  // Any ".." is refused, so "../scenes/x" cannot leave the templates folder; a name such as "a..b"
  // is refused too.
  if (path.empty() || path.find("..") != std::string::npos) {
    error = "template '" + path + "': not a template path";
    return nullptr;
  }
  json j;
  // Failures are not cached, so the next request for this path reads the file again.
  if (!ReadJsonFile(TemplatePath(path), j, error)) {
    error = "template '" + path + "' is missing (" + error + ")";
    return nullptr;
  }
  if (!j.is_object()) {
    error = "templates/" + path + ".json: expected one object";
    return nullptr;
  }
  // Nodes of a std::map do not move when others are added, so the returned pointer stays valid
  // while further templates load. BuildObject and the deferred references rely on this.
  return &templateCache_.emplace(path, std::move(j)).first->second;
}

bool SceneLoader::BuildScene(const json& scene, const std::string& file,
                             std::vector<std::unique_ptr<SceneObject>>& out, std::string& error) {
  Ctx ctx;
  ctx.file = file;
  ctx.out = &out;
  // The order of the tests matters: indexing a const json object with a missing key is undefined,
  // so contains() must come before scene["objects"].
  if (!scene.is_object() || !scene.contains("objects") || !scene["objects"].is_array()) {
    error = file + ": expected {\"scene\": name, \"objects\": [...]}";
    return false;
  }
  // The name may be left out, but if it is present it must be text.
  if (auto n = scene.find("scene"); n != scene.end() && !n->is_string()) {
    error = file + ": key 'scene': expected the scene's name";
    return false;
  }
  for (auto it = scene.begin(); it != scene.end(); ++it)
    if (it.key() != "scene" && it.key() != "objects") {
      error = file + ": key '" + it.key() + "': unknown key";
      return false;
    }
  // A null result means that BuildObject has already put its reason in ctx.error, so leaving the
  // loop is enough.
  for (auto& o : scene["objects"])
    if (!BuildObject(o, nullptr, ctx, 0)) break;
  // Runs after the whole loop because an object may refer to one that appears later in the file.
  if (ctx.error.empty()) ResolveDeferred(ctx);
  if (ctx.error.empty()) CheckNavShapes(ctx);
  if (!ctx.error.empty()) {
    error = ctx.error;
    // Destroys the partly built objects. The list is emptied as a whole, so the caller should not
    // pass one that holds other objects.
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
  // The template counts as open from the start, so a nested entry that names it again, at any
  // depth, is refused.
  ctx.templateStack.insert(path);
  SceneObject* root = BuildObject(*j, nullptr, ctx, 0);
  if (root && ctx.error.empty()) ResolveDeferred(ctx);
  if (!ctx.error.empty() || !root) {
    error = ctx.error.empty() ? ctx.file + ": empty template" : ctx.error;
    out.clear();
    return false;
  }
  // "UI/infobox" gives "infobox". Without a slash find_last_of returns npos, and npos + 1 wraps to
  // 0, so the whole path is kept.
  const std::string base = path.substr(path.find_last_of('/') + 1);
  if (!j->contains("name")) root->SetName(base);
  // The suffix is added after ResolveDeferred, so references within the template match the root by
  // the name written in its file, not by "infobox(Clone)".
  root->SetName(root->name() + "(Clone)");
  root->templatePath = path;
  return true;
}

// Builds one entry and, recursively, its children. Null means failure with ctx.error set; objects
// already appended stay in the list until the caller clears it.
SceneObject* SceneLoader::BuildObject(const json& j, SceneObject* parent, Ctx& ctx, int depth) {
  // The name for messages; a name that is not text is reported below, never thrown.
  std::string oname = "?";
  if (j.is_object())
    if (auto n = j.find("name"); n != j.end() && n->is_string()) oname = n->get<std::string>();
  if (!j.is_object()) {
    ctx.Fail(oname, "objects", "expected an object");
    return nullptr;
  }
  // The root has depth 0, so depths 0 to 64 pass. Expanding a template also costs one level, even
  // though it adds no parent, which bounds the recursion through both routes.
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
    // The set holds just the templates being expanded at this moment. A path is erased when its
    // expansion ends, so two siblings may copy the same template.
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
    // Errors inside the template should name its file, while errors in this entry's overriding
    // keys should name the file that holds the entry, hence the switch and the return.
    const std::string savedFile = ctx.file;
    ctx.file = "templates/" + path + ".json";
    ctx.templateStack.insert(path);
    // The template's root is attached to this entry's parent directly; the entry does not create
    // an object of its own.
    obj = BuildObject(*tj, parent, ctx, depth + 1);
    ctx.templateStack.erase(path);
    ctx.file = savedFile;
    if (!obj) return nullptr;
    // Set after the recursive call, so when a template is itself a copy of another one, the outer
    // path replaces the inner one.
    obj->templatePath = path;
    // With no name in either place, the last part of the path serves: "UI/infobox" gives
    // "infobox".
    if (!j.contains("name") && !tj->contains("name"))
      obj->SetName(path.substr(path.find_last_of('/') + 1));
  } else {
    ctx.out->push_back(std::make_unique<SceneObject>(engine_, oname));
    // The pointer survives growth of the list, because growth moves the unique_ptrs and not the
    // objects they own.
    obj = ctx.out->back().get();
    // Positions in the file are relative to the parent, so the world placement is not preserved.
    if (parent) obj->SetParent(parent, false);
  }

  // From here on a fresh object and a template copy are treated alike. Each value starts from what
  // the object has now, so an absent key keeps the template's value or the default.
  Fields f(j, oname, "", ctx);
  // Already handled above; taking it keeps Finish from calling it unknown.
  f.Take("template");
  if (auto* n = f.Take("name")) {
    if (!n->is_string() || n->get<std::string>().empty())
      f.Bad("name", "expected a non-empty string");
    else
      obj->SetName(n->get<std::string>());
  }
  f.Str("tag", obj->tag);
  f.Layer("layer", obj->layer);
  bool active = obj->activeSelf();
  f.Bool("active", active);
  obj->SetActive(active);
  f.Bool("static", obj->isStatic);
  Vec3 p = obj->localPosition(), r = obj->localEulerAngles(), s = obj->localScale();
  // Without this test a copy's rotation would be turned into degrees and back even when the entry
  // does not mention it, which can change it by rounding.
  const bool hasRot = j.contains("rotation");
  f.Vec<3>("position", p);
  f.Vec<3>("rotation", r);
  f.Vec<3>("scale", s);
  obj->SetLocalPosition(p);
  if (hasRot) obj->SetLocalEulerAngles(r);
  obj->SetLocalScale(s);
  // These three are taken before Finish so that they count as known, and are applied after it so
  // that nothing is attached to an object with bad keys. In a template copy they add to what the
  // template made.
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

// The one reader of registered fields, for engine components and scripts alike: each field the
// type declares, in its order, then any member the type does not know is refused. Object
// references wait until every object of the file exists.
bool SceneLoader::ApplyFields(Component& target, const ScriptType& type, const json& values,
                              const std::string& keyPrefix, Ctx& ctx) {
  const std::string& on = target.object().name();
  // Fields are set in the order in which the type declares them, and a field missing from the JSON
  // keeps its present value.
  for (const FieldInfo& fi : type.fields) {
    auto it = values.find(fi.name);
    if (it == values.end()) continue;
    const std::string key = keyPrefix + fi.name;
    if (fi.type == FieldType::Object) {
      // The entry stores pointers to the component, the field description and the JSON value, so
      // all three must stay in place until ResolveDeferred has run. The object name and key are
      // copied for its messages.
      ctx.deferred.push_back({&target, &fi, &*it, on, key});
      continue;
    }
    std::string err;
    // No resolver is passed, since object references took the branch above. The sign is checked
    // after the value is stored; a refused value goes away with the failed build.
    if (!fi.set(target, *it, err, nullptr) || (fi.positive && !detail::AllPositive(*it, err)))
      return ctx.Fail(on, key, err);
  }
  // Catches misspelled names: an undeclared "sise" in a collider is reported as
  // "components.collider.sise".
  for (auto it = values.begin(); it != values.end(); ++it)
    if (!type.FindField(it.key()))
      return ctx.Fail(on, keyPrefix + it.key(),
                      type.component.empty() ? "unknown field of " + type.name : "unknown key");
  return true;
}

bool SceneLoader::ApplyComponents(SceneObject& obj, const json& comps, Ctx& ctx) {
  const std::string& on = obj.name();
  if (!comps.is_object()) return ctx.Fail(on, "components", "expected an object");
  // nlohmann::json keeps its keys sorted, so components are added in alphabetical order whatever
  // order the file uses.
  for (auto it = comps.begin(); it != comps.end(); ++it) {
    const std::string kind = it.key();
    const json& c = it.value();
    const ScriptType* t = ScriptRegistry::Global().FindComponent(kind);
    if (!t) return ctx.Fail(on, "components." + kind, "unknown component");
    if (!c.is_object()) return ctx.Fail(on, "components." + kind, "expected an object");
    // The object is still outside the world, so AddComponent does not call Attached() before the
    // fields are set.
    Component* comp = obj.AddComponent(t->makeComponent());
    if (!ApplyFields(*comp, *t, c, "components." + kind + ".", ctx)) return false;
  }
  return true;
}

bool SceneLoader::ApplyScripts(SceneObject& obj, const json& scripts, Ctx& ctx) {
  const std::string& on = obj.name();
  if (!scripts.is_array()) return ctx.Fail(on, "scripts", "expected a list");
  // Unlike components, scripts form a list: they keep the file's order, and one type may appear
  // more than once.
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
    // Ownership moves to the object on the next line, so the plain pointer is kept for setting the
    // fields.
    GameScript* raw = script.get();
    obj.AddComponent(std::move(script));
    // A script without "fields" keeps the values it was made with.
    if (auto it = s.find("fields"); it != s.end()) {
      if (!it->is_object())
        return ctx.Fail(on, "scripts." + type + ".fields", "expected an object");
      if (!ApplyFields(*raw, *t, *it, "scripts." + type + ".fields.", ctx)) return false;
    }
  }
  return true;
}

// The shapes the navmesh is built from, checked before Recast ever sees them: every corner
// finite and near the origin, every walkable shape with floor area, and all of them together
// within the navmesh's cell budget. The first object that breaks a rule is named.
bool SceneLoader::CheckNavShapes(Ctx& ctx) {
  const NavBuildSettings settings;
  // An inverted box: the first corner replaces both ends.
  Vec3 lo(INFINITY), hi(-INFINITY);
  std::vector<Vec3> corners;
  for (auto& o : *ctx.out) {
    // Objects that are not static or not active in their tree take no part in these checks.
    if (!o->isStatic || !ActiveInTree(*o)) continue;
    for (auto& comp : o->components()) {
      auto* col = dynamic_cast<const Collider*>(comp.get());
      if (!col || !col->enabled() || col->nav == NavUse::None) continue;
      // AppendColliderTriangles adds to the list, so the previous collider's corners must go
      // first.
      corners.clear();
      AppendColliderTriangles(*col, corners);
      if (corners.empty()) continue;
      Vec3 a(INFINITY), b(-INFINITY);
      for (const Vec3& v : corners) {
        a = glm::min(a, v);
        b = glm::max(b, v);
      }
      const std::string key = "components.collider";
      // Both ends are tested on each axis, and an infinite bound fails the same comparison.
      for (int k = 0; k < 3; ++k)
        if (!(std::fabs(a[k]) <= kNavWorldLimit && std::fabs(b[k]) <= kNavWorldLimit))
          return ctx.Fail(o->name(), key,
                          "a navmesh shape more than " +
                              std::to_string(static_cast<int>(kNavWorldLimit)) +
                              " m from the origin");
      // Height is not tested: a flat 10 x 10 floor passes, while a vertical sheet with no depth in
      // x or z does not.
      if (col->nav == NavUse::Walkable && (b.x - a.x < 1e-4f || b.z - a.z < 1e-4f))
        return ctx.Fail(o->name(), key,
                        "a walkable shape without floor area (check its size, its triangles and "
                        "the object's scale)");
      // The box grows over all shapes so far, so the object named is the one that pushes the total
      // over the budget, not necessarily the largest.
      lo = glm::min(lo, a);
      hi = glm::max(hi, b);
      const Vec3 extent = hi - lo;
      // The budget covers the whole box, including empty space between distant shapes. At a cell
      // size of 0.1, for example, 200 by 100 m takes 2000 x 1000 = 2,000,000 cells. The product is
      // taken in double.
      if (double(extent.x / settings.cellSize) * double(extent.z / settings.cellSize) >
              kNavMaxCells ||
          extent.y / settings.cellHeight > kNavMaxHeightCells)
        return ctx.Fail(o->name(), key, NavBoundsProblem(lo, hi, settings));
    }
  }
  return true;
}

bool SceneLoader::ResolveDeferred(Ctx& ctx) {
  // Names resolve first within the file being built, then among objects already in the world.
  auto resolve = [&](const std::string& name) -> SceneObject* {
    // The first object built with the name wins, even if others share it.
    for (auto& o : *ctx.out)
      if (o->name() == name) return o.get();
    return engine_.FindAny(name);
  };
  for (auto& d : ctx.deferred) {
    std::string err;
    // The same setter that ApplyFields uses for plain values, now with a resolver that turns the
    // name into an object.
    if (!d.field->set(*d.target, *d.value, err, resolve)) return ctx.Fail(d.object, d.key, err);
  }
  // Button calls, in the order the buttons were built.
  for (auto& o : *ctx.out)
    if (auto* u = o->Get<UIElement>(); u && !u->onClick.empty())
      ctx.bindings.push_back({u, o->name()});
  for (auto& b : ctx.bindings) {
    for (auto& binding : b.element->onClick) {
      SceneObject* target = resolve(binding.target);
      const std::string key = "components.ui.onClick";
      if (!target) return ctx.Fail(b.object, key, "no object named '" + binding.target + "'");
      // It is enough that one script on the target declares the operation.
      bool found = false;
      for (auto* s : target->scripts())
        if (const ScriptType* t = ScriptRegistry::Global().Find(s->typeName()))
          if (t->operations.count(binding.operation)) found = true;
      if (!found)
        return ctx.Fail(
            b.object, key,
            "unknown operation '" + binding.operation + "' on '" + binding.target + "'");
      // `binding` refers to the element's own entry, so the resolved target is stored in the
      // element and outlasts this build.
      binding.resolved = target->ref();
    }
  }
  // Names that the file's scripts look up must be unique in it.
  std::map<std::string, int> counts;
  // Counts names among the built objects only, not those already in the world. A looked-up name
  // that is absent counts as 0 and passes here.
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
