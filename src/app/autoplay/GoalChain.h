// GoalChain: the next thing to do on the way out, worked out afresh from the scene.
//
// The route names what the escape needs (the car's parts and its key, the paddle for the canoe,
// the board over the bridge's gap); the scene says the rest. To bring an item somewhere the
// autopilot first takes it (one in the hand at a time); an item that is not out yet comes from
// the fixture that frees it (the board on the shelf needs the saw). Every path is planned on the
// navmesh, and the first closed door, unbroken barrel or open gap on it comes first, with what it
// asks for: the door's key as the scene sets it, the tool of the fixture's rule, the keypad code
// read off the wall, the red cable cut for the powered door. A goal above the reachable floor
// goes by the ladder (repaired first with the hammer and the nails).
//
//   GoalChain chain(engine, *FindRoute("car"));
//   Step step;
//   if (chain.Next(step)) { /* walk to step.stand, tap step.target holding step.hold */ }
//   else { /* chain.problem() says why not */ }
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/autoplay/AutoplayRoute.h"
#include "platform/Math.h"
#include "platform/SceneObject.h"

namespace hh {

class Engine;
class GameScript;
struct FixtureRule;

struct Step {
  enum class Kind { Tap, WalkInto } kind = Kind::Tap;
  ObjectRef target;        // what to tap, or the zone to walk into
  Vec3 stand{0};           // where to walk first (on the navmesh)
  std::vector<Vec3> path;  // the planned corners from the player to `stand`
  float reach = 3.0f;      // Tap: metres from the player body to the target's origin
  std::string hold;        // Tap: the item to hold ("" for any)
  std::string why;         // words for the log and the report: "take gm_KeyRed"
};

class GoalChain {
 public:
  GoalChain(Engine& engine, const RouteInfo& route);
  // The next step from where the player stands now; false with problem() set when none is left
  // (an item missing from the scene, no way to a goal).
  bool Next(Step& out);
  const std::string& problem() const { return problem_; }

 private:
  bool Approach(SceneObject& target, float reach, const std::string& hold, const std::string& why,
                int depth, Step& out, const Vec3* standHint = nullptr);
  bool Obtain(const std::string& item, int depth, Step& out);
  bool Unblock(SceneObject& fixture, int depth, Step& out, const Vec3* standHint);
  bool GoUp(SceneObject& target, int depth, Step& out);
  bool TypeCode(int depth, Step& out);
  // The first fixture that stands across the path, with a point to stand on before it.
  SceneObject* FirstBlocker(const std::vector<Vec3>& path, const SceneObject* except,
                            Vec3& before) const;
  // A point in the air past the edge of this floor, over floor below from which `goal` can be
  // walked to; false when no edge drops there.
  bool DropPoint(const Vec3& edge, const Vec3& goal, Vec3& over) const;
  // Floor to stand on within `reach` of the target and in sight of it, the shortest walk from
  // `from`; the nearest floor when none sees it.
  bool StandPoint(const SceneObject& target, float reach, const Vec3& from, Vec3& stand) const;
  // A way over a covered gap from where `path` ends near it (the board that covers it is not
  // on the navmesh); false when no covered gap is near.
  bool CrossCoveredGap(const std::vector<Vec3>& path, Step& out) const;
  // A closed container (a safe door) that holds the target.
  SceneObject* Container(const SceneObject& target) const;
  SceneObject* FindByScript(const std::string& script) const;
  bool Fail(const std::string& why);

  // A fixture found at the start, with its script and rule (both live as long as its object).
  struct Fixture {
    ObjectRef object;
    GameScript* script = nullptr;
    const FixtureRule* rule = nullptr;
    // The object while it is still in the world, else null.
    SceneObject* get() const {
      SceneObject* o = object.get();
      return o && !o->destroyed() && !o->destroyPending() ? o : nullptr;
    }
  };

  Engine& engine_;
  const RouteInfo& route_;
  std::vector<Fixture> fixtures_;
  std::map<std::string, ObjectRef> byScript_;            // the first object of each script type
  std::vector<std::pair<ObjectRef, std::string>> keys_;  // keypad keys and their labels
  std::string problem_;
};

}  // namespace hh
