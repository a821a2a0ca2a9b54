// IcoShoot: the stun gun's fire button. Each press spends one charge (VariblesGlobal::Ammo) and
// launches a "bullet" copy from the muzzle point along the camera's view; pursuers hear it
// arrive in their trigger volumes.
#pragma once

#include "platform/GameScript.h"

namespace hh {

class IcoShoot : public GameScript {
 public:
  ObjectRef PlayerC;    // "FirstPersonCharacter": its forward is the firing direction
  ObjectRef BulletPos;  // the muzzle point

  void Shoot();
};

}  // namespace hh
