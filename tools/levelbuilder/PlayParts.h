// What every play scene holds besides its geometry: the overlay, the game manager, the player
// rig at its respawn point, and the builders of doors, cabinets, zones and pursuers.
#pragma once

#include <string>

#include "Builder.h"

namespace lb {

// "Canvas" with the player's overlay, "PanelBlock", "GameManager" with the level start, the
// respawn point "SpawnPoint" and the player rig standing on it, facing `yaw` degrees.
void AddPlayerAndOverlay(Scene& s, const V3& spawn, double yaw);

// A door turning about its hinge: the panel of `width` x `height` starts at `hinge` and runs
// along the door's local x, turned `yaw` degrees; opening turns it `angle` more degrees.
struct DoorSpec {
  std::string name;
  V3 hinge;
  double yaw = 0;
  double width = 1.2, height = 2.1;
  double angle = -90;
  std::string lockKey;  // "" = not locked
  RGB color{0.36, 0.24, 0.15};
};
Obj MakeDoor(const DoorSpec& d);

// A cabinet to hide in: its front faces `yaw`; the camera inside looks out through a slit.
Obj MakeCabinet(const std::string& name, const V3& base, double yaw, bool callsGranny = true);

// A zone script on an invisible volume.
Obj ScriptZone(const std::string& name, const std::string& script, const V3& center,
               const V3& size);

// A small security camera on a wall or pole (the look of the camera zones).
Obj SecurityCamera(const std::string& name, const V3& p, double yaw);

// A pursuer from its template at `p`, facing `yaw`.
Obj Pursuer(const std::string& templatePath, const V3& p, double yaw);

}  // namespace lb
