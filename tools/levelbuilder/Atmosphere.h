// The sound of a scene beyond its pick-ups and doors: the wind heard everywhere (softer under a
// roof), positional loops for a room (a clock, creaking beams), the chase music and the hiding
// heartbeat that follow the pursuers, and the quiet drone of the menus. All loops are clips of
// the sound generator (tools/soundgen).
#pragma once

#include <string>
#include <vector>

#include "Builder.h"

namespace lb {

// A box where walls keep the wind out: its centre and full size.
struct Shelter {
  std::string name;
  V3 center, size;
};

// "AmbientWind", the wind loop with its indoor/outdoor volumes, and one "WindShelter" zone per
// shelter.
void AddWind(Scene& s, const std::vector<Shelter>& shelters, double outdoorVolume = 0.7,
             double indoorVolume = 0.2);

// A wall clock facing `yaw` whose ticking is heard within `reach` metres, loudest beside it.
Obj WallClock(const std::string& name, const V3& p, double yaw, double reach = 9);

// A positional loop without a body (creaking beams, a settling house).
Obj SoundSpot(const std::string& name, const std::string& clip, const V3& p, double volume,
              double reach);

// "ChaseMusic" and "HidingHeartbeat": the cues of a scene with pursuers.
void AddPursuitCues(Scene& s);

// The quiet drone under a menu screen.
Obj MenuAmbience();

}  // namespace lb
