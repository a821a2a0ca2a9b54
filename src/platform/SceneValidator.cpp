// The scene validator: everything a scene or template needs, checked without running it. A scene
// is built off-world with the loader's own checks, then its navmesh is built as the game would.
// On top of that, what the scripts declare about their scene: each name they look up is there
// (the loader refuses a second object of such a name: the lookup would pick one by chance), each
// script's own checks (a locked door's key lies in the scene), and the places a script sends
// the player to can be walked to from its start on a navmesh made for the player's capsule.
// Each problem is one line that names the file, the object and what is missing.
#include <fmt/format.h>

#include <filesystem>
#include <map>
#include <set>

#include "platform/Components.h"
#include "platform/Engine.h"
#include "platform/GameScript.h"
#include "platform/SceneLoader.h"
#include "platform/ScriptRegistry.h"
#include "platform/navigation/NavGeometry.h"
#include "platform/navigation/NavMeshBuild.h"
#include "platform/navigation/NavReach.h"
#include "platform/physics/PhysicsComponents.h"

namespace hh {

namespace {

SceneNames CountNames(const std::vector<std::unique_ptr<SceneObject>>& objs) {
  SceneNames names;
  for (auto& o : objs) ++names[o->name()];
  return names;
}

void CheckBuilt(Engine& engine, const std::vector<std::unique_ptr<SceneObject>>& objs,
                const std::string& file, bool isScene, std::vector<std::string>& problems) {
  const SceneNames names = CountNames(objs);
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
      const std::string where = file + ": object '" + o->name() + "': key 'scripts." + t->name;
      if (isScene) {
        // (A name there twice the loader refuses already, naming the second object.)
        for (auto& n : t->finds)
          if (!names.count(n))
            problems.push_back(where + "': looks up '" + n + "', which the scene does not have");
        for (auto& check : t->checks)
          if (std::string missing = check(*s, names); !missing.empty())
            problems.push_back(where + "': " + missing);
      }
      for (auto& p : t->templates)
        if (!engine.TemplateExists(p))
          problems.push_back(where + "': copies template '" + p + "', which does not exist");
    }
  }
}

// The navmesh the player walks: the scene's own walkable input, built for the capsule of the
// scene's character mover (its radius, height and the step it climbs).
NavBuildSettings PlayerCapsule(const std::vector<std::unique_ptr<SceneObject>>& objs) {
  NavBuildSettings s;
  for (auto& o : objs)
    if (auto* mover = o->Get<CharacterMover>()) {
      s.agentRadius = mover->radius;
      s.agentHeight = mover->height;
      s.agentMaxClimb = mover->stepOffset;
      s.agentMaxSlope = mover->slopeLimit;
      break;
    }
  return s;
}

// Each place a script of the scene sends the player to (objects with its tags) can be walked to
// from its start object; scenes without that start object are not checked.
void CheckWalks(const std::vector<std::unique_ptr<SceneObject>>& objs, const NavBuildInput& nav,
                const std::string& file, std::vector<std::string>& problems) {
  std::map<std::string, std::set<std::string>> tagsByStart;
  for (auto& o : objs)
    for (auto* s : o->scripts())
      if (const ScriptType* t = ScriptRegistry::Global().Find(s->typeName());
          t && !t->walkStart.empty())
        tagsByStart[t->walkStart].insert(t->walkTargetTags.begin(), t->walkTargetTags.end());
  NavMeshPtr mesh;
  bool built = false;
  for (auto& [startName, tags] : tagsByStart) {
    const SceneObject* start = nullptr;
    std::vector<const SceneObject*> places;
    for (auto& o : objs) {
      if (o->name() == startName && !start) start = o.get();
      if (tags.count(o->tag)) places.push_back(o.get());
    }
    if (!start || places.empty()) continue;
    if (!built) {
      built = true;
      std::string error;
      if (!nav.walkableTriangles.empty()) mesh = BuildNavMesh(nav, PlayerCapsule(objs), &error);
      if (!mesh) {
        problems.push_back(file + ": navmesh for the player's capsule: not built" +
                           (error.empty() ? std::string() : " (" + error + ")"));
        return;
      }
    }
    std::vector<Vec3> at;
    for (auto* p : places) at.push_back(p->position());
    const NavReachBox box;
    const auto reached = NavReachable(*mesh, start->position(), at, box);
    if (reached.empty()) {
      problems.push_back(file + ": object '" + startName +
                         "': the player's capsule has no floor to stand on there, so no place "
                         "can be walked to from it");
      continue;
    }
    for (size_t i = 0; i < places.size(); ++i) {
      if (reached[i] == NavReachResult::Reached) continue;
      const std::string why =
          reached[i] == NavReachResult::NoFloor
              ? fmt::format("no floor the player can stand on within {:g} m", box.flat)
              : std::string("no walkable way there");
      problems.push_back(file + ": object '" + places[i]->name() + "': key 'tag': a '" +
                         places[i]->tag + "' place that cannot be reached from '" + startName +
                         "' with the player's capsule (" + why + ")");
    }
  }
}

}  // namespace

std::vector<std::string> SceneLoader::ValidateScene(const std::string& name) {
  nlohmann::json j;
  std::string err;
  if (!ReadJsonFile(ScenePath(name), j, err)) return {err};
  return ValidateSceneJson(j, name);
}

std::vector<std::string> SceneLoader::ValidateSceneJson(const nlohmann::json& j,
                                                        const std::string& name) {
  std::vector<std::string> problems;
  std::string err;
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
  if (!nav.walkableTriangles.empty() && !BuildNavMesh(nav, NavBuildSettings{}, &navError)) {
    problems.push_back(file + ": navmesh: not built (" + navError + ")");
    return problems;
  }
  CheckWalks(objs, nav, file, problems);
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
