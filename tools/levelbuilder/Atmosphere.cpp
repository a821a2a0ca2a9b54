/*
 * Describes sounds as scene data: objects with an audio component and, where the sound must react
 * to play, a script beside it. Two private helpers build the audio members, a plain loop and a
 * positional one made by extending it. The wind and the pursuit cues are added straight to the
 * scene, while the clock, the sound spot and the menu drone are returned for the caller to add.
 */
#include "Atmosphere.h"

namespace lb {

namespace {

// With playOnAwake set, the loop needs no script to start it.
json Loop(const std::string& clip, double volume) {
  return {{"clip", clip}, {"loop", true}, {"playOnAwake", true}, {"volume", volume}};
}

// A loop that fades with the listener's distance: full beside it, silent at `reach` metres.
json PositionalLoop(const std::string& clip, double volume, double reach) {
  json a = Loop(clip, volume);
  a["spatialBlend"] = 1.0;
  a["maxDistance"] = reach;
  return a;
}

}  // namespace

void AddWind(Scene& s, const std::vector<Shelter>& shelters, double outdoorVolume,
             double indoorVolume) {
  // The outdoor volume is written twice, as the source's starting level and as the script's field,
  // so the two agree from the start. With no shelters, just this object is added.
  s.Add(Object("AmbientWind")
            .Comp("audio", Loop("clips/windNight", outdoorVolume))
            .Script("AmbientWind",
                    {{"OutdoorVolume", outdoorVolume}, {"IndoorVolume", indoorVolume}}));
  for (const auto& sh : shelters) s.Add(Zone(sh.name, sh.center, sh.size).Script("WindShelter"));
}

Obj WallClock(const std::string& name, const V3& p, double yaw, double reach) {
  // The parts are stacked along local z: the case's front is at 0.04, the face's centre at 0.045
  // and the hands at 0.055, so the hands stay in front of the face. As children they turn with the
  // clock's yaw.
  const RGB face{0.82, 0.78, 0.66}, hands{0.08, 0.07, 0.06};
  return Object(name)
      .Pos(p)
      .Rot({0, yaw, 0})
      .Comp("audio", PositionalLoop("clips/clockTick", 0.7, reach))
      .Child(Part(name + "Case", "box", {0, 0, 0}, {0.34, 0.46, 0.08}, kDarkWood, "wood"))
      .Child(Part(name + "Face", "cylinder", {0, 0.06, 0.045}, {0.26, 0.01, 0.26}, face, "",
                  {90, 0, 0}))
      .Child(Part(name + "HandLong", "box", {0, 0.12, 0.055}, {0.015, 0.11, 0.005}, hands))
      .Child(Part(name + "HandShort", "box", {0.035, 0.06, 0.055}, {0.07, 0.015, 0.005}, hands))
      .Child(Part(name + "Pendulum", "box", {0, -0.15, 0.045}, {0.05, 0.1, 0.01}, kMetal));
}

Obj SoundSpot(const std::string& name, const std::string& clip, const V3& p, double volume,
              double reach) {
  return Object(name).Pos(p).Comp("audio", PositionalLoop(clip, volume, reach));
}

// The audio members are written out here because Loop() would add playOnAwake.
void AddPursuitCues(Scene& s) {
  // Both start silent and stopped; their scripts start them when the moment comes.
  s.Add(Object("ChaseMusic")
            .Comp("audio", {{"clip", "clips/chase"}, {"loop", true}, {"volume", 0.0}})
            .Script("ChaseMusic"));
  s.Add(Object("HidingHeartbeat")
            .Comp("audio", {{"clip", "clips/heartbeat"}, {"loop", true}, {"volume", 0.0}})
            .Script("HidingHeartbeat"));
}

Obj MenuAmbience() {
  return Object("MenuAmbience").Comp("audio", Loop("clips/menuDrone", 0.6));
}

}  // namespace lb
