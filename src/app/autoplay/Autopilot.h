// Autopilot: a player program. Each frame it looks at the scene and gives the input a thumb
// would give: the stick, a look drag, a tap at the middle of the screen (press, then release
// the next frame), or an on-screen button. The runner feeds that input through the same path as
// an --input file, so a recording of an autoplay run replays without the autopilot.
//
//   Autopilot pilot(*FindRoute("car"));
//   for (each frame) { for (auto& e : pilot.NextInput(engine)) ApplyInputEvent(engine, e); ... }
//
// The plan (GoalChain) is made again every second, and at once when a step is done; the walk
// follows its path (Steering); in modes 1-3 the PursuerWatch may send it to run, hide or wait.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/autoplay/AutoplayRoute.h"
#include "app/autoplay/GoalChain.h"
#include "app/autoplay/PursuerWatch.h"
#include "app/runner/InputScript.h"

namespace hh {

class Engine;

class Autopilot {
 public:
  explicit Autopilot(const RouteInfo& route) : route_(route) {}

  // The input for the frame about to run, stamped with the engine's time.
  std::vector<InputEvent> NextInput(Engine& engine);

  // Where it is, for a report when it gives up.
  const Step& lastStep() const { return step_; }
  const std::string& lastProblem() const { return problem_; }
  int hides() const { return hides_; }

 private:
  void Plan(Engine& engine, double now);
  void Walk(const std::vector<Vec3>& path, size_t& next, float arrive, bool& arrived);
  void TapTarget(Engine& engine, SceneObject& target, double now);
  void Unstick(Engine& engine, double now);
  SceneObject* DoorInTheWay(Engine& engine);
  // A way round an open door's panel that stands between the player and the next corner.
  bool RoundOpenDoor(const Vec3& towards);
  // How far round its hinge a shut door's panel swings (0 for anything else), metres.
  float ClosedDoorSwing(const SceneObject& target) const;
  void Press(const char* button, double now);

  const RouteInfo& route_;
  std::unique_ptr<GoalChain> chain_;
  std::string chainScene_;
  uint64_t chainPlayer_ = 0;  // the player object the chain was made for
  Step step_;
  size_t nextCorner_ = 1;
  std::string problem_;
  double replanAt_ = 0;
  double lastNow_ = 0;  // the clock starts over with some scene loads
  bool releasePending_ = false;
  Vec2 tapPoint_{0};
  uint64_t lastTapTarget_ = 0;
  int tapsOnTarget_ = 0;
  double aimingSince_ = -1;  // turning to tap: kept until the tap, so a look does not flicker
  double noAimUntil_ = -1;   // an aim that found nothing: walk on a while
  Vec3 progressFrom_{0};
  double progressAt_ = 0;
  std::map<uint64_t, std::pair<Vec3, Vec3>> closedBoxes_;  // each door's box when shut
  std::vector<ObjectRef> doors_;
  ObjectRef shutDoor_;        // an open door that walls the way in: closed behind the player
  std::vector<Vec3> detour_;  // a short walk aside after getting stuck
  size_t detourNext_ = 1;
  PursuerWatch watch_;
  PursuerWatch::Advice lastAdvice_ = PursuerWatch::Advice::Go;
  std::vector<Vec3> fleePath_;
  size_t fleeNext_ = 1;
  int hides_ = 0;
  int unsticks_ = 0;
  bool otherView_ = false;  // a camera other than the player's shows the world
  int lastHide_ = 0;

  // This frame's input being built.
  std::vector<InputEvent> out_;
  Vec2 stick_{0};
  Vec2 look_{0};
  struct PoseCache {
    Vec3 feet{0}, eye{0};
    float yaw = 0, pitch = 0;
  } pose_;
};

}  // namespace hh
