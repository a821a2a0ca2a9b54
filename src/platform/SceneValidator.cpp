// The scene validator: everything a scene or template needs, checked without running it. A scene
// is built off-world with the loader's own checks, then its navmesh is built as the game would.
#include <filesystem>
#include <set>

#include "platform/Components.h"
#include "platform/Engine.h"
#include "platform/GameScript.h"
#include "platform/SceneLoader.h"
#include "platform/ScriptRegistry.h"
#include "platform/navigation/NavGeometry.h"
#include "platform/navigation/NavMeshBuild.h"

namespace hh {

namespace {

void CheckBuilt(Engine& engine, const std::vector<std::unique_ptr<SceneObject>>& objs,
                const std::string& file, bool namesMustExist, std::vector<std::string>& problems) {
  std::set<std::string> names;
  for (auto& o : objs) names.insert(o->name());
  const std::string sounds = engine.config().assetsDir + "/sounds/";
  for (auto& o : objs) {
    if (auto* a = o->Get<AudioSource>(); a && !a->clip.empty()) {
      std::error_code ec;
      if (!std::filesystem::is_regular_file(sounds + a->clip + ".wav", ec))
        problems.push_back(file + ": object '" + o->name() +
                           "': key 'components.audio.clip': no clip '" + a->clip + "' in sounds/");
    }
    for (auto* s : o->scripts()) {
      const ScriptType* t = ScriptRegistry::Global().Find(s->typeName());
      if (!t) continue;
      if (namesMustExist)
        for (auto& n : t->finds)
          if (!names.count(n))
            problems.push_back(file + ": object '" + o->name() + "': key 'scripts." + t->name +
                               "': looks up '" + n + "', which the scene does not have");
      for (auto& p : t->templates)
        if (!engine.TemplateExists(p))
          problems.push_back(file + ": object '" + o->name() + "': key 'scripts." + t->name +
                             "': copies template '" + p + "', which does not exist");
    }
  }
}

}  // namespace

std::vector<std::string> SceneLoader::ValidateScene(const std::string& name) {
  std::vector<std::string> problems;
  nlohmann::json j;
  std::string err;
  if (!ReadJsonFile(ScenePath(name), j, err)) return {err};
  std::vector<std::unique_ptr<SceneObject>> objs;
  const std::string file = "scenes/" + name + ".json";
  if (!BuildScene(j, file, objs, err)) return {err};
  if (j.value("scene", std::string()) != name)
    problems.push_back(file + ": key 'scene': says '" + j.value("scene", std::string()) +
                       "', expected '" + name + "'");
  CheckBuilt(engine_, objs, file, true, problems);
  // The navmesh the game would build at this scene's load.
  NavBuildInput nav;
  for (auto& o : objs) AppendNavInput(*o, nav);
  std::string navError;
  if (!nav.walkableTriangles.empty() && !BuildNavMesh(nav, NavBuildSettings{}, &navError))
    problems.push_back(file + ": navmesh: not built (" + navError + ")");
  return problems;
}

std::vector<std::string> SceneLoader::ValidateTemplate(const std::string& path) {
  std::vector<std::unique_ptr<SceneObject>> objs;
  std::string err;
  if (!BuildTemplate(path, objs, err)) return {err};
  std::vector<std::string> problems;
  CheckBuilt(engine_, objs, "templates/" + path + ".json", false, problems);
  return problems;
}

}  // namespace hh
