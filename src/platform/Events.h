// What the physics world tells scripts about collisions, zones and the player's mover.
#pragma once

#include "platform/Math.h"

namespace hh {

class Collider;
class SceneObject;

// A solid contact that began this physics step.
struct Contact {
  Collider* other = nullptr;
  Vec3 point{0};
  Vec3 normal{0};            // pointing from the other collider towards this one
  Vec3 relativeVelocity{0};  // metres per second
};

// The player's mover touched a collider while moving.
struct MoverHit {
  Collider* collider = nullptr;
  Vec3 point{0};
  Vec3 normal{0};
  Vec3 moveDirection{0};
  float moveLength = 0;  // metres
};

}  // namespace hh
