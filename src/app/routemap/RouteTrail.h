// RouteTrail: what a run showed, frame by frame, kept for the route map: where the player
// walked, where each held item was taken, used or put down, which doors and fixtures opened,
// where a pursuer saw the player and where one caught them. It reads only what every frame of
// the engine shows (the player rig's position, the shared state, the doors' and fixtures' own
// state), so it follows any run alike: fed input, played from a file or driven by a program.
//
//   RouteTrail trail;
//   StartFirstScene(engine, ...);
//   trail.ObserveScene(engine);     // the first scene, before its first frame
//   for (...) {
//     engine.Update(dt);
//     trail.ObserveFrame(engine);   // what the frame did, while a scene it ends is still there
//     engine.EndFrame();
//     trail.ObserveScene(engine);   // a scene the frame loaded, before its first frame
//   }
//   trail.Finish();
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/routemap/MapGeometry.h"
#include "platform/SceneObject.h"

namespace hh::routemap {

enum class MarkKind { Start, End, Taken, Used, PutDown, Opened, Seen, Caught };

struct RouteMark {
  MarkKind kind;
  Vec3 position{0};  // where it happened (the item, the door, the player)
  std::string what;  // the item, door or pursuer
  double time = 0;   // game seconds since the run began
  bool hasSource = false;
  Vec3 source{0};  // a sighting: where the pursuer stood
};

struct RoutePoint {
  Vec3 position{0};  // the player's feet
  double time = 0;
  bool newLeg = false;  // not joined to the point before (a restart, a teleport)
};

// Where a pursuer was, sampled every kPursuerSampleSeconds.
struct PursuerSample {
  Vec3 position{0};
  double time = 0;
};

struct SceneRoute {
  std::string scene;
  MapGeometry geometry;
  std::vector<RoutePoint> points;
  std::vector<PursuerSample> pursuers;
  std::vector<RouteMark> marks;
  double walked = 0;  // metres along the joined legs
};

class RouteTrail {
 public:
  // A step longer than this within one frame is a teleport, not a walk (metres).
  static constexpr float kTeleportStep = 2.5f;
  // Points closer than this to the last one kept add nothing to a drawing (metres).
  static constexpr float kPointSpacing = 0.05f;
  // A pursuer's new sighting this soon and this near its last one is the same sighting.
  static constexpr double kSightMergeSeconds = 3.0;
  static constexpr float kSightMergeMetres = 3.0f;
  // An item that leaves the hand for good was used on the nearest scripted thing this close.
  static constexpr float kUseReach = 5.0f;
  // How often the pursuers' places are noted (game seconds).
  static constexpr double kPursuerSampleSeconds = 0.5;

  // Notes a scene that has just started (or started over): its plan and its doors, fixtures
  // and markers, which some scripts change or remove in their first frame.
  void ObserveScene(Engine& engine);
  // Reads what the frame did: the player's place, the hand, doors, fixtures, pursuers.
  void ObserveFrame(Engine& engine);
  // Both, for a caller that looks only between frames (tests).
  void Observe(Engine& engine);
  // Adds the end mark; call once after the last frame.
  void Finish();

  const std::vector<SceneRoute>& scenes() const { return scenes_; }
  // Game seconds of the last observed frame.
  double endTime() const { return now_; }

 private:
  struct Watch {
    ObjectRef object;
    std::string script;  // the watched script's type name
    bool door = false;
    bool open = false, locked = false, active = true;
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    std::string tool;   // a fixture's tool ("" for doors)
    bool done = false;  // reported once; later changes of the same thing add nothing
  };
  SceneRoute& Enter(Engine& engine, const std::string& scene);
  void WatchScene(Engine& engine);
  void ObserveHand(Engine& engine, SceneRoute& r, const Vec3& player, bool usedThisFrame);
  bool ObserveWatches(SceneRoute& r, const std::string& heldBefore);
  void ObserveSight(Engine& engine, SceneRoute& r, const Vec3& player);
  void Mark(SceneRoute& r, MarkKind kind, const Vec3& at, const std::string& what);

  std::vector<SceneRoute> scenes_;
  int current_ = -1;
  std::string scene_;
  uint64_t playerId_ = 0;
  bool haveLast_ = false;
  bool newLeg_ = false;  // the next point starts a leg (a new scene, a restart)
  Vec3 last_{0};         // the player's position in the frame before
  double now_ = 0;
  double nextPursuerSample_ = 0;
  std::string sceneRequest_;  // the engine's last scene request, as last seen
  std::string held_;
  ObjectRef heldObject_;
  int deaths_ = 0;
  int sees_[3] = {0, 0, 0};
  std::vector<Watch> watches_;
};

const char* MarkKindName(MarkKind k);

}  // namespace hh::routemap
