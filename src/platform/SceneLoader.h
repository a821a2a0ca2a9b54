// Scenes and templates from JSON. Bad data never half-loads: the whole file is checked and built
// off-world first, and the first problem is reported as "<file>: object '<name>': key '<key>':
// <what is wrong>".
//
// Object format (a scene is {"scene": NAME, "objects": [OBJECT...]}, a template is one OBJECT):
//   {"name": "Door1", "tag": "Untagged", "layer": 0, "active": true, "static": false,
//    "position": [x,y,z], "rotation": [ex,ey,ez], "scale": [x,y,z],
//    "components": {"collider": {...}, "mesh": {...}, ...},
//    "scripts": [{"type": "Door", "fields": {"Lock": true}}],
//    "children": [OBJECT...],
//    "template": "UI/infobox"}   // a copy of a template; the other keys override its root
//
// Components and scripts are read by one reader from their registry descriptions (fields,
// enums, defaults: `hollowhouse --list-schema`). Values must fit: numbers within float or int
// range, layers 0-31, shape sizes and radii above 0; a scene's navmesh shapes must be finite,
// near the origin, with floor area, and together within the navmesh's cell budget.
//
// The validator (ValidateScene, `hollowhouse --headless --validate-scenes`) reports every problem
// of a scene in the same form, one line each, also what its scripts declare (ScriptRegistry.h):
// a looked-up name missing or there twice, a script's own check (a locked door's key is not in
// the scene), a place the player is sent to that cannot be walked to from its start.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace hh {

class Component;
class Engine;
class SceneObject;
struct ScriptType;

class SceneLoader {
 public:
  explicit SceneLoader(Engine& engine);

  // Builds a scene's objects off-world; nothing is added on error.
  bool BuildScene(const nlohmann::json& scene, const std::string& file,
                  std::vector<std::unique_ptr<SceneObject>>& out, std::string& error);
  // Builds a copy of a template off-world; out[0] is its root.
  bool BuildTemplate(const std::string& path, std::vector<std::unique_ptr<SceneObject>>& out,
                     std::string& error);

  // Parsed file contents, cached. Paths are relative to the assets folder.
  const nlohmann::json* TemplateJson(const std::string& path, std::string& error);
  bool TemplateExists(const std::string& path) const;
  std::string ScenePath(const std::string& name) const;
  std::string TemplatePath(const std::string& path) const;
  bool ReadJsonFile(const std::string& path, nlohmann::json& out, std::string& error) const;

  // Every problem in a scene or template, not just the first (the validator).
  std::vector<std::string> ValidateScene(const std::string& name);
  // The same for a scene already read, as if it were scenes/<name>.json.
  std::vector<std::string> ValidateSceneJson(const nlohmann::json& scene, const std::string& name);
  std::vector<std::string> ValidateTemplate(const std::string& path);

  // The state of one build (public so the file's helpers can report through it).
  struct Ctx;

 private:
  SceneObject* BuildObject(const nlohmann::json& j, SceneObject* parent, Ctx& ctx, int depth);
  bool ApplyComponents(SceneObject& obj, const nlohmann::json& comps, Ctx& ctx);
  bool ApplyScripts(SceneObject& obj, const nlohmann::json& scripts, Ctx& ctx);
  bool ApplyFields(Component& target, const ScriptType& type, const nlohmann::json& values,
                   const std::string& keyPrefix, Ctx& ctx);
  bool ResolveDeferred(Ctx& ctx);
  bool CheckNavShapes(Ctx& ctx);

  Engine& engine_;
  std::map<std::string, nlohmann::json> templateCache_;
};

}  // namespace hh
