// MoverSolver: collide-and-slide moves of an upright capsule in a Bullet collision world.
//
// One move runs: a depenetration pass (contact tests push the capsule out of what it overlaps,
// since a sweep that starts in contact returns fraction 0), then three sweeping passes of up to
// four slides each: up (the upward part of the motion plus the step offset), sideways (the
// horizontal part, sliding along walls and up walkable ramps), and down (the downward part plus
// the step taken). A stepped move that ends on ground steeper than the slope limit, or that was
// blocked where a move without the step gets further (a low bar above), is replaced by the move
// without the step. Units: metres, degrees.
#pragma once

#include <cstdint>
#include <vector>

#include <LinearMath/btVector3.h>

#include "platform/physics/QueryCounts.h"

class btCollisionObject;
class btCollisionWorld;
class btConvexShape;

namespace hh {

// Decides which objects block the mover (not its own tree, not triggers, not masked layers).
class MoverFilter {
 public:
  virtual ~MoverFilter() = default;
  virtual bool Blocks(const btCollisionObject& other) const = 0;
};

struct MoverSettings {
  float stepOffset = 0.3f;   // metres
  float slopeLimit = 45.0f;  // degrees from horizontal
  float skinWidth = 0.02f;   // metres
  bool wasGrounded = false;  // grounded after the previous move: stepping is allowed
};

struct MoverContact {
  const btCollisionObject* object = nullptr;
  btVector3 point{0, 0, 0};
  btVector3 normal{0, 0, 0};
  btVector3 direction{0, 0, 0};  // unit direction of the slide that hit
  float travelled = 0;           // metres moved in this move before the hit
};

struct MoverOutcome {
  btVector3 centre{0, 0, 0};  // where the capsule's centre ends
  uint32_t flags = 0;         // MoverFlags
  bool grounded = false;
  std::vector<MoverContact> contacts;
};

class MoverSolver {
 public:
  // `body` is the mover's own collision object (its shape is the capsule, convex and upright);
  // the solver moves it to the result.
  MoverSolver(btCollisionWorld& world, btCollisionObject& body, const MoverFilter& filter);

  MoverOutcome Move(const btVector3& centre, const btVector3& motion, const MoverSettings& s);
  // Counts the Bullet queries of the moves into `counts` (may be null).
  void CountQueriesInto(PhysicsQueryCounts* counts) { counts_ = counts; }

  // Pushes the capsule at `centre` out of what it overlaps or nearly touches, back to one skin
  // away; returns the new centre.
  btVector3 Depenetrate(const btVector3& centre, float skin) const;

 private:
  enum class Pass { Up, Side, Down };
  struct Attempt {
    btVector3 pos;
    uint32_t flags = 0;
    float travelled = 0;
    float horizontal = 0;  // metres of horizontal progress
    bool sideBlocked = false;
    bool landed = false;
    bool landedWalkable = false;
    float maxLandingY = 1e30f;  // highest ground a stepped attempt may land on
    std::vector<MoverContact> contacts;
  };
  struct SweepHit {
    const btCollisionObject* object = nullptr;
    float fraction = 1;
    btVector3 point, normal;
  };

  bool Sweep(const btVector3& from, const btVector3& to, SweepHit& hit) const;
  float RunPass(Pass pass, btVector3 motion, Attempt& a, bool userUp) const;
  Attempt RunAttempt(const btVector3& start, float vertical, const btVector3& side,
                     float stepUp) const;
  bool Walkable(const btVector3& n) const;
  bool EdgeWalkable(const btVector3& point, const btVector3& centre) const;
  bool GroundProbe(const btVector3& centre) const;
  void Place(const btVector3& centre) const;

  btCollisionWorld& world_;
  btCollisionObject& body_;
  const btConvexShape& shape_;
  const MoverFilter& filter_;
  PhysicsQueryCounts* counts_ = nullptr;
  MoverSettings settings_;
  float minWalkableY_ = 0.7f;  // cosine of the slope limit
  float bottomOffset_ = 0;     // metres from the capsule's centre down to its base
};

}  // namespace hh
